#pragma once
// Sorlin's own IDs. Every kind of ID (class, interface, implementation, action, widget) is a
// name space of its own, so one number of the block 0x11B100-0x11B1FF may stand for several
// things at once: 0x11B10A is an interface, an implementation and an action.
#include "IDs.h"
#include "KestrinIDs.h"

constexpr uint32 kSorlinPrefix = 0x11B100;

// Plug-in.
constexpr PluginID kSorlinPluginID{kSorlinPrefix + 0x00};

// Own interfaces.
constexpr PMIID IID_ISORLINPREFS{kSorlinPrefix + 0x01};
/// The session's find position: the answer of the last Find Next Use (integer data).
constexpr PMIID IID_ISORLINFINDPOSITION{kSorlinPrefix + 0x02};
constexpr PMIID IID_ISORLINSELECTIONOBSERVER{kSorlinPrefix + 0x05};
constexpr PMIID IID_ISORLINSELECTIONSUITE{kSorlinPrefix + 0x0A};
/// The set-options command's values (the same interface as the workspace's options).
constexpr PMIID IID_ISORLINSETPREFSDATA{kSorlinPrefix + 0x32};
constexpr PMIID IID_ISORLINCREATEREPORTDATA{kSorlinPrefix + 0x33};
constexpr PMIID IID_ISORLINSWATCHUTILS{kSorlinPrefix + 0xC9};

// Implementations.
constexpr ImplementationID kSorlinPrefsImpl{kSorlinPrefix + 0x01};
constexpr ImplementationID kSorlinActionComponentImpl{kSorlinPrefix + 0x05};
constexpr ImplementationID kSorlinSelectionObserverImpl{kSorlinPrefix + 0x06};
constexpr ImplementationID kSorlinServiceProviderImpl{kSorlinPrefix + 0x07};
constexpr ImplementationID kSorlinResponderImpl{kSorlinPrefix + 0x08};
constexpr ImplementationID kSorlinASBImpl{kSorlinPrefix + 0x0A};
constexpr ImplementationID kSorlinLayoutCSBImpl{kSorlinPrefix + 0x0B};
constexpr ImplementationID kSorlinTextCSBImpl{kSorlinPrefix + 0x0C};
constexpr ImplementationID kSorlinTableCSBImpl{kSorlinPrefix + 0x0D};
constexpr ImplementationID kSorlinSetPrefsCmdImpl{kSorlinPrefix + 0x32};
constexpr ImplementationID kSorlinSetPrefsDataImpl{kSorlinPrefix + 0x33};
constexpr ImplementationID kSorlinCreateReportCmdImpl{kSorlinPrefix + 0x34};
constexpr ImplementationID kSorlinCreateReportDataImpl{kSorlinPrefix + 0x35};
constexpr ImplementationID kSorlinCreateGlobalReportCmdImpl{kSorlinPrefix + 0x37};
constexpr ImplementationID kSorlinSwatchUtilsImpl{kSorlinPrefix + 0xDD};

// Own bosses.
constexpr ClassID kSorlinActionComponentBoss{kSorlinPrefix + 0x00};
constexpr ClassID kSorlinServiceBoss{kSorlinPrefix + 0x01};
constexpr ClassID kSorlinSetPrefsCmdBoss{kSorlinPrefix + 0x32};
constexpr ClassID kSorlinCreateReportCmdBoss{kSorlinPrefix + 0x33};
constexpr ClassID kSorlinCreateGlobalReportCmdBoss{kSorlinPrefix + 0x34};
/// The info dialog's boss: how Find Next Use and the observer find the dialog among the open ones.
constexpr ClassID kSorlinInfoDialogBoss{kSorlinPrefix + 0x66};

// Actions.
constexpr ActionID kSorlinFindNextActionID{kSorlinPrefix + 0x0B};
constexpr ActionID kSorlinSeparatorActionID{kSorlinPrefix + 0x0C};

// Resources: locale indexes of the dialog views.
constexpr RsrcID kSorlinDialogRsrcID{10000};
constexpr RsrcID kSorlinReportDialogRsrcID{10100};
constexpr RsrcID kSorlinInfoDialogRsrcID{10200};

/// The don't-show-again identifier of the alert about colours inside placed graphics.
constexpr int32 kSorlinReplaceGFXAlertID = kSorlinPrefix + 0x02;
/// The identifier of the report-information alert.
constexpr int32 kSorlinReportInfoAlertID = kSorlinPrefix + 0x00;

// Texts.
#define kSorlinChangeSwatchKey "#ZK#11B1kSorlinChangeSwatchKey"
#define kSorlinChangeAllSwatchesKey "#ZK#11B1kSorlinChangeAllSwatchesKey"
#define kSorlinCreateReportCmdKey "#ZK#11B1kSorlinCreateReportCmdKey"
#define kSorlinReportLayerNameKey "#ZK#11B1kSorlinReportLayerNameKey"
#define kSorlinReplaceGFXAlertKey "#ZK#11B1kSorlinReplaceGFXAlertKey"
#define kSorlinReportInfoKey "#ZK#11B1kSorlinReportInfoKey"
