#pragma once
// Zedovovi's own IDs, keys and file names. Every kind of ID (class, interface, implementation,
// action, widget) is a separate name space within the block 0x11B300-0x11B3FF.
#include "IDs.h"
#include "KestrinIDs.h"
#include "QuarnelCoreInterfaces.h"

constexpr uint32 kZedovoviPrefix = 0x11B300;

// Plug-in.
constexpr PluginID kZedovoviPluginID{kZedovoviPrefix};

// Boss classes.
constexpr ClassID kZedovoviActionComponentBoss{kZedovoviPrefix + 0x00};
constexpr ClassID kZedovoviServiceBoss{kZedovoviPrefix + 0x01};
constexpr ClassID kZedovoviStartupCmdBoss{kZedovoviPrefix + 0x14};
constexpr ClassID kZedovoviSetSignatureCmdBoss{kZedovoviPrefix + 0x15};
constexpr ClassID kZedovoviPrefsPanelBoss{kZedovoviPrefix + 0x64};
constexpr ClassID kZedovoviImportDialogBoss{kZedovoviPrefix + 0x65};
constexpr ClassID kZedovoviExportDialogBoss{kZedovoviPrefix + 0x66};

// Own interfaces.
constexpr PMIID IID_IZEDOVOVIEXPORTOPTIONS{kZedovoviPrefix + 0x00};
constexpr PMIID IID_IZEDOVOVIIMPORTOPTIONS{kZedovoviPrefix + 0x01};
constexpr PMIID IID_IZEDOVOVIPREFS{kZedovoviPrefix + 0x02};
/// The signature flag on the session workspace (an IBoolData).
constexpr PMIID IID_IZEDOVOVISIGNATURE{kZedovoviPrefix + 0x03};

// Implementations, in the order of the implementation list.
constexpr ImplementationID kZedovoviActionComponentImpl{kZedovoviPrefix + 0x00};
constexpr ImplementationID kZedovoviExportOptionsImpl{kZedovoviPrefix + 0x01};
constexpr ImplementationID kZedovoviImportOptionsImpl{kZedovoviPrefix + 0x02};
constexpr ImplementationID kZedovoviStartupShutdownServiceImpl{kZedovoviPrefix + 0x03};
constexpr ImplementationID kZedovoviServiceProviderImpl{kZedovoviPrefix + 0x04};
constexpr ImplementationID kZedovoviResponderImpl{kZedovoviPrefix + 0x05};
constexpr ImplementationID kZedovoviPrefsImpl{kZedovoviPrefix + 0x06};
constexpr ImplementationID kZedovoviSignatureImpl{kZedovoviPrefix + 0x07};  // alias of 0x1078D
constexpr ImplementationID kZedovoviStartupCmdImpl{kZedovoviPrefix + 0x14};
constexpr ImplementationID kZedovoviSetSignatureCmdImpl{kZedovoviPrefix + 0x15};
constexpr ImplementationID kZedovoviPrefsPanelCreatorImpl{kZedovoviPrefix + 0x64};
constexpr ImplementationID kZedovoviPrefsDialogControllerImpl{kZedovoviPrefix + 0x65};
constexpr ImplementationID kZedovoviPrefsDialogObserverImpl{kZedovoviPrefix + 0x66};
constexpr ImplementationID kZedovoviImportDialogControllerImpl{kZedovoviPrefix + 0x67};
constexpr ImplementationID kZedovoviExportDialogControllerImpl{kZedovoviPrefix + 0x68};

// Action.
constexpr ActionID kZedovoviPrefsActionID{kZedovoviPrefix + 0x09};

// Resources: the page's panel resource (a view locale index) and the dialogs' locale indexes.
constexpr RsrcID kZedovoviPrefsPanelRsrcID{800};
constexpr RsrcID kZedovoviImportDialogRsrcID{3001};
constexpr RsrcID kZedovoviExportDialogRsrcID{3002};

// Widgets of the page.
constexpr WidgetID kZedovoviPrefsPanelWidgetID{kZedovoviPrefix + 0x00};
constexpr WidgetID kZedovoviExportButtonWidgetID{kZedovoviPrefix + 0x02};
constexpr WidgetID kZedovoviImportButtonWidgetID{kZedovoviPrefix + 0x03};
// The section check boxes 0x11B30A-0x11B311, in section order; the page shows the first two.
constexpr WidgetID kZedovoviFirstSectionWidgetID{kZedovoviPrefix + 0x0A};
constexpr WidgetID kZedovoviPreferencesWidgetID{kZedovoviPrefix + 0x0A};
constexpr WidgetID kZedovoviRecentDocumentsWidgetID{kZedovoviPrefix + 0x0B};

/// Number of archive sections (and of values in each options object).
constexpr int32 kZedovoviSectionCount = 8;

