/*
 * Declares the fractions plug-in's fixed IDs as constants: boss classes, interfaces,
 * implementations, actions, resources and widgets, plus the translation keys of command names and
 * panel texts. Other files look parts up by these values. The document command creates
 * kFractionsHandleFractionsInStoryCmdBoss for each story, the story command reads its flags
 * through the two story-command interfaces, and the attribute reports name the mark bosses.
 */
#pragma once
// The fractions plug-in's own IDs: every ID is the prefix 0x11AF00 plus an offset. Each kind of ID
// (class, interface, implementation, action, widget) is a name space of its own, so one number
// may stand for several things: 0x11AFC8 is the engine's implementation and a command flag.
#include "IDs.h"
#include "KestrinIDs.h"

// Every offset is added to this prefix, so 0x11AF00 + 0x65 gives 0x11AF65 for the story command
// boss.
constexpr uint32 kFractionsPrefix = 0x11AF00;

// Plug-in; also the creator ID of the host commands the plug-in's own work makes.
constexpr PluginID kFractionsPluginID{kFractionsPrefix};

// Boss classes.
constexpr ClassID kFractionsActionComponentBoss{kFractionsPrefix + 0x01};
constexpr ClassID kFractionsServiceBoss{kFractionsPrefix + 0x02};
// Offsets 0x64 to 0x68 are the five command bosses. 0x64 is also the value of the panel observer
// interface and of the panel widget observer implementation, which live in other name spaces.
constexpr ClassID kFractionsHandleFractionsInDocCmdBoss{kFractionsPrefix + 0x64};
constexpr ClassID kFractionsHandleFractionsInStoryCmdBoss{kFractionsPrefix + 0x65};
constexpr ClassID kFractionsSetOptionsCmdBoss{kFractionsPrefix + 0x66};
constexpr ClassID kFractionsMakeFractionCmdBoss{kFractionsPrefix + 0x67};
constexpr ClassID kFractionsIgnoreFractionCmdBoss{kFractionsPrefix + 0x68};
constexpr ClassID kFractionsPanelBoss{kFractionsPrefix + 0x70};
constexpr ClassID kFractionsOptionsDialogBoss{kFractionsPrefix + 0x71};
constexpr ClassID kFractionsPrefsPanelBoss{kFractionsPrefix + 0x72};
constexpr ClassID kFractionsIconBoss{kFractionsPrefix + 0x73};
// The three marks: custom character attributes (boolean value 0x1B02).
constexpr ClassID kFractionsFractionStatusAttrBoss{kFractionsPrefix + 0xF0};
// The ignore and make marks follow the status mark at 0xF1 and 0xF2. Their report implementations
// reuse the same three offsets, so 0xF0 names both the status boss and its report.
constexpr ClassID kFractionsIgnoreFractionAttrBoss{kFractionsPrefix + 0xF1};
constexpr ClassID kFractionsMakeFractionAttrBoss{kFractionsPrefix + 0xF2};

// Interfaces.
constexpr PMIID IID_IFRACTIONSAUTOMATICDATA{kFractionsPrefix + 0x01};          // IBoolData, session
constexpr PMIID IID_IFRACTIONSOPTIONSDATA{kFractionsPrefix + 0x02};            // session, set-options cmd
constexpr PMIID IID_IFRACTIONSSELECTIONSUITE{kFractionsPrefix + 0x0A};         // suite bosses
// FractionsDocumentObserver registers under this interface.
constexpr PMIID IID_IFRACTIONSDOCOBSERVER{kFractionsPrefix + 0x0B};            // document
constexpr PMIID IID_IFRACTIONSSELECTIONOBSERVER{kFractionsPrefix + 0x0C};      // session
constexpr PMIID IID_IFRACTIONSSEARCHANDREPLACEUTILS{kFractionsPrefix + 0x50};  // utilities
constexpr PMIID IID_IFRACTIONSPANELOBSERVER{kFractionsPrefix + 0x64};          // panel
constexpr PMIID IID_IFRACTIONSFOUNDBYFIND{kFractionsPrefix + 0x65};            // IBoolData, panel
constexpr PMIID IID_IFRACTIONSNEWSEARCH{kFractionsPrefix + 0x66};              // IBoolData, panel
// The story command reads these two IBoolData flags, together with its IRangeData, to bound a run.
// The flags count only when its item list holds one story.
constexpr PMIID IID_IFRACTIONSSELECTIONONLY{kFractionsPrefix + 0xC8};          // IBoolData, story cmd
constexpr PMIID IID_IFRACTIONSTOENDOFSTORY{kFractionsPrefix + 0xC9};           // IBoolData, story cmd

