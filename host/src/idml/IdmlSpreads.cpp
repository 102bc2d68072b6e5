// The designmap's layers and sections, the master spreads and spreads with their pages and
// guides. Page items are read by IdmlItems.cpp, mapped onto the host's coordinates as
// docs/idml.md describes.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "database/DataInterfaces.h"
#include "document/IDocumentLayer.h"
#include "document/ILayerList.h"
#include "idml/IdmlContext.h"
#include "idml/IdmlItems.h"
#include "idml/IdmlValues.h"
#include "layout/IDocumentLayout.h"
#include "layout/IGeometry.h"
#include "layout/IGuide.h"
#include "layout/IMargins.h"
#include "layout/ISectionList.h"
#include "layout/Layout.h"
#include "layout/LayoutIDs.h"
#include "object/InterfacePtr.h"

namespace pagehost::idml {
namespace {

struct SpreadsRead {
    SelfMap masters;
    SelfMap pages;
    // Each page with the Self of the master it applies, resolved once every master is read.
    std::vector<std::pair<UID, std::string>> appliedMasters;
};

PMString Text(const std::string& s) { return PMString(s.c_str(), PMString::kNoTranslate); }

bool Number(const IdmlNode& node, const char* attribute, PMReal& out) {
    double n = 0;
    if (!ParseNumber(node.Get(attribute), n)) return false;
    out = n;
    return true;
}

// The designmap lists its layers bottom first, as the spreads list their items back to front.
bool ReadLayers(IdmlContext& context) {
    IDataBase* db = context.db;
    layout::EnsurePagesLayer(db);
    for (const IdmlNode& node : context.designmap.children) {
        if (node.name != "Layer") continue;
        std::string error;
        const UID layer = layout::MakeLayer(db, Text(node.Get("Name")), -1, error);
        if (layer == kInvalidUID) {
            context.error = "designmap.xml: layer \"" + node.Get("Name") + "\": " + error;
            return false;
        }
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer);
        l->SetVisible(node.Get("Visible") != "false");
        l->SetLocked(node.Get("Locked") == "true");
        if (InterfacePtr<IBoolData> nonPrinting = InstantiateAs<IBoolData>(db, layer, IID_ILAYERNONPRINTING))
            nonPrinting->Set(node.Get("Printable") == "false" ? kTrue : kFalse);
        context.layers[node.Get("Self")] = layer;
    }
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(db, db->GetRootUID());
    if (context.layers.empty()) {
        std::string error;
        layout::MakeLayer(db, PMString("Layer 1", PMString::kNoTranslate), -1, error);
    } else if (const auto active = context.layers.find(context.designmap.Get("ActiveLayer"));
               list && active != context.layers.end()) {
        list->SetActiveLayerUID(active->second);
    }
    return true;
}

void ReadPage(IdmlContext& context, const IdmlNode& node, UID spread, SpreadsRead& read) {
    IDataBase* db = context.db;
    const UID page = layout::MakePage(db, spread, -1, kInvalidUID);
    read.pages[node.Get("Self")] = page;
    read.appliedMasters.emplace_back(page, node.Get("AppliedMaster"));
    PMRect bounds;
    if (IdmlGeometricBounds(node, bounds) && bounds.Width() > PMReal(0) && bounds.Height() > PMReal(0))
        InstantiateAs<IGeometry>(db, page)->SetPathBoundingBox(PMRect(0, 0, bounds.Width(), bounds.Height()));
    else if (node.Find("GeometricBounds"))
        context.NotRepresented("page whose bounds give no size opened in the document's page size",
                               "pages whose bounds give no size opened in the document's page size");
    if (const IdmlNode* m = node.Child("MarginPreference")) {
        InterfacePtr<IMargins> margins = InstantiateAs<IMargins>(db, page);
        PageMargins values = margins->Get();
        Number(*m, "Left", values.left);
        Number(*m, "Top", values.top);
        Number(*m, "Right", values.right);
        Number(*m, "Bottom", values.bottom);
        Number(*m, "ColumnGutter", values.gutter);
        PMReal columns = values.columns;
        if (Number(*m, "ColumnCount", columns) && columns >= PMReal(1) && columns <= PMReal(216))
            values.columns = static_cast<int32>(columns.GetValue());
        margins->Set(values);
    }
}

// A page's guides lie at a distance from its top or left edge.
void ReadGuides(IdmlContext& context, const IdmlNode& node, UID spread, UID page, UID activeLayer) {
    IDataBase* db = context.db;
    const PMRect pageBounds = layout::SpreadBounds(db, page);
    const std::vector<UID> pages = layout::PagesOf(db, spread);
    const int32 pageIndex = static_cast<int32>(std::find(pages.begin(), pages.end(), page) - pages.begin());
    for (const IdmlNode& guide : node.children) {
        PMReal location;
        if (guide.name != "Guide" || !Number(guide, "Location", location)) continue;
        if (!IsCoordinate(location.GetValue())) {
            location = std::clamp(location.GetValue(), -kMaxCoordinate / 2, kMaxCoordinate / 2);
            context.NotRepresented("guide past \u00b11000000000 points brought within them",
                                   "guides past \u00b11000000000 points brought within them");
        }
        GuideValues values;
        values.horizontal = guide.Get("Orientation") != "Vertical";
        values.position = location + (values.horizontal ? pageBounds.Top() : pageBounds.Left());
        Number(guide, "ViewThreshold", values.viewThreshold);
        // A page guide spans the page it belongs to, not the spread.
        if (guide.Get("FitToPage") == "true") values.fitToPage = pageIndex;
        // The layers' list of colours, by the names packages give them.
        static const char* const kColours[] = {"LightBlue", "Red",     "Green", "Blue",
                                               "Yellow",    "Magenta", "Cyan",  "Gray"};
        for (int32 i = 0; i < 8; ++i) {
            if (guide.Get("GuideColor") == kColours[i]) values.colour = i;
        }
        const auto layer = context.layers.find(guide.Get("ItemLayer"));
        layout::MakeGuide(db,
                          layout::SpreadLayerOf(
                              db, spread, layer != context.layers.end() ? layer->second : activeLayer, true),
                          values);
    }
}

// A spread part once its spread and pages are made: its items wait until every spread is laid
// out, so that the pages are laid out once, not once a spread.
struct SpreadPart {
    IdmlNode root;
    const IdmlNode* node = nullptr;
    UID spread;
    std::vector<std::pair<const IdmlNode*, UID>> pages;
};

bool MakeSpreadPart(IdmlContext& context, const std::string& part, bool master, SpreadsRead& read,
                    SpreadPart& made) {
    if (!context.ReadPart(part, made.root)) return false;
    const char* element = master ? "MasterSpread" : "Spread";
    made.node = made.root.name == element ? &made.root : made.root.Child(element);
    if (!made.node) {
        context.error = part + ": no <" + element + "> element";
        return false;
    }
    made.spread =
        layout::MakeSpread(context.db, master, -1, master ? Text(made.node->Get("Name")) : PMString());
    if (master) read.masters[made.node->Get("Self")] = made.spread;
    bool shuffle = true;
    if (!master && ParseBool(made.node->Get("AllowPageShuffle", "true"), shuffle) && !shuffle) {
        if (InterfacePtr<IBoolData> keeps =
                InstantiateAs<IBoolData>(context.db, made.spread, IID_ISPREADKEEPSPAGES))
            keeps->Set(kTrue);
    }
    for (const IdmlNode& child : made.node->children) {
        if (child.name != "Page") continue;
        ReadPage(context, child, made.spread, read);
        made.pages.emplace_back(&child, read.pages[child.Get("Self")]);
    }
    if (made.pages.empty())
        context.NotRepresented(
            std::string(master ? "master spread" : "spread") + " without pages opened without them",
            std::string(master ? "master spreads" : "spreads") + " without pages opened without them");
    return true;
}

// The top-left corner of the spread's first page in the package's spread coordinates. A page
// without a transform of its own (older writers leave it and its bounds out) lies where the
// format's writers lay pages out: centred vertically on the origin, the pages side by side in
// the document's page size with the binding (the spread's BindingLocation, else after half the
// pages of a facing spread and before the first page of any other) at the origin.
PMPoint PackagePageCorner(IdmlContext& context, IDataBase* db, const IdmlNode& spread, const IdmlNode& page,
                          UID madePage, size_t pageCount) {
    PMRect bounds;
    const bool hasBounds = IdmlGeometricBounds(page, bounds);
    if (page.Find("ItemTransform"))
        return IdmlItemTransform(context, page).Transform(hasBounds ? bounds.LeftTop() : PMPoint());
    const PMRect size = layout::SpreadBounds(db, madePage);
    InterfacePtr<IDocumentLayout> layout = InstantiateAs<IDocumentLayout>(db, db->GetRootUID());
    const bool facing = layout && layout->Get().facingPages;
    PMReal binding = facing ? static_cast<double>(pageCount / 2) : 0.0;
    PMReal given;
    if (Number(spread, "BindingLocation", given) && given >= PMReal(0) &&
        given <= PMReal(static_cast<double>(pageCount)))
        binding = given;
    PMPoint corner(-binding * size.Width(), -size.Height() / 2);
    if (hasBounds) corner = PMPoint(corner.X() + bounds.Left(), corner.Y() + bounds.Top());
    return corner;
}

void ReadSpreadItems(IdmlContext& context, const SpreadPart& part, UID activeLayer) {
    IDataBase* db = context.db;
    // The package's spread coordinates have their origin at the binding and the pages' vertical
    // centre; the host's at the binding (or the first page's left edge) and the pages' top.
    PMMatrix toHost;
    if (!part.pages.empty()) {
        const PMPoint there = PackagePageCorner(context, db, *part.node, *part.pages.front().first,
                                                part.pages.front().second, part.pages.size());
        const PMPoint here = layout::SpreadBounds(db, part.pages.front().second).LeftTop();
        toHost = PMMatrix(1, 0, 0, 1, here.X() - there.X(), here.Y() - there.Y());
    }
    for (const IdmlNode& child : part.node->children) {
        if (child.name == "Page" || !IsIdmlPageItem(child)) continue;
        const auto layer = context.layers.find(child.Get("ItemLayer"));
        const UID parent = layout::SpreadLayerOf(
            db, part.spread, layer != context.layers.end() ? layer->second : activeLayer, false);
        ReadIdmlPageItem(context, child, parent, toHost);
    }
    for (const auto& [page, uid] : part.pages) ReadGuides(context, *page, part.spread, uid, activeLayer);
}

// A section starts at its first page with its prefix and the number of that page (0: it
// continues the numbering).
void ReadSections(IdmlContext& context, const SpreadsRead& read) {
    IDataBase* db = context.db;
    InterfacePtr<ISectionList> sections = InstantiateAs<ISectionList>(db, db->GetRootUID());
    for (const IdmlNode& node : context.designmap.children) {
        if (node.name != "Section" || !sections) continue;
        const auto page = read.pages.find(node.Get("PageStart"));
        if (page == read.pages.end()) {
            context.NotRepresented("section starting at no page of the document left out",
                                   "sections starting at no page of the document left out");
            continue;
        }
        PMReal start = 1;
        const bool continues = node.Get("ContinueNumbering") != "false";
        if (!Number(node, "PageNumberStart", start) && !continues && node.Find("PageNumberStart"))
            context.NotRepresented("section's page number start that is no number read as 1",
                                   "sections' page number starts that are no numbers read as 1");
        double first = std::floor(start.GetValue());
        if (!continues && (first < 1 || first > kMaxSectionStart)) {
            first = std::clamp<double>(first, 1, kMaxSectionStart);
            context.NotRepresented("section's page number start outside 1 to " +
                                       std::to_string(kMaxSectionStart) + " brought within them",
                                   "sections' page number starts outside 1 to " +
                                       std::to_string(kMaxSectionStart) + " brought within them");
        }
        sections->SetSection(page->second, Text(node.Get("SectionPrefix")),
                             continues ? 0 : static_cast<int32>(first));
    }
}

}  // namespace

