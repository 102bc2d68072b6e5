// Widget trees from view resources: each widget of the view becomes a boss of its kind's host
// class (or of the plug-in's own class the widget names) and is given its ID, frame, text,
// initial state and properties.
#include <cstdlib>
#include <map>

#include "database/DataInterfaces.h"
#include "object/RunContext.h"
#include "ui/IControlView.h"
#include "ui/ICounterControlData.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/INudgeData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITreeViewController.h"
#include "ui/ITriStateControlData.h"
#include "ui/IUIFontSpec.h"
#include "object/CreateObject.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "stream/IPMStream.h"
#include "stream/StreamFactory.h"
#include "resource/StringTranslation.h"
#include "resource/WidgetKinds.h"
#include "ui/UIInternal.h"
#include "types/TextSupport.h"

namespace pagehost::ui {
namespace {

// The boss class of each kind; invalid for Unknown. A kind added to the table fails to build
// here until it has a class.
ClassID KindClass(res::WidgetKind kind) {
    // Several kinds share one class: both static text kinds, and the plain, default and cancel
    // buttons; the kind name Configure stores on the node is what still tells them apart.
    switch (kind) {
        case res::WidgetKind::Dialog:
            return kDialogBoss;
        case res::WidgetKind::Panel:
            return kPanelWidgetBoss;
        case res::WidgetKind::PrefsPage:
            return kPrefsPanelWidgetBoss;
        case res::WidgetKind::TreeRow:
            return kTreeNodeWidgetBoss;
        case res::WidgetKind::StaticText:
        case res::WidgetKind::StaticMultilineText:
            return kStaticTextWidgetBoss;
        case res::WidgetKind::InfoText:
            return kInfoTextWidgetBoss;
        case res::WidgetKind::MultilineText:
            return kMultilineTextWidgetBoss;
        case res::WidgetKind::EditBox:
            return kTextEditBoxWidgetBoss;
        case res::WidgetKind::ShortcutEditBox:
            return kShortcutEditBoxWidgetBoss;
        case res::WidgetKind::NumberField:
            return kNumberFieldWidgetBoss;
        case res::WidgetKind::Dropdown:
            return kDropDownListWidgetBoss;
        case res::WidgetKind::ComboBox:
            return kComboBoxWidgetBoss;
        case res::WidgetKind::ListBox:
            return kListBoxWidgetBoss;
        case res::WidgetKind::CheckBox:
            return kCheckBoxWidgetBoss;
        case res::WidgetKind::RadioButton:
            return kRadioButtonWidgetBoss;
        case res::WidgetKind::RadioCluster:
            return kRadioClusterWidgetBoss;
        case res::WidgetKind::Button:
            return kButtonWidgetBoss;
        case res::WidgetKind::DefaultButton:
            return kButtonWidgetBoss;
        case res::WidgetKind::CancelButton:
            return kButtonWidgetBoss;
        case res::WidgetKind::IconButton:
            return kIconButtonWidgetBoss;
        case res::WidgetKind::ScrollBar:
            return kScrollBarWidgetBoss;
        case res::WidgetKind::NudgeButton:
            return kNudgeButtonWidgetBoss;
        case res::WidgetKind::TreeView:
            return kTreeViewWidgetBoss;
        case res::WidgetKind::Icon:
            return kIconWidgetBoss;
        case res::WidgetKind::Png:
            return kPNGWidgetBoss;
        case res::WidgetKind::GroupPanel:
            return kGroupPanelWidgetBoss;
        case res::WidgetKind::Separator:
            return kSeparatorWidgetBoss;
        case res::WidgetKind::Custom:
            return kGenericWidgetBoss;
        case res::WidgetKind::Unknown:
            break;
    }
    // Reached for Unknown and for any kind value the switch does not list.
    return kInvalidClass;
}

// Only the exact text "true" counts; "True", "1", "yes" or a missing property are all false.
bool Flag(const std::map<std::string, std::string>& props, const std::string& name) {
    const auto it = props.find(name);
    return it != props.end() && it->second == "true";
}

// strtod takes the leading number and ignores what follows, so "12px" gives 12. On a missing
// property or one that starts with no number ("abc", end stays at the start) it answers false and
// leaves `out` alone, so the caller's starting value stands.
bool Number(const std::map<std::string, std::string>& props, const std::string& name, double& out) {
    const auto it = props.find(name);
    if (it == props.end()) return false;
    char* end = nullptr;
    const double value = std::strtod(it->second.c_str(), &end);
    if (end == it->second.c_str()) return false;
    out = value;
    return true;
}

// Splits on '|' and keeps empty items: "a||b" gives a, "", b, and "a|" gives a, "" (the last push
// adds the empty tail). Empty text gives no items rather than one empty item.
std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    for (const char c : text) {
        if (c == '|') {
            items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!text.empty()) items.push_back(item);
    return items;
}

// Text that is no translation key is marked untranslatable so it is shown exactly as the view
// wrote it; keys stay translatable for Shown.
PMString TextOf(const std::string& utf8) {
    PMString text(utf8);
    if (!res::IsTranslationKey(utf8)) text.SetTranslatable(kFalse);
    return text;
}

// "data-IMPL": the first persistent data of the widget's implementation IMPL, as 32-bit words
// (decimal or 0x hex, separated by blanks, commas or semicolons) read through its stream routine,
// as a saved widget would be read back.
void ReadInitialData(IPMUnknown* boss, const std::map<std::string, std::string>& props) {
    // Most widgets have no "data-" property, so this returns before the object model is consulted
    // at all.
    if (std::none_of(props.begin(), props.end(),
                     [](const auto& prop) { return prop.first.compare(0, 5, "data-") == 0; }))
        return;
    ObjectModel* model = ObjectModel::Current();
    // Without a current object model or bindings for the boss's class, no data is read.
    const auto bindings = model ? model->BindingsOf(ClassOfBoss(boss)) : nullptr;
    if (!bindings) return;
    for (const auto& [name, value] : props) {
        if (name.compare(0, 5, "data-") != 0) continue;
        // The ID after "data-" is parsed with base 0, so "data-0x1A" and "data-26" name the same
        // implementation; text that is no number gives 0.
        const ImplementationID impl(static_cast<uint32_t>(std::strtoul(name.c_str() + 5, nullptr, 0)));
        const ObjectModel::Binding* binding = nullptr;
        // There is no break, so if several persistent bindings have this implementation the last
        // one is used.
        for (const ObjectModel::Binding& b : bindings->persistent) {
            if (b.impl == impl) binding = &b;
        }
        // A property naming an implementation that is not persistent on this class, or has no read
        // routine, is skipped without an error.
        if (!binding || !binding->entry || !binding->entry->readWrite) continue;
        std::vector<uint8> bytes;
        const char* at = value.c_str();
        // Any character that cannot start a number is stepped over one at a time, which is what
        // lets blanks, commas and semicolons separate the words: "1, 0x100" yields the words 1 and
        // 256.
        while (*at) {
            char* end = nullptr;
            const unsigned long word = std::strtoul(at, &end, 0);
            if (end == at) {
                ++at;
                continue;
            }
            // Each word becomes four bytes, lowest first: 0x100 gives 00 01 00 00.
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<uint8>((word >> shift) & 0xFF));
            at = end;
        }
        // The routine gets the interface its binding names and a read stream over the bytes, the
        // same pair it would get when a saved widget is read back.
        InterfacePtr<IPMUnknown> instance(boss->QueryInterface(binding->iid));
        InterfacePtr<IPMStream> stream(stream::NewMemoryReadStream(std::move(bytes)));
        if (instance && stream) binding->entry->readWrite(instance.get(), stream.get(), impl);
    }
}

// Sets up a widget after its boss is made: everything the view says about its first state. An
// interface is asked for only where the view says something it takes: a panel's widgets are
// made at every start.
void Configure(IPMUnknown* boss, const res::Widget& w, PluginID plugin) {
    // node and view are used without checks because Build calls this only after making sure the
    // boss has both.
    const auto& props = w.properties;
    const auto has = [&props](const char* name) { return props.count(name) != 0; };
    InterfacePtr<IWidgetNode> node(boss, UseDefaultIID());
    node->SetKind(w.kind);
    // Every property is copied to the node, which is where Prop later reads them, including ones
    // nothing below uses.
    node->Props() = props;
    node->SetPlugin(plugin);

    InterfacePtr<IControlView> view(boss, IID_ICONTROLVIEW);
    double rsrc = 0;
    Number(props, "rsrc", rsrc);
    // Without "rsrc" the resource ID is 0; the frame's four values go to PMRect in the order the
    // view lists them.
    view->Init(WidgetID(w.widgetID), PMRect(w.frame[0], w.frame[1], w.frame[2], w.frame[3]),
               RsrcID(static_cast<uint32_t>(rsrc)));
    // Pictures may come from another loaded plug-in (a maker's shared buttons, say).
    double rsrcPlugin = 0;
    // Without "rsrc-plugin" the pictures come from the plug-in whose view made the widget.
    view->SetRsrcPluginID(
        Number(props, "rsrc-plugin", rsrcPlugin) ? PluginID(static_cast<uint32_t>(rsrcPlugin)) : plugin);
    if (const auto it = props.find("bind"); it != props.end())
        view->SetFrameBinding(ParseFrameBinding(it->second));
    if (Flag(props, "hidden")) view->Hide();
    if (Flag(props, "disabled")) view->Disable(kFalse);

    // Text is applied only when the boss has text control data; for other classes it is dropped
    // without an error.
    if (!w.text.empty()) {
        if (InterfacePtr<ITextControlData> text{boss, IID_ITEXTCONTROLDATA})
            text->SetString(TextOf(w.text), kFalse, kFalse);
    }
    // "string-IID": the text of the widget's string data under IID (a custom view's address, say).
    for (const auto& [name, value] : props) {
        if (name.compare(0, 7, "string-") != 0) continue;
        // As with "data-", the IID after "string-" is parsed with base 0, and a boss lacking
        // string data under it ignores the property.
        const PMIID iid(static_cast<uint32_t>(std::strtoul(name.c_str() + 7, nullptr, 0)));
        if (InterfacePtr<IStringData> data{boss, iid}) data->Set(TextOf(value));
    }
    // The same ID is set as normal and hilite font, so GetFontForView gives the same font whether
    // or not the view is hilited.
    if (double font = 0; Number(props, "font", font)) {
        if (InterfacePtr<IUIFontSpec> spec{boss, IID_IUIFONTSPEC})
            spec->SetFontIDs(static_cast<int32>(font), static_cast<int32>(font));
    }

    // "true" selects and "mixed" sets the unknown state; any other value, "false" included, leaves
    // the state the boss was made with.
    if (const auto it = props.find("checked"); it != props.end()) {
        if (InterfacePtr<ITriStateControlData> tri{boss, IID_ITRISTATECONTROLDATA}) {
            if (it->second == "true") tri->Select(kFalse, kFalse);
            if (it->second == "mixed") tri->SetUnknown(kFalse, kFalse);
        }
    }

    // "selected" is read here but applied only after the items are added, so its index refers to
    // the rows the view lists.
    double selected = -1;
    const bool hasSelected = Number(props, "selected", selected);
    if (const auto it = props.find("items"); it != props.end()) {
        InterfacePtr<IStringListControlData> list(boss, IID_ISTRINGLISTCONTROLDATA);
        // List boxes keep their strings under a different IID, so that one is tried when the
        // common one is missing.
        if (!list) list = InterfacePtr<IStringListControlData>(boss, IID_ILISTBOXSTRINGLISTDATA);
        if (list) {
            for (const std::string& item : Items(it->second))
                list->AddString(TextOf(item), -2, kFalse, kFalse);
        }
    }
    if (hasSelected) {
        if (InterfacePtr<IDropDownListController> dd{boss, IID_IDROPDOWNLISTCONTROLLER})
            dd->Select(static_cast<int32>(selected), kFalse, kFalse);
    }
    if (InterfacePtr<IListBoxController> lb{boss, IID_ILISTBOXCONTROLLER}) {
        // Every list box gets its selection mode set, so one without "multiple" ends up single
        // selection.
        lb->SetMultipleSelection(Flag(props, "multiple") ? kTrue : kFalse);
        if (hasSelected) lb->Select(static_cast<int32>(selected), kFalse, kFalse);
    }

    double minimum = 0;
    double maximum = 0;
    double value = 0;
    // Only widgets whose view gives a min, max or value are asked for a text value, keeping the
    // many plain widgets of a panel cheap to build.
    const bool ranged = has("min") || has("max") || has("value");
    if (InterfacePtr<ITextValue> tv{ranged ? boss : nullptr, IID_ITEXTVALUE}) {
        const bool hasMin = Number(props, "min", minimum);
        const bool hasMax = Number(props, "max", maximum);
        // A missing bound defaults to ±1e6: "min" of 0 alone gives the range 0 to 1e6. The value
        // is set after the range.
        if (hasMin || hasMax) tv->SetRange(hasMin ? minimum : -1e6, hasMax ? maximum : 1e6);
        if (Number(props, "value", value)) tv->SetTextFromValue(value, kFalse, kFalse);
    }
    if (InterfacePtr<INudgeData> nudge{has("nudge") || has("large-nudge") ? boss : nullptr, IID_INUDGEDATA}) {
        double amount = 0;
        if (Number(props, "nudge", amount)) nudge->SetSmallNudgeAmount(amount);
        if (Number(props, "large-nudge", amount)) nudge->SetLargeNudgeAmount(amount);
    }
    // The counter takes the same min, max and value as int32, cut toward zero, so "2.7" gives 2.
    const bool counted = ranged || has("step") || has("page");
    if (InterfacePtr<ICounterControlData> counter{counted ? boss : nullptr, IID_ICOUNTERCONTROLDATA}) {
        if (Number(props, "min", minimum)) counter->SetMinimum(static_cast<int32>(minimum), kFalse, kFalse);
        if (Number(props, "max", maximum)) counter->SetMaximum(static_cast<int32>(maximum), kFalse, kFalse);
        if (Number(props, "value", value)) counter->SetValue(static_cast<int32>(value), kFalse, kFalse);
        double step = 0;
        if (Number(props, "step", step)) counter->SetSmallIncrement(static_cast<int32>(step));
        if (Number(props, "page", step)) counter->SetLargeIncrement(static_cast<int32>(step));
    }
    // Persistent data is read after the property setters above, so where both touch the same state
    // its values come last and stay.
    ReadInitialData(boss, props);
    if (const auto it = props.find("selection"); it != props.end()) {
        if (InterfacePtr<ITreeViewController> tree{boss, IID_ITREEVIEWCONTROLLER}) {
            const std::string& mode = it->second;
            // "none" or "0" turns selection off, "multiple" or "2" allows several rows, and any
            // other value gives single selection.
            tree->SetSelectionMode(mode == "none" || mode == "0" ? ITreeViewController::kNoSelection
                                   : mode == "multiple" || mode == "2"
                                       ? ITreeViewController::kMultipleSelection
                                       : ITreeViewController::kSingleSelection);
        }
    }
}

// A class the widget names itself takes precedence over its kind; the kind's host class is used
// only when that class is invalid.
IPMUnknown* Build(PluginID plugin, const res::Widget& w, std::string& error) {
    ClassID cls = ClassID(w.bossClass);
    if (!cls.IsValid()) {
        cls = KindClass(res::WidgetKindNamed(w.kind));
        if (!cls.IsValid()) {
            error = "unknown widget kind '" + w.kind + "'";
            return nullptr;
        }
    }
    IPMUnknown* boss = CreateObject(cls, IID_IUNKNOWN);
    InterfacePtr<IWidgetNode> node(boss, UseDefaultIID());
    InterfacePtr<IControlView> view(boss, IID_ICONTROLVIEW);
    // The two InterfacePtrs release their own references; the boss still holds the creation
    // reference, so it is released here to leave nothing behind.
    if (!boss || !node || !view) {
        error = "widget class " + textsupport::HexID(cls.Get()) + " cannot be made as a widget";
        if (boss) boss->Release();
        return nullptr;
    }
    Configure(boss, w, plugin);
    // Children are built depth first. When one fails, releasing this boss also lets go of the
    // children already appended, since the node holds their references, and `error` keeps the
    // failing child's message.
    for (const res::Widget& child : w.children) {
        IPMUnknown* made = Build(plugin, child, error);
        if (!made) {
            boss->Release();
            return nullptr;
        }
        AppendChild(boss, made);
        // AppendChild takes its own reference, so dropping the creation reference leaves the
        // parent's as the only one.
        made->Release();
    }
    return boss;
}

}  // namespace

