// The host's content panels: one row per layer, swatch or style of the front document, made
// again whenever the document's list no longer matches the rows.
#include "document/HostPanels.h"

#include <vector>

#include "database/DataInterfaces.h"
#include "ui/DialogAnswers.h"
#include "document/DocumentContent.h"
#include "document/Documents.h"
#include "object/HostIDs.h"
#include "ui/IControlView.h"
#include "ui/ITextControlData.h"
#include "document/IUIDRefData.h"
#include "object/InterfacePtr.h"
#include "ui/WidgetTree.h"
#include "ui/UIInternal.h"
#include "resource/WidgetKinds.h"

namespace pagehost::ui {
namespace {

using document::ContentKind;

struct HostPanel {
    WidgetID panel;
    ContentKind kind;
    ClassID rowClass;
    WidgetID row;
};

const HostPanel kHostPanels[] = {
    {WidgetID(0x7B40), ContentKind::kSwatch, kSwatchRowWidgetBoss, WidgetID(0x7B50)},
    {WidgetID(0x7B41), ContentKind::kLayer, kLayerRowWidgetBoss, WidgetID(0x7B51)},
    {WidgetID(0x7B42), ContentKind::kParagraphStyle, kParaStyleRowWidgetBoss, WidgetID(0x7B52)},
    {WidgetID(0x7B43), ContentKind::kCharacterStyle, kCharStyleRowWidgetBoss, WidgetID(0x7B53)},
    {WidgetID(0x7B44), ContentKind::kObjectStyle, kObjectStyleRowWidgetBoss, WidgetID(0x7B54)},
    {WidgetID(0x7B45), ContentKind::kTableStyle, kTableStyleRowWidgetBoss, WidgetID(0x7B55)},
    {WidgetID(0x7B46), ContentKind::kCellStyle, kCellStyleRowWidgetBoss, WidgetID(0x7B56)},
};
constexpr WidgetID kLayerNameCellWidgetID{0x7B58};
constexpr int32_t kRowHeight = 20;
constexpr int32_t kRowWidth = 240;

struct RowItem {
    UIDRef ref;
    PMString name;
};

std::vector<RowItem> ItemsOf(ContentKind kind) {
    std::vector<RowItem> items;
    IDataBase* db = document::FrontDocument();
    for (const UID uid : document::ContentList(db, kind))
        items.push_back({UIDRef(db, uid), document::ContentName(db, uid)});
    return items;
}

UIDRef RowRef(IPMUnknown* row) {
    InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
    return data ? data->GetRef() : UIDRef::gNull;
}

PMString RowName(IPMUnknown* row, ContentKind kind) {
    IPMUnknown* named = row;
    if (kind == ContentKind::kLayer) named = FindWidgetBoss(row, kLayerNameCellWidgetID);
    InterfacePtr<ITextControlData> text(named, IID_ITEXTCONTROLDATA);
    return text ? text->GetString() : PMString();
}

bool RowsMatch(IPMUnknown* panel, ContentKind kind, const std::vector<RowItem>& items) {
    InterfacePtr<IWidgetNode> node(panel, UseDefaultIID());
    if (!node || node->Children().size() != items.size()) return false;
    for (size_t i = 0; i < items.size(); ++i) {
        IPMUnknown* row = node->Children()[i];
        if (RowRef(row) != items[i].ref || RowName(row, kind) != items[i].name) return false;
    }
    return true;
}

res::Widget RowResource(const HostPanel& panel, const RowItem& item, int32_t index) {
    res::Widget row;
    row.widgetID = panel.row.Get();
    row.bossClass = panel.rowClass.Get();
    row.frame[1] = index * kRowHeight;
    row.frame[2] = kRowWidth;
    row.frame[3] = (index + 1) * kRowHeight;
    res::Widget* named = &row;
    if (panel.kind == ContentKind::kLayer) {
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
    named->text = item.name.GetUTF8String();
    return row;
}

void Refresh(IPMUnknown* panel, const HostPanel& def) {
    const std::vector<RowItem> items = ItemsOf(def.kind);
    if (RowsMatch(panel, def.kind, items)) return;
    RemoveChildren(panel);
    int32_t index = 0;
    for (const RowItem& item : items) {
        std::string error;
        InterfacePtr<IPMUnknown> row(
            BuildWidgetTree(kHostPluginID, RowResource(def, item, index++), true, error));
        if (!row) continue;
        // Names are the person's own: shown as stored, never looked up as translation keys.
        IPMUnknown* named =
            def.kind == ContentKind::kLayer ? FindWidgetBoss(row, kLayerNameCellWidgetID) : row.get();
        if (InterfacePtr<ITextControlData> text{named, IID_ITEXTCONTROLDATA}) {
            PMString name = item.name;
            name.SetTranslatable(kFalse);
            text->SetString(name, kFalse, kFalse);
        }
        InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
        InterfacePtr<IUIDRefData> ref(row, IID_IUIDREFDATA);
        if (data) data->Set(item.ref);
        if (ref) ref->Set(item.ref);
        AppendChild(panel, row);
    }
    NoteInvalidate(panel);
}

}  // namespace

void RefreshHostPanels() {
    for (const HostPanel& def : kHostPanels) {
        if (IPMUnknown* panel = PanelBossByWidgetID(def.panel)) Refresh(panel, def);
    }
}

IPMUnknown* FindNamedWidget(const std::string& name) {
    RefreshHostPanels();
    if (IPMUnknown* dialog = FrontDialog()) return FindWidgetByName(dialog, name);
    for (IPMUnknown* panel : Panels()) {
        InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
        if (!view || !view->IsVisible()) continue;
        if (IPMUnknown* widget = FindWidgetByName(panel, name)) return widget;
    }
    return nullptr;
}

}  // namespace pagehost::ui
