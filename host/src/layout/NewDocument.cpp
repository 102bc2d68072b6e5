// A new document's layout: its settings, the pages layer and a first layer, the master spread and
// the pages, laid out.
#include <string>
#include <utility>

#include "document/Documents.h"
#include "layout/IDocumentLayout.h"
#include "layout/Layout.h"
#include "object/InterfacePtr.h"
#include "LayoutOps.h"

namespace pagehost::layout {
using namespace ops;

// Every option is checked before the document is written to. A rejection returns false with
// `error` set and leaves the layout untouched.
bool SetUpLayout(IDataBase* db, const NewDocumentOptions& options, bool withLayer, std::string& error) {
    DocumentLayoutSettings s = options.settings;
    // Landscape swaps only a portrait size: 612 by 792 becomes 792 by 612, and an already wide
    // page stays as it is.
    if (options.landscape && s.pageWidth < s.pageHeight) std::swap(s.pageWidth, s.pageHeight);
    // Written as `!(x > 0)` so that a value that compares false with everything is rejected too.
    if (!(s.pageWidth > PMReal(0)) || !(s.pageHeight > PMReal(0))) {
        error = "the page size must be above 0";
        return false;
    }
    if (options.pageCount < 1 || options.pageCount > 9999) {
        error = "a document has 1 to 9999 pages";
        return false;
    }
    if (s.pagesPerSpread < 1 || s.pagesPerSpread > 10) {
        error = "a spread holds 1 to 10 pages";
        return false;
    }
    const PageMargins& m = s.margins;
    // The margins must leave some width and height: on a 612-point-wide page, left 306 with right
    // 306 is refused.
    if (m.left < PMReal(0) || m.top < PMReal(0) || m.right < PMReal(0) || m.bottom < PMReal(0) ||
        !(m.left + m.right < s.pageWidth) || !(m.top + m.bottom < s.pageHeight) || m.columns < 1 ||
        m.gutter < PMReal(0)) {
        error = "the margins, columns or gutter leave no room on the page";
        return false;
    }
    InterfacePtr<IDocumentLayout> layout = InstantiateAs<IDocumentLayout>(db, db->GetRootUID());
    if (!layout) {
        error = "the document has no layout";
        return false;
    }
    layout->Set(s);
    EnsurePagesLayer(db);
    if (withLayer && MakeLayer(db, PMString("Layer 1", PMString::kNoTranslate), -1, error) == kInvalidUID)
        return false;
    const UID master = MakeSpread(db, true, -1, PMString("A-Master", PMString::kNoTranslate));
    // A facing document's master spread gets two pages, any other one page.
    for (int32 i = 0; i < (s.facingPages ? 2 : 1); ++i) MakePage(db, master, -1, kInvalidUID);
    // Facing pages: page 1 alone on the first spread, then pairs; otherwise the spread size.
    int32 made = 0;
    // With facing pages, 5 pages make spreads of 1, 2 and 2. Without them, 3 pages per spread and
    // 7 pages make 3, 3 and 1.
    while (made < options.pageCount) {
        const UID spread = MakeSpread(db, false, -1);
        const int32 perSpread = s.facingPages ? (made == 0 ? 1 : 2) : s.pagesPerSpread;
        for (int32 i = 0; i < perSpread && made < options.pageCount; ++i, ++made)
            MakePage(db, spread, -1, master);
    }
    if (!LayOut(db)) {
        error = "the pages would lie past ±1000000000 points";
        return false;
    }
    return true;
}

IDataBase* NewLayoutDocument(const NewDocumentOptions& options, std::string& error) {
    IDataBase* db = document::NewDocument();
    if (!db) {
        error = "cannot make a document";
        return nullptr;
    }
    // A failed setup closes the new document, so no half-made document stays open.
    if (!SetUpLayout(db, options, true, error)) {
        document::CloseDocument(db);
        return nullptr;
    }
    // The setup's own edits leave the new document unmodified.
    db->SetModified(kFalse);
    return db;
}

}  // namespace pagehost::layout
