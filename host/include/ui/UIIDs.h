#pragma once
// The host's user-interface IDs: widget classes, widget interfaces, change messages and the
// host implementations behind them. Numbers the plug-ins use are the host's; the ones no plug-in
// names (marked "host-private") are ours and may change.
#include "types/IDs.h"

// Widget boss classes, one per widget kind (docs/user-interface.md has the table).
constexpr ClassID kButtonWidgetBoss{0x607};
constexpr ClassID kCheckBoxWidgetBoss{0x608};
constexpr ClassID kStaticTextWidgetBoss{0x60B};
constexpr ClassID kPrefsPanelWidgetBoss{0x627};
constexpr ClassID kDropDownListWidgetBoss{0x64F};
constexpr ClassID kTextEditBoxWidgetBoss{0x668};
constexpr ClassID kInfoTextWidgetBoss{0x681};
constexpr ClassID kIconWidgetBoss{0x682};
constexpr ClassID kTreeNodeWidgetBoss{0x6AC};
constexpr ClassID kShortcutEditBoxWidgetBoss{0x6B7};
constexpr ClassID kMultilineTextWidgetBoss{0x6C0};
constexpr ClassID kNumberFieldWidgetBoss{0x6C1};
constexpr ClassID kComboBoxWidgetBoss{0x6C2};
constexpr ClassID kListBoxWidgetBoss{0x6C3};
constexpr ClassID kRadioButtonWidgetBoss{0x6C4};
constexpr ClassID kRadioClusterWidgetBoss{0x6C5};
constexpr ClassID kIconButtonWidgetBoss{0x6C6};
constexpr ClassID kScrollBarWidgetBoss{0x6C7};
constexpr ClassID kNudgeButtonWidgetBoss{0x6C8};
constexpr ClassID kPNGWidgetBoss{0x6C9};
constexpr ClassID kGroupPanelWidgetBoss{0x6CA};
constexpr ClassID kSeparatorWidgetBoss{0x6CB};
constexpr ClassID kPanelWidgetBoss{0x6CC};
constexpr ClassID kApplicationUIBoss{0x6CD};  // host-private: carries the dialog manager and lists

// Widget interfaces.
constexpr PMIID IID_ICONTROLVIEW{0x601};
constexpr PMIID IID_IBOOLEANCONTROLDATA{0x602};
constexpr PMIID IID_ITEXTCONTROLDATA{0x603};
constexpr PMIID IID_ILISTBOXSTRINGLISTDATA{0x604};  // a list box's entries (IStringListControlData)
constexpr PMIID IID_IPANELCONTROLDATA{0x607};
constexpr PMIID IID_ILISTREFILL{0x608};  // a list box's refill switch
constexpr PMIID IID_IWIDGETPARENT{0x60B};
constexpr PMIID IID_ICOUNTERCONTROLDATA{0x60E};
constexpr PMIID IID_IWINDOWFOCUS{0x627};  // IKeyboardFocus on dialogs and panels
constexpr PMIID IID_IDIALOGCONTROLLER{0x62A};
constexpr PMIID IID_ITRISTATECONTROLDATA{0x62B};
constexpr PMIID IID_IPANELCREATOR{0x62D};
constexpr PMIID IID_INUDGEDATA{0x62F};
constexpr PMIID IID_ILISTBOXCONTROLLER{0x630};
constexpr PMIID IID_INUDGEBUTTONDATA{0x633};
constexpr PMIID IID_IDROPDOWNLISTCONTROLLER{0x636};
constexpr PMIID IID_ISTRINGLISTCONTROLDATA{0x637};
constexpr PMIID IID_ITEXTVALUE{0x639};
constexpr PMIID IID_ITEXTJUSTIFICATION{0x64F};
constexpr PMIID IID_IUIFONTSPEC{0x656};
constexpr PMIID IID_ITREEVIEWCONTROLLER{0x66A};
constexpr PMIID IID_ITREEVIEWMGR{0x66B};
constexpr PMIID IID_ITREENODEIDDATA{0x671};
constexpr PMIID IID_ITREEVIEWWIDGETMGR{0x672};
constexpr PMIID IID_ITREEVIEWHIERARCHYADAPTER{0x673};
constexpr PMIID IID_ITREENODETARGETDATA{0x674};
constexpr PMIID IID_IPANELUTILS{0x682};
constexpr PMIID IID_IAPPLICATIONFOCUS{0x10B};  // IKeyboardFocus on the application
constexpr PMIID IID_IDIALOGLIST{0x110};
constexpr PMIID IID_IDIALOGMGR{0x11C};
constexpr PMIID IID_IDIALOGHINTS{0x112};
constexpr PMIID IID_IDIALOG{0x7A80};        // host-private number
constexpr PMIID IID_IWINDOW{0x7A81};        // host-private number
constexpr PMIID IID_IWIDGETNODE{0x7A82};    // host-private
constexpr PMIID IID_IPANELMGR{0x7A83};      // host-private number
constexpr PMIID IID_INUDGEHANDLER{0x7A85};  // host-private number

