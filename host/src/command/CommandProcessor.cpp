#include "command/CommandProcessor.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "object/CPMUnknown.h"
#include "command/CmdUtils.h"
#include "command/Command.h"
#include "object/CreateObject.h"
#include "object/HostIDs.h"
#include "subject/ISubject.h"
#include "object/InterfacePtr.h"
#include "object/PreDirtyAll.h"
#include "database/SessionWorkspace.h"
#include "database/DataBaseInternal.h"
#include "run/RunParts.h"
#include "object/ImplementationAs.h"

namespace pagehost::cmd {
namespace {

using db::PersistentBinding;

// Every persistent implementation of one object, streamed.
using ObjectState = std::vector<std::pair<PersistentBinding, std::vector<uint8>>>;

// One change of a step: the state of one implementation before it (and after it once undone),
// or an object made or deleted in a database. A step of a long run keeps a great many, most of
// them changes the implementation recorded itself: what only streamed states, bosses outside any
// database and made or deleted objects need lies apart, made when first wanted.
struct Record {
    // kAction: a change the implementation recorded itself; kNotification: the same, changing no
    // data.
    enum Kind : uint8 { kState, kMade, kDeleted, kAction, kNotification };
    struct Detail {
        InterfacePtr<IPMUnknown> holder;  // the boss itself, when it lies in none
        PersistentBinding binding{};      // the implementation whose states these are
        std::vector<uint8> before;
        std::vector<uint8> after;
        // Made and deleted objects: the class, and the object's state while it is gone (for a
        // made object once undone, for a deleted one while deleted).
        ClassID cls;
        ObjectState object;
    };
    IDataBase* db = nullptr;  // with uid, when the boss lies in a database
    UID uid;
    Kind kind = kState;
    std::shared_ptr<UndoAction> action;
    std::unique_ptr<Detail> detail;
    bool ChangesData() const { return kind != kNotification; }
    Detail& More() {
        if (!detail) detail = std::make_unique<Detail>();
        return *detail;
    }
    const IPMUnknown* Holder() const { return detail ? detail->holder.get() : nullptr; }
};

// A deque: one command over many objects records a great many, and a growing vector would move
// them all each time it grows.
using Records = std::deque<Record>;

struct Step {
    PMString name;
    ICommand::Undoability undoability = ICommand::kRegularUndo;
    Records records;
    // The databases the records change, each once; null stands for bosses outside any.
    std::vector<IDataBase*> databases;
    bool Touches(IDataBase* db) const {
        return std::find(databases.begin(), databases.end(), db) != databases.end();
    }
};

// Whose list a step is on: the documents it changes, each keeping its own undo and redo; a step
// that changes no document (the workspace, bosses outside any database) is on the session's
// list, which `workspace` stands for.
bool IsDocument(const IDataBase* database) { return database && database != db::GetWorkspaceDataBase(); }
bool OnSessionList(const Step& step) {
    return std::none_of(step.databases.begin(), step.databases.end(), &IsDocument);
}
// Whether `step` is taken back and made again from `front` (a document, or null): a step of
// that document, or one on the session's list, which goes with whichever document is in front.
bool InListOf(const Step& step, const IDataBase* front) {
    return OnSessionList(step) || (IsDocument(front) && step.Touches(const_cast<IDataBase*>(front)));
}
// Whether a new step `later` changes what `redoable` was made over: both change one document,
// or both change no document.
bool Overlaps(const Step& later, const Step& redoable) {
    if (OnSessionList(later) || OnSessionList(redoable))
        return OnSessionList(later) && OnSessionList(redoable);
    return std::any_of(later.databases.begin(), later.databases.end(),
                       [&redoable](IDataBase* db) { return IsDocument(db) && redoable.Touches(db); });
}

class Sequence final : public IAbortableCmdSeq {
public:
    Sequence(bool abortable, size_t start) : abortable_(abortable), start_(start) {}
    void SetName(const PMString& name) override { name_ = name; }
    PMString GetName() const override { return name_; }
    void SetUndoability(ICommand::Undoability undoability) override { undoability_ = undoability; }
    ICommand::Undoability GetUndoability() const override { return undoability_; }

