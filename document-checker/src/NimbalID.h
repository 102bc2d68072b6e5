/*
 * Declares the plug-in's IDs as offsets from one prefix, together with the message key macros,
 * error codes and resource numbers. An error is made from a ClassID here, a code from the code
 * list and a message from a key. Each kind of ID is a name space of its own, so only clashes
 * within one kind matter. For example, kNimbalErrorBoss, IID_INIMBALERRORUTILS,
 * kNimbalErrorUtilsImpl and kNimbalOptionsDialogWidgetID all come to 0x11B064.
 */
#pragma once
// Tessaro's own IDs. Every kind of ID (class, interface, implementation, action, widget) is a
// name space of its own, so one number of the block 0x11B000-0x11B0FF may stand for several
// things at once: 0x11B00A is an interface, an implementation, a boss and an action.
#include "IDs.h"
#include "KestrinIDs.h"

// Every ID below adds an offset of at most 0x7B to this prefix, which keeps it inside the block;
// an offset of 0x100 or more would leave it.
constexpr uint32 kNimbalPrefix = 0x11B000;

// Plug-in.
constexpr PluginID kNimbalPluginID{kNimbalPrefix + 0x00};

// Own interfaces.
constexpr PMIID IID_INIMBALSELECTIONSUITE{kNimbalPrefix + 0x00};
constexpr PMIID IID_INIMBALGATHERER{kNimbalPrefix + 0x01};
constexpr PMIID IID_INIMBALERROR{kNimbalPrefix + 0x02};
constexpr PMIID IID_INIMBALERRORLIST{kNimbalPrefix + 0x03};
constexpr PMIID IID_INIMBALOPTIONS{kNimbalPrefix + 0x04};
constexpr PMIID IID_INIMBALOPTIONSDATA{kNimbalPrefix + 0x05};
constexpr PMIID IID_INIMBALPANELWIDGETOBSERVER{kNimbalPrefix + 0x0A};
constexpr PMIID IID_INIMBALSELECTIONOBSERVER{kNimbalPrefix + 0x0B};
// Offset 0x64 gives 0x11B064, the same number kNimbalErrorUtilsImpl uses below.
constexpr PMIID IID_INIMBALERRORUTILS{kNimbalPrefix + 0x64};
/// A page error's page: the host's UID data under a second IID, apart from the error's target.
constexpr PMIID IID_IPAGEERRORPAGE{0x1417};

// Implementations.
constexpr ImplementationID kNimbalActionComponentImpl{kNimbalPrefix + 0x00};
// Implementation offsets are not contiguous (0x00 to 0x0A, then 0x32, 0x33, 0x46 and on), so a new
// implementation may take any offset not yet listed here.
constexpr ImplementationID kNimbalOptionsImpl{kNimbalPrefix + 0x01};
constexpr ImplementationID kNimbalSelectionObserverImpl{kNimbalPrefix + 0x02};
constexpr ImplementationID kNimbalDocumentGathererImpl{kNimbalPrefix + 0x03};
constexpr ImplementationID kNimbalSplineGathererImpl{kNimbalPrefix + 0x04};
constexpr ImplementationID kNimbalStoryGathererImpl{kNimbalPrefix + 0x05};
constexpr ImplementationID kNimbalErrorImpl{kNimbalPrefix + 0x06};
constexpr ImplementationID kNimbalErrorListImpl{kNimbalPrefix + 0x07};
constexpr ImplementationID kNimbalASBImpl{kNimbalPrefix + 0x08};
constexpr ImplementationID kNimbalLayoutCSBImpl{kNimbalPrefix + 0x09};
constexpr ImplementationID kNimbalTextCSBImpl{kNimbalPrefix + 0x0A};
constexpr ImplementationID kNimbalSetOptionsCmdImpl{kNimbalPrefix + 0x32};
constexpr ImplementationID kNimbalOptionsDataImpl{kNimbalPrefix + 0x33};
constexpr ImplementationID kNimbalTreeViewWidgetMgrImpl{kNimbalPrefix + 0x46};
constexpr ImplementationID kNimbalTreeViewAdapterImpl{kNimbalPrefix + 0x47};
constexpr ImplementationID kNimbalTreeViewObserverImpl{kNimbalPrefix + 0x48};
constexpr ImplementationID kNimbalOptionsTreeViewWidgetMgrImpl{kNimbalPrefix + 0x4B};
constexpr ImplementationID kNimbalOptionsTreeViewAdapterImpl{kNimbalPrefix + 0x4C};
constexpr ImplementationID kNimbalOptionsDialogControllerImpl{kNimbalPrefix + 0x50};
constexpr ImplementationID kNimbalOptionsDialogObserverImpl{kNimbalPrefix + 0x51};
constexpr ImplementationID kNimbalPalettePanelWidgetObserverImpl{kNimbalPrefix + 0x5A};
constexpr ImplementationID kNimbalErrorUtilsImpl{kNimbalPrefix + 0x64};

