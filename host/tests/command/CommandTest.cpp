// Commands: processing with notifications and error codes, scheduling order, sequences as one
// undo step, abort and roll back, undo/redo of workspace preferences, nesting inside a
// notification.
#include <gtest/gtest.h>

#include <algorithm>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CoreDataFixture.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"

namespace coredata_test {
namespace {

using pagehost::cmd::Redo;
using pagehost::cmd::Undo;
using pagehost::cmd::UndoHistory;
using Names = std::vector<std::string>;

// Adds helpers that read the session workspace's test number and that attach or detach an observer
// on the workspace's subject.
class CommandTest : public CoreDataTest {
protected:
    int32 Number() {
        InterfacePtr<ITestPrefs> prefs(QueryPrefs());
        // -1000 marks missing preferences and cannot be confused with the default 7 or with any
        // number the tests set.
        return prefs ? prefs->GetNumber() : -1000;
    }
    // Each test pairs Watch with Unwatch on the same protocol and IID before it returns.
    void Watch(IObserver* observer, PMIID protocol, PMIID iid) {
        InterfacePtr<IPMUnknown> workspace(pagehost::db::QuerySessionWorkspace());
        InterfacePtr<ISubject> subject(workspace.get(), UseDefaultIID());
        subject->AttachObserver(observer, protocol, iid);
    }
    void Unwatch(IObserver* observer, PMIID protocol, PMIID iid) {
        InterfacePtr<IPMUnknown> workspace(pagehost::db::QuerySessionWorkspace());
        InterfacePtr<ISubject> subject(workspace.get(), UseDefaultIID());
        subject->DetachObserver(observer, protocol, iid);
    }
};

TEST_F(CommandTest, ProcessNotifiesBeforeAndAfterWithTheCommandAndAnswersTheErrorCode) {
    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    Watch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
    std::vector<ClassID> causes;
    // Records the class of the command passed as changedBy, which shows that both notifications
    // carry the command itself.
    gOnUpdate = [&](const std::string&, ClassID, void* changedBy) {
        causes.push_back(::GetClass(static_cast<ICommand*>(changedBy)));
    };

    EXPECT_EQ(SetNumber(42), kSuccess);
    EXPECT_EQ(Number(), 42);
    // The two entries are the two notifications of one command, in the order they arrive.
    EXPECT_EQ(gLog, (Names{"A:0x1005", "A:0x1006"}));
    EXPECT_EQ(causes, (std::vector<ClassID>{kSetPrefsCmdBoss, kSetPrefsCmdBoss}));
    // Processing the command marks the workspace database as modified.
    EXPECT_TRUE(pagehost::db::GetWorkspaceDataBase()->IsModified());

    // A failing command answers its code, leaves its own change undone and no undo step.
    gLog.clear();
    // A negative number makes SetPrefsCmd write the value and then raise kTestError. The processor
    // answers that code and takes back the write, so the number stays 42 and only the first
    // notification is logged.
    EXPECT_EQ(SetNumber(-5), kTestError);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kTestError);
    EXPECT_EQ(Number(), 42);
    EXPECT_EQ(gLog, (Names{"A:0x1005"}));
    EXPECT_EQ(UndoHistory(), (Names{"Set Test Prefs"}));
    // The global error code stays set after the failed command until it is cleared here.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // A null command is refused with kFailure.
    EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kFailure);
    Unwatch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
}

