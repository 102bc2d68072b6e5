// The host's content panels: lists of the front document's layers and swatches, and the style
// panels' trees. Each list panel is a list view over a data source (the document's list of its
// kind): widgets exist only for the rows in view, so a panel of 100,000 layers costs no more to
// show or draw than one of twenty. The rows are made again whenever the document's list no
// longer matches them.
#include "document/HostPanels.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "database/DataInterfaces.h"
#include "document/DocumentContent.h"
#include "document/Documents.h"
#include "document/IDocumentLayer.h"
#include "document/ILayerList.h"
#include "document/IUIDRefData.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "resource/WidgetKinds.h"
#include "swatch/ISwatchList.h"
#include "swatch/SwatchEdit.h"
#include "types/TextSupport.h"
#include "ui/DialogAnswers.h"
#include "ui/IControlView.h"
#include "ui/ITextControlData.h"
#include "ui/UIInternal.h"
#include "ui/WidgetTree.h"

namespace pagehost::ui {
namespace {

enum class ListKind { kSwatches, kLayers };

struct HostPanel {
    WidgetID panel;
    ListKind kind;
    ClassID rowClass;
    WidgetID row;
};

const HostPanel kHostPanels[] = {
    {WidgetID(0x7B40), ListKind::kSwatches, kSwatchRowWidgetBoss, WidgetID(0x7B50)},
    {WidgetID(0x7B41), ListKind::kLayers, kLayerRowWidgetBoss, WidgetID(0x7B51)},
};
constexpr WidgetID kLayerNameCellWidgetID{0x7B58};
constexpr int32_t kRowHeight = 20;
constexpr int32_t kRowWidth = 240;
// The panel's property holding the index of its first row in view.
const char* const kFirstRowProp = "first-row";

const HostPanel* DefOf(IPMUnknown* panel) {
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    if (!view) return nullptr;
    for (const HostPanel& def : kHostPanels) {
        if (def.panel == view->GetWidgetID()) return &def;
    }
    return nullptr;
}

// The data source: the front document's list of the panel's kind, read by index, each entry
// asked for only when its row is made or named, so a panel costs the rows in view whatever the
// document holds. Layers come from the layer list (the pages layer at the bottom is no user
// layer), swatches from the workspace's swatch list: its named swatches in panel order.
class Source {
public:
    explicit Source(const HostPanel& def) : db_(document::FrontDocument()) {
        if (!db_) return;
        if (def.kind == ListKind::kSwatches) {
            swatches_ = InterfacePtr<ISwatchList>(swatch::QuerySwatchList(db_));
            count_ = swatches_ ? static_cast<size_t>(swatches_->CountSwatches()) : 0;
            return;
        }
        layers_ = InstantiateAs<ILayerList>(db_, db_->GetRootUID(), IID_ILAYERLIST);
        if (!layers_) return;
        const int32 count = layers_->GetCount();
        while (skipped_ < count && !IsUserLayer(layers_->GetNthLayerUID(skipped_))) ++skipped_;
        count_ = static_cast<size_t>(count - skipped_);
    }
    IDataBase* DB() const { return db_; }
    size_t Count() const { return count_; }
    UID At(size_t index) const {
        const int32 at = static_cast<int32>(index);
        return swatches_ ? swatches_->GetNthSwatch(at) : layers_->GetNthLayerUID(skipped_ + at);
    }
    // The name as the row shows it. The standard swatches show theirs in brackets, as the host's
    // Swatches panel does: they are no names a person gave.
    PMString Name(size_t index) const {
        const UID uid = At(index);
        if (!swatches_) return document::ContentName(db_, uid);
        const SwatchValues* values = swatch::ValuesOf(db_, uid);
        if (!values) return PMString();
        if (!IsStandardSwatch(uid)) return values->name;
        PMString shown("[", PMString::kNoTranslate);
        shown.Append(values->name);
        shown.Append("]");
        return shown;
    }

private:
    bool IsUserLayer(UID uid) const {
        InterfacePtr<IDocumentLayer> layer(InstantiateAs<IDocumentLayer>(db_, uid, IID_IDOCUMENTLAYER));
        return layer && layer->IsUserLayer();
    }
    bool IsStandardSwatch(UID uid) const {
        for (const auto which : {ISwatchList::kNoneSwatch, ISwatchList::kBlackSwatch,
                                 ISwatchList::kPaperSwatch, ISwatchList::kRegistrationSwatch}) {
            if (swatches_->GetStandardSwatch(which) == uid) return true;
        }
        return false;
    }

