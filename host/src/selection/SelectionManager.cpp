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
#include "selection/Selection.h"
#include "SelectionImpls.h"
#include "subject/CObserver.h"
#include "subject/ISubject.h"
#include "types/TextSupport.h"

IIntegratorTarget::TargetSuiteCollection::~TargetSuiteCollection() {
    for (IPMUnknown* suite : suites_) suite->Release();
}

namespace pagehost::selection {
namespace {

// The run's active context and its selection; the session owns both bosses.
struct SelectionPart : RunPart {
    IPMUnknown* context = nullptr;
    ISelectionManager* active = nullptr;
};
SelectionPart& Part() { return RunParts::Current().Get<SelectionPart>(); }

constexpr ClassID kGuideBoss{0x7C84};
constexpr ClassID kDocumentLayerBoss{0x7B01};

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
    return db ? db->Instantiate(db->GetRootUID(), IID_ISUBJECT) : nullptr;
}

class SelectionWatcher : public CObserver {
public:
    explicit SelectionWatcher(IPMUnknown* boss) : CObserver(boss, IID_ISELECTIONWATCHER) {}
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
        if (db == watched_) return;
        if (watched_) {
            InterfacePtr<ISubject> old(static_cast<ISubject*>(QueryDocumentSubject(watched_)));
            if (old) old->DetachObserver(this, IID_ICOMMANDNOTIFICATION, IID_ISELECTIONWATCHER);
        }
        watched_ = db;
        InterfacePtr<ISubject> subject(static_cast<ISubject*>(QueryDocumentSubject(db)));
        if (subject) subject->AttachObserver(this, IID_ICOMMANDNOTIFICATION, IID_ISELECTIONWATCHER);
    }
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
        const bool afterCommand = protocol == IID_ICOMMANDNOTIFICATION && change == kAfterDoMessage;
        const bool undoOrRedo = protocol == IID_ICOMMANDPROCESSORNOTIFY &&
                                (change == kAfterUndoMessage || change == kAfterRedoMessage);
        if (!afterCommand && !undoOrRedo) return;
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
        SelectionDocumentChanged(manager);
    }

private:
    IDataBase* watched_ = nullptr;
};
CREATE_PMINTERFACE(SelectionWatcher, kSelectionWatcherImpl);

class SelectionManagerImpl : public CPMUnknown<ISelectionManager> {
public:
    explicit SelectionManagerImpl(IPMUnknown* boss) : CPMUnknown<ISelectionManager>(boss) {}
    ~SelectionManagerImpl() override { ReleaseSuites(); }

    // The gate: the manager's own parts always, an abstract suite only while the selection has a
    // concrete suite carrying it.
    IPMUnknown* QueryInterface(PMIID iid) const override {
        const bool own = iid == IID_IUNKNOWN || iid == IID_ISELECTIONMANAGER ||
                         iid == IID_IINTEGRATORTARGET || iid == IID_ISUBJECT || iid == IID_ISELECTIONWATCHER;
        if (!own && !IsSuiteSupported(iid)) return nullptr;
        return CPMUnknown<ISelectionManager>::QueryInterface(iid);
    }

    IDataBase* GetDataBase() const override { return items_.empty() ? nullptr : db_; }
    bool16 SelectionExists() const override { return items_.empty() ? kFalse : kTrue; }
    bool16 IsSuiteSupported(const PMIID& suite) const override {
        if (suite == IID_ILAYERSUITE && document::FrontDocument()) return kTrue;
        for (IPMUnknown* concrete : suites_) {
            InterfacePtr<IPMUnknown> carried(concrete, suite);
            if (carried) return kTrue;
        }
        return kFalse;
    }
    IPMUnknown* QueryIntegratorSuite(const PMIID& suite, int32) const override {
        return IsSuiteSupported(suite) ? GetBoss()->QueryInterface(suite) : nullptr;
    }
    void SelectPageItems(const UIDList& items, SelectionAction action) override {
        IDataBase* db = items.GetDataBase();
        std::vector<UID> chosen;
        if (action == kAddToSelection && db == db_) chosen = items_;
        for (const UID uid : items) {
            if (IsSelectablePageItem(db, uid) && std::find(chosen.begin(), chosen.end(), uid) == chosen.end())
                chosen.push_back(uid);
        }
        IDataBase* into = chosen.empty() ? nullptr : db;
        Set(into, std::move(chosen));
    }
    UIDList GetSelectedItems() const override {
        UIDList list(db_);
        for (const UID uid : items_) list.Append(uid);
        return list;
    }
    void DeselectAll(IPMUnknown*) override { Set(nullptr, {}); }

    // --- Host side.
    const std::vector<IPMUnknown*>& ConcreteSuites() const { return suites_; }
    int32 option = 1;  // ISelectionOptionSuite::kOptionOff

