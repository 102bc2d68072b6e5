// The selection manager of an active context: what is selected (page items of one document),
// the concrete suite bosses that serve it, the integrator that lists them, the gate that answers
// an abstract suite only while one of them carries it, and the watcher that drops what commands
// and undo took away.
#include <algorithm>
#include <memory>

#include "command/CommandProcessor.h"
#include "command/ICommand.h"
#include "document/Documents.h"
#include "layout/IHierarchy.h"
#include "layout/LayoutIDs.h"
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "run/RunParts.h"
#include "selection/IIntegratorTarget.h"
#include "selection/ILayoutTarget.h"
#include "selection/ISelectionMessage.h"
#include "selection/ITableSelectionSuite.h"
#include "selection/ITableTarget.h"
#include "selection/ITextTarget.h"
#include "text/ITextSelectionUtils.h"
#include "selection/Selection.h"
#include "SelectionImpls.h"
#include "subject/CObserver.h"
#include "subject/ISubject.h"
#include "table/ITableModel.h"
#include "table/ITableParts.h"
#include "text/ITextModel.h"
#include "text/TextIDs.h"
#include "types/TextSupport.h"
#include "object/ImplementationAs.h"

// Keeps one selection for the run's active context and serves it to suites, targets and observers.
// SelectionManagerImpl holds the selected page items, a text range and a table cell area of one
// database. Each change goes through Set, which rebuilds the concrete suite bosses (layout, text,
// table), points the watcher at the selection's document and notifies observers. The manager's
// QueryInterface passes an abstract suite only while the selection supports it. SelectionWatcher
// turns completed commands, undo and redo into DocumentChanged, which drops what no longer exists.
// The target implementations read back from whichever manager was active when their boss was made,
// and the free functions check items, text and cells and make or drop the context selection.
IIntegratorTarget::TargetSuiteCollection::~TargetSuiteCollection() {
    // Each entry holds one reference, taken when IntegratorTargetImpl::GetTarget adopted it, so
    // the collection must be the only owner of those references.
    for (IPMUnknown* suite : suites_) suite->Release();
}

namespace pagehost::selection {
namespace {

// The run's active context and its selection; the session owns both bosses.
struct SelectionPart : RunPart {
    // The context boss that ContextSelectionImpl compares itself with; only that boss forwards to
    // the manager.
    IPMUnknown* context = nullptr;
    // The manager that the target implementations capture at construction and compare against on
    // every read.
    ISelectionManager* active = nullptr;
};
// Reads the part that AddSelectionPart registered for the current run, so it must not be called
// before that.
SelectionPart& Part() { return RunParts::Current().Get<SelectionPart>(); }

// Together with the page, spread and layer classes, these are classes that IsSelectablePageItem
// refuses outright.
constexpr ClassID kGuideBoss{0x7C84};
constexpr ClassID kDocumentLayerBoss{0x7B01};

// The payload of a selection change: Notify builds it on its own stack, so it is valid only during
// the Change call that carries it.
class SelectionMessage : public ISelectionMessage {
public:
    SelectionMessage(SelectionMessageType type, ISelectionManager* selection)
        : type_(type), selection_(selection) {}
    SelectionMessageType GetType() const override { return type_; }
    ISelectionManager* GetSelectionManager() const override { return selection_; }

private:
    SelectionMessageType type_;
    ISelectionManager* selection_;
};

IPMUnknown* QueryDocumentSubject(IDataBase* db) {
    // A null database yields a null subject, which lets WatchDocument(nullptr) detach without
    // attaching anything new.
    return db ? db->Instantiate(db->GetRootUID(), IID_ISUBJECT) : nullptr;
}

// Observes two subjects: the command processor, for undo and redo, for the manager's whole life,
// and the selection's document, for completed commands, only while the selection is not empty.
class SelectionWatcher : public CObserver {
public:
    explicit SelectionWatcher(IPMUnknown* boss) : CObserver(boss, IID_ISELECTIONWATCHER) {}
    // Detaching from the document here keeps the document's subject from holding a destroyed
    // observer.
    ~SelectionWatcher() override { WatchDocument(nullptr); }