    bool abortable_;
    size_t start_;         // index of the first record made inside the sequence
    size_t lastMark_ = 0;  // the latest mark handed out (a roll back may go back to it)
    PMString name_;
    ICommand::Undoability undoability_ = ICommand::kRegularUndo;
};

struct Scheduled {
    int32 priority;
    uint64_t serial;
    InterfacePtr<ICommand> command;
};
// Heap order that puts the next command to run on top: the lowest priority value first, and
// among equal priorities the one scheduled first.
bool RunsLater(const Scheduled& a, const Scheduled& b) {
    return a.priority != b.priority ? a.priority > b.priority : a.serial > b.serial;
}

// Deques: the undo limit drops the oldest step while new ones come on top.
using Steps = std::deque<Step>;

// An object made in the open step: where its record stands, and the first of its state and
// action records still kept (npos: none).
constexpr size_t kNoRecord = static_cast<size_t>(-1);
struct MadeInStep {
    size_t made = 0;
    size_t firstKept = kNoRecord;
};
struct ObjectKey {
    const IDataBase* db;
    uint32 uid;
    bool operator==(const ObjectKey& o) const { return db == o.db && uid == o.uid; }
};
struct ObjectKeyHash {
    size_t operator()(const ObjectKey& k) const {
        return std::hash<const void*>()(k.db) ^ (std::hash<uint32>()(k.uid) * 0x9E3779B97F4A7C15ull);
    }
};

struct Processor {
    InterfacePtr<IPMUnknown> boss;
    Steps undo;
    Steps redo;
    // How many undo steps change each database (null: bosses outside any), kept with `undo`.
    std::map<const IDataBase*, size_t> undoCounts;
    Step current;
    PMString firstCommandName;
    ICommand::Undoability firstCommandUndoability = ICommand::kRegularUndo;
    int32 commandDepth = 0;
    std::vector<std::unique_ptr<Sequence>> sequences;
    // What was recorded in the current segment: an implementation is recorded once per segment.
    // A new segment starts with every step, mark and roll back.
    std::set<std::pair<const IPMUnknown*, ImplementationID>> recorded;
    std::vector<Scheduled> queue;  // a heap ordered by RunsLater
    uint64_t nextSerial = 1;
    bool restoring = false;
    // Databases being built whose changes no step records (UnrecordedBuild).
    std::vector<const IDataBase*> unrecorded;
    // Where each command being processed began in the step's records.
    std::vector<size_t> commandMarks;
    // The objects the open step made, for dropping what undo of the step does not need.
    std::unordered_map<ObjectKey, MadeInStep, ObjectKeyHash> made;
};

// The run's processor and its global error code; a run that goes without stopping its
// processor still lets go of what the processor held.
struct CommandPart : RunPart {
    Processor* processor = nullptr;
    ErrorCode globalError = kSuccess;
    // The persistence and undo hooks of the run's object model and databases are the
    // processor's: installed when the run starts, gone with the run.
    void StartPart() override { InstallHooks(); }
    void StopPart() override { Drop(processor); }
    ~CommandPart() override { Drop(processor); }
    static void Drop(Processor*& slot);
    static void InstallHooks();
};

Processor*& ProcessorSlot() { return RunParts::Current().Get<CommandPart>().processor; }

bool StepOpen(const Processor& p) { return p.commandDepth > 0 || !p.sequences.empty(); }

bool Unrecorded(const Processor& p, const IDataBase* database) {
    return database && std::find(p.unrecorded.begin(), p.unrecorded.end(), database) != p.unrecorded.end();
}

// Counts `step` into (`delta` 1) or out of (-1) the undo steps of each database it changes.
void CountUndo(Processor& p, const Step& step, int delta) {
    for (const IDataBase* db : step.databases) {
        size_t& count = p.undoCounts[db];
        count = delta > 0 ? count + 1 : (count > 0 ? count - 1 : 0);
    }
}

void PushUndo(Processor& p, Step step) {
    p.undo.push_back(std::move(step));
    CountUndo(p, p.undo.back(), 1);
}

void ClearUndo(Processor& p) {
    p.undo.clear();
    p.undoCounts.clear();
}

void NewSegment(Processor& p) { p.recorded.clear(); }

const IPMUnknown* BossOfRecord(const Record& r, InterfacePtr<IPMUnknown>& keep) {
    if (const IPMUnknown* holder = r.Holder()) return holder;
    if (!r.db) return nullptr;
    keep.reset(r.db->Instantiate(r.uid, IID_IUNKNOWN));
    return keep.get();
}

void MarkChanged(const Record& r) {
    if (r.db) r.db->SetModified(kTrue);
}

ObjectState StreamObject(IDataBase* database, UID uid) {
    ObjectState state;
    InterfacePtr<IPMUnknown> boss(database->Instantiate(uid, IID_IUNKNOWN));
    if (!boss) return state;
    for (const PersistentBinding& binding : db::PersistentBindings(boss.get())) {
        std::vector<uint8> bytes;
        if (db::WriteImplementation(boss.get(), binding, bytes))
            state.emplace_back(binding, std::move(bytes));
    }
    return state;
}

// Makes the object again under its own UID with its streamed state. UIDs are never handed out
// twice by a database, so the UID is free unless the object is somehow there already.
void BringBack(const Record& r) {
    if (!r.detail || (!r.db->IsValidUID(r.uid) && !db::NewUIDWithID(r.db, r.uid, r.detail->cls))) return;
    InterfacePtr<IPMUnknown> boss(r.db->Instantiate(r.uid, IID_IUNKNOWN));
    if (!boss) return;
    for (const auto& [binding, bytes] : r.detail->object) db::ReadImplementation(boss.get(), binding, bytes);
    MarkChanged(r);
}

void TakeAway(Record& r, bool keepState) {
    if (keepState) r.More().object = StreamObject(r.db, r.uid);
    if (r.db->DeleteUID(r.uid)) MarkChanged(r);
}

// Takes `r` back; `keepAfter` keeps what is taken back so that redo can replay it.
void TakeBack(Record& r, bool keepAfter) {
    switch (r.kind) {
        case Record::kMade:
            TakeAway(r, keepAfter);
            return;
        case Record::kDeleted:
            BringBack(r);
            return;
        case Record::kState: {
            InterfacePtr<IPMUnknown> keep;
            const IPMUnknown* boss = BossOfRecord(r, keep);
            if (!boss || !r.detail) return;
            if (keepAfter) db::WriteImplementation(boss, r.detail->binding, r.detail->after);
            db::ReadImplementation(boss, r.detail->binding, r.detail->before);
            MarkChanged(r);
            return;
        }
        case Record::kAction:
            r.action->Undo();
            MarkChanged(r);
            return;
        case Record::kNotification:
            r.action->Undo();
            return;
    }
}

void Replay(Record& r) {
    switch (r.kind) {
        case Record::kMade:
            BringBack(r);
            return;
        case Record::kDeleted:
            // What is kept is the state just before the deletion, as the replayed step left it.
            TakeAway(r, true);
            return;
        case Record::kState: {
            InterfacePtr<IPMUnknown> keep;
            const IPMUnknown* boss = BossOfRecord(r, keep);
            if (!boss || !r.detail) return;
            db::ReadImplementation(boss, r.detail->binding, r.detail->after);
            MarkChanged(r);
            return;
        }
        case Record::kAction:
            r.action->Redo();
            MarkChanged(r);
            return;
        case Record::kNotification:
            r.action->Redo();
            return;
    }
}

// Brings the records from `from` on back to their state before, newest first, and drops them.
void RestoreBefore(Processor& p, Records& records, size_t from) {
    p.restoring = true;
    for (size_t i = records.size(); i > from; --i) TakeBack(records[i - 1], false);
    p.restoring = false;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(from), records.end());
    // Positions have changed: the objects made before are kept whole from now on.
    p.made.clear();
    NewSegment(p);
}

void OpenLevel(Processor& p) {
    if (StepOpen(p)) return;
    p.current = Step{};
    p.firstCommandName = PMString();
    p.firstCommandUndoability = ICommand::kRegularUndo;
    p.made.clear();
    NewSegment(p);
}

// Closes the top-level step when nothing is open any more.
void CloseLevel(Processor& p, const Sequence* outermost) {
    if (StepOpen(p)) return;
    Step step = std::move(p.current);
    p.current = Step{};
    if (outermost) {
        step.name = outermost->GetName().IsEmpty() ? p.firstCommandName : outermost->GetName();
        step.undoability = outermost->GetUndoability();
    } else {
        step.name = p.firstCommandName;
        step.undoability = p.firstCommandUndoability;
    }
    // A step that changed no stored data leaves no entry: notifications alone, or the state of
    // bosses outside any database (a command's data, a working object made and filled on the way)
    // with them, mean nothing to undo.
    if (std::none_of(step.records.begin(), step.records.end(),
                     [](const Record& r) { return r.ChangesData() && r.db != nullptr; }))
        return;
    // Records of one database come in runs: only a change of database needs the list looked at.
    const IDataBase* previous = nullptr;
    for (const Record& r : step.records) {
        if (r.db == previous && !step.databases.empty()) continue;
        previous = r.db;
        if (!step.Touches(r.db)) step.databases.push_back(r.db);
    }
    // Whatever was redoable in the lists this step joins was made on top of the state now
    // changed again; other documents keep what they can redo.
    p.redo.erase(std::remove_if(p.redo.begin(), p.redo.end(),
                                [&step](const Step& redoable) { return Overlaps(step, redoable); }),
                 p.redo.end());
    if (step.undoability == ICommand::kUndoNotRequired) return;
    PushUndo(p, std::move(step));
    // The new step adds one to each of its databases: at most one oldest step to drop for each.
    const std::vector<IDataBase*> databases = p.undo.back().databases;
    for (IDataBase* db : databases) {
        if (p.undoCounts[db] <= kMaxUndoStepsPerDataBase) continue;
        const auto oldest =
            std::find_if(p.undo.begin(), p.undo.end(), [db](const Step& s) { return s.Touches(db); });
        if (oldest == p.undo.end()) continue;
        CountUndo(p, *oldest, -1);
        p.undo.erase(oldest);
    }
}

// `r`, about to be recorded, is kept: the first kept change of an object the step made.
void NoteKept(Processor& p, const Record& r) {
    if (!r.db || p.made.empty()) return;
    const auto it = p.made.find(ObjectKey{r.db, r.uid.Get()});
    if (it != p.made.end() && it->second.firstKept == kNoRecord)
        it->second.firstKept = p.current.records.size();
}

// A command that succeeded, whose records start at `from`, drops those of them undo does not
// need: the changes of an object the step made after every point that a failure, an abort or a
// roll back could still go back to. Whatever goes back that far deletes the object, and undo of
// the whole step deletes it too, keeping its state as the step left it for redo; the states it
// went through on the way are of no use. (A report that makes thousands of labels, each made and
// then edited by a dozen commands, would otherwise keep every label's every state.) An object's
// changes go only when all its kept ones lie in this command's, so that what goes of an object
// always comes before what is kept of it.
void DropUnneeded(Processor& p, size_t from) {
    Records& records = p.current.records;
    if (p.made.empty() || from >= records.size()) return;
    size_t last = 0;  // the latest point anything could go back to
    for (const size_t mark : p.commandMarks) last = std::max(last, mark);
    for (const auto& sequence : p.sequences) {
        // A sequence begun or marked inside the command keeps positions there: nothing moves.
        if (sequence->start_ > from || sequence->lastMark_ > from) return;
        last = std::max({last, sequence->start_, sequence->lastMark_});
    }
    auto made = [&p](const Record& r) -> MadeInStep* {
        if (r.kind == Record::kMade || r.kind == Record::kDeleted || !r.db || r.uid == kInvalidUID)
            return nullptr;
        const auto it = p.made.find(ObjectKey{r.db, r.uid.Get()});
        return it == p.made.end() ? nullptr : &it->second;
    };
    // Decided before anything moves; objects with kept changes here are placed again below.
    std::vector<bool> drop(records.size() - from, false);
    std::vector<MadeInStep*> placedAgain;
    bool any = false;
    for (size_t i = from; i < records.size(); ++i) {
        MadeInStep* object = made(records[i]);
        if (!object || object->firstKept < from) continue;
        drop[i - from] = object->made >= last;
        any = any || drop[i - from];
        placedAgain.push_back(object);
    }
    if (!any) return;
    size_t to = from;
    for (size_t i = from; i < records.size(); ++i) {
        if (drop[i - from]) continue;
        if (to != i) records[to] = std::move(records[i]);
        ++to;
    }
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(to), records.end());
    for (MadeInStep* object : placedAgain) object->firstKept = kNoRecord;
    for (size_t i = from; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.kind == Record::kMade) {
            const auto it = p.made.find(ObjectKey{r.db, r.uid.Get()});
            if (it != p.made.end() && it->second.made >= from) it->second.made = i;
        } else if (MadeInStep* object = made(r); object && object->firstKept == kNoRecord) {
            object->firstKept = i;
        }
    }
}