TEST_F(CommandTest, UndoAndRedoRestoreThePreferencesAndNotifyTheProcessorSubject) {
    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    InterfacePtr<IPMUnknown> processor(pagehost::cmd::QueryCommandProcessor());
    InterfacePtr<ISubject> subject(processor.get(), UseDefaultIID());
    // This observer listens to the command processor's own subject, where undo and redo are
    // announced.
    subject->AttachObserver(a.get(), IID_ICOMMANDPROCESSORNOTIFY, IID_IOBSERVER_A);

    SetNumber(1, PMString("One", PMString::kNoTranslate));
    SetNumber(2, PMString("Two", PMString::kNoTranslate));
    EXPECT_EQ(UndoHistory(), (Names{"One", "Two"}));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Number(), 1);
    ASSERT_TRUE(Undo());
    // Undoing both steps returns the number to 7, the default held by TestPrefs.
    EXPECT_EQ(Number(), 7);
    EXPECT_FALSE(Undo());
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Number(), 1);
    // After the redo the history lists only "One". "Two" is still undone and is not listed among
    // the steps done.
    EXPECT_EQ(UndoHistory(), (Names{"One"}));
    // The two undos log the same message twice, and the redo logs a different one.
    EXPECT_EQ(gLog, (Names{"A:0x101B", "A:0x101B", "A:0x101C"}));

    // A new change drops what could be redone.
    SetNumber(3);
    EXPECT_FALSE(Redo());
    subject->DetachObserver(a.get(), IID_ICOMMANDPROCESSORNOTIFY, IID_IOBSERVER_A);
}

TEST_F(CommandTest, ScheduledCommandsRunFromTheIdlePumpByPriorityThenFirstInFirstOut) {
    std::vector<int32> order;
    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    Watch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
    gOnUpdate = [&](const std::string&, ClassID change, void*) {
        // At each after-do message the number is the value that command just set, so the vector
        // records the order in which the commands ran.
        if (change == kAfterDoMessage) order.push_back(Number());
    };
    // Each pair is (number, priority), and a lower priority runs first. Priority 0 runs 20 then
    // 21, priority 1 runs 10 then 11, and 30 runs last.
    for (auto [number, priority] : {std::pair{10, 1}, {20, 0}, {11, 1}, {21, 0}, {30, 2}}) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
        InterfacePtr<IIntData>(cmd.get(), UseDefaultIID())->Set(number);
        EXPECT_TRUE(CmdUtils::ScheduleCommand(cmd.get(), priority));
    }
    // Scheduling alone runs nothing until the idle pump is called.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 5);
    // RunIdle answers how many commands it ran; the second call finds the queue empty and answers
    // 0.
    EXPECT_EQ(pagehost::cmd::RunIdle(), 5);
    EXPECT_EQ(order, (std::vector<int32>{20, 21, 10, 11, 30}));
    EXPECT_EQ(pagehost::cmd::RunIdle(), 0);
    Unwatch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
}

// Many commands over few priorities, some scheduled while the pump runs: the order is a stable
// sort by priority of the order they were scheduled in.
TEST_F(CommandTest, TheIdlePumpKeepsSchedulingOrderAmongEqualPrioritiesAtScale) {
    std::vector<int32> order;
    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    Watch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
    // The priority is number % 3, so 1000 gets 1 and 1002 gets 0.
    auto schedule = [](int32 number) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
        InterfacePtr<IIntData>(cmd.get(), UseDefaultIID())->Set(number);
        EXPECT_TRUE(CmdUtils::ScheduleCommand(cmd.get(), number % 3));
    };
    // Running 1000 schedules 2000 (priority 2, behind everything of lower priority still waiting).
    gOnUpdate = [&](const std::string&, ClassID change, void*) {
        if (change != kAfterDoMessage) return;
        order.push_back(Number());
        // Only the command numbered 1000 schedules another one, so the pump runs 200 + 1 = 201
        // commands.
        if (Number() == 1000) schedule(2000);
    };
    std::vector<int32> numbers;
    // 37 and 200 share no factor, so (i * 37) % 200 visits each of 0..199 once in a scrambled
    // order. For example i = 1 gives 1037 and i = 6 gives 1022.
    for (int32 i = 0; i < 200; ++i) numbers.push_back((i * 37) % 200 + 1000);
    for (int32 number : numbers) schedule(number);
    EXPECT_EQ(pagehost::cmd::RunIdle(), 201);
    std::vector<int32> expected = numbers;
    // The expected run order is the scheduling order stably sorted by priority.
    std::stable_sort(expected.begin(), expected.end(), [](int32 x, int32 y) { return x % 3 < y % 3; });
    // 1000 has priority 1: every priority 2 command is still waiting when 2000 joins them last.
    expected.push_back(2000);
    EXPECT_EQ(order, expected);
    Unwatch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
}