// Own bosses.
constexpr ClassID kNimbalActionComponentBoss{kNimbalPrefix + 0x0A};
// Boss offsets need only differ from other bosses; kNimbalTreeBoss at 0x29 comes to 0x11B029, the
// number NimbalNodeID returns as its node type.
constexpr ClassID kNimbalSetOptionsCmdBoss{kNimbalPrefix + 0x0F};
constexpr ClassID kNimbalOptionsDialogBoss{kNimbalPrefix + 0x1E};
constexpr ClassID kNimbalPanelBoss{kNimbalPrefix + 0x28};
constexpr ClassID kNimbalTreeBoss{kNimbalPrefix + 0x29};
/// The options tree, which no view of the plug-in shows.
constexpr ClassID kNimbalOptionsTreeBoss{kNimbalPrefix + 0x2A};

// Error bosses: the base, the four families, and one kind each error is made as. The kind's
// parent says which target data it carries (text errors a range, page errors a page).
constexpr ClassID kNimbalErrorBoss{kNimbalPrefix + 0x64};
// The four families take 0x65 to 0x68, right after the base at 0x64; the kinds start at 0x6E, so
// no boss uses 0x69 to 0x6D.
constexpr ClassID kNimbalTextErrorBoss{kNimbalPrefix + 0x65};
constexpr ClassID kNimbalLayoutErrorBoss{kNimbalPrefix + 0x66};
constexpr ClassID kNimbalPageErrorBoss{kNimbalPrefix + 0x67};
constexpr ClassID kNimbalStyleErrorBoss{kNimbalPrefix + 0x68};

// The kinds run one per offset from 0x6E to 0x86, 25 in all, so a new kind can take 0x87 or above.
constexpr ClassID kNimbalLocalCharFormatErrorBoss{kNimbalPrefix + 0x6E};
constexpr ClassID kNimbalLocalParaFormatErrorBoss{kNimbalPrefix + 0x6F};
constexpr ClassID kNimbalRuntErrorBoss{kNimbalPrefix + 0x70};
constexpr ClassID kNimbalOversetErrorBoss{kNimbalPrefix + 0x71};
constexpr ClassID kNimbalUnnamedStrokeColorErrorBoss{kNimbalPrefix + 0x72};
constexpr ClassID kNimbalUnnamedFillColorErrorBoss{kNimbalPrefix + 0x73};
constexpr ClassID kNimbalTooNarrowStrokeErrorBoss{kNimbalPrefix + 0x74};
constexpr ClassID kNimbalNonPrintingObjectErrorBoss{kNimbalPrefix + 0x75};
constexpr ClassID kNimbalObjectOnPasteboardErrorBoss{kNimbalPrefix + 0x76};
constexpr ClassID kNimbalEmptyTextFrameErrorBoss{kNimbalPrefix + 0x77};
constexpr ClassID kNimbalPartialTextFrameErrorBoss{kNimbalPrefix + 0x78};
constexpr ClassID kNimbalEmptyPageErrorBoss{kNimbalPrefix + 0x79};
constexpr ClassID kNimbalHiddenObjectErrorBoss{kNimbalPrefix + 0x7A};
constexpr ClassID kNimbalDuplicatedObjectErrorBoss{kNimbalPrefix + 0x7B};
constexpr ClassID kNimbalUnusedFontsErrorBoss{kNimbalPrefix + 0x7C};
constexpr ClassID kNimbalConsecutivePunctuationsErrorBoss{kNimbalPrefix + 0x7D};
// This one kind stands for three messages (the en dash, em dash and hyphen keys below), so the
// message, not the kind, tells the dashes apart.
constexpr ClassID kNimbalIncorrectDashErrorBoss{kNimbalPrefix + 0x7E};
constexpr ClassID kNimbalOrphanBracketsErrorBoss{kNimbalPrefix + 0x7F};
constexpr ClassID kNimbalTrailingSpaceErrorBoss{kNimbalPrefix + 0x80};
constexpr ClassID kNimbalLeadingSpaceErrorBoss{kNimbalPrefix + 0x81};
constexpr ClassID kNimbalMultipleSpacesErrorBoss{kNimbalPrefix + 0x82};
// The before and after kinds are separate bosses but share one code, kNimbalMissingSpaceCode, and
// the two superfluous-space kinds likewise share kNimbalSuperfluousSpaceCode.
constexpr ClassID kNimbalMissingSpaceBeforeErrorBoss{kNimbalPrefix + 0x83};
constexpr ClassID kNimbalMissingSpaceAfterErrorBoss{kNimbalPrefix + 0x84};
constexpr ClassID kNimbalSuperfluousSpaceBeforeErrorBoss{kNimbalPrefix + 0x85};
constexpr ClassID kNimbalSuperfluousSpaceAfterErrorBoss{kNimbalPrefix + 0x86};