// The implementation `impl` of the object at `ref` changed: its document is modified and the
// object's implementation marked.
void NoteModified(const UIDRef& ref, ImplementationID impl) {
    if (IDataBase* database = ref.GetDataBase()) {
        database->SetModified(kTrue);
        db::NoteMarked(database, ref.GetUID(), impl);
    }
}

// The implementation of `bossArg` that `implObject` is, marked modified; its binding in `binding`
// and where the boss lives in `ref`.
const IPMUnknown* MarkModified(IPMUnknown* bossArg, const IPMUnknown* implObject, ImplementationID prop,
                               PersistentBinding& binding, UIDRef& ref) {
    const IPMUnknown* boss = db::BossOf(bossArg);
    if (!boss) return nullptr;
    const bool found =
        prop.IsValid() ? db::FindBinding(boss, prop, binding) : db::FindBinding(boss, implObject, binding);
    if (!found) return nullptr;
    ref = db::RefOfBoss(boss);
    NoteModified(ref, binding.impl);
    return boss;
}

// Records the state of `boss`'s implementation `binding` before the change that marked it, once
// per segment of the open step.
void RecordBefore(Processor* p, const IPMUnknown* boss, const PersistentBinding& binding, const UIDRef& ref) {
    // Changes made outside any command are kept but cannot be undone.
    if (!p || !StepOpen(*p) || Unrecorded(*p, ref.GetDataBase())) return;
    if (!p->recorded.insert({boss, binding.impl}).second) return;
    Record r;
    r.db = ref.GetDataBase();
    r.uid = ref.GetUID();
    Record::Detail& detail = r.More();
    if (!r.db) detail.holder = InterfacePtr<IPMUnknown>(const_cast<IPMUnknown*>(boss), IID_IUNKNOWN);
    detail.binding = binding;
    if (!db::WriteImplementation(boss, binding, detail.before)) return;
    NoteKept(*p, r);
    p->current.records.push_back(std::move(r));
}