TEST_F(CommandTest, SequenceIsOneNamedUndoStepAndKeepsWorkDoneBeforeAFailure) {
    {
        // The sequence ends when seq leaves scope, and the two commands inside become one step
        // named "Both".
        CmdUtils::SequenceContext seq(PMString("Both", PMString::kNoTranslate));
        SetNumber(1);
        SetNumber(2);
    }
    EXPECT_EQ(UndoHistory(), (Names{"Both"}));

    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    SetNumber(5);
    EXPECT_EQ(SetNumber(-1), kTestError);
    // Ending the sequence answers the error raised by the failed command inside it.
    EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kTestError);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // Only the failing command's own write of -1 is taken back, and the earlier 5 stays.
    EXPECT_EQ(Number(), 5);
    // An unnamed sequence takes its first command's name.
    EXPECT_EQ(UndoHistory(), (Names{"Both", "Set Test Prefs"}));

    // The first undo takes back the whole second sequence, so the number returns to 2, the value
    // left by "Both".
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Number(), 2);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Number(), 7);
}

TEST_F(CommandTest, AbortLeavesNoTraceAndRollBackContinuesTheSequence) {
    SetNumber(1, PMString("Before", PMString::kNoTranslate));
    IAbortableCmdSeq* aborted = CmdUtils::BeginAbortableCmdSeq();
    aborted->SetName(PMString("Aborted", PMString::kNoTranslate));
    SetNumber(2);
    SetNumber(3);
    // Aborting takes back both 2 and 3 and leaves no step, so the number returns to 1.
    CmdUtils::AbortCommandSequence(aborted);
    EXPECT_EQ(Number(), 1);
    EXPECT_EQ(UndoHistory(), (Names{"Before"}));

    IAbortableCmdSeq* trials = CmdUtils::BeginAbortableCmdSeq();
    trials->SetName(PMString("Fit", PMString::kNoTranslate));
    trials->SetUndoability(ICommand::kAutoUndo);
    for (int32 trial = 10; trial < 13; ++trial) {
        SetNumber(trial);
        SetNumber(trial * 10);
        // Rolling back undoes what the sequence has done so far but keeps it open for the next
        // trial. Trials 10 and 11 return to 1, and trial 12 keeps 12 * 10 = 120.
        if (trial < 12) CmdUtils::RollBackCommandSequence(trials);
        EXPECT_EQ(Number(), trial < 12 ? 1 : 120);
    }
    CmdUtils::EndCommandSequence(trials);
    EXPECT_EQ(UndoHistory(), (Names{"Before", "Fit"}));
    // The whole "Fit" sequence is a single step, so one undo returns the number to 1.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Number(), 1);
}