    // Follows the undo history for the manager's life.
    void AutoAttach() override {
        InterfacePtr<IPMUnknown> processor(cmd::QueryCommandProcessor());
        InterfacePtr<ISubject> subject(processor, UseDefaultIID());
        if (subject) subject->AttachObserver(this, IID_ICOMMANDPROCESSORNOTIFY, IID_ISELECTIONWATCHER);
    }
    void AutoDetach() override {
        WatchDocument(nullptr);
        InterfacePtr<IPMUnknown> processor(cmd::QueryCommandProcessor());
        InterfacePtr<ISubject> subject(processor, UseDefaultIID());
        if (subject) subject->DetachObserver(this, IID_ICOMMANDPROCESSORNOTIFY, IID_ISELECTIONWATCHER);
    }
    // Commands on the selection's document, while it has one.
    void WatchDocument(IDataBase* db) {
        // Set calls this on every change, so an unchanged database must neither detach nor attach
        // a second time.
        if (db == watched_) return;
        if (watched_) {
            // The previous document is detached first, so at most one document ever holds this
            // observer.
            InterfacePtr<ISubject> old(AdoptAs<ISubject>(QueryDocumentSubject(watched_)));
            if (old) old->DetachObserver(this, IID_ICOMMANDNOTIFICATION, IID_ISELECTIONWATCHER);
        }
        watched_ = db;
        // When the selection has just become empty, db is null, so nothing is attached and
        // document commands are no longer heard.
        InterfacePtr<ISubject> subject(AdoptAs<ISubject>(QueryDocumentSubject(db)));
        if (subject) subject->AttachObserver(this, IID_ICOMMANDNOTIFICATION, IID_ISELECTIONWATCHER);
    }
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
        // Only completed commands on the document and completed undo or redo count; every other
        // message is ignored.
        const bool afterCommand = protocol == IID_ICOMMANDNOTIFICATION && change == kAfterDoMessage;
        const bool undoOrRedo = protocol == IID_ICOMMANDPROCESSORNOTIFY &&
                                (change == kAfterUndoMessage || change == kAfterRedoMessage);
        if (!afterCommand && !undoOrRedo) return;
        // The watcher lives on the manager's own boss, so the manager is queried from this
        // observer.
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        // What went leaves the selection after every command; that the selected objects may have
        // changed is told once, when the outermost command is done (a command made of thousands
        // of others, such as a report, would otherwise have the selection's observers look at
        // it thousands of times while nothing they show has settled).
        const bool nested = afterCommand && cmd::CommandDepth() > 1;
        SelectionDocumentChanged(manager, !nested);
    }

private:
    // The database currently observed for commands, or null when the selection is empty.
    IDataBase* watched_ = nullptr;
};
CREATE_PMINTERFACE(SelectionWatcher, kSelectionWatcherImpl);

// State changes only through Set. Page items and text can be held together when one is added to
// the other, but selecting table cells replaces both.
class SelectionManagerImpl : public CPMUnknown<ISelectionManager> {
public:
    explicit SelectionManagerImpl(IPMUnknown* boss) : CPMUnknown<ISelectionManager>(boss) {}
    ~SelectionManagerImpl() override { ReleaseSuites(); }

    // The gate: the manager's own parts always, an abstract suite only while the selection has a
    // concrete suite carrying it.
    IPMUnknown* QueryInterface(PMIID iid) const override {
        // These IDs are always answered by the manager itself; any other ID must first pass
        // IsSuiteSupported.
        const bool own = iid == IID_IUNKNOWN || iid == IID_ISELECTIONMANAGER ||
                         iid == IID_IINTEGRATORTARGET || iid == IID_ISUBJECT || iid == IID_ISELECTIONWATCHER;
        // A suite the selection does not support answers null, even though the boss may implement
        // it.
        if (!own && !IsSuiteSupported(iid)) return nullptr;
        return CPMUnknown<ISelectionManager>::QueryInterface(iid);
    }

