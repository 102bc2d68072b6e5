// Changing every use of the source swatches in the front document: the styles first, then each
// story and page item, with the searches and applies of find next use.
#include <functional>
#include <memory>

#include "AttributeBossList.h"
#include "CAlert.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IObjectStyleAttrList.h"
#include "IPageItemIterator.h"
#include "IObjectStyleGroupManager.h"
#include "IObjectStyleInfo.h"
#include "IObjectStyleUtils.h"
#include "ISession.h"
#include "ISpreadList.h"
#include "IStoryList.h"
#include "IStyleInfo.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "ITableAttributes.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextStyleUtils.h"
#include "ITransparencyAttrUtils.h"
#include "IWorkspace.h"
#include "LayoutIDs.h"
#include "ObjectStyleIDs.h"
#include "PlugIn.h"
#include "ProgressBar.h"
#include "SorlinColorAttrs.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SorlinSwatchUtils.h"
#include "TableIDs.h"
#include "TableStyleIDs.h"
#include "TextIDs.h"

using namespace SorlinHost;
namespace attrs = SorlinColorAttrs;

namespace {

/// Copies the settings of `from` a style information carries into `to`.
void CopyStyleInfo(const IStyleInfo* from, IStyleInfo* to) {
    // Gives the edit command the style's current name, parent, next style and keyboard shortcut,
    // so that only the attributes set afterwards differ from the style as it stands. If either
    // side is null, nothing is copied.
    if (!from || !to) return;
    to->SetName(from->GetName());
    to->SetBasedOn(from->GetBasedOn());
    to->SetNextStyle(from->GetNextStyle());
    int32 key = 0, modifiers = 0;
    from->GetKeyboardShortcut(key, modifiers);
    to->SetKeyboardShortcut(key, modifiers);
}

/// An edit-table-style or edit-cell-style command for `style`, its settings copied from the
/// style's own; null when it cannot be made.
ICommand* CreateEditStyleCommand(ClassID cls, IDataBase* db, UID workspace, UID style) {
    // The command's item list is the workspace and its target is the style. The returned command
    // still holds the reference from CreateCommand, which the caller takes over; both callers wrap
    // it in an InterfacePtr. On any missing interface, the InterfacePtr releases the command here.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
    InterfacePtr<IUIDData> target(command, UseDefaultIID());
    InterfacePtr<IStyleInfo> info(command, IID_ISTYLEINFO);
    InterfacePtr<IStyleInfo> own = Object<IStyleInfo>(db, style, IID_ISTYLEINFO);
    if (!command || !target || !info || !own) return nullptr;
    command->SetItemList(UIDList(db, workspace));
    target->Set(db, style);
    CopyStyleInfo(own.get(), info.get());
    return command.forget();
}

// Reads the swatch UID of text attribute class cls from the holder's attributes. Returns
// kInvalidUID when the holder has no attribute of that class.
UID TextAttrSwatch(const ITextAttributes* holder, uint32 cls) {
    InterfacePtr<ITextAttrUID> value(
        AdoptAs<ITextAttrUID>(holder->QueryByClassID(ClassID(cls), PMIID(ITextAttrUID::kDefaultIID))));
    return value ? value->Get() : kInvalidUID;
}

// Does the same as TextAttrSwatch for a table or cell attribute class, read through ITableAttrUID.
UID TableAttrSwatch(const ITableAttributes* holder, uint32 cls) {
    InterfacePtr<ITableAttrUID> value(
        AdoptAs<ITableAttrUID>(holder->QueryByClassID(ClassID(cls), IID_ITABLEATTRUID)));
    return value ? value->Get() : kInvalidUID;
}

}  // namespace