TEST_F(CommandTest, CommandsProcessedInsideANotificationNestIntoTheSameStep) {
    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    Watch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
    gOnUpdate = [&](const std::string&, ClassID change, void*) {
        // The nested command runs only when the number is 1. Its own after-do sees 2, so it does
        // not process yet another command.
        if (change == kAfterDoMessage && Number() == 1) {
            EXPECT_EQ(SetNumber(2), kSuccess);
        }
    };
    EXPECT_EQ(SetNumber(1, PMString("Outer", PMString::kNoTranslate)), kSuccess);
    EXPECT_EQ(Number(), 2);
    // The outer command's two notifications come first. The nested pair follows, because it is
    // processed from inside the outer after-do.
    EXPECT_EQ(gLog, (Names{"A:0x1005", "A:0x1006", "A:0x1005", "A:0x1006"}));
    EXPECT_EQ(UndoHistory(), (Names{"Outer"}));
    ASSERT_TRUE(Undo());
    // The nested command joined "Outer", so one undo takes back both and returns to 7.
    EXPECT_EQ(Number(), 7);
    Unwatch(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
}

TEST_F(CommandTest, DocumentObserversHearTheirCommandsAndOneStepUndoesDocumentAndWorkspace) {
    IDataBase* doc = pagehost::document::NewDocument();
    ASSERT_TRUE(doc);
    InterfacePtr<IDocument> document(InstantiateAs<IDocument>(doc, doc->GetRootUID(), IID_IDOCUMENT));
    ASSERT_TRUE(document);
    const UIDRef docWorkspace = document->GetDocWorkSpace();
    // Reads the document workspace's number, or -1000 if it has no test preferences.
    auto docNumber = [&] {
        InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(docWorkspace, IID_ITESTPREFS));
        return prefs ? prefs->GetNumber() : -1000;
    };
    ASSERT_EQ(docNumber(), 7);

    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    InterfacePtr<ISubject> docSubject(document.get(), UseDefaultIID());
    ASSERT_TRUE(docSubject);
    docSubject->AttachObserver(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
    std::vector<ClassID> causes;
    gOnUpdate = [&](const std::string&, ClassID, void* changedBy) {
        causes.push_back(::GetClass(static_cast<ICommand*>(changedBy)));
    };
    {
        CmdUtils::SequenceContext seq(PMString("Both", PMString::kNoTranslate));
        SetNumber(1);
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
        InterfacePtr<IIntData>(cmd.get(), UseDefaultIID())->Set(5);
        // With the item-list target, SetPrefsCmd::Do changes the first listed object, here the
        // document's workspace, instead of the session workspace.
        cmd->SetTarget(ICommand::kItemListTarget);
        cmd->SetItemList(UIDList(docWorkspace));
        // The document is marked unmodified first, so IsModified afterwards shows that this
        // command set the flag.
        doc->SetModified(kFalse);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    }
    // Only the document's own command reaches the document's observers.
    EXPECT_EQ(gLog, (Names{"A:0x1005", "A:0x1006"}));
    // Both notifications heard by the document carry the document's command.
    EXPECT_EQ(causes, (std::vector<ClassID>{kSetPrefsCmdBoss, kSetPrefsCmdBoss}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(UndoHistory(), (Names{"Both"}));

    // One undo takes back both the document's 5 and the workspace's 1; the redo applies both
    // again.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(docNumber(), 7);
    EXPECT_EQ(Number(), 7);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(docNumber(), 5);
    EXPECT_EQ(Number(), 1);
    // The test's pointers into the document are dropped before it closes.
    docSubject->DetachObserver(a.get(), IID_ICOMMANDNOTIFICATION, IID_IOBSERVER_A);
    docSubject.reset();
    document.reset();

    // Closing the document drops its part of the step; the workspace's part still undoes.
    pagehost::document::CloseDocument(doc);
    // The step is still listed after the close, because it still holds the workspace's change.
    EXPECT_EQ(UndoHistory(), (Names{"Both"}));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Number(), 7);
}

TEST_F(CommandTest, TheHistoryKeepsAtMostTheMaximumOfStepsPerDatabase) {
    IDataBase* doc = pagehost::document::NewDocument();
    ASSERT_TRUE(doc);
    InterfacePtr<IDocument> document(InstantiateAs<IDocument>(doc, doc->GetRootUID(), IID_IDOCUMENT));
    const size_t max = pagehost::cmd::kMaxUndoStepsPerDataBase;
    const auto name = [](const std::string& text) { return PMString(text.c_str(), PMString::kNoTranslate); };
    {
        CmdUtils::SequenceContext seq(name("Document"));
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
        InterfacePtr<IIntData>(cmd.get(), UseDefaultIID())->Set(5);
        cmd->SetTarget(ICommand::kItemListTarget);
        cmd->SetItemList(UIDList(document->GetDocWorkSpace()));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    }
    // This only releases the interface pointer; the document stays open until CloseDocument.
    document.reset();
    // This makes max + 1 workspace steps, one more than the limit, so "Workspace 1" is dropped.
    // The document's step counts against the document's own limit.
    for (size_t i = 1; i <= max + 1; ++i)
        ASSERT_EQ(SetNumber(static_cast<int32>(i), name("Workspace " + std::to_string(i))), kSuccess);
    // The workspace's oldest step went; the document's, older still, is the document's own.
    Names history = UndoHistory();
    // The history is "Document" plus the max workspace steps "Workspace 2" through "Workspace
    // max+1".
    ASSERT_EQ(history.size(), max + 1);
    EXPECT_EQ(history[0], "Document");
    EXPECT_EQ(history[1], "Workspace 2");
    EXPECT_EQ(history.back(), "Workspace " + std::to_string(max + 1));

    // Closing the document removes its step and leaves max steps.
    pagehost::document::CloseDocument(doc);
    history = UndoHistory();
    ASSERT_EQ(history.size(), max);
    EXPECT_EQ(history.front(), "Workspace 2");

    // Undone steps leave the count; redone ones join it again. An undo makes room for one new
    // step; with the history full again the next step drops the oldest.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Redo());
    // Two undos and one redo leave max - 1 steps done. This new step brings the count back to max,
    // drops the one undone step and keeps "Workspace 2".
    ASSERT_EQ(SetNumber(100, name("After undo")), kSuccess);
    history = UndoHistory();
    ASSERT_EQ(history.size(), max);
    EXPECT_EQ(history.front(), "Workspace 2");
    EXPECT_EQ(history.back(), "After undo");
    ASSERT_EQ(SetNumber(101, name("Full again")), kSuccess);
    history = UndoHistory();
    ASSERT_EQ(history.size(), max);
    EXPECT_EQ(history.front(), "Workspace 3");
}

// Two documents and the workspace, each step one line of a case: `A=5` sets document A's number
// (a step of A), `W=5` the workspace's, `AB=5` both documents' in one step; `undo A`, `redo B`
// act with that document in front (`-`: none open in front). A line starting with `!` must be
// refused. No document's work is changed by undo or redo in the other.
TEST_F(CommandTest, EachDocumentUndoesAndRedoesOnlyItsOwnStepsWithTheSessionsSteps) {
    // Each case holds the expected numbers of A, B and the workspace after all its lines, and the
    // expected history with A or B in front.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int32 a, b, workspace;
        Names historyA, historyB;
    };
    // Tracing "a step of both waits": AB=4 is one step shared by both documents, and B=5 is newer
    // in B. So "undo A" is refused, "undo B" takes back 5, and "undo A" then takes back 4, leaving
    // every number at 7.
    const Case cases[] = {
        {"undo in A leaves B's newer step", {"A=1", "B=2", "undo A"}, 7, 2, 7, {}, {"B=2"}},
        {"undo in B leaves A's newer step", {"B=2", "A=1", "undo B", "!undo B"}, 1, 7, 7, {"A=1"}, {}},
        {"a change in A keeps what B can redo",
         {"A=1", "B=2", "undo B", "A=3", "redo B"},
         3,
         2,
         7,
         {"A=1", "A=3"},
         {"B=2"}},
        {"a change in B clears only B's redo",
         {"A=1", "undo A", "B=2", "undo B", "B=4", "!redo B", "redo A"},
         1,
         4,
         7,
         {"A=1"},
         {"B=4"}},
        {"an empty document has nothing to undo", {"A=1", "!undo B", "!redo B"}, 1, 7, 7, {"A=1"}, {}},
        {"the workspace's steps go with the front document",
         {"A=1", "W=3", "undo B", "undo A"},
         7,
         7,
         7,
         {},
         {}},
        {"with no document in front only the workspace's",
         {"A=1", "W=3", "undo -", "!undo -", "redo -"},
         1,
         7,
         3,
         {"A=1", "W=3"},
         {"W=3"}},
        {"a step of both waits for the other's later steps",
         {"AB=4", "B=5", "!undo A", "undo B", "undo A"},
         7,
         7,
         7,
         {},
         {}},
        {"a change in B drops the redo of a step of both",
         {"AB=4", "undo A", "B=5", "!redo A"},
         7,
         5,
         7,
         {},
         {"B=5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens two new documents and closes both at its end.
        IDataBase* a = pagehost::document::NewDocument();
        IDataBase* b = pagehost::document::NewDocument();
        ASSERT_TRUE(a && b);
        auto workspaceOf = [](IDataBase* doc) {
            InterfacePtr<IDocument> document(InstantiateAs<IDocument>(doc, doc->GetRootUID(), IID_IDOCUMENT));
            return document->GetDocWorkSpace();
        };
        auto numberOf = [&](IDataBase* doc) {
            InterfacePtr<ITestPrefs> prefs(InstantiateAs<ITestPrefs>(workspaceOf(doc), IID_ITESTPREFS));
            return prefs ? prefs->GetNumber() : -1000;
        };
        auto setIn = [&](IDataBase* doc, int32 value) {
            InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
            InterfacePtr<IIntData>(cmd.get(), UseDefaultIID())->Set(value);
            cmd->SetTarget(ICommand::kItemListTarget);
            cmd->SetItemList(UIDList(workspaceOf(doc)));
            return CmdUtils::ProcessCommand(cmd.get());
        };
        // The history is cleared so that each case starts with no steps.
        pagehost::cmd::ClearUndoHistory();
        for (const std::string& written : c.lines) {
            SCOPED_TRACE(written);
            // A leading '!' means the action must be refused; it is stripped before the line is
            // read.
            const bool refused = written[0] == '!';
            const std::string line = refused ? written.substr(1) : written;
            const auto name = PMString(line.c_str(), PMString::kNoTranslate);
            if (line.rfind("undo ", 0) == 0 || line.rfind("redo ", 0) == 0) {
                // The character after "undo " or "redo " picks the front document; '-' gives
                // nullptr, meaning no document in front.
                const char who = line[5];
                IDataBase* front = who == 'A' ? a : who == 'B' ? b : nullptr;
                const bool done = line[0] == 'u' ? Undo(front) : Redo(front);
                EXPECT_EQ(done, !refused);
                continue;
            }
            // "AB=4" splits into who "AB" and value 4.
            const int32 value = std::stoi(line.substr(line.find('=') + 1));
            const std::string who = line.substr(0, line.find('='));
            if (who == "W") {
                ASSERT_EQ(SetNumber(value, name), kSuccess);
                continue;
            }
            // Every document named in the line is changed inside one sequence, which makes a
            // single step named after the line. It ends at the end of the loop pass.
            CmdUtils::SequenceContext seq(name);
            for (const char one : who) {
                ASSERT_EQ(setIn(one == 'A' ? a : b, value), kSuccess);
            }
        }
        EXPECT_EQ(numberOf(a), c.a);
        EXPECT_EQ(numberOf(b), c.b);
        EXPECT_EQ(Number(), c.workspace);
        EXPECT_EQ(UndoHistory(a), c.historyA);
        EXPECT_EQ(UndoHistory(b), c.historyB);
        // The workspace is set back to 7 and the history cleared, which also drops the step that
        // reset made, so the next case starts from the defaults.
        pagehost::document::CloseDocument(b);
        pagehost::document::CloseDocument(a);
        SetNumber(7);
        pagehost::cmd::ClearUndoHistory();
    }
}

TEST_F(CommandTest, NotUndoableCommandsKeepTheirChangeWithoutAStep) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
    InterfacePtr<IIntData>(cmd.get(), UseDefaultIID())->Set(9);
    // A command that requires no undo keeps its change but adds no step.
    cmd->SetUndoability(ICommand::kUndoNotRequired);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(Number(), 9);
    EXPECT_TRUE(UndoHistory().empty());
    // Changes made outside any command are kept and cannot be undone either.
    InterfacePtr<ITestPrefs>(QueryPrefs())->SetNumber(4);
    // The history is empty, so Undo answers false and the direct write of 4 stays.
    EXPECT_FALSE(Undo());
    EXPECT_EQ(Number(), 4);
}

TEST_F(CommandTest, ABossBindsTheHostsActionIDDataByImplementationID) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
    InterfacePtr<IActionIDData> action(cmd.get(), UseDefaultIID());
    ASSERT_TRUE(action);
    // The fixture binds IID_IACTIONIDDATA to a host implementation by ID; a new command starts at
    // kInvalidActionID and keeps whatever is set.
    EXPECT_EQ(action->Get(), kInvalidActionID);
    action->Set(ActionID(0x11AD40));
    EXPECT_EQ(action->Get(), ActionID(0x11AD40));
}

}  // namespace
}  // namespace coredata_test