void RecordPreDirty(IPMUnknown* bossArg, IPMUnknown* implObject, ImplementationID prop) {
    Processor* p = ProcessorSlot();
    if (p && p->restoring) return;
    PersistentBinding binding{};
    UIDRef ref;
    const IPMUnknown* boss = MarkModified(bossArg, implObject, prop, binding, ref);
    if (boss) RecordBefore(p, boss, binding, ref);
}

// RecordPreDirty for each persistent implementation of the boss, in the table's order.
void RecordPreDirtyAll(IPMUnknown* bossArg, IPMUnknown*) {
    Processor* p = ProcessorSlot();
    if (p && p->restoring) return;
    const IPMUnknown* boss = db::BossOf(bossArg);
    if (!boss) return;
    const UIDRef ref = db::RefOfBoss(boss);
    for (const PersistentBinding& binding : db::PersistentBindings(boss)) {
        NoteModified(ref, binding.impl);
        RecordBefore(p, boss, binding, ref);
    }
}

void RecordObjectChange(IDataBase* database, UID uid, ClassID cls, db::ObjectChange change) {
    Processor* p = ProcessorSlot();
    // Objects made or deleted outside any command stay made or deleted.
    if (!p || p->restoring || !StepOpen(*p) || !database || Unrecorded(*p, database)) return;
    Record r;
    r.kind = change == db::ObjectChange::kMade ? Record::kMade : Record::kDeleted;
    r.db = database;
    r.uid = uid;
    r.More().cls = cls;
    if (change == db::ObjectChange::kDeleting) {
        r.detail->object = StreamObject(database, uid);
        // The boss's memory may be reused by an object made later in this segment, which must
        // still get its own records.
        InterfacePtr<IPMUnknown> boss(database->Instantiate(uid, IID_IUNKNOWN));
        const IPMUnknown* identity = boss.get();
        auto first = p->recorded.lower_bound({identity, ImplementationID()});
        auto last = first;
        while (last != p->recorded.end() && last->first == identity) ++last;
        p->recorded.erase(first, last);
    } else {
        p->made[ObjectKey{database, uid.Get()}] = MadeInStep{p->current.records.size()};
    }
    p->current.records.push_back(std::move(r));
}