    // Drops items that no longer exist; tells observers what changed.
    void DocumentChanged() {
        if (items_.empty()) return;
        std::vector<UID> alive;
        for (const UID uid : items_) {
            if (db_->IsValidUID(uid)) alive.push_back(uid);
        }
        if (alive.size() != items_.size()) {
            IDataBase* into = alive.empty() ? nullptr : db_;
            return Set(into, std::move(alive));
        }
        Notify(ISelectionMessage::kSelectionAttributeChanged);
    }
    // The context goes: empty, no messages, nothing watched.
    void Drop() {
        db_ = nullptr;
        items_.clear();
        ReleaseSuites();
        if (InterfacePtr<IObserver> watcher(this, IID_ISELECTIONWATCHER); watcher) watcher->AutoDetach();
    }

private:
    void Set(IDataBase* db, std::vector<UID> items) {
        if (db == db_ && items == items_) return;
        db_ = db;
        items_ = std::move(items);
        ReleaseSuites();
        // The concrete suites in the host's order: layout, text, table.
        if (!items_.empty()) {
            IPMUnknown* layout = ::CreateObject(kSelectionLayoutSuiteBoss, IID_IUNKNOWN);
            if (layout) suites_.push_back(layout);
        }
        InterfacePtr<IPMUnknown> watcher(this, IID_ISELECTIONWATCHER);
        if (watcher) static_cast<SelectionWatcher*>(watcher.get())->WatchDocument(db_);
        Notify(ISelectionMessage::kSelectionChanged);
    }
    void Notify(ISelectionMessage::SelectionMessageType type) {
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        SelectionMessage message(type, this);
        if (subject) subject->Change(kSelectionChangedMessage, IID_ISELECTIONMANAGER, &message);
    }
    void ReleaseSuites() {
        for (IPMUnknown* suite : suites_) suite->Release();
        suites_.clear();
    }

    IDataBase* db_ = nullptr;
    std::vector<UID> items_;
    std::vector<IPMUnknown*> suites_;  // one reference each
};
CREATE_PMINTERFACE(SelectionManagerImpl, kSelectionManagerImpl);

SelectionManagerImpl* ImplOf(const ISelectionManager* selection) {
    // Every selection manager is the host's: the integrator boss binds 0x182 to it alone.
    return const_cast<SelectionManagerImpl*>(static_cast<const SelectionManagerImpl*>(selection));
}

class IntegratorTargetImpl : public CPMUnknown<IIntegratorTarget> {
public:
    explicit IntegratorTargetImpl(IPMUnknown* boss) : CPMUnknown<IIntegratorTarget>(boss) {}
    std::unique_ptr<TargetSuiteCollection> GetTarget(const PMIID& suite) const override {
        auto collection = std::make_unique<TargetSuiteCollection>();
        InterfacePtr<ISelectionManager> manager(this, UseDefaultIID());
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
    explicit LayoutTargetImpl(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss), manager_(Part().active) {}
    UIDList GetUIDList(int32 filter) const override {
        if (!manager_ || Part().active != manager_) return UIDList();
        UIDList items = manager_->GetSelectedItems();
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

}  // namespace

bool IsSelectablePageItem(IDataBase* db, UID uid) {
    if (!db || uid == kInvalidUID || uid == db->GetRootUID() || !db->IsValidUID(uid)) return false;
    const ClassID cls = db->GetClass(uid);
    if (cls == kPageBoss || cls == kSpreadLayerBoss || cls == kSpreadBoss || cls == kMasterSpreadBoss ||
        cls == kGuideBoss || cls == kDocumentLayerBoss)
        return false;
    InterfacePtr<IHierarchy> hierarchy(static_cast<IHierarchy*>(db->Instantiate(uid, IID_IHIERARCHY)));
    return hierarchy && db->GetClass(hierarchy->GetParentUID()) == kSpreadLayerBoss;
}

UIDList LayoutItemsOf(const IPMUnknown* boss) {
    if (InterfacePtr<ILayoutTarget> target(boss, UseDefaultIID()); target) return target->GetUIDList();
    InterfacePtr<IIntegratorTarget> integrator(boss, UseDefaultIID());
    if (!integrator) return UIDList();
    const auto suites = integrator->GetTarget(IID_ILAYOUTTARGET);
    return suites->empty() ? UIDList() : static_cast<ILayoutTarget*>((*suites)[0])->GetUIDList();
}

ISelectionManager* ManagerOf(const IPMUnknown* boss) {
    InterfacePtr<ISelectionManager> own(boss, UseDefaultIID());
    return own ? own.get() : Part().active;
}

int32 GetSelectionOption(const ISelectionManager* selection) {
    return selection ? ImplOf(selection)->option : 1;
}

void SetSelectionOption(ISelectionManager* selection, int32 value) {
    if (selection) ImplOf(selection)->option = value;
}

void SelectionDocumentChanged(ISelectionManager* selection) {
    if (selection) ImplOf(selection)->DocumentChanged();
}

ISelectionManager* MakeContextSelection(IPMUnknown* context) {
    auto* made =
        static_cast<ISelectionManager*>(::CreateObject(kSelectionIntegratorBoss, IID_ISELECTIONMANAGER));
    if (!made) return nullptr;
    Part().context = context;
    Part().active = made;
    if (InterfacePtr<IObserver> watcher(made, IID_ISELECTIONWATCHER); watcher) watcher->AutoAttach();
    return made;
}

void DropContextSelection(ISelectionManager* selection) {
    if (!selection) return;
    ImplOf(selection)->Drop();
    if (Part().active == selection) {
        Part().active = nullptr;
        Part().context = nullptr;
    }
}

ISelectionManager* ActiveSelection() { return Part().active; }
IPMUnknown* ActiveContextBoss() { return Part().context; }

std::string DescribeSelection() {
    ISelectionManager* selection = ActiveSelection();
    if (!selection || !selection->SelectionExists()) return "none";
    std::string text = "items";
    for (const UID uid : selection->GetSelectedItems()) text += " " + textsupport::HexID(uid.Get());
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

void AddSelectionPart(RunParts& parts) { parts.Make<SelectionPart>(); }

}  // namespace pagehost::selection