// Works in a fixed order: reset the find state, optionally extend the sources by tints, and gather
// all style lists. It then redefines text, table, cell and object styles, changes stories, and
// finally changes page items. All of these report to one progress bar.
void SorlinSwatchUtils::ChangeSwatches(UIDList sources, UID target, bool16 redefineStyle, bool16 tints,
                                       bool16 gradients, bool16 stroke, bool16 fill, bool16 gap, bool16 text,
                                       bool16 tables, bool16 effects) {
    // Clearing the found sets, and the cursors through ResetCursors, keeps anything from an
    // earlier Find from carrying into this run.
    found_.clear();
    foundEffects_.clear();
    previousFound_.clear();
    previousFoundEffects_.clear();
    ResetCursors();
    IDataBase* db = sources.GetDataBase();
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
    // Returns before AppendTints, so nothing at all is changed.
    if (!db || !workspace) return;
    // sources is this method's own copy, so whatever AppendTints does to it reaches every step
    // below but never the caller's list.
    if (tints) AppendTints(sources);

    // Every style list is gathered before anything changes.
    const UID workspaceUID = ::GetUID(workspace);
    UIDList paraStyles(db), charStyles(db), tableStyles(db), cellStyles(db), objectStyles(db);
    // With redefineStyle off, the five lists stay empty: they add nothing to the progress range
    // and the style loops do nothing. With it on, one failed collection stops the whole change
    // before any style is touched.
    if (redefineStyle &&
        (!CollectStyles(db, workspaceUID, IID_IPARASTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, paraStyles) ||
         !CollectStyles(db, workspaceUID, IID_ICHARSTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, charStyles) ||
         !CollectStyles(db, workspaceUID, IID_ITABLESTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, tableStyles) ||
         !CollectStyles(db, workspaceUID, IID_ICELLSTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, cellStyles) ||
         !CollectStyles(db, workspaceUID, IID_IOBJECTSTYLEGROUPMANAGER, IID_IOBJECTSTYLEINFO, objectStyles)))
        return;

    InterfacePtr<IPMUnknown> document(QueryDocument(db));
    InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
    InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
    // The range counts one step per collected style, user-accessible story and spread. Example: 3
    // paragraph, 2 character, 1 table, 1 cell and 2 object styles plus 10 stories and 4 spreads
    // give a range of 0 to 23.
    RangeProgressBar bar(PMString("Change Swatches in Whole Document", PMString::kNoTranslate), 0,
                         paraStyles.Length() + charStyles.Length() + tableStyles.Length() +
                             cellStyles.Length() + objectStyles.Length() +
                             (stories ? stories->GetUserAccessibleStoryCount() : 0) +
                             (spreads ? spreads->GetSpreadCount() : 0));
    const std::function<void()> advance = AdvanceBy(bar);
    const Options options{gradients, stroke, fill, gap, text, tables, effects};

    // Text and table styles need both redefineStyle and their own option. Cell styles follow the
    // tables option.
    if (redefineStyle && text) {
        RedefineTextStyles(workspace, paraStyles, true, sources, target, options, advance);
        RedefineTextStyles(workspace, charStyles, false, sources, target, options, advance);
    }
    if (redefineStyle && tables) {
        RedefineTableStyles(workspaceUID, tableStyles, sources, target, options, advance);
        RedefineCellStyles(workspaceUID, cellStyles, sources, target, advance);
    }
    // This call is not gated by redefineStyle or any option, but the object-style list is only
    // filled when redefineStyle is set.
    RedefineObjectStyles(objectStyles, sources, target, options, advance);

    // Without a document, the styles have already been changed but stories and page items are left
    // untouched.
    if (!document) return;
    ChangeStories(db, sources, target, options, advance);
    // A true result means at least one changed page item carried the placed-graphic mark.
    if (ChangePageItems(sources, target, options, advance))
        CAlert::WarningAlertWithDontShowAgain(PMString(kSorlinReplaceGFXAlertKey), kSorlinReplaceGFXAlertID);
}