void ForgetDataBase(IDataBase* database) {
    Processor* p = ProcessorSlot();
    if (!p) return;
    auto drop = [database](Records& records) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [database](const Record& r) { return r.db == database; }),
                      records.end());
    };
    drop(p->current.records);
    // Only the steps that changed the database are opened; the others are only looked at. A
    // step of the database that changes no other database goes with it whole: what is left of
    // it (the state of bosses outside any database, notifications) means nothing without it.
    for (auto* steps : {&p->undo, &p->redo}) {
        bool emptied = false;
        for (Step& step : *steps) {
            if (!step.Touches(database)) continue;
            drop(step.records);
            step.databases.erase(std::find(step.databases.begin(), step.databases.end(), database));
            const bool changesAnother = std::any_of(step.databases.begin(), step.databases.end(),
                                                    [](const IDataBase* other) { return other != nullptr; });
            if (!changesAnother && !step.records.empty()) {
                if (steps == &p->undo) CountUndo(*p, step, -1);
                step.records.clear();
                step.databases.clear();
            }
            emptied = emptied || step.records.empty();
        }
        if (!emptied) continue;
        steps->erase(
            std::remove_if(steps->begin(), steps->end(), [](const Step& s) { return s.records.empty(); }),
            steps->end());
    }
    p->undoCounts.erase(database);
}

InterfacePtr<ISubject> TargetSubject(ICommand* cmd) {
    if (cmd->GetTarget() == ICommand::kSessionWorkspaceTarget) {
        InterfacePtr<IPMUnknown> workspace(db::QuerySessionWorkspace());
        return InterfacePtr<ISubject>(workspace.get(), UseDefaultIID());
    }
    const UIDList* items = cmd->GetItemList();
    IDataBase* database = items ? items->GetDataBase() : nullptr;
    if (!database) return InterfacePtr<ISubject>();
    return InstantiateAs<ISubject>(database, database->GetRootUID(), IID_ISUBJECT);
}

void NotifyProcessor(Processor& p, ClassID change) {
    InterfacePtr<ISubject> subject(p.boss.get(), UseDefaultIID());
    if (subject) subject->Change(change, IID_ICOMMANDPROCESSORNOTIFY, p.boss.get());
}

ErrorCode& GlobalError() { return RunParts::Current().Get<CommandPart>().globalError; }