    // Set already stores a null database for an empty selection; checking Empty here keeps the
    // answer consistent with SelectionExists.
    IDataBase* GetDataBase() const override { return Empty() ? nullptr : db_; }
    bool16 SelectionExists() const override { return Empty() ? kFalse : kTrue; }
    bool16 IsSuiteSupported(const PMIID& suite) const override {
        // These four suites are answered whenever a front document exists, even if nothing is
        // selected.
        if ((suite == IID_ILAYERSUITE || suite == IID_ITEXTSELECTIONSUITE ||
             suite == IID_ITABLESELECTIONSUITE || suite == IID_ILAYOUTSELECTIONSUITE) &&
            document::FrontDocument())
            return kTrue;
        for (IPMUnknown* concrete : suites_) {
            // Each concrete suite boss is asked for the suite in turn; the temporary reference is
            // released at the end of each pass.
            InterfacePtr<IPMUnknown> carried(concrete, suite);
            if (carried) return kTrue;
        }
        return kFalse;
    }
    IPMUnknown* QueryIntegratorSuite(const PMIID& suite, int32) const override {
        // The interface is taken from the manager's own boss, not from the concrete suite that
        // carries it; the client ID plays no part.
        return IsSuiteSupported(suite) ? GetBoss()->QueryInterface(suite) : nullptr;
    }
    void SelectPageItems(const UIDList& items, SelectionAction action) override {
        IDataBase* db = items.GetDataBase();
        // Adding only applies within the same database; an add from another document replaces the
        // selection instead.
        const bool adding = action == kAddToSelection && db == db_;
        std::vector<UID> chosen;
        if (adding) chosen = items_;
        // Each item once, in the order given: a mark by UID (a database hands its UIDs out
        // densely) answers "already chosen", so that selecting every item of a long document is
        // linear.
        uint32 top = 0;
        for (const UID uid : chosen) top = std::max(top, uid.Get());
        for (const UID uid : items) top = std::max(top, uid.Get());
        // The size is top + 1, so the largest UID is still a valid index.
        std::vector<bool> seen(static_cast<size_t>(top) + 1);
        for (const UID uid : chosen) seen[uid.Get()] = true;
        chosen.reserve(chosen.size() + static_cast<size_t>(items.Length()));
        for (const UID uid : items) {
            // UIDs that are invalid or not selectable are dropped without any error; the validity
            // check uses the list's own database.
            if (!seen[uid.Get()] && IsSelectablePageItem(db, uid)) {
                seen[uid.Get()] = true;
                chosen.push_back(uid);
            }
        }
        // An add keeps the existing text range but always drops the table cells; if nothing was
        // chosen, Set empties the selection.
        Set(db, std::move(chosen), adding ? text_ : TextSelection(), TableSelection());
    }
    UIDList GetSelectedItems() const override { return selected_; }
    // A range that is out of bounds returns false and leaves the selection unchanged; with an add
    // in the same database, the page items are kept.
    bool16 SelectTextRange(const UIDRef& story, const RangeData& range, SelectionAction action) override {
        IDataBase* db = story.GetDataBase();
        if (!IsSelectableText(db, story.GetUID(), range)) return kFalse;
        const bool adding = action == kAddToSelection && db == db_;
        Set(db, adding ? items_ : std::vector<UID>(), TextSelection{story.GetUID(), range}, TableSelection());
        return kTrue;
    }
    bool16 GetTextSelection(UIDRef& story, RangeData& range) const override {
        // An invalid story marks the absence of a text selection; the story is paired with the
        // selection's database.
        if (text_.story == kInvalidUID) return kFalse;
        story = UIDRef(db_, text_.story);
        range = text_.range;
        return kTrue;
    }
    bool16 SelectTableCells(const UIDRef& table, const GridArea& area) override {
        // The area is copied because SelectableCells widens it in place to whole merged cells; the
        // widened area is what gets selected.
        GridArea cells = area;
        if (!SelectableCells(table.GetDataBase(), table.GetUID(), cells)) return kFalse;
        // Cells always replace the selection: there is no add action, and page items and text are
        // cleared.
        Set(table.GetDataBase(), {}, TextSelection(), TableSelection{table.GetUID(), cells});
        return kTrue;
    }
    bool16 GetTableSelection(UIDRef& table, GridArea& area) const override {
        if (table_.table == kInvalidUID) return kFalse;
        table = UIDRef(db_, table_.table);
        area = table_.area;
        return kTrue;
    }
    // The argument is ignored. On a selection that is already empty, Set returns early, so no
    // message is sent.
    void DeselectAll(IPMUnknown*) override { Set(nullptr, {}, TextSelection(), TableSelection()); }

    // --- Host side.
    const std::vector<IPMUnknown*>& ConcreteSuites() const { return suites_; }
    // Read and written only through GetSelectionOption and SetSelectionOption; nothing else in the
    // manager consults it.
    int32 option = 1;  // ISelectionOptionSuite::kOptionOff

    // Drops what no longer exists (an item, the story, text past the story's end); tells
    // observers what changed.
    void DocumentChanged(bool tellAttributes) {
        // An empty selection sends nothing, not even the attribute message.
        if (Empty()) return;
        std::vector<UID> alive;
        for (const UID uid : items_) {
            if (db_->IsValidUID(uid)) alive.push_back(uid);
        }
        // Text that went leaves the range clipped to what is left; a story that went takes it along.
        TextSelection text = text_;
        if (text.story != kInvalidUID) {
            // StoryLength returns -1 when the story is gone or no longer a story, which takes the
            // text selection away.
            const int32 length = StoryLength(db_, text.story);
            if (length < 0) {
                text = TextSelection();
            } else {
                text.range.ClipTo(0, length);
            }
        }
        // A table that went takes its cells along; cells the grid no longer holds leave it.
        TableSelection table = table_;
        // SelectableCells may also widen the area when merges have changed, and a widened area
        // counts as a change below.
        if (table.table != kInvalidUID && !SelectableCells(db_, table.table, table.area))
            table = TableSelection();
        // Any loss goes through Set, which sends kSelectionChanged and rebuilds the suites; the
        // attribute message is sent only when nothing was lost.
        if (alive.size() != items_.size() || !(text == text_) || !(table == table_))
            return Set(db_, std::move(alive), text, table);
        if (tellAttributes) Notify(ISelectionMessage::kSelectionAttributeChanged);
    }
    // The context goes: empty, no messages, nothing watched.
    void Drop() {
        // Unlike Set, this sends no message and clears the watched document through AutoDetach,
        // which also stops following undo and redo.
        db_ = nullptr;
        items_.clear();
        selected_ = UIDList();
        ReleaseSuites();
        if (InterfacePtr<IObserver> watcher(this, IID_ISELECTIONWATCHER); watcher) watcher->AutoDetach();
    }

private:
    bool Empty() const { return items_.empty() && text_.story == kInvalidUID && table_.table == kInvalidUID; }