// Each style with a parent is redefined from a copy of its own attribute list. In that copy, fill
// and stroke are replaced by target when enabled and currently set to a source swatch. Only fill
// and stroke are replaced, not the other text colour classes. Styles whose GetBasedOn is
// kInvalidUID are skipped but still advance the bar.
void SorlinSwatchUtils::RedefineTextStyles(IWorkspace* workspace, const UIDList& styles, bool paragraph,
                                           const UIDList& sources, UID target, const Options& options,
                                           const std::function<void()>& advance) {
    IDataBase* db = styles.GetDataBase();
    InterfacePtr<ITextStyleUtils> textStyles = Utils<ITextStyleUtils>();
    for (int32 i = 0; i < styles.Length(); ++i) {
        advance();
        const UID style = styles[i];
        InterfacePtr<IStyleInfo> info = Object<IStyleInfo>(db, style, IID_ISTYLEINFO);
        InterfacePtr<ITextAttributes> own = Object<ITextAttributes>(db, style);
        if (!info || info->GetBasedOn() == kInvalidUID || !own || !textStyles) continue;
        AttributeBossList copy(*own->GetBossList());
        for (const uint32 cls : {attrs::kTextFill, attrs::kTextStroke}) {
            if ((cls == attrs::kTextFill && !options.fill) || (cls == attrs::kTextStroke && !options.stroke))
                continue;
            // The swatch is read from the style's own attributes, not from the copy, so replacing
            // fill first cannot affect the stroke test.
            if (!sources.Contains(TextAttrSwatch(own.get(), cls))) continue;
            InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(ClassID(cls)));
            if (!colour) continue;
            colour->Set(target);
            copy.ApplyAttribute(colour.get());
        }
        // Redefined whether anything changed or not.
        textStyles->RedefineStyle(workspace, style, &copy, paragraph ? info.get() : nullptr, 1);
    }
}

// MatchTable fills found_ with this style's classes that hold a source swatch under the options.
// The edit command first receives all of the style's own attributes and then a target-valued
// attribute for each found class. Because later attributes win, each found class ends with target.
void SorlinSwatchUtils::RedefineTableStyles(UID workspace, const UIDList& styles, const UIDList& sources,
                                            UID target, const Options& options,
                                            const std::function<void()>& advance) {
    IDataBase* db = styles.GetDataBase();
    // The first style of each list is the standard one and stays as it is; a list of one has
    // nothing further to change.
    for (int32 i = 1; i < styles.Length(); ++i) {
        advance();
        // found_ is emptied for each style, so classes matched on one style are never applied to
        // the next.
        found_.clear();
        const UIDRef style(db, styles[i]);
        if (!MatchTable(style, sources, options)) continue;
        InterfacePtr<ITableAttributes> own =
            Object<ITableAttributes>(db, style.GetUID(), IID_ITABLEATTRIBUTES);
        InterfacePtr<ICommand> command(
            CreateEditStyleCommand(kEditTableStyleCmdBoss, db, workspace, style.GetUID()));
        InterfacePtr<ITableAttributes> attributes(command, IID_ITABLEATTRIBUTES);
        // A missing interface, or a command that fails at 192, stops the whole loop and leaves
        // later table styles as they are.
        if (!own || !command || !attributes) break;
        attributes->ApplyAttributes(own->GetBossList());
        for (const uint32 cls : found_) {
            InterfacePtr<ITableAttrUID> value(CreateObject2<ITableAttrUID>(ClassID(cls), IID_ITABLEATTRUID));
            if (!value) continue;
            value->Set(target);
            attributes->ApplyAttribute(value.get());
        }
        if (CmdUtils::ProcessCommand(command.get()) != kSuccess) break;
    }
    // found_ is left empty so that ChangeStories, which copies found_ into previousFound_ on
    // entry, does not start with this loop's last matches.
    found_.clear();
}