void CommandPart::Drop(Processor*& slot) {
    if (!slot) return;
    Processor* p = slot;
    // Scheduled commands and undo records hold references; let them go while the processor is
    // still reachable, then the processor itself.
    p->queue.clear();
    ClearUndo(*p);
    p->redo.clear();
    p->current = Step{};
    p->sequences.clear();
    slot = nullptr;
    delete p;
}

}  // namespace

void CommandPart::InstallHooks() {
    SetPreDirtyHook(&RecordPreDirty);
    SetPreDirtyAllHook(&RecordPreDirtyAll);
    db::SetCloseListener(&ForgetDataBase);
    db::SetObjectListener(&RecordObjectChange);
}

void AddCommandPart(RunParts& parts) { parts.Make<CommandPart>(); }

int32 CommandDepth() {
    const Processor* p = ProcessorSlot();
    return p ? p->commandDepth : 0;
}

// --- Life cycle.

void StartCommandProcessor() {
    Processor*& slot = ProcessorSlot();
    if (slot) return;
    slot = new Processor;
    slot->boss.reset(::CreateObject(kCommandProcessorBoss, IID_IUNKNOWN));
    // A run whose parts never started (a test of a few areas) gets the hooks here.
    CommandPart::InstallHooks();
    GlobalError() = kSuccess;
}

void StopCommandProcessor() {
    CommandPart::Drop(ProcessorSlot());
    // PreDirty without a processor still marks databases modified.
}

IPMUnknown* QueryCommandProcessor() {
    Processor* p = ProcessorSlot();
    if (!p || !p->boss) return nullptr;
    p->boss->AddRef();
    return p->boss.get();
}

int32 RunIdle() {
    int32 ran = 0;
    // A command may stop the processor: look it up again after each one.
    for (Processor* p = ProcessorSlot(); p && !p->queue.empty() && !StepOpen(*p); p = ProcessorSlot()) {
        auto& queue = p->queue;
        std::pop_heap(queue.begin(), queue.end(), &RunsLater);
        InterfacePtr<ICommand> command = std::move(queue.back().command);
        queue.pop_back();
        CmdUtils::ProcessCommand(command.get());
        ++ran;
    }
    return ran;
}

int32 CountScheduled() {
    const Processor* p = ProcessorSlot();
    return p ? static_cast<int32>(p->queue.size()) : 0;
}

bool RecordUndoAction(IPMUnknown* bossArg, const IPMUnknown* impl, std::shared_ptr<UndoAction> action) {
    Processor* p = ProcessorSlot();
    if (!action || (p && p->restoring)) return false;
    PersistentBinding binding{};
    UIDRef ref;
    const IPMUnknown* boss = MarkModified(bossArg, impl, kInvalidImpl, binding, ref);
    if (!boss || !p || !StepOpen(*p) || Unrecorded(*p, ref.GetDataBase())) return false;
    // The streamed state recorded in this segment is taken back whole, this change with it.
    if (p->recorded.count({boss, binding.impl}) > 0) return false;
    Record r;
    r.kind = Record::kAction;
    r.db = ref.GetDataBase();
    r.uid = ref.GetUID();
    r.action = std::move(action);
    NoteKept(*p, r);
    p->current.records.push_back(std::move(r));
    return true;
}

bool RecordUndoNotification(IDataBase* database, std::shared_ptr<UndoAction> action, UID about) {
    Processor* p = ProcessorSlot();
    if (!action || !p || p->restoring || !StepOpen(*p) || Unrecorded(*p, database)) return false;
    Record r;
    r.kind = Record::kNotification;
    r.db = database;
    r.uid = about;
    r.action = std::move(action);
    if (about != kInvalidUID) NoteKept(*p, r);
    p->current.records.push_back(std::move(r));
    return true;
}

UnrecordedBuild::UnrecordedBuild(IDataBase* db) : db_(db) {
    if (Processor* p = ProcessorSlot(); p && db_) p->unrecorded.push_back(db_);
}

UnrecordedBuild::~UnrecordedBuild() {
    Processor* p = ProcessorSlot();
    if (!p) return;
    const auto it = std::find(p->unrecorded.begin(), p->unrecorded.end(), db_);
    if (it != p->unrecorded.end()) p->unrecorded.erase(it);
}