// Implementations.
constexpr ImplementationID kFractionsActionComponentImpl{kFractionsPrefix + 0x01};
constexpr ImplementationID kFractionsServiceProviderImpl{kFractionsPrefix + 0x02};
constexpr ImplementationID kFractionsStartupShutdownProviderImpl{kFractionsPrefix + 0x03};
constexpr ImplementationID kFractionsResponderImpl{kFractionsPrefix + 0x04};
constexpr ImplementationID kFractionsOptionsDataImpl{kFractionsPrefix + 0x06};
// The ASB implementation and the three CSB implementations at 0x0A to 0x0D share offset 0x0A with
// the suite interface, and FractionsLayoutCSB is the layout one.
constexpr ImplementationID kFractionsASBImpl{kFractionsPrefix + 0x0A};
constexpr ImplementationID kFractionsLayoutCSBImpl{kFractionsPrefix + 0x0B};
constexpr ImplementationID kFractionsTextCSBImpl{kFractionsPrefix + 0x0C};
constexpr ImplementationID kFractionsTableCSBImpl{kFractionsPrefix + 0x0D};
// The observer implementations sit at 0x0F and 0x10 while their interfaces sit at 0x0B and 0x0C,
// so an offset does not carry over from one kind of ID to another.
constexpr ImplementationID kFractionsDocumentObserverImpl{kFractionsPrefix + 0x0F};
constexpr ImplementationID kFractionsSelectionObserverImpl{kFractionsPrefix + 0x10};
constexpr ImplementationID kFractionsHandleFractionsInDocCmdImpl{kFractionsPrefix + 0x32};
constexpr ImplementationID kFractionsHandleFractionsInStoryCmdImpl{kFractionsPrefix + 0x33};
// The set-options command has two implementations, the command at 0x34 and its data at 0x35, which
// puts the make and ignore commands at 0x36 and 0x37.
constexpr ImplementationID kFractionsSetOptionsCmdImpl{kFractionsPrefix + 0x34};
constexpr ImplementationID kFractionsSetOptionsCmdDataImpl{kFractionsPrefix + 0x35};
constexpr ImplementationID kFractionsMakeFractionCmdImpl{kFractionsPrefix + 0x36};
constexpr ImplementationID kFractionsIgnoreFractionCmdImpl{kFractionsPrefix + 0x37};
constexpr ImplementationID kFractionsPanelWidgetObserverImpl{kFractionsPrefix + 0x64};
constexpr ImplementationID kFractionsOptionsDialogControllerImpl{kFractionsPrefix + 0x96};
constexpr ImplementationID kFractionsPrefsDialogControllerImpl{kFractionsPrefix + 0xA0};
constexpr ImplementationID kFractionsPrefsDialogObserverImpl{kFractionsPrefix + 0xA1};
constexpr ImplementationID kFractionsPrefsPanelCreatorImpl{kFractionsPrefix + 0xA2};
constexpr ImplementationID kFractionsPNGIconControlViewImpl{kFractionsPrefix + 0xB4};
constexpr ImplementationID kFractionsSearchAndReplaceUtilsImpl{kFractionsPrefix + 0xC8};
constexpr ImplementationID kFractionsFractionStatusAttrReportImpl{kFractionsPrefix + 0xF0};
constexpr ImplementationID kFractionsIgnoreFractionAttrReportImpl{kFractionsPrefix + 0xF1};
constexpr ImplementationID kFractionsMakeFractionAttrReportImpl{kFractionsPrefix + 0xF2};

// Actions.
constexpr ActionID kFractionsAllDocumentsActionID{kFractionsPrefix + 0x14};
// Action offsets run from 0x14 to 0x1C in the order declared.
constexpr ActionID kFractionsDocumentActionID{kFractionsPrefix + 0x15};
constexpr ActionID kFractionsStoryActionID{kFractionsPrefix + 0x16};
constexpr ActionID kFractionsSelectionActionID{kFractionsPrefix + 0x17};
constexpr ActionID kFractionsToEndOfStoryActionID{kFractionsPrefix + 0x18};
constexpr ActionID kFractionsAutomaticActionID{kFractionsPrefix + 0x19};
constexpr ActionID kFractionsPrefsActionID{kFractionsPrefix + 0x1A};
constexpr ActionID kFractionsPrefs2ActionID{kFractionsPrefix + 0x1B};
// Opens the options dialog (Edit > Fractions and the panel's fly-out menu).
constexpr ActionID kFractionsOptionsActionID{kFractionsPrefix + 0x1C};