// Error codes; each is also the resource ID of the error's icon. 4001 is the empty row's.
constexpr int32 kNimbalPlaceholderCode = 4001;
// There are 23 codes, 4002 to 4024, for 25 kinds. Their order is their own: fill colour is 4006
// but stroke colour 4009, and leading space (4020) comes before trailing (4021) while the bosses
// go trailing (0x80) then leading (0x81). So a code cannot be computed from a boss offset.
constexpr int32 kNimbalLocalCharFormatCode = 4002;
constexpr int32 kNimbalLocalParaFormatCode = 4003;
constexpr int32 kNimbalRuntCode = 4004;
constexpr int32 kNimbalOversetCode = 4005;
constexpr int32 kNimbalUnnamedFillColorCode = 4006;
constexpr int32 kNimbalNonPrintingObjectCode = 4007;
constexpr int32 kNimbalTooNarrowStrokeCode = 4008;
constexpr int32 kNimbalUnnamedStrokeColorCode = 4009;
constexpr int32 kNimbalObjectOnPasteboardCode = 4010;
constexpr int32 kNimbalEmptyTextFrameCode = 4011;
constexpr int32 kNimbalPartialTextFrameCode = 4012;
constexpr int32 kNimbalEmptyPageCode = 4013;
constexpr int32 kNimbalHiddenObjectCode = 4014;
constexpr int32 kNimbalDuplicatedObjectCode = 4015;
constexpr int32 kNimbalUnusedFontsCode = 4016;
constexpr int32 kNimbalConsecutivePunctuationsCode = 4017;
constexpr int32 kNimbalIncorrectDashCode = 4018;
constexpr int32 kNimbalOrphanBracketsCode = 4019;
constexpr int32 kNimbalLeadingSpaceCode = 4020;
constexpr int32 kNimbalTrailingSpaceCode = 4021;
constexpr int32 kNimbalMultipleSpacesCode = 4022;
// The one code for both missing-space kinds.
constexpr int32 kNimbalMissingSpaceCode = 4023;
constexpr int32 kNimbalSuperfluousSpaceCode = 4024;

