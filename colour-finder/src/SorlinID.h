/*
 * Collects the plug-in's identifiers: its interfaces, implementations, bosses and actions, the
 * resource indexes of dialogs, rows and pictures, each dialog's and tree row's widget IDs, alert
 * identifiers and the keys of its texts. Every block ID is kSorlinPrefix plus an offset, so all of
 * them move with that one constant; resource indexes and the row style are plain numbers outside
 * the block.
 */
#pragma once
// Sorlin's own IDs. Every kind of ID (class, interface, implementation, action, widget) is a
// name space of its own, so one number of the block 0x11B100-0x11B1FF may stand for several
// things at once: 0x11B10A is an interface, an implementation and an action.
#include "IDs.h"
#include "KestrinIDs.h"

// Base of the block; offset 0x0A gives 0x11B10A, and no offset here passes 0xDD (0x11B1DD), so
// every ID stays inside the block.
constexpr uint32 kSorlinPrefix = 0x11B100;

// Plug-in.
constexpr PluginID kSorlinPluginID{kSorlinPrefix + 0x00};

// Own interfaces.
constexpr PMIID IID_ISORLINPREFS{kSorlinPrefix + 0x01};
/// The session's find position: the answer of the last Find Next Use (integer data).
constexpr PMIID IID_ISORLINFINDPOSITION{kSorlinPrefix + 0x02};
// 0x11B105 is also the action component implementation's number, which does not clash because
// interfaces and implementations are separate spaces.
constexpr PMIID IID_ISORLINSELECTIONOBSERVER{kSorlinPrefix + 0x05};
constexpr PMIID IID_ISORLINSELECTIONSUITE{kSorlinPrefix + 0x0A};
/// The set-options command's values (the same interface as the workspace's options).
constexpr PMIID IID_ISORLINSETPREFSDATA{kSorlinPrefix + 0x32};
// Offset 0x33 is shared with the set-options data implementation and the report command boss.
constexpr PMIID IID_ISORLINCREATEREPORTDATA{kSorlinPrefix + 0x33};
constexpr PMIID IID_ISORLINSWATCHUTILS{kSorlinPrefix + 0xC9};

// Implementations.
constexpr ImplementationID kSorlinPrefsImpl{kSorlinPrefix + 0x01};
// Implementation offsets rise from 0x05 to 0x0D before the command group starts at 0x32.
constexpr ImplementationID kSorlinActionComponentImpl{kSorlinPrefix + 0x05};
constexpr ImplementationID kSorlinSelectionObserverImpl{kSorlinPrefix + 0x06};
constexpr ImplementationID kSorlinServiceProviderImpl{kSorlinPrefix + 0x07};
constexpr ImplementationID kSorlinResponderImpl{kSorlinPrefix + 0x08};
constexpr ImplementationID kSorlinASBImpl{kSorlinPrefix + 0x0A};
constexpr ImplementationID kSorlinLayoutCSBImpl{kSorlinPrefix + 0x0B};
constexpr ImplementationID kSorlinTextCSBImpl{kSorlinPrefix + 0x0C};
constexpr ImplementationID kSorlinTableCSBImpl{kSorlinPrefix + 0x0D};
// Command implementations sit beside their data: set-options 0x32 with data 0x33, report 0x34 with
// data 0x35, and the global report at 0x37.
constexpr ImplementationID kSorlinSetPrefsCmdImpl{kSorlinPrefix + 0x32};
constexpr ImplementationID kSorlinSetPrefsDataImpl{kSorlinPrefix + 0x33};
constexpr ImplementationID kSorlinCreateReportCmdImpl{kSorlinPrefix + 0x34};
constexpr ImplementationID kSorlinCreateReportDataImpl{kSorlinPrefix + 0x35};
constexpr ImplementationID kSorlinCreateGlobalReportCmdImpl{kSorlinPrefix + 0x37};
constexpr ImplementationID kSorlinSwatchUtilsImpl{kSorlinPrefix + 0xDD};

// Own bosses.
constexpr ClassID kSorlinActionComponentBoss{kSorlinPrefix + 0x00};
// Boss numbers do not track implementation numbers: set-options shares 0x32 with its
// implementation, but the report boss is 0x33 against 0x34, and the global report boss is 0x34
// against 0x37.
constexpr ClassID kSorlinServiceBoss{kSorlinPrefix + 0x01};
constexpr ClassID kSorlinSetPrefsCmdBoss{kSorlinPrefix + 0x32};
constexpr ClassID kSorlinCreateReportCmdBoss{kSorlinPrefix + 0x33};
constexpr ClassID kSorlinCreateGlobalReportCmdBoss{kSorlinPrefix + 0x34};
/// The info dialog's boss: how Find Next Use and the observer find the dialog among the open ones.
constexpr ClassID kSorlinInfoDialogBoss{kSorlinPrefix + 0x66};