    IDataBase* db_;
    InterfacePtr<ISwatchList> swatches_;
    InterfacePtr<ILayerList> layers_;
    int32 skipped_ = 0;
    size_t count_ = 0;
};

int32_t RowsInView(IPMUnknown* panel) {
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    const double height = view ? view->GetFrame().Height().GetValue() : 0.0;
    return std::max<int32_t>(1, static_cast<int32_t>(height) / kRowHeight);
}

int32_t FirstRow(IPMUnknown* panel) { return std::atoi(Prop(panel, kFirstRowProp, "0").c_str()); }

// The first row in view, kept within the list: the last rows fill the panel when it can.
int32_t ClampFirstRow(IPMUnknown* panel, int32_t first, size_t count) {
    const int32_t most = std::max<int32_t>(0, static_cast<int32_t>(count) - RowsInView(panel));
    return std::clamp(first, 0, most);
}

void SetFirstRow(IPMUnknown* panel, int32_t first) {
    InterfacePtr<IWidgetNode> node(panel, UseDefaultIID());
    if (node) node->Props()[kFirstRowProp] = std::to_string(first);
}

UIDRef RowRef(IPMUnknown* row) {
    InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
    return data ? data->GetRef() : UIDRef::gNull;
}

IPMUnknown* NamedWidgetOf(IPMUnknown* row, ListKind kind) {
    return kind == ListKind::kLayers ? FindWidgetBoss(row, kLayerNameCellWidgetID) : row;
}

PMString RowName(IPMUnknown* row, ListKind kind) {
    InterfacePtr<ITextControlData> text(NamedWidgetOf(row, kind), IID_ITEXTCONTROLDATA);
    return text ? text->GetString() : PMString();
}

// Whether the rows in view stand for the source's objects from `first` on, with their names.
bool RowsMatch(IPMUnknown* panel, ListKind kind, const Source& source, int32_t first, int32_t shown) {
    InterfacePtr<IWidgetNode> node(panel, UseDefaultIID());
    if (!node || node->Children().size() != static_cast<size_t>(shown)) return false;
    for (int32_t i = 0; i < shown; ++i) {
        IPMUnknown* row = node->Children()[static_cast<size_t>(i)];
        const size_t at = static_cast<size_t>(first + i);
        if (RowRef(row) != UIDRef(source.DB(), source.At(at)) || RowName(row, kind) != source.Name(at))
            return false;
    }
    return true;
}

// Row `index` of the list as a view resource, `top` points below the panel's top.
res::Widget RowResource(const HostPanel& panel, const PMString& name, int32_t top) {
    res::Widget row;
    row.widgetID = panel.row.Get();
    row.bossClass = panel.rowClass.Get();
    row.frame[1] = top;
    row.frame[2] = kRowWidth;
    row.frame[3] = top + kRowHeight;
    res::Widget* named = &row;
    if (panel.kind == ListKind::kLayers) {
        row.kind = res::WidgetKindName(res::WidgetKind::GroupPanel);
        res::Widget cell;
        cell.widgetID = kLayerNameCellWidgetID.Get();
        cell.kind = res::WidgetKindName(res::WidgetKind::StaticText);
        cell.frame[2] = kRowWidth;
        cell.frame[3] = kRowHeight;
        row.children.push_back(cell);
        named = &row.children.back();
    } else {
        row.kind = res::WidgetKindName(res::WidgetKind::StaticText);
    }
    named->text = name.GetUTF8String();
    return row;
}

void Refresh(IPMUnknown* panel, const HostPanel& def) {
    const Source source(def);
    const int32_t first = ClampFirstRow(panel, FirstRow(panel), source.Count());
    const int32_t shown = std::min<int32_t>(RowsInView(panel), static_cast<int32_t>(source.Count()) - first);
    SetFirstRow(panel, first);
    if (RowsMatch(panel, def.kind, source, first, shown)) return;
    RemoveChildren(panel);
    for (int32_t i = 0; i < shown; ++i) {
        const size_t at = static_cast<size_t>(first + i);
        const PMString name = source.Name(at);
        std::string error;
        InterfacePtr<IPMUnknown> row(
            BuildWidgetTree(kHostPluginID, RowResource(def, name, i * kRowHeight), true, error));
        if (!row) continue;
        // Names are the person's own: shown as stored, never looked up as translation keys.
        if (InterfacePtr<ITextControlData> text{NamedWidgetOf(row, def.kind), IID_ITEXTCONTROLDATA}) {
            PMString shownName = name;
            shownName.SetTranslatable(kFalse);
            text->SetString(shownName, kFalse, kFalse);
        }
        const UIDRef ref(source.DB(), source.At(at));
        InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
        InterfacePtr<IUIDRefData> refData(row, IID_IUIDREFDATA);
        if (data) data->Set(ref);
        if (refData) refData->Set(ref);
        AppendChild(panel, row);
    }
    NoteInvalidate(panel);
}

// Brings row `index` into view (scrolling as little as it takes) and answers its widget.
IPMUnknown* RevealRow(IPMUnknown* panel, const HostPanel& def, size_t count, int32_t index) {
    int32_t first = FirstRow(panel);
    const int32_t inView = RowsInView(panel);
    if (index < first) first = index;
    if (index >= first + inView) first = index - inView + 1;
    SetFirstRow(panel, ClampFirstRow(panel, first, count));
    Refresh(panel, def);
    InterfacePtr<IWidgetNode> node(panel, UseDefaultIID());
    const size_t at = static_cast<size_t>(index - FirstRow(panel));
    return node && at < node->Children().size() ? node->Children()[at] : nullptr;
}

}  // namespace

void RefreshHostPanels() {
    for (const HostPanel& def : kHostPanels) {
        if (IPMUnknown* panel = PanelBossByWidgetID(def.panel)) Refresh(panel, def);
    }
    RefreshStyleTreePanels();
}

void RefreshHostPanel(IPMUnknown* panel) {
    if (const HostPanel* def = DefOf(panel)) Refresh(panel, *def);
    RefreshStyleTreePanel(panel);
}

bool IsListPanel(IPMUnknown* panel) { return DefOf(panel) != nullptr; }

int32_t ScrollListPanel(IPMUnknown* panel, int32_t first) {
    const HostPanel* def = DefOf(panel);
    if (IPMUnknown* tree = def ? nullptr : StyleTreeOf(panel)) {
        RefreshStyleTreePanel(panel);
        return ScrollTreeView(tree, first);
    }
    if (!def) return -1;
    SetFirstRow(panel, ClampFirstRow(panel, first, Source(*def).Count()));
    Refresh(panel, *def);
    return FirstRow(panel);
}

IPMUnknown* FindListPanelRow(IPMUnknown* panel, const std::string& spec) {
    const HostPanel* def = DefOf(panel);
    if (!def) return nullptr;
    std::string name = spec;
    int32_t nth = 0;
    const size_t at = spec.rfind('@');
    if (at != std::string::npos && at > 0) {
        char* end = nullptr;
        const long n = std::strtol(spec.c_str() + at + 1, &end, 10);
        if (end && *end == '\0' && at + 1 < spec.size() && n >= 0) {
            name = spec.substr(0, at);
            nth = static_cast<int32_t>(std::min<long>(n, INT32_MAX));
        }
    }
    const Source source(*def);
    const size_t count = source.Count();
    // By ID: the row (or a layer row's name cell) at index N of the whole list.
    char* end = nullptr;
    const unsigned long id = std::strtoul(name.c_str(), &end, 0);
    if (!name.empty() && end && *end == '\0') {
        const bool row = id == def->row.Get();
        const bool cell = def->kind == ListKind::kLayers && id == kLayerNameCellWidgetID.Get();
        if ((!row && !cell) || static_cast<size_t>(nth) >= count) return nullptr;
        IPMUnknown* widget = RevealRow(panel, *def, count, nth);
        return widget && cell ? FindWidgetBoss(widget, kLayerNameCellWidgetID) : widget;
    }
    // By text: the N-th object of that name (names are one object's each), its named widget.
    const std::string lower = textsupport::AsciiLower(name);
    for (size_t i = 0; i < count; ++i) {
        if (textsupport::AsciiLower(source.Name(i).GetUTF8String()) != lower || nth-- > 0) continue;
        IPMUnknown* widget = RevealRow(panel, *def, count, static_cast<int32_t>(i));
        return widget ? NamedWidgetOf(widget, def->kind) : nullptr;
    }
    return nullptr;
}

void PrintListPanelRows(IPMUnknown* panel, int depth, std::ostream& out) {
    const HostPanel* def = DefOf(panel);
    if (!def) return;
    const Source source(*def);
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    const std::string rowKind = res::WidgetKindName(
        def->kind == ListKind::kLayers ? res::WidgetKind::GroupPanel : res::WidgetKind::StaticText);
    for (size_t i = 0; i < source.Count(); ++i) {
        const std::string name = textsupport::Quoted(source.Name(i).GetUTF8String());
        out << indent << '#' << textsupport::HexID(def->row.Get()) << ' ' << rowKind << ' ';
        if (def->kind != ListKind::kLayers) {
            out << name << '\n';
            continue;
        }
        out << "\"\"\n"
            << indent << "  #" << textsupport::HexID(kLayerNameCellWidgetID.Get()) << ' '
            << res::WidgetKindName(res::WidgetKind::StaticText) << ' ' << name << '\n';
    }
}

IPMUnknown* FindNamedWidget(const std::string& name) {
    if (IPMUnknown* dialog = FrontDialog()) return FindWidgetByName(dialog, name);
    for (IPMUnknown* panel : Panels()) {
        InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
        if (!view || !view->IsVisible()) continue;
        RefreshHostPanel(panel);
        if (IPMUnknown* widget = FindWidgetByName(panel, name)) return widget;
    }
    return nullptr;
}

}  // namespace pagehost::ui