// Messages.
#define kNimbalLocalCharFormatErrorKey "#ZK#11B0kNimbalLocalCharFormatErrorKey"
// Each key is a macro for a string literal. NimbalGatherScope::Message matches a cached message by
// the pointer's address, not its text. Whether equal literals share one address is up to the
// compiler, so one key reached through two literals may get a second cached copy of the same
// message.
#define kNimbalLocalParaFormatErrorKey "#ZK#11B0kNimbalLocalParaFormatErrorKey"
#define kNimbalRuntErrorKey "#ZK#11B0kNimbalRuntErrorKey"
#define kNimbalOversetErrorKey "#ZK#11B0kNimbalOversetErrorKey"
#define kNimbalUnnamedStrokeColorErrorKey "#ZK#11B0kNimbalUnnamedStrokeColorErrorKey"
#define kNimbalUnnamedFillColorErrorKey "#ZK#11B0kNimbalUnnamedFillColorErrorKey"
#define kNimbalTooNarrowStrokeErrorKey "#ZK#11B0kNimbalTooNarrowStrokeErrorKey"
#define kNimbalNonPrintingObjectErrorKey "#ZK#11B0kNimbalNonPrintingObjectErrorKey"
#define kNimbalObjectOnPasteboardErrorKey "#ZK#11B0kNimbalObjectOnPasteboardErrorKey"
#define kNimbalEmptyTextFrameErrorKey "#ZK#11B0kNimbalEmptyTextFrameErrorKey"
#define kNimbalPartialTextFrameErrorKey "#ZK#11B0kNimbalPartialTextFrameErrorKey"
#define kNimbalEmptyPageErrorKey "#ZK#11B0kNimbalEmptyPageErrorKey"
#define kNimbalHiddenObjectErrorKey "#ZK#11B0kNimbalHiddenObjectErrorKey"
#define kNimbalDuplicatedObjectErrorKey "#ZK#11B0kNimbalDuplicatedObjectErrorKey"
#define kNimbalUnusedFontsErrorKey "#ZK#11B0kNimbalUnusedFontsErrorKey"
#define kNimbalConsecutivePunctuationsErrorKey "#ZK#11B0kNimbalConsecutivePunctuationsErrorKey"
// Three keys for the single incorrect-dash kind and code.
#define kNimbalIncorrectEnDashErrorKey "#ZK#11B0kNimbalIncorrectEnDashErrorKey"
#define kNimbalIncorrectEmDashErrorKey "#ZK#11B0kNimbalIncorrectEmDashErrorKey"
#define kNimbalIncorrectHyphenErrorKey "#ZK#11B0kNimbalIncorrectHyphenErrorKey"
#define kNimbalOrphanBracketsErrorKey "#ZK#11B0kNimbalOrphanBracketsErrorKey"
#define kNimbalTrailingSpaceErrorKey "#ZK#11B0kNimbalTrailingSpaceErrorKey"
// Trailing and leading space each have two keys but one kind and one code.
#define kNimbalTrailingSpacesErrorKey "#ZK#11B0kNimbalTrailingSpacesErrorKey"
#define kNimbalLeadingSpaceErrorKey "#ZK#11B0kNimbalLeadingSpaceErrorKey"
#define kNimbalLeadingSpacesErrorKey "#ZK#11B0kNimbalLeadingSpacesErrorKey"
#define kNimbalMultipleSpacesErrorKey "#ZK#11B0kNimbalMultipleSpacesErrorKey"
#define kNimbalMissingSpaceBeforeErrorKey "#ZK#11B0kNimbalMissingSpaceBeforeErrorKey"
#define kNimbalMissingSpaceAfterErrorKey "#ZK#11B0kNimbalMissingSpaceAfterErrorKey"
#define kNimbalSuperfluousSpaceBeforeErrorKey "#ZK#11B0kNimbalSuperfluousSpaceBeforeErrorKey"
#define kNimbalSuperfluousSpaceAfterErrorKey "#ZK#11B0kNimbalSuperfluousSpaceAfterErrorKey"
#define kNimbalSetOptionsCmdKey "#ZK#11B0kNimbalSetOptionsCmdKey"

// Actions (the panel's show action, kNimbalPanelActionID, is in KestrinIDs.h).
constexpr ActionID kNimbalOptionsActionID{kNimbalPrefix + 0x14};