// The options dialog's view resource (3101 through its locale index) and the panel's picture.
constexpr RsrcID kFractionsOptionsDialogRsrcID{3000};
// Resource IDs are plain numbers, not offsets of the prefix.
constexpr RsrcID kFractionsPanelIconRsrcID{4000};

// Widgets.
constexpr WidgetID kFractionsPanelWidgetID{kFractionsPrefix + 0x00};
// The story command looks up the panel by kFractionsPanelWidgetID and the check box
// kFractionsAutomaticWidgetID inside it, and a run stops if either is absent. The panel's ID,
// 0x11AF00, equals the prefix and the plug-in ID.
constexpr WidgetID kFractionsAutomaticWidgetID{kFractionsPrefix + 0x01};
// Widget IDs are not declared in numeric order: the icon at 0x06 comes before range, process and
// find at 0x03 to 0x05.
constexpr WidgetID kFractionsIconWidgetID{kFractionsPrefix + 0x06};
constexpr WidgetID kFractionsRangeWidgetID{kFractionsPrefix + 0x03};
constexpr WidgetID kFractionsProcessWidgetID{kFractionsPrefix + 0x04};
constexpr WidgetID kFractionsFindWidgetID{kFractionsPrefix + 0x05};
constexpr WidgetID kFractionsIgnoreWidgetID{kFractionsPrefix + 0x07};
constexpr WidgetID kFractionsMakeWidgetID{kFractionsPrefix + 0x08};
constexpr WidgetID kFractionsOpenTypeWidgetID{kFractionsPrefix + 0x15};
constexpr WidgetID kFractionsSuperSubscriptWidgetID{kFractionsPrefix + 0x16};
constexpr WidgetID kFractionsPrecomposedWidgetID{kFractionsPrefix + 0x17};
// From 0x1A to 0x2A the scale, shift and tracking widgets step by 2: numerator at 0x1A to 0x20,
// slash at 0x22, denominator at 0x24 to 0x2A.
constexpr WidgetID kFractionsNumHScaleWidgetID{kFractionsPrefix + 0x1A};
constexpr WidgetID kFractionsNumVScaleWidgetID{kFractionsPrefix + 0x1C};
constexpr WidgetID kFractionsNumShiftWidgetID{kFractionsPrefix + 0x1E};
constexpr WidgetID kFractionsNumTrackingWidgetID{kFractionsPrefix + 0x20};
constexpr WidgetID kFractionsSlashTrackingWidgetID{kFractionsPrefix + 0x22};
constexpr WidgetID kFractionsDenHScaleWidgetID{kFractionsPrefix + 0x24};
constexpr WidgetID kFractionsDenVScaleWidgetID{kFractionsPrefix + 0x26};
constexpr WidgetID kFractionsDenShiftWidgetID{kFractionsPrefix + 0x28};
constexpr WidgetID kFractionsDenTrackingWidgetID{kFractionsPrefix + 0x2A};
constexpr WidgetID kFractionsPrefsPanelWidgetID{kFractionsPrefix + 0x2E};

// Command names (translation keys).
#define kFractionsHandleFractionInAllDocCmdKey "#ZK#11AFkFractionsHandleFractionInAllDocCmdKey"
// CreateName of the document, story, make and ignore commands wraps the matching key in a new
// PMString. Being macros, these keys expand to string literals at each use.
#define kFractionsHandleFractionInDocCmdKey "#ZK#11AFkFractionsHandleFractionInDocCmdKey"
#define kFractionsHandleFractionInStoryCmdKey "#ZK#11AFkFractionsHandleFractionInStoryCmdKey"
#define kFractionsMakeFractionCmdKey "#ZK#11AFkFractionsMakeFractionCmdKey"
#define kFractionsIgnoreFractionCmdKey "#ZK#11AFkFractionsIgnoreFractionCmdKey"

// Panel labels and texts (translation keys).
#define kFractionsFindButtonKey "#ZK#11AFkFractionsFindButtonKey"
#define kFractionsFindNextButtonKey "#ZK#11AFkFractionsFindNextButtonKey"
#define kFractionsIgnoreButtonKey "#ZK#11AFkFractionsIgnoreButtonKey"
#define kFractionsEnableButtonKey "#ZK#11AFkFractionsEnableButtonKey"
#define kFractionsProgressBarTitleKey "#ZK#11AFkFractionsProgressBarTitleKey"
#define kFractionsProgressBarTaskKey "#ZK#11AFkFractionsProgressBarTaskKey"