    void Set(IDataBase* db, std::vector<UID> items, TextSelection text, TableSelection table) {
        // An empty selection is always stored with a null database, so GetDataBase, the watcher
        // and the equality check below agree.
        if (items.empty() && text.story == kInvalidUID && table.table == kInvalidUID) db = nullptr;
        // An identical selection returns here, so suites are not rebuilt and observers are not
        // told.
        if (db == db_ && items == items_ && text == text_ && table == table_) return;
        db_ = db;
        items_ = std::move(items);
        // Kept in step with items_ at every change, so that GetSelectedItems only copies it.
        selected_ = UIDList(db_);
        for (const UID uid : items_) selected_.Append(uid);
        text_ = text;
        table_ = table;
        // The old suite bosses are released before new ones are made; each change creates fresh
        // concrete suite bosses.
        ReleaseSuites();
        // The concrete suites in the host's order: layout, text, table.
        if (!items_.empty()) {
            // If creating a suite boss fails, that suite is simply left out, and IsSuiteSupported
            // then refuses it.
            if (IPMUnknown* layout = ::CreateObject(kSelectionLayoutSuiteBoss, IID_IUNKNOWN))
                suites_.push_back(layout);
        }
        if (text_.story != kInvalidUID) {
            if (IPMUnknown* texts = ::CreateObject(kSelectionTextSuiteBoss, IID_IUNKNOWN))
                suites_.push_back(texts);
        }
        // Table-style and cell-style suites join the table suite boss as add-ins of their own.
        if (table_.table != kInvalidUID) {
            if (IPMUnknown* tables = ::CreateObject(kSelectionTableSuiteBoss, IID_IUNKNOWN))
                suites_.push_back(tables);
        }
        InterfacePtr<IPMUnknown> watcher(this, IID_ISELECTIONWATCHER);
        // Moves the command watch to the new database, or to none when the selection is empty.
        if (watcher) ImplementationAs<SelectionWatcher>(watcher)->WatchDocument(db_);
        // Sent last, so observers already see the new state and the new suites.
        Notify(ISelectionMessage::kSelectionChanged);
    }
    void Notify(ISelectionMessage::SelectionMessageType type) {
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        SelectionMessage message(type, this);
        // The message lives on this frame, so observers must read it during the call.
        if (subject) subject->Change(kSelectionChangedMessage, IID_ISELECTIONMANAGER, &message);
    }
    void ReleaseSuites() {
        // One Release for the reference each suite took at CreateObject.
        for (IPMUnknown* suite : suites_) suite->Release();
        suites_.clear();
    }