// Widgets of the panel and its rows.
constexpr WidgetID kNimbalPanelWidgetID{kNimbalPrefix + 0x00};
// Widget IDs reuse offsets 0x00 to 0x02 taken above by the plug-in, interfaces and implementations
// without a clash, being another name space.
constexpr WidgetID kNimbalTreeWidgetID{kNimbalPrefix + 0x01};
constexpr WidgetID kNimbalRowWidgetID{kNimbalPrefix + 0x02};
constexpr WidgetID kNimbalRowIconWidgetID{kNimbalPrefix + 0x1E};
constexpr WidgetID kNimbalRowTextWidgetID{kNimbalPrefix + 0x28};
constexpr WidgetID kNimbalPreviousButtonWidgetID{kNimbalPrefix + 0x32};
constexpr WidgetID kNimbalNextButtonWidgetID{kNimbalPrefix + 0x3C};

// Widgets of the options dialog, in the order of the options they show.
constexpr WidgetID kNimbalOptionsDialogWidgetID{kNimbalPrefix + 0x64};
// The option widgets are listed in the order NimbalOptionValues::ReadWrite streams its fields, but
// their offsets do not follow that order: 0x76 sits between 0x68 and 0x69, and 0x7B before 0x70. A
// new widget's offset must therefore be checked against every line here; 0x65, 0x6F, 0x7A and
// anything from 0x7C up are free.
constexpr WidgetID kNimbalBlankPagesWidgetID{kNimbalPrefix + 0x66};
constexpr WidgetID kNimbalNonPrintingObjectsWidgetID{kNimbalPrefix + 0x67};
constexpr WidgetID kNimbalHiddenObjectsWidgetID{kNimbalPrefix + 0x68};
constexpr WidgetID kNimbalEmptyTextFramesWidgetID{kNimbalPrefix + 0x76};
constexpr WidgetID kNimbalPartialTextFramesWidgetID{kNimbalPrefix + 0x69};
constexpr WidgetID kNimbalDuplicateObjectsWidgetID{kNimbalPrefix + 0x6A};
constexpr WidgetID kNimbalObjectsOnPasteboardWidgetID{kNimbalPrefix + 0x6B};
constexpr WidgetID kNimbalUnnamedColorsWidgetID{kNimbalPrefix + 0x6C};
constexpr WidgetID kNimbalNarrowStrokeWidgetID{kNimbalPrefix + 0x6D};
constexpr WidgetID kNimbalStrokeThresholdWidgetID{kNimbalPrefix + 0x6E};
constexpr WidgetID kNimbalOrphanBracketsWidgetID{kNimbalPrefix + 0x71};
constexpr WidgetID kNimbalConsecutivePunctuationsWidgetID{kNimbalPrefix + 0x72};
constexpr WidgetID kNimbalWhiteSpacesWidgetID{kNimbalPrefix + 0x73};
constexpr WidgetID kNimbalIncorrectDashesWidgetID{kNimbalPrefix + 0x74};
constexpr WidgetID kNimbalLocalCharFormattingWidgetID{kNimbalPrefix + 0x7B};
constexpr WidgetID kNimbalLocalParaFormattingWidgetID{kNimbalPrefix + 0x70};
constexpr WidgetID kNimbalUnusedFontsWidgetID{kNimbalPrefix + 0x75};
constexpr WidgetID kNimbalOversetTextFramesWidgetID{kNimbalPrefix + 0x77};
constexpr WidgetID kNimbalRuntsWidgetID{kNimbalPrefix + 0x78};
constexpr WidgetID kNimbalRuntThresholdWidgetID{kNimbalPrefix + 0x79};

// Resources.
constexpr RsrcID kNimbalRowRsrcID{3001};            // locale index to the row view 3002
// Resource IDs are plain numbers, not offsets from the prefix. The error codes 4001 to 4024 double
// as icon resource IDs, so a new resource must stay clear of that range as well as 3001, 3010,
// 3011 and 5000.
constexpr RsrcID kNimbalOptionsDialogRsrcID{5000};  // locale index to the dialog view 5001
// The options tree's rows (locale indexes to views 3011 and 3012, which the plug-in does not ship).
constexpr RsrcID kNimbalOptionsOddRowRsrcID{3010};
constexpr RsrcID kNimbalOptionsEvenRowRsrcID{3011};
/// The tree's row style.
constexpr int32 kNimbalRowStyle = 2;