bool ReadIdmlSpreads(IdmlContext& context) {
    if (!ReadLayers(context)) return false;
    SpreadsRead read;
    std::vector<std::unique_ptr<SpreadPart>> parts;
    for (const bool master : {true, false}) {
        for (const std::string& name : context.PartsOf(master ? "idPkg:MasterSpread" : "idPkg:Spread")) {
            parts.push_back(std::make_unique<SpreadPart>());
            if (!MakeSpreadPart(context, name, master, read, *parts.back())) return false;
        }
    }
    // A page's number, from its section, decides its side: sections come before the layout.
    ReadSections(context, read);
    layout::LayOut(context.db);
    InterfacePtr<ILayerList> list = InstantiateAs<ILayerList>(context.db, context.db->GetRootUID());
    const UID activeLayer = list ? list->GetActiveLayerUID() : kInvalidUID;
    for (const auto& part : parts) ReadSpreadItems(context, *part, activeLayer);
    for (const auto& [page, self] : read.appliedMasters) {
        const auto master = read.masters.find(self);
        InterfacePtr<IMasterPage> applied = InstantiateAs<IMasterPage>(context.db, page);
        if (applied && master != read.masters.end()) applied->SetMasterSpreadUID(master->second);
    }
    return true;
}

}  // namespace pagehost::idml