// Actions.
constexpr ActionID kSorlinFindNextActionID{kSorlinPrefix + 0x0B};
// The two actions, 0x11B10B and 0x11B10C, have the same numbers as the layout and text CSB
// implementations.
constexpr ActionID kSorlinSeparatorActionID{kSorlinPrefix + 0x0C};

// Resources: locale indexes of the dialog views.
constexpr RsrcID kSorlinDialogRsrcID{10000};
// Dialog view indexes step by 100 from 10000, so the main, report and info dialogs are 10000,
// 10100 and 10200.
constexpr RsrcID kSorlinReportDialogRsrcID{10100};
constexpr RsrcID kSorlinInfoDialogRsrcID{10200};

/// The don't-show-again identifier of the alert about colours inside placed graphics.
constexpr int32 kSorlinReplaceGFXAlertID = kSorlinPrefix + 0x02;
/// The identifier of the report-information alert.
constexpr int32 kSorlinReportInfoAlertID = kSorlinPrefix + 0x00;

// Texts.
#define kSorlinChangeSwatchKey "#ZK#11B1kSorlinChangeSwatchKey"
// Text keys are macros rather than constants, so each use is a string literal that can be joined
// with adjacent literals at compile time.
#define kSorlinChangeAllSwatchesKey "#ZK#11B1kSorlinChangeAllSwatchesKey"
#define kSorlinAddUnnamedColorsKey "#ZK#11B1kSorlinAddUnmdColorsButtonWidgetKey"
#define kSorlinCreateReportCmdKey "#ZK#11B1kSorlinCreateReportCmdKey"
#define kSorlinReportLayerNameKey "#ZK#11B1kSorlinReportLayerNameKey"
#define kSorlinReplaceGFXAlertKey "#ZK#11B1kSorlinReplaceGFXAlertKey"
#define kSorlinReportInfoKey "#ZK#11B1kSorlinReportInfoKey"

// The dialogs, their trees and custom widgets.
constexpr PMIID IID_ISORLINSWATCHLIST{kSorlinPrefix + 0x14};
constexpr PMIID IID_ISORLINPANELUTILS{kSorlinPrefix + 0xC8};
/// The three texts of the swatch info views: name, type, mode (string data).
constexpr PMIID IID_ISORLINNAMEDATA{kSorlinPrefix + 0x64};
// Type and mode follow name at 0x65 and 0x66, so the three string-data interfaces are consecutive.
constexpr PMIID IID_ISORLINTYPEDATA{kSorlinPrefix + 0x65};
constexpr PMIID IID_ISORLINMODEDATA{kSorlinPrefix + 0x66};

constexpr ImplementationID kSorlinSwatchListImpl{kSorlinPrefix + 0x0F};
// Each dialog takes a controller and observer pair: colours 0x64 and 0x65, report 0x69 and 0x6A,
// info 0x6E and 0x6F.
constexpr ImplementationID kSorlinColorsDialogControllerImpl{kSorlinPrefix + 0x64};
constexpr ImplementationID kSorlinColorsDialogObserverImpl{kSorlinPrefix + 0x65};
constexpr ImplementationID kSorlinReportDialogControllerImpl{kSorlinPrefix + 0x69};
constexpr ImplementationID kSorlinReportDialogObserverImpl{kSorlinPrefix + 0x6A};
constexpr ImplementationID kSorlinInfoDialogControllerImpl{kSorlinPrefix + 0x6E};
constexpr ImplementationID kSorlinInfoDialogObserverImpl{kSorlinPrefix + 0x6F};
// The tree view's four implementations run 0x78 to 0x7B, and the custom widget views and handlers
// continue from 0x7C to 0x82.
constexpr ImplementationID kSorlinTreeViewControllerImpl{kSorlinPrefix + 0x78};
constexpr ImplementationID kSorlinTreeViewWidgetMgrImpl{kSorlinPrefix + 0x79};
constexpr ImplementationID kSorlinTreeViewAdapterImpl{kSorlinPrefix + 0x7A};
constexpr ImplementationID kSorlinTreeViewObserverImpl{kSorlinPrefix + 0x7B};
constexpr ImplementationID kSorlinMultiSwatchWidgetControlViewImpl{kSorlinPrefix + 0x7C};
constexpr ImplementationID kSorlinSwatchInfoTextWidgetControlViewImpl{kSorlinPrefix + 0x7D};
constexpr ImplementationID kSorlinSwatchWidgetControlViewImpl{kSorlinPrefix + 0x7E};
constexpr ImplementationID kSorlinSortBarWidgetControlViewImpl{kSorlinPrefix + 0x7F};
constexpr ImplementationID kSorlinSortBarWidgetEventHandlerImpl{kSorlinPrefix + 0x80};
constexpr ImplementationID kSorlinSortFindWidgetControlViewImpl{kSorlinPrefix + 0x81};
constexpr ImplementationID kSorlinSortFindWidgetEventHandlerImpl{kSorlinPrefix + 0x82};
constexpr ImplementationID kSorlinGraphIconWidgetControlViewImpl{kSorlinPrefix + 0x8C};
constexpr ImplementationID kSorlinCompactSwatchInfoWidgetControlViewImpl{kSorlinPrefix + 0x8D};
constexpr ImplementationID kSorlinPanelUtilsImpl{kSorlinPrefix + 0xDC};