// Each cell style after the first is re-edited through a command, even when none of its colours
// matched, until a command fails. All fifteen classes of kCellStyleOrder are checked whatever the
// fill, stroke and gap options say.
void SorlinSwatchUtils::RedefineCellStyles(UID workspace, const UIDList& styles, const UIDList& sources,
                                           UID target, const std::function<void()>& advance) {
    IDataBase* db = styles.GetDataBase();
    for (int32 i = 1; i < styles.Length(); ++i) {
        advance();
        const UID style = styles[i];
        InterfacePtr<ITableAttributes> own = Object<ITableAttributes>(db, style, IID_ITABLEATTRIBUTES);
        InterfacePtr<ICommand> command(CreateEditStyleCommand(kEditCellStyleCmdBoss, db, workspace, style));
        InterfacePtr<ITableAttributes> attributes(command, IID_ITABLEATTRIBUTES);
        if (!own || !command || !attributes) break;
        AttributeBossList replaced;
        for (const uint32 cls : attrs::kCellStyleOrder) {
            if (!sources.Contains(TableAttrSwatch(own.get(), cls))) continue;
            InterfacePtr<ITableAttrUID> value(CreateObject2<ITableAttrUID>(ClassID(cls), IID_ITABLEATTRUID));
            if (!value) continue;
            value->Set(target);
            replaced.ApplyAttribute(value.get());
        }
        // The style's own attributes go in first and the replacements second, so each replaced
        // class ends with target.
        attributes->ApplyAttributes(own->GetBossList());
        attributes->ApplyAttributes(&replaced);
        if (CmdUtils::ProcessCommand(command.get()) != kSuccess) break;
    }
}

// Each object style, the first included, is copied into a working object. Fill, stroke and gap
// rendering attributes whose current swatch is a source are added to it as target-valued
// attributes, and so are effect colours of kind 0 that use a source. The style is edited from the
// working object only when at least one attribute was added.
void SorlinSwatchUtils::RedefineObjectStyles(const UIDList& styles, const UIDList& sources, UID target,
                                             const Options& options, const std::function<void()>& advance) {
    IDataBase* db = styles.GetDataBase();
    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    InterfacePtr<ITransparencyAttrUtils> effectUtils = Utils<ITransparencyAttrUtils>();
    InterfacePtr<IObjectStylePrepUtils> prep = Utils<IObjectStylePrepUtils>();
    InterfacePtr<IObjectStyleUtils> objectUtils = Utils<IObjectStyleUtils>();
    for (int32 i = 0; i < styles.Length(); ++i) {
        advance();
        const UIDRef style(db, styles[i]);
        InterfacePtr<IGraphicStyleDescriptor> holder = Object<IGraphicStyleDescriptor>(db, style.GetUID());
        InterfacePtr<IPMUnknown> settings(CreateObject(kObjectStyleWorkingBoss));
        if (!holder || !settings || !prep || !objectUtils || !graphics ||
            !prep->CopyStyle(settings.get(), style))
            continue;
        InterfacePtr<IObjectStyleAttrList> graphicList(settings, IID_IOBJECTSTYLEGRAPHICLIST);
        InterfacePtr<IObjectStyleAttrList> effectList(settings, IID_IOBJECTSTYLEEFFECTLIST);
        bool replaced = false;
        UID swatch;
        // Binds each graphic colour's option, attribute class and reader so all three share one
        // loop. The reader writes the current swatch into swatch.
        struct Part {
            bool16 on;
            uint32 cls;
            ErrorCode (IGraphicAttributeUtils::*read)(UID&, const IGraphicStyleDescriptor*) const;
        };
        for (const Part& part :
             {Part{options.fill, attrs::kFill, &IGraphicAttributeUtils::GetFillRenderingUID},
              Part{options.stroke, attrs::kStroke, &IGraphicAttributeUtils::GetStrokeRenderingUID},
              Part{options.gap, attrs::kGap, &IGraphicAttributeUtils::GetGapRenderingUID}}) {
            // A part is skipped when its option is off, its reader does not return kSuccess, or
            // its swatch is not a source.
            if (!part.on || ((*graphics).*part.read)(swatch, holder.get()) != kSuccess ||
                !sources.Contains(swatch))
                continue;
            InterfacePtr<IPMUnknown> attribute(graphics->CreateRenderingAttribute(ClassID(part.cls), target));
            if (attribute && graphicList && graphicList->AddAttribute(attribute.get())) replaced = true;
        }
        for (const int32 code : attrs::kEffectCodes) {
            // This is break, not continue: with effects off or either tool missing, no effect code
            // is tried, while any graphic replacement above still counts.
            if (!options.effects || !effectUtils || !effectList) break;
            const EffectAttrValue value = effectUtils->GetEffectValue(code, holder.get());
            // Only values of kind 0 are compared and replaced, and the replacement is built with
            // kind 0 and target.
            if (value.kind != 0 || !sources.Contains(value.swatch)) continue;
            EffectAttrValue replacement;
            replacement.kind = 0;
            replacement.swatch = target;
            InterfacePtr<IPMUnknown> attribute(effectUtils->CreateEffectAttribute(code, replacement));
            if (attribute && effectList->AddAttribute(attribute.get())) replaced = true;
        }
        // Any replaced colour, not only an effect colour, redefines the style.
        if (replaced) objectUtils->EditObjectStyle(style, settings.get());
    }
}