namespace {
// The newest step of `steps` in the list of `front` (any step when `anyList`). A step that
// changed another document too is taken only while it is the newest of that document's as well:
// otherwise the other document's later steps would be left on a state taken from under them.
Steps::iterator NewestOf(Steps& steps, const IDataBase* front, bool anyList) {
    for (auto it = steps.end(); it != steps.begin();) {
        --it;
        if (!anyList && !InListOf(*it, front)) continue;
        const bool later =
            std::any_of(std::next(it), steps.end(), [&it](const Step& s) { return Overlaps(s, *it); });
        return later ? steps.end() : it;
    }
    return steps.end();
}

bool UndoIn(const IDataBase* front, bool anyList) {
    Processor* p = ProcessorSlot();
    if (!p || StepOpen(*p)) return false;
    const auto newest = NewestOf(p->undo, front, anyList);
    if (newest == p->undo.end()) return false;
    Step step = std::move(*newest);
    p->undo.erase(newest);
    CountUndo(*p, step, -1);
    p->restoring = true;
    for (size_t i = step.records.size(); i > 0; --i) TakeBack(step.records[i - 1], true);
    p->restoring = false;
    p->redo.push_back(std::move(step));
    NotifyProcessor(*p, kAfterUndoMessage);
    return true;
}

bool RedoIn(const IDataBase* front, bool anyList) {
    Processor* p = ProcessorSlot();
    if (!p || StepOpen(*p)) return false;
    const auto newest = NewestOf(p->redo, front, anyList);
    if (newest == p->redo.end()) return false;
    Step step = std::move(*newest);
    p->redo.erase(newest);
    p->restoring = true;
    for (Record& r : step.records) Replay(r);
    p->restoring = false;
    PushUndo(*p, std::move(step));
    NotifyProcessor(*p, kAfterRedoMessage);
    return true;
}

std::vector<std::string> Names(const Steps& steps, const IDataBase* front, bool anyList) {
    std::vector<std::string> names;
    for (const Step& step : steps) {
        if (!anyList && !InListOf(step, front)) continue;
        PMString name = step.name;
        if (name.IsTranslatable()) name.Translate();
        names.push_back(name.GetUTF8String());
    }
    return names;
}
}  // namespace

bool Undo() { return UndoIn(nullptr, true); }
bool Undo(const IDataBase* front) { return UndoIn(front, false); }
bool Redo() { return RedoIn(nullptr, true); }
bool Redo(const IDataBase* front) { return RedoIn(front, false); }

std::vector<std::string> UndoHistory() {
    const Processor* p = ProcessorSlot();
    return p ? Names(p->undo, nullptr, true) : std::vector<std::string>();
}
std::vector<std::string> UndoHistory(const IDataBase* front) {
    const Processor* p = ProcessorSlot();
    return p ? Names(p->undo, front, false) : std::vector<std::string>();
}
std::vector<std::string> RedoHistory() {
    const Processor* p = ProcessorSlot();
    return p ? Names(p->redo, nullptr, true) : std::vector<std::string>();
}
std::vector<std::string> RedoHistory(const IDataBase* front) {
    const Processor* p = ProcessorSlot();
    return p ? Names(p->redo, front, false) : std::vector<std::string>();
}

void ClearUndoHistory() {
    Processor* p = ProcessorSlot();
    if (!p) return;
    ClearUndo(*p);
    p->redo.clear();
}

}  // namespace pagehost::cmd

// --- CmdUtils.

using pagehost::cmd::GlobalError;
using pagehost::cmd::ProcessorSlot;

ICommand* CmdUtils::CreateCommand(ClassID cls) {
    return AdoptAs<ICommand>(::CreateObject(cls, IID_ICOMMAND)).forget();
}

ErrorCode CmdUtils::ProcessCommand(ICommand* cmd) {
    using namespace pagehost::cmd;
    if (!cmd) return kFailure;
    InterfacePtr<ICommand> keep(cmd, IID_ICOMMAND);
    Processor* p = ProcessorSlot();
    if (p) {
        OpenLevel(*p);
        ++p->commandDepth;
        if (p->commandDepth == 1 && p->sequences.empty()) {
            p->firstCommandName = cmd->GetName();
            p->firstCommandUndoability = cmd->GetUndoability();
        } else if (p->firstCommandName.IsEmpty()) {
            p->firstCommandName = cmd->GetName();
        }
    }
    const size_t mark = p ? p->current.records.size() : 0;
    // Every command records its own "before", so that a failure can be taken back alone.
    if (p) {
        NewSegment(*p);
        p->commandMarks.push_back(mark);
    }
    GlobalError() = kSuccess;
    cmd->SetUpTarget();
    InterfacePtr<ISubject> subject = TargetSubject(cmd);
    if (subject) subject->Change(kBeforeDoMessage, IID_ICOMMANDNOTIFICATION, cmd);
    cmd->Do();
    const ErrorCode result = GlobalError();
    if (result == kSuccess) {
        cmd->SetCommandState(ICommand::kDone);
        cmd->DoNotify();
        if (subject) subject->Change(kAfterDoMessage, IID_ICOMMANDNOTIFICATION, cmd);
    } else {
        cmd->SetCommandState(ICommand::kDoneWithError);
        // A failed command leaves nothing half-done behind; what earlier commands did stays.
        if (ProcessorSlot() == p && p) RestoreBefore(*p, p->current.records, mark);
    }
    if (ProcessorSlot() == p && p) {
        if (!p->commandMarks.empty()) p->commandMarks.pop_back();
        if (result == kSuccess) DropUnneeded(*p, mark);
        --p->commandDepth;
        CloseLevel(*p, nullptr);
    }
    return result;
}