    // The database of the items, the text story and the table alike; null whenever Set stored an
    // empty selection.
    IDataBase* db_ = nullptr;
    // Items in the order they were selected, each UID at most once.
    std::vector<UID> items_;
    UIDList selected_;  // items_ as the list handed out: asked for by every observer of a change
    TextSelection text_;
    TableSelection table_;
    std::vector<IPMUnknown*> suites_;  // one reference each
};
CREATE_PMINTERFACE(SelectionManagerImpl, kSelectionManagerImpl);

// The active context hands its selection out by ID as well (a query of its boss for 0x182):
// this stand-in on the context boss forwards every call, queries included, to the manager.
class ContextSelectionImpl : public CPMUnknown<ISelectionManager> {
public:
    explicit ContextSelectionImpl(IPMUnknown* boss) : CPMUnknown<ISelectionManager>(boss) {}
    // Even IID_IUNKNOWN is forwarded, so the identity of anything got through this boss is the
    // manager's boss; SelectionUtils relies on that when it compares by IUnknown.
    IPMUnknown* QueryInterface(PMIID iid) const override {
        ISelectionManager* manager = Manager();
        return manager ? manager->QueryInterface(iid) : nullptr;
    }
    IDataBase* GetDataBase() const override { return Manager() ? Manager()->GetDataBase() : nullptr; }
    bool16 SelectionExists() const override { return Manager() ? Manager()->SelectionExists() : kFalse; }
    bool16 IsSuiteSupported(const PMIID& suite) const override {
        return Manager() ? Manager()->IsSuiteSupported(suite) : kFalse;
    }
    IPMUnknown* QueryIntegratorSuite(const PMIID& suite, int32 clientID) const override {
        return Manager() ? Manager()->QueryIntegratorSuite(suite, clientID) : nullptr;
    }
    void SelectPageItems(const UIDList& items, SelectionAction action) override {
        if (Manager()) Manager()->SelectPageItems(items, action);
    }
    UIDList GetSelectedItems() const override {
        return Manager() ? Manager()->GetSelectedItems() : UIDList();
    }
    bool16 SelectTextRange(const UIDRef& story, const RangeData& range, SelectionAction action) override {
        return Manager() ? Manager()->SelectTextRange(story, range, action) : kFalse;
    }
    bool16 GetTextSelection(UIDRef& story, RangeData& range) const override {
        return Manager() ? Manager()->GetTextSelection(story, range) : kFalse;
    }
    bool16 SelectTableCells(const UIDRef& table, const GridArea& area) override {
        return Manager() ? Manager()->SelectTableCells(table, area) : kFalse;
    }
    bool16 GetTableSelection(UIDRef& table, GridArea& area) const override {
        return Manager() ? Manager()->GetTableSelection(table, area) : kFalse;
    }
    void DeselectAll(IPMUnknown* except) override {
        if (Manager()) Manager()->DeselectAll(except);
    }

private:
    // Only while this boss is the run's recorded context; otherwise every call answers empty, null
    // or false.
    ISelectionManager* Manager() const { return Part().context == GetBoss() ? Part().active : nullptr; }
};
CREATE_PMINTERFACE(ContextSelectionImpl, kContextSelectionImpl);

// The cast reaches host-only state, such as the suites and the option, that ISelectionManager does
// not expose.
SelectionManagerImpl* ImplOf(const ISelectionManager* selection) {
    // Every selection manager is the host's: the integrator boss binds 0x182 to it alone.
    return const_cast<SelectionManagerImpl*>(ImplementationAs<const SelectionManagerImpl>(selection));
}

class IntegratorTargetImpl : public CPMUnknown<IIntegratorTarget> {
public:
    explicit IntegratorTargetImpl(IPMUnknown* boss) : CPMUnknown<IIntegratorTarget>(boss) {}
    // Collects every concrete suite that carries the requested suite, in the order layout, text,
    // table; each queried reference goes to Adopt and is released by the collection's destructor.
    std::unique_ptr<TargetSuiteCollection> GetTarget(const PMIID& suite) const override {
        auto collection = std::make_unique<TargetSuiteCollection>();
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        // Without a manager the collection comes back empty, never null.
        if (!manager) return collection;
        for (IPMUnknown* concrete : ImplOf(manager)->ConcreteSuites()) {
            if (IPMUnknown* carried = concrete->QueryInterface(suite)) collection->Adopt(carried);
        }
        return collection;
    }
};
CREATE_PMINTERFACE(IntegratorTargetImpl, kIntegratorTargetImpl);

// The layout target reads the manager's items when asked, so a concrete suite kept across a
// change of the selection answers the selection of the moment.
class LayoutTargetImpl : public CPMUnknown<ILayoutTarget> {
public:
    // Captures whichever manager is active when the suite boss is made; Set creates these bosses,
    // so normally this is the manager doing the creating.
    explicit LayoutTargetImpl(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss), manager_(Part().active) {}
    UIDList GetUIDList(int32 filter) const override {
        // Once another manager is active, or none is, the list comes back empty.
        if (!manager_ || Part().active != manager_) return UIDList();
        UIDList items = manager_->GetSelectedItems();
        // kNoFilter returns the list unchanged; any other filter value only drops UIDs that are no
        // longer valid.
        if (filter == kNoFilter) return items;
        UIDList alive(items.GetDataBase());
        for (const UID uid : items) {
            if (items.GetDataBase()->IsValidUID(uid)) alive.Append(uid);
        }
        return alive;
    }

private:
    ISelectionManager* manager_;  // no reference: the manager holds this boss
};
CREATE_PMINTERFACE(LayoutTargetImpl, kLayoutTargetImpl);

// The text selection suite on the selection manager: selects a story's range in this selection.
class TextSelectionSuiteImpl : public CPMUnknown<ITextSelectionUtils> {
public:
    explicit TextSelectionSuiteImpl(IPMUnknown* boss) : CPMUnknown<ITextSelectionUtils>(boss) {}
    bool16 SelectTextRange(const TextRange& range) override {
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        // An invalid range, or no manager, returns false without touching the selection.
        return manager && range.IsValid() ? manager->SelectTextRange(range.GetStoryRef(), range.GetRange())
                                          : kFalse;
    }
    TextRange GetSelectedRange() const override {
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        UIDRef story;
        RangeData range;
        if (!manager || !manager->GetTextSelection(story, range)) return TextRange();
        // Rebuilt from the start and length of the selected range, on the selection's database.
        return TextRange(story, range.Start(), range.Length());
    }
};
CREATE_PMINTERFACE(TextSelectionSuiteImpl, kTextSelectionSuiteImpl);

class TextTargetImpl : public CPMUnknown<ITextTarget> {
public:
    // Captured and checked the same way as in LayoutTargetImpl.
    explicit TextTargetImpl(IPMUnknown* boss) : CPMUnknown<ITextTarget>(boss), manager_(Part().active) {}
    UIDRef GetTextModel() const override {
        UIDRef story;
        RangeData range;
        return Current(story, range) ? story : UIDRef::gNull;
    }
    RangeData GetRange() const override {
        UIDRef story;
        RangeData range;
        return Current(story, range) ? range : RangeData();
    }
    bool16 HasTextSelection() const override {
        UIDRef story;
        RangeData range;
        return Current(story, range) ? kTrue : kFalse;
    }
    ITextModel* QueryTextModel() const override {
        // forget hands the reference from the instantiation to the caller.
        return InstantiateAs<ITextModel>(GetTextModel(), IID_ITEXTMODEL).forget();
    }

private:
    bool Current(UIDRef& story, RangeData& range) const {
        // All three public reads go through this, so a manager that is no longer active reads as
        // having no text.
        return manager_ && Part().active == manager_ && manager_->GetTextSelection(story, range);
    }
    ISelectionManager* manager_;  // no reference: the manager holds this boss
};
CREATE_PMINTERFACE(TextTargetImpl, kTextTargetImpl);

// The table selection suite on the selection manager: selects a table or cells in this selection.
class TableSelectionSuiteImpl : public CPMUnknown<ITableSelectionSuite> {
public:
    explicit TableSelectionSuiteImpl(IPMUnknown* boss) : CPMUnknown<ITableSelectionSuite>(boss) {}
    bool16 SelectTable(const ITableModel* model) override {
        // A null model returns false; otherwise the whole grid is selected.
        return model ? SelectCells(model, model->GetTotalArea()) : kFalse;
    }
    bool16 SelectCells(const ITableModel* model, const GridArea& area) override {
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        if (!manager || !model) return kFalse;
        // The table is identified by its model's own database and UID; the manager then validates
        // and widens the area.
        return manager->SelectTableCells(UIDRef(::GetDataBase(model), ::GetUID(model)), area);
    }
};
CREATE_PMINTERFACE(TableSelectionSuiteImpl, kTableSelectionSuiteImpl);

class TableTargetImpl : public CPMUnknown<ITableTarget> {
public:
    // Captured and checked the same way as in LayoutTargetImpl.
    explicit TableTargetImpl(IPMUnknown* boss) : CPMUnknown<ITableTarget>(boss), manager_(Part().active) {}
    UIDRef GetModel() const override {
        UIDRef table;
        GridArea area;
        return Current(table, area) ? table : UIDRef::gNull;
    }
    GridArea GetRange() const override {
        UIDRef table;
        GridArea area;
        return Current(table, area) ? area : GridArea();
    }
    ITableModel* QueryModel() const override {
        return InstantiateAs<ITableModel>(GetModel(), IID_ITABLEMODEL).forget();
    }

private:
    bool Current(UIDRef& table, GridArea& area) const {
        return manager_ && Part().active == manager_ && manager_->GetTableSelection(table, area);
    }
    ISelectionManager* manager_;  // no reference: the manager holds this boss
};
CREATE_PMINTERFACE(TableTargetImpl, kTableTargetImpl);

// On the text suite boss: the cell that holds the selected text, through the table utilities.
class TableTextSelectionImpl : public CPMUnknown<ITableTextSelection> {
public:
    explicit TableTextSelectionImpl(IPMUnknown* boss) : CPMUnknown<ITableTextSelection>(boss) {}
    // True when the text target's range starts inside a table cell that the table utilities can
    // resolve.
    bool16 IsTextSelectionInTable() const override { return GetTableModel().IsNull() ? kFalse : kTrue; }
    UIDRef GetTableModel() const override {
        // Query returns an added reference, which this pointer takes over and releases.
        InterfacePtr<ITableModel> table(Query());
        return table ? UIDRef(::GetDataBase(table.get()), ::GetUID(table.get())) : UIDRef::gNull;
    }
    GridArea GetCellArea() const override {
        InterfacePtr<ITextTarget> target(this, UseDefaultIID());
        InterfacePtr<ITextModel> model(target ? target->QueryTextModel() : nullptr);
        InterfacePtr<ITableUtils> utils(UtilsBoss::QueryUtils<ITableUtils>());
        // The cell is looked up at the start of the selected range, not its end.
        return model && utils ? utils->GetCellArea(model.get(), target->GetRange().Start()) : GridArea();
    }

private:
    ITableModel* Query() const {
        InterfacePtr<ITextTarget> target(this, UseDefaultIID());
        InterfacePtr<ITextModel> model(target ? target->QueryTextModel() : nullptr);
        InterfacePtr<ITableUtils> utils(UtilsBoss::QueryUtils<ITableUtils>());
        // Null when there is no text target, no text model, no table utilities, or the position
        // lies in no table.
        return model && utils ? utils->QueryTableModel(model.get(), target->GetRange().Start()) : nullptr;
    }
};
CREATE_PMINTERFACE(TableTextSelectionImpl, kTableTextSelectionImpl);

}  // namespace