// File contents.
constexpr int32 kZedovoviMagic = 0x01FE23DC;
constexpr int32 kZedovoviVersion = 0x00010000;

// The Zedovovi folder (a sub-folder of the host's roaming data folder) and its files.
constexpr const char* kZedovoviFolderName = "Zedovovi";
constexpr const char* kZedovoviConfigFile = "Zedovovi.config";
constexpr const char* kZedovoviMRUFile = "Zedovovi.mru";
constexpr const char* kZedovoviMRUImportFile = "Zedovovi.mru.import";
constexpr const char* kZedovoviExportRequestFile = "Zedovovi.export";
constexpr const char* kZedovoviImportRequestFile = "Zedovovi.import";
constexpr const char* kZedovoviDefaultsFile = "Zedovovi.defaults";
constexpr const char* kZedovoviRestoreFile = "Zedovovi.restore";
constexpr const char* kZedovoviExportFinishedFile = "Zedovovi.export.finished";
constexpr const char* kZedovoviImportFinishedFile = "Zedovovi.import.finished";
constexpr const char* kZedovoviRestoreFinishedFile = "Zedovovi.restore.finished";
constexpr const char* kZedovoviExportFailedFile = "Zedovovi.export.failed";
constexpr const char* kZedovoviImportFailedFile = "Zedovovi.import.failed";
/// An import that left entries out: one line for each, saying which and why.
constexpr const char* kZedovoviImportPartlyFile = "Zedovovi.import.partly";

// The host's own files and folders in its roaming data folder.
constexpr const char* kZedovoviHostDefaultsFile = "InDesign Defaults";
constexpr const char* kZedovoviHostPlugInConfigFile = "PlugInConfig.txt";
constexpr const char* kZedovoviHostColorSettingsFile = "Color Settings";

// Translation keys.
constexpr const char* kZedovoviPrefsMenuItemKey = "#ZK#11B3kZedovoviPrefsMenuItemKey";
constexpr const char* kZedovoviRestoreFinishedKey = "#ZK#11B3kZedovoviRestoreFinishedKey";
constexpr const char* kZedovoviExportFinishedKey = "#ZK#11B3kZedovoviExportFinishedKey";
constexpr const char* kZedovoviImportFinishedKey = "#ZK#11B3kZedovoviImportFinishedKey";
constexpr const char* kZedovoviExportFailedKey = "#ZK#11B3kZedovoviExportFailedKey";
constexpr const char* kZedovoviImportFailedKey = "#ZK#11B3kZedovoviImportFailedKey";
constexpr const char* kZedovoviImportPartlyKey = "#ZK#11B3kZedovoviImportPartlyKey";
constexpr const char* kZedovoviRestorePreferencesKey = "#ZK#11B3kZedovoviRestorePreferencesKey";
constexpr const char* kZedovoviRestartAfterRestoreKey = "#ZK#11B3kZedovoviRestartAfterRestoreKey";
constexpr const char* kZedovoviRestoreMRUKey = "#ZK#11B3kZedovoviRestoreMRUKey";
constexpr const char* kZedovoviCantOpenWriteFileKey = "#ZK#11B3kZedovoviCantOpenWriteFileKey";
constexpr const char* kZedovoviInvalidPrefsFileKey = "#ZK#11B3kZedovoviInvalidPrefsFileKey";
constexpr const char* kZedovoviAlreadyScheduledKey = "#ZK#11B3kZedovoviAlreadyScheduledKey";
constexpr const char* kZedovoviFileFilterNameKey = "#ZK#11B3kZedovoviFileFilterNameKey";
constexpr const char* kZedovoviChooseExportFileKey = "#ZK#11B3kZedovoviChooseExportFileKey";
constexpr const char* kZedovoviChooseImportFileKey = "#ZK#11B3kZedovoviChooseImportFileKey";
constexpr const char* kZedovoviCantScheduleExportKey = "#ZK#11B3kZedovoviCantScheduleExportKey";
constexpr const char* kZedovoviRestartAfterExportKey = "#ZK#11B3kZedovoviRestartAfterExportKey";
constexpr const char* kZedovoviCantOpenReadFileKey = "#ZK#11B3kZedovoviCantOpenReadFileKey";
constexpr const char* kZedovoviCantScheduleImportKey = "#ZK#11B3kZedovoviCantScheduleImportKey";
constexpr const char* kZedovoviRestartAfterImportKey = "#ZK#11B3kZedovoviRestartAfterImportKey";

// Host values used as they stand.
constexpr int16 kZedovoviQuestionIcon = 4;
constexpr uint32 kZedovoviSaveDialogOptions = 0x8006;
constexpr uint32 kZedovoviArchiveFileType = 0x54455854;  // 'TEXT'
constexpr const char* kZedovoviArchiveExtension = "prefs";
constexpr const char* kZedovoviProposedArchiveName = "PreferencesExport.prefs";
