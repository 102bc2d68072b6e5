/*
 * Produces text for the composition benchmarks that is the same on every run. StoryText generates
 * words, paragraph breaks and optional run marks. MakeStory turns those marks into format runs of
 * a composer source. BuildDocumentStory puts the unmarked text into a new document story threaded
 * through one text frame per page. SetColumns and Recompose then change and recompose that story.
 */
#include "BenchStory.h"

#include "BuiltInFonts.h"
#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "DataInterfaces.h"
#include "IFrameComposer.h"
#include "IHierarchy.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "TextEdit.h"
#include "TextFrames.h"

namespace bench {

namespace compose = pagehost::compose;
namespace font = pagehost::font;

compose::FrameShape PageFrame() {
    compose::FrameShape s;
    s.left = 0;
    s.top = 0;
    s.right = 400;
    s.bottom = 440;
    s.columns = 2;
    s.gutter = 12;
    s.insetLeft = s.insetTop = s.insetRight = s.insetBottom = 4;
    return s;
}

std::u16string StoryText(int pages, std::vector<std::pair<int32, int>>* marks) {
    static const char* const kWords[] = {"the",   "composer", "lays",     "text",          "into",  "columns",
                                         "of",    "frames",   "threaded", "across",        "pages", "with",
                                         "fixed", "metrics",  "and",      "deterministic", "lines", "a"};
    std::u16string text;
    const size_t target = static_cast<size_t>(pages) * kCharsPerPage;
    // The extra 64 leaves room for the last word and its separator, which can overshoot the
    // target.
    text.reserve(target + 64);
    unsigned word = 0;
    while (text.size() < target) {
        // Each word comes from (word * 7 + word / 5) modulo the 18 words: word 0 is "the" and word
        // 1 is "frames".
        const char* w = kWords[(word * 7 + word / 5) % (sizeof kWords / sizeof *kWords)];
        // Every ninth word from word 4 starts a marked run, of kind word % 4: word 4 takes kind 0
        // and word 13 takes kind 1.
        if (marks && word % 9 == 4)
            marks->emplace_back(static_cast<int32>(text.size()), static_cast<int>(word % 4));
        for (const char* c = w; *c; ++c) text += static_cast<char16_t>(*c);
        // The period 60 + word % 61 varies, so paragraphs have uneven lengths: word 59 gives 59 %
        // 119 = 59 and ends a paragraph.
        text += (word % (60 + word % 61) == 59) ? u'\r' : u' ';
        ++word;
    }
    return text;
}

compose::StringSource MakeStory(int pages) {
    std::vector<std::pair<int32, int>> marks;
    const std::u16string text = StoryText(pages, &marks);
    compose::CharFormat body;
    body.face = font::FindFace("Orvel Pro", "Regular");
    body.size = 9;
    compose::StringSource story(text, body);
    const font::BuiltInFace* faces[] = {font::FindFace("Orvel Pro", "Bold"),
                                        font::FindFace("Orvel Pro", "Italic"),
                                        font::FindFace("Tamsin", "Regular"), body.face};
    // The first run covers the text from 0 in the body format; each mark switches format and
    // switches back to the body 12 characters later.
    std::vector<std::pair<int32, compose::CharFormat>> runs{{0, body}};
    for (const auto& [at, kind] : marks) {
        compose::CharFormat f = body;
        f.face = faces[kind];
        // Kind 3 keeps the body face but at 11 pt.
        if (kind == 3) f.size = 11;
        runs.emplace_back(at, f);
        // The switch back is added only when it still falls inside the text.
        if (static_cast<size_t>(at) + 12 < text.size()) runs.emplace_back(at + 12, body);
    }
    story.SetRuns(std::move(runs));
    return story;
}

void SetColumns(const DocumentStory& s, int32 columns) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTextFrameOptionsCmdBoss));
    InterfacePtr<IIntData> count(cmd, IID_IINTDATA);
    // Without the command or its IIntData, nothing changes.
    if (!cmd || !count) return;
    cmd->SetItemList(s.columns);
    count->Set(columns);
    CmdUtils::ProcessCommand(cmd.get());
}

DocumentStory BuildDocumentStory(int pages, int textPages, int framedPages, bool twoColumns) {
    namespace layout = pagehost::layout;
    DocumentStory s;
    layout::NewDocumentOptions options;
    options.pageCount = pages;
    std::string error;
    s.db = layout::NewLayoutDocument(options, error);
    // When the document cannot be made, the answer has a null db and no frames.
    if (!s.db) return s;
    s.story = pagehost::text::NewStory(s.db, StoryText(textPages), error);
    const UID layer = layout::Layers(s.db).back();
    const compose::FrameShape shape = PageFrame();
    s.columns = UIDList(s.db);
    for (const UID page : layout::Pages(s.db)) {
        // Pages after the first `framedPages` get no frame.
        if (static_cast<int>(s.frames.size()) >= framedPages) break;
        InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(s.db, page, IID_IHIERARCHY));
        const PMRect p = layout::SpreadBounds(s.db, page);
        // The frame sits 36 points in from the page's top left, sized by PageFrame's right and
        // bottom.
        const PMRect r(p.Left() + 36, p.Top() + 36, p.Left() + 36 + shape.right, p.Top() + 36 + shape.bottom);
        const UID frame = compose::ProcessNewTextFrame(
            s.db, layout::SpreadLayerOf(s.db, h->GetSpreadUID(), layer, false), r, s.story, error);
        s.frames.push_back(frame);
        s.columns.Append(compose::MultiColumnItemOf(s.db, frame));
    }
    if (twoColumns) SetColumns(s, 2);
    return s;
}

int32 Recompose(const DocumentStory& s) {
    InterfacePtr<IFrameComposer> composer(InstantiateAs<IFrameComposer>(s.db, s.story, IID_IFRAMECOMPOSER));
    // Without a frame composer nothing is laid out and the answer is 0.
    return composer ? composer->RecomposeThruLastFrame() : 0;
}

}  // namespace bench