bool SelectableCells(IDataBase* db, UID table, GridArea& area) {
    // Only a live object of the table model class qualifies; on false, the area may be left
    // untouched or part-way widened.
    if (!db || table == kInvalidUID || !db->IsValidUID(table) || db->GetClass(table) != kTableModelBoss)
        return false;
    InterfacePtr<ITableModel> model(InstantiateAs<ITableModel>(db, table, IID_ITABLEMODEL));
    // A table whose anchor character was deleted is gone from its story, and from the selection.
    if (!model || area.IsEmpty() || model->GetAnchorPosition() < 0) return false;
    const GridArea total = model->GetTotalArea();
    // Bounds are compared against the total area, where the bottom row and right column lie just
    // past the last cell.
    if (area.topRow < total.topRow || area.leftCol < total.leftCol || area.bottomRow > total.bottomRow ||
        area.rightCol > total.rightCol)
        return false;
    // Whole merged cells: widen until every cell the area touches lies inside it.
    for (bool grown = true; grown;) {
        grown = false;
        for (int32 r = area.topRow; r < area.bottomRow; ++r) {
            for (int32 c = area.leftCol; c < area.rightCol; ++c) {
                const GridArea cell = model->GetCellArea(GridAddress(r, c));
                // Positions that report no cell area are skipped instead of collapsing the
                // selection.
                if (cell.IsEmpty()) continue;
                const GridArea wider(std::min(area.topRow, cell.topRow), std::min(area.leftCol, cell.leftCol),
                                     std::max(area.bottomRow, cell.bottomRow),
                                     std::max(area.rightCol, cell.rightCol));
                if (wider != area) {
                    area = wider;
                    grown = true;
                }
            }
        }
    }
    return true;
}