// Repeats SearchStories until it returns 0, each round continuing from the previous round's text
// range and table. Text colours are applied when a text-class attribute was found, and table
// colours when the find lies in a table.
void SorlinSwatchUtils::ChangeStories(IDataBase* db, const UIDList& sources, UID target,
                                      const Options& options, const std::function<void()>& advance) {
    // found_ is empty here when called from ChangeSwatches, which clears it and whose table-style
    // step leaves it empty.
    previousFound_ = found_;
    found_.clear();
    // Each round goes on from the last round's find.
    TextRange current;
    GridArea area;
    UIDRef lastTable = UIDRef::gNull;
    for (;;) {
        // table starts null each round, so a database on it after the search means this round's
        // find lies in a table.
        UIDRef table = UIDRef::gNull;
        const int32 result =
            SearchStories(db, lastTable, UIDRef::gNull, table, area, current, TextRange(), sources, options);
        if (result == 0) break;
        if (options.text && FoundAny(&attrs::IsTextClass))
            ApplyToText(current, target, options.fill, options.stroke);
        if (options.tables && table.GetDataBase()) ApplyToTable(table, area, target);
        // Only a result of 2 advances the progress bar.
        if (result == 2) advance();
        // The next search receives this round's classes as previousFound_ and starts with an empty
        // found_.
        previousFound_ = found_;
        found_.clear();
        lastTable = table;
    }
}

// Returns true when any changed item had the placed-graphic mark among its found classes. The walk
// ends when NextPageItem returns 0 or no walker could be started.
bool SorlinSwatchUtils::ChangePageItems(const UIDList& sources, UID target, const Options& options,
                                        const std::function<void()>& advance) {
    // One walk, each round going on after the item the last round changed. Changing colours
    // leaves the walk's items and their order as they are.
    bool inPlacedGraphic = false;
    InterfacePtr<IPageItemIterator> walk = StartPageItems(nullptr);
    for (;;) {
        UIDRef item = UIDRef::gNull;
        const int32 result =
            walk ? NextPageItem(walk.get(), UIDRef::gNull, UIDRef::gNull, item, sources, options) : 0;
        if (result == 0) break;
        ApplyToPageItem(item, target);
        // This is tested after ApplyToPageItem and before found_ is cleared for the next round.
        if (found_.count(attrs::kPlacedGraphicMark)) inPlacedGraphic = true;
        if (result == 2) advance();
        previousFound_ = found_;
        // Effect matches are rotated alongside the class matches, unlike in ChangeStories, which
        // leaves the effect sets alone.
        previousFoundEffects_ = foundEffects_;
        found_.clear();
        foundEffects_.clear();
    }
    return inPlacedGraphic;
}