const res::View* FindView(const RunContext& run, PluginID plugin, RsrcID id, std::string& error) {
    const res::ResourceSet* set = run.Resources(plugin);
    if (!set) {
        error = "no loaded plug-in with ID " + std::to_string(plugin.Get());
        return nullptr;
    }
    uint32_t viewID = id.Get();
    // For each locale index with this ID and kind "view", the view ID is replaced, the last such
    // index winning. With entries frFR 12 and enUS 10, the French locale gives 12 and German gives
    // 10.
    for (const res::LocaleIndex& index : set->localeIndexes) {
        if (index.id != id.Get() || index.kind != "view") continue;
        uint32_t english = 0;
        uint32_t current = 0;
        for (const auto& [locale, rsrc] : index.entries) {
            if (locale == res::CurrentLocale()) current = rsrc;
            if (locale == "enUS") english = rsrc;
        }
        // An entry of 0 counts as missing; with neither the current locale nor English present the
        // ID becomes 0 and the search below looks for view 0.
        viewID = current ? current : english;
    }
    for (const res::View& view : set->views) {
        if (view.id == viewID) return &view;
    }
    // The message names the requested ID, not the one a locale index may have turned it into.
    error = "plug-in has no view " + std::to_string(id.Get());
    return nullptr;
}

IPMUnknown* BuildWidgetTree(PluginID plugin, const res::Widget& root, bool visible, std::string& error) {
    IPMUnknown* boss = Build(plugin, root, error);
    // Only the root is hidden; since IsReachable requires every ancestor to be shown, the whole
    // tree becomes unreachable while children keep their own flags.
    if (boss && !visible) {
        InterfacePtr<IControlView> view(boss, IID_ICONTROLVIEW);
        view->Hide();
    }
    return boss;
}

}  // namespace pagehost::ui