bool IsSelectablePageItem(IDataBase* db, UID uid) {
    // The root, invalid UIDs and the structural classes below are never page items.
    if (!db || uid == kInvalidUID || uid == db->GetRootUID() || !db->IsValidUID(uid)) return false;
    const ClassID cls = db->GetClass(uid);
    if (cls == kPageBoss || cls == kSpreadLayerBoss || cls == kSpreadBoss || cls == kMasterSpreadBoss ||
        cls == kGuideBoss || cls == kDocumentLayerBoss)
        return false;
    InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, uid, IID_IHIERARCHY));
    if (!hierarchy) return false;
    // Up through the groups that hold it (any depth) to a spread layer.
    UID parent = hierarchy->GetParentUID();
    // Every parent must be a group until a spread layer is reached. The 1000 cap ends the walk on
    // a cycle or very deep nesting, which then counts as not selectable.
    for (int32 depth = 0; parent != kInvalidUID && db->IsValidUID(parent) && depth < 1000; ++depth) {
        const ClassID parentClass = db->GetClass(parent);
        if (parentClass == kSpreadLayerBoss) return true;
        if (parentClass != kGroupItemBoss) return false;
        InterfacePtr<IHierarchy> up(InstantiateAs<IHierarchy>(db, parent, IID_IHIERARCHY));
        if (!up) return false;
        parent = up->GetParentUID();
    }
    return false;
}

bool IsTopLevelPageItem(IDataBase* db, UID uid) {
    if (!IsSelectablePageItem(db, uid)) return false;
    InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, uid, IID_IHIERARCHY));
    // Top level means the parent is directly a spread layer, not a group.
    return hierarchy && db->GetClass(hierarchy->GetParentUID()) == kSpreadLayerBoss;
}

int32 StoryLength(IDataBase* db, UID story) {
    // Returns -1 for no database, no story, a dead UID or a non-story class; callers treat any
    // negative as gone.
    if (!db || story == kInvalidUID || !db->IsValidUID(story) || db->GetClass(story) != kTextStoryBoss)
        return -1;
    InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
    return model ? model->TotalLength() : -1;
}

bool IsSelectableText(IDataBase* db, UID story, const RangeData& range) {
    // For a missing story the -1 length fails every range whose end is zero or more.
    return range.Start() >= 0 && range.End() <= StoryLength(db, story);
}