// These dialog bosses repeat the colours dialog's controller and observer numbers 0x64 and 0x65;
// the info dialog boss is at 0x66 above.
constexpr ClassID kSorlinColorsDialogBoss{kSorlinPrefix + 0x64};
constexpr ClassID kSorlinReportDialogBoss{kSorlinPrefix + 0x65};
// Same value, 0x11B178, as kSorlinNodeType below and the tree view controller implementation.
constexpr ClassID kSorlinSwatchTreeBoss{kSorlinPrefix + 0x78};

/// The swatch tree's nodes.
constexpr int32 kSorlinNodeType = kSorlinPrefix + 0x78;
/// The row view's locale index and the tree style it is registered for.
constexpr RsrcID kSorlinRowRsrcID{11000};
constexpr int32 kSorlinRowStyle = 2;

// Pictures.
constexpr RsrcID kSorlinFindModePNG{2200};
constexpr RsrcID kSorlinSortModePNG{2201};
constexpr RsrcID kSorlinNaturalOrderPNG{2202};
constexpr RsrcID kSorlinColorModePNG{2203};
constexpr RsrcID kSorlinColorTypePNG{2204};
constexpr RsrcID kSorlinGraphicsOnlyPNG{2205};
constexpr RsrcID kSorlinGraphicsAndElsewherePNG{2206};

// Widgets of the "Sorlins" dialog (view 10001).
constexpr WidgetID kSorlinFindButtonWidgetID{kSorlinPrefix + 0x65};
// Buttons run 0x65 to 0x69, then the source tree and the two panels take 0x6A to 0x6C, just before
// the option boxes at 0x6D.
constexpr WidgetID kSorlinChangeButtonWidgetID{kSorlinPrefix + 0x66};
constexpr WidgetID kSorlinChangeAllButtonWidgetID{kSorlinPrefix + 0x67};
constexpr WidgetID kSorlinChangeFindButtonWidgetID{kSorlinPrefix + 0x68};
constexpr WidgetID kSorlinReportButtonWidgetID{kSorlinPrefix + 0x69};
constexpr WidgetID kSorlinSourceTreeWidgetID{kSorlinPrefix + 0x6A};
constexpr WidgetID kSorlinOptionsPanelWidgetID{kSorlinPrefix + 0x6B};
constexpr WidgetID kSorlinInfoPanelWidgetID{kSorlinPrefix + 0x6C};
/// The nine option boxes follow from here in option order.
constexpr WidgetID kSorlinRedefineStyleWidgetID{kSorlinPrefix + 0x6D};
// With nine option boxes from 0x6D the last is 0x75, so the replacement tree at 0x7D leaves 0x76
// to 0x7C unused.
constexpr WidgetID kSorlinReplacementTreeWidgetID{kSorlinPrefix + 0x7D};
// The six info fields run 0x8B to 0x90, followed by the Add Unnamed and Show Info buttons at 0x91
// and 0x92.
constexpr WidgetID kSorlinTotalUsedWidgetID{kSorlinPrefix + 0x8B};
constexpr WidgetID kSorlinSpotWidgetID{kSorlinPrefix + 0x8C};
constexpr WidgetID kSorlinUnnamedWidgetID{kSorlinPrefix + 0x8D};
constexpr WidgetID kSorlinInGraphicsWidgetID{kSorlinPrefix + 0x8E};
constexpr WidgetID kSorlinGradientWidgetID{kSorlinPrefix + 0x8F};
constexpr WidgetID kSorlinTintedWidgetID{kSorlinPrefix + 0x90};
constexpr WidgetID kSorlinAddUnnamedButtonWidgetID{kSorlinPrefix + 0x91};
constexpr WidgetID kSorlinShowInfoButtonWidgetID{kSorlinPrefix + 0x92};
// From here source and replacement widgets come in pairs, source first, and each replacement ID is
// its source's plus one, except usage, where it is plus two (0x99 and 0x9B).
constexpr WidgetID kSorlinSourceChipsWidgetID{kSorlinPrefix + 0x93};
constexpr WidgetID kSorlinReplacementChipsWidgetID{kSorlinPrefix + 0x94};
constexpr WidgetID kSorlinSourceInfoWidgetID{kSorlinPrefix + 0x95};
constexpr WidgetID kSorlinReplacementInfoWidgetID{kSorlinPrefix + 0x96};
constexpr WidgetID kSorlinSourceSortBarWidgetID{kSorlinPrefix + 0x97};
constexpr WidgetID kSorlinReplacementSortBarWidgetID{kSorlinPrefix + 0x98};
constexpr WidgetID kSorlinSourceUsageWidgetID{kSorlinPrefix + 0x99};
constexpr WidgetID kSorlinReplacementUsageWidgetID{kSorlinPrefix + 0x9B};
constexpr WidgetID kSorlinSourceFindBoxWidgetID{kSorlinPrefix + 0x9D};
constexpr WidgetID kSorlinReplacementFindBoxWidgetID{kSorlinPrefix + 0x9E};
constexpr WidgetID kSorlinSourceToggleWidgetID{kSorlinPrefix + 0x9F};
constexpr WidgetID kSorlinReplacementToggleWidgetID{kSorlinPrefix + 0xA0};