/// The service under which preference pages are offered.
constexpr ServiceID kPanelCreatorService{0x699};
/// View resource type of dialogs, panels and rows ("VIEW").
constexpr RsrcType kViewRsrcType{0x1F5};

// Change messages, sent to a widget's subject (ISubject::Change) under the protocol named.
constexpr ClassID kFalseStateMessage{0x767};      // button released, check box unchecked
constexpr ClassID kTrueStateMessage{0x768};       // button pressed, check box checked
constexpr ClassID kCounterChangedMessage{0x76A};  // scroll bar / counter value changed
constexpr ClassID kListSelectionChangedMessage{0x76B};
constexpr ClassID kListSelectionChangedByUserMessage{0x76C};
constexpr ClassID kTextChangeStateMessage{0x78B};   // text edited
constexpr ClassID kEditBoxChangedMessage{0x774};    // a value field's value committed
constexpr ClassID kPopupChangeStateMessage{0x775};  // drop-down selection changed
constexpr ClassID kNudgeWillChangeMessage{0x77A};   // a nudge button pressed, before its field changes
constexpr ClassID kNudgeChangedMessage{0x77B};      // a nudge button pressed, after its field changed

// Host implementations of the user-interface area.
constexpr ImplementationID kDialogViewImpl{0x732};
constexpr ImplementationID kControlViewImpl{0x7A01};
constexpr ImplementationID kWidgetParentImpl{0x7A02};
constexpr ImplementationID kWidgetNodeImpl{0x7A03};
constexpr ImplementationID kPanelControlDataImpl{0x7A04};
constexpr ImplementationID kTextControlDataImpl{0x7A05};
constexpr ImplementationID kTriStateControlDataImpl{0x7A06};
constexpr ImplementationID kBooleanControlDataImpl{0x7A07};
constexpr ImplementationID kCounterControlDataImpl{0x7A08};
constexpr ImplementationID kStringListControlDataImpl{0x7A09};
constexpr ImplementationID kDropDownListControllerImpl{0x7A0A};
constexpr ImplementationID kListBoxControllerImpl{0x7A0B};
constexpr ImplementationID kTextValueImpl{0x7A0C};
constexpr ImplementationID kNudgeDataImpl{0x7A0D};
constexpr ImplementationID kUIFontSpecImpl{0x7A0E};
constexpr ImplementationID kDialogImpl{0x7A10};
constexpr ImplementationID kWindowImpl{0x7A11};
constexpr ImplementationID kDefaultDialogControllerImpl{0x7A12};
constexpr ImplementationID kDefaultDialogObserverImpl{0x7A13};
constexpr ImplementationID kDialogMgrImpl{0x7A14};
constexpr ImplementationID kDialogListImpl{0x7A15};
constexpr ImplementationID kPanelMgrImpl{0x7A16};
constexpr ImplementationID kPanelUtilsImpl{0x7A17};
constexpr ImplementationID kTreeViewControllerImpl{0x7A20};
constexpr ImplementationID kTreeViewMgrImpl{0x7A21};
constexpr ImplementationID kTreeNodeIDDataImpl{0x7A22};
constexpr ImplementationID kTreeViewWidgetMgrImpl{0x7A23};
constexpr ImplementationID kNudgeButtonDataImpl{0x7A24};
constexpr ImplementationID kNudgeHandlerImpl{0x7A25};
constexpr ImplementationID kListRefillImpl{0x7A26};
constexpr ImplementationID kApplicationFocusImpl{0x7A27};
constexpr ImplementationID kWindowFocusImpl{0x7A28};
constexpr ImplementationID kWidgetEventHandlerImpl{0x7A29};
constexpr ImplementationID kTextJustificationImpl{0x7A2A};
constexpr ImplementationID kTreeNodeTargetDataImpl{0x7A2B};
constexpr ImplementationID kDialogHintsImpl{0x7A70};
/// Bound by plug-in dialog classes under their IID 0x7D0D: no behaviour of its own here.
constexpr ImplementationID kDialogWindowExtrasImpl{0x7C35};
/// Bound by plug-in tree-view classes under their IID 0x102B: no behaviour of its own here.
constexpr ImplementationID kTreeViewExtrasImpl{0x102F};
constexpr ImplementationID kEditBoxEventHandlerImpl{0x7A40};  // edit boxes (WEditBoxEventHandler)
constexpr ImplementationID kButtonEventHandlerImpl{0x7A41};   // buttons: press on down and up