UIDList LayoutItemsOf(const IPMUnknown* boss) {
    // A boss with its own layout target wins; otherwise the integrator's first layout suite, which
    // is the layout boss in Set's order.
    if (InterfacePtr<ILayoutTarget> target(boss, UseDefaultIID()); target) return target->GetUIDList();
    InterfacePtr<IIntegratorTarget> integrator(boss, UseDefaultIID());
    if (!integrator) return UIDList();
    const auto suites = integrator->GetTarget(IID_ILAYOUTTARGET);
    return suites->empty() ? UIDList() : suites->SuiteAt<ILayoutTarget>(0)->GetUIDList();
}

ISelectionManager* ManagerOf(const IPMUnknown* boss) {
    InterfacePtr<ISelectionManager> own(boss, UseDefaultIID());
    // Falls back to the active manager. The returned pointer carries no reference of its own.
    return own ? own.get() : Part().active;
}

int32 GetSelectionOption(const ISelectionManager* selection) {
    // Without a selection the default value 1 is reported.
    return selection ? ImplOf(selection)->option : 1;
}

void SetSelectionOption(ISelectionManager* selection, int32 value) {
    if (selection) ImplOf(selection)->option = value;
}

void SelectionDocumentChanged(ISelectionManager* selection, bool tellAttributes) {
    // Entry point for the watcher; a null manager does nothing.
    if (selection) ImplOf(selection)->DocumentChanged(tellAttributes);
}

ISelectionManager* MakeContextSelection(IPMUnknown* context) {
    // The new integrator boss's reference goes to the caller, who must hand it back to
    // DropContextSelection.
    auto* made =
        AdoptAs<ISelectionManager>(::CreateObject(kSelectionIntegratorBoss, IID_ISELECTIONMANAGER)).forget();
    if (!made) return nullptr;
    Part().context = context;
    // The previous active manager, if any, is replaced without being dropped.
    Part().active = made;
    // Undo and redo are followed from creation; documents are only watched once something is
    // selected.
    if (InterfacePtr<IObserver> watcher(made, IID_ISELECTIONWATCHER); watcher) watcher->AutoAttach();
    return made;
}

void DropContextSelection(ISelectionManager* selection) {
    if (!selection) return;
    ImplOf(selection)->Drop();
    // The run's record is cleared only when this is the active manager; dropping another manager
    // leaves the active one in place.
    if (Part().active == selection) {
        Part().active = nullptr;
        Part().context = nullptr;
    }
}

ISelectionManager* ActiveSelection() { return Part().active; }
IPMUnknown* ActiveContextBoss() { return Part().context; }

// Produces "none", or parts such as "items <id> …", "cells <table> <top> <left> <rows> <cols>",
// and "caret <story> <start>" or "text <story> <start> <end>", then " | suites" followed by the
// kinds of concrete suites.
std::string DescribeSelection() {
    ISelectionManager* selection = ActiveSelection();
    if (!selection || !selection->SelectionExists()) return "none";
    std::string text;
    const UIDList items = selection->GetSelectedItems();
    if (!items.IsEmpty()) text = "items";
    for (const UID uid : items) text += " " + textsupport::HexID(uid.Get());
    UIDRef story;
    RangeData range;
    UIDRef table;
    GridArea area;
    if (selection->GetTableSelection(table, area)) {
        // The last two numbers are counts: rows 1 to 3 and columns 0 to 2 print as 2 and 2.
        text += "cells " + textsupport::HexID(table.GetUID().Get()) + " " + std::to_string(area.topRow) +
                " " + std::to_string(area.leftCol) + " " + std::to_string(area.bottomRow - area.topRow) +
                " " + std::to_string(area.rightCol - area.leftCol);
    }
    if (selection->GetTextSelection(story, range)) {
        // An empty range prints as a caret with its start only.
        text += std::string(text.empty() ? "" : " ") + (range.IsEmpty() ? "caret " : "text ") +
                textsupport::HexID(story.GetUID().Get()) + " " + std::to_string(range.Start());
        if (!range.IsEmpty()) text += " " + std::to_string(range.End());
    }
    // Maps the three concrete suite boss classes to words; a suite of any other class adds
    // nothing.
    static const std::pair<ClassID, const char*> kKinds[] = {{kSelectionLayoutSuiteBoss, "layout"},
                                                             {kSelectionTextSuiteBoss, "text"},
                                                             {kSelectionTableSuiteBoss, "table"}};
    text += " | suites";
    for (IPMUnknown* suite : ImplOf(selection)->ConcreteSuites()) {
        for (const auto& [cls, word] : kKinds) {
            if (::GetClass(suite) == cls) text += std::string(" ") + word;
        }
    }
    return text;
}

// Must run when a run is set up, before anything here calls Part.
void AddSelectionPart(RunParts& parts) { parts.Make<SelectionPart>(); }

}  // namespace pagehost::selection