bool16 CmdUtils::ScheduleCommand(ICommand* cmd, int32 priority) {
    pagehost::cmd::Processor* p = ProcessorSlot();
    if (!cmd || !p) return kFalse;
    auto& queue = p->queue;
    queue.push_back(
        pagehost::cmd::Scheduled{priority, p->nextSerial++, InterfacePtr<ICommand>(cmd, IID_ICOMMAND)});
    std::push_heap(queue.begin(), queue.end(), &pagehost::cmd::RunsLater);
    return kTrue;
}

namespace {
pagehost::cmd::Sequence* Begin(bool abortable) {
    using namespace pagehost::cmd;
    Processor* p = ProcessorSlot();
    if (!p) return nullptr;
    OpenLevel(*p);
    p->sequences.push_back(std::make_unique<Sequence>(abortable, p->current.records.size()));
    return p->sequences.back().get();
}

// Ends `seq` and every sequence opened inside it that was left open; answers whether `seq` was
// the outermost one.
bool Pop(pagehost::cmd::Sequence* seq, std::unique_ptr<pagehost::cmd::Sequence>& owned) {
    auto& stack = ProcessorSlot()->sequences;
    auto it = std::find_if(stack.begin(), stack.end(), [seq](const auto& s) { return s.get() == seq; });
    if (it == stack.end()) return false;
    const bool outermost = it == stack.begin();
    owned = std::move(*it);
    stack.erase(it, stack.end());
    return outermost;
}
}  // namespace

ICommandSequence* CmdUtils::BeginCommandSequence() { return Begin(false); }
IAbortableCmdSeq* CmdUtils::BeginAbortableCmdSeq() { return Begin(true); }

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence* seq) {
    using namespace pagehost::cmd;
    Processor* p = ProcessorSlot();
    if (!p || !seq) return GlobalError();
    std::unique_ptr<Sequence> owned;
    const bool outermost = Pop(ImplementationAs<Sequence>(seq), owned);
    if (owned && outermost) CloseLevel(*p, owned.get());
    return GlobalError();
}

void CmdUtils::AbortCommandSequence(IAbortableCmdSeq* seq) {
    using namespace pagehost::cmd;
    Processor* p = ProcessorSlot();
    if (!p || !seq) return;
    auto* sequence = ImplementationAs<Sequence>(seq);
    std::unique_ptr<Sequence> owned;
    const size_t start = sequence->start_;
    const bool outermost = Pop(sequence, owned);
    if (!owned) return;
    RestoreBefore(*p, p->current.records, start);
    if (outermost) CloseLevel(*p, owned.get());
}

void CmdUtils::RollBackCommandSequence(IAbortableCmdSeq* seq, const SequenceMark& mark) {
    using namespace pagehost::cmd;
    Processor* p = ProcessorSlot();
    if (!p || !seq) return;
    auto* sequence = ImplementationAs<Sequence>(seq);
    size_t from = sequence->start_;
    if (!mark.IsEmpty()) from = std::max(from, static_cast<size_t>(mark.position));
    if (from > p->current.records.size()) return;
    RestoreBefore(*p, p->current.records, from);
}

SequenceMark CmdUtils::SetSequenceMark(IAbortableCmdSeq* seq) {
    using namespace pagehost::cmd;
    Processor* p = ProcessorSlot();
    if (!p || !seq) return SequenceMark();
    NewSegment(*p);
    const size_t position = p->current.records.size();
    auto* sequence = ImplementationAs<Sequence>(seq);
    sequence->lastMark_ = std::max(sequence->lastMark_, position);
    return SequenceMark{static_cast<int32>(position)};
}

CmdUtils::SequenceContext::SequenceContext(const PMString& name) : seq_(BeginCommandSequence()) {
    if (seq_ && !name.IsEmpty()) seq_->SetName(name);
}

CmdUtils::SequenceContext::~SequenceContext() {
    if (seq_) EndCommandSequence(seq_);
}

void ErrorUtils::PMSetGlobalErrorCode(ErrorCode code, const PMString*) {
    pagehost::cmd::GlobalError() = code;
}
ErrorCode ErrorUtils::PMGetGlobalErrorCode() { return pagehost::cmd::GlobalError(); }

PMString Command::GetName() {
    if (!name_.IsEmpty()) return name_;
    if (PMString* created = CreateName()) {
        PMString name = *created;
        delete created;
        return name;
    }
    return PMString("Command", PMString::kNoTranslate);
}
