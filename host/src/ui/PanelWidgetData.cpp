// Panels' persistent widget data kept with the defaults: a widget's records are found again by
// its panel, its place in the panel's tree and its widget ID.
#include "ui/PanelWidgetData.h"

#include <functional>
#include <map>
#include <set>

#include "database/DefaultsRecords.h"
#include "types/TextSupport.h"
#include "ui/DialogEngine.h"

namespace pagehost::ui {
namespace {

// Visits the widgets of `panel` whose data is kept, numbered depth first from the panel (0),
// children in order: not the rows of tree views, nor list panels, whose widgets are only rows.
void EachKeptWidget(IPMUnknown* panel, const std::function<void(uint32, IPMUnknown*)>& visit) {
    if (IsListPanel(panel)) return;
    uint32 position = 0;
    ForEachWidget(panel, [&](IPMUnknown* widget, IWidgetNode*) { visit(position++, widget); });
}

uint32 WidgetIDOf(IPMUnknown* widget) {
    InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
    return view ? view->GetWidgetID().Get() : 0;
}

}  // namespace

void ReadBackPanelWidgets(std::vector<std::string>& messages) {
    const std::vector<db::PanelWidgetRecord>& records = db::PanelWidgetRecords();
    UIEngine* engine = records.empty() ? nullptr : UIEngine::Get();
    if (!engine) return;
    struct Place {
        IPMUnknown* widget;
        const PanelRecord* panel;
    };
    std::map<std::pair<uint32, uint32>, Place> places;
    std::vector<std::pair<IControlView*, bool16>> shown;
    for (const PanelRecord& panel : engine->PanelList()) {
        EachKeptWidget(panel.boss, [&](uint32 position, IPMUnknown* widget) {
            places[{panel.def.widgetID, position}] = Place{widget, &panel};
        });
        InterfacePtr<IControlView> view(panel.boss, IID_ICONTROLVIEW);
        if (view) shown.emplace_back(view.get(), view->IsVisible());
    }
    std::vector<std::string> lost;
    for (const db::PanelWidgetRecord& r : records) {
        const auto it = places.find({r.panel, r.position});
        // No such panel in this run (its plug-in is not loaded: the record is kept for a later
        // run), or a view that changed since: the widget there is another one.
        if (it == places.end() || WidgetIDOf(it->second.widget) != r.widget ||
            ClassOfBoss(it->second.widget) != r.data.cls)
            continue;
        std::string problem;
        if (db::ReadRecordInto(it->second.widget, r.data, problem) == db::RecordRead::kLost) {
            lost.push_back("The panel \"" + it->second.panel->title + "\", widget " +
                           textsupport::HexID(r.widget) + ": " + problem);
        }
    }
    // Whether a panel shows at start is its definition's: its observers attach by that.
    for (const auto& [view, visible] : shown) view->Show(visible);
    db::ReportLostRecords(std::move(lost), messages);
}

void StorePanelWidgets() {
    UIEngine* engine = UIEngine::Get();
    if (!engine) return;
    std::vector<db::PanelWidgetRecord> records;
    std::set<uint32> present;
    for (const PanelRecord& panel : engine->PanelList()) {
        present.insert(panel.def.widgetID);
        EachKeptWidget(panel.boss, [&](uint32 position, IPMUnknown* widget) {
            const uint32 id = WidgetIDOf(widget);
            for (db::PersistentRecord& data : db::ImplementationRecords(widget))
                records.push_back(db::PanelWidgetRecord{panel.def.widgetID, position, id, std::move(data)});
        });
    }
    for (const db::PanelWidgetRecord& r : db::PanelWidgetRecords()) {
        if (!present.count(r.panel)) records.push_back(r);
    }
    db::SetPanelWidgetRecords(std::move(records));
}

}  // namespace pagehost::ui