// Widgets of a tree row (view 11001).
constexpr WidgetID kSorlinRowNameWidgetID{kSorlinPrefix + 0x87};
// Name and chip take 0x87 and 0x88 and the three icons 0xA1 to 0xA3, none of which the main
// dialog's widgets use.
constexpr WidgetID kSorlinRowChipWidgetID{kSorlinPrefix + 0x88};
constexpr WidgetID kSorlinRowGraphicsIconWidgetID{kSorlinPrefix + 0xA1};
constexpr WidgetID kSorlinRowTypeIconWidgetID{kSorlinPrefix + 0xA2};
constexpr WidgetID kSorlinRowModeIconWidgetID{kSorlinPrefix + 0xA3};

// Widgets of the report dialog (view 10101).
constexpr WidgetID kSorlinIndexLayerWidgetID{kSorlinPrefix + 0xAB};
// Report dialog widgets run without gaps from 0xAB to 0xB7, thirteen in all.
constexpr WidgetID kSorlinIndexLayerPanelWidgetID{kSorlinPrefix + 0xAC};
constexpr WidgetID kSorlinSeparateDocGroupWidgetID{kSorlinPrefix + 0xAD};
constexpr WidgetID kSorlinSeparateDocWidgetID{kSorlinPrefix + 0xAE};
constexpr WidgetID kSorlinReportTextWidgetID{kSorlinPrefix + 0xAF};
constexpr WidgetID kSorlinReportObjectsWidgetID{kSorlinPrefix + 0xB0};
constexpr WidgetID kSorlinReportTablesWidgetID{kSorlinPrefix + 0xB1};
constexpr WidgetID kSorlinListPagesWidgetID{kSorlinPrefix + 0xB2};
constexpr WidgetID kSorlinListObjectStylesWidgetID{kSorlinPrefix + 0xB3};
constexpr WidgetID kSorlinListTextStylesWidgetID{kSorlinPrefix + 0xB4};
constexpr WidgetID kSorlinListTableStylesWidgetID{kSorlinPrefix + 0xB5};
constexpr WidgetID kSorlinListAllWidgetID{kSorlinPrefix + 0xB6};
constexpr WidgetID kSorlinListUsedWidgetID{kSorlinPrefix + 0xB7};

// Widgets of the info dialog (view 10201).
constexpr WidgetID kSorlinInfoChipsWidgetID{kSorlinPrefix + 0xC9};
// 0x11B1C9 is also the swatch utilities interface number, kept apart because widgets and
// interfaces are separate spaces.
constexpr WidgetID kSorlinInfoTextWidgetID{kSorlinPrefix + 0xCA};
constexpr WidgetID kSorlinFindNextColorWidgetID{kSorlinPrefix + 0xCB};

#define kSorlinFindFirstButtonKey "#ZK#11B1kSorlinFindFirstButtonWidgetKey"
#define kSorlinFindNextButtonKey "#ZK#11B1kSorlinFindNextButtonWidgetKey"
#define kSorlinShowInfoButtonKey "#ZK#11B1kSorlinShowInfoButtonWidgetKey"
#define kSorlinHideInfoButtonKey "#ZK#11B1kSorlinHideInfoButtonWidgetKey"
#define kSorlinReportWarningKey "#ZK#11B1kSorlinReportWarningKey"
