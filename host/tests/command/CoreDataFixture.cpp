/*
 * Provides the CoreDataTest fixture used by the command tests. SetUp registers a test plug-in
 * whose classes add recording observers, the test preferences, SetPrefsCmd and RunCmd, then
 * restarts the session workspace so that its root carries those preferences. The helpers create
 * observers, read the workspace preferences and process SetPrefsCmd or RunCmd. The globals gLog,
 * gSubjects, gOnUpdate and gRunBody link observers and commands back to the tests; SetUp resets
 * all four, and TearDown clears the two hooks.
 */
#include "CoreDataFixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "DataInterfaces.h"
#include "FactoryEntry.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"
#include "object/ObjectModel.h"
#include "TextSupport.h"

namespace coredata_test {

// One entry per notification, as the observer's name, a colon and the change ID in hex; gSubjects
// holds the matching subjects in the same order.
std::vector<std::string> gLog;
std::vector<const ISubject*> gSubjects;
std::function<void(const std::string&, ClassID, void*)> gOnUpdate;
std::function<bool()> gRunBody;

// The entry is logged before the hook runs, so commands that the hook processes log after it.
void RecordingObserver::Update(const ClassID& change, ISubject* subject, const PMIID&, void* changedBy) {
    gLog.push_back(name_ + ":" + textsupport::HexID(change.Get()));
    gSubjects.push_back(subject);
    if (gOnUpdate) gOnUpdate(name_, change, changedBy);
}

namespace {

class ObserverA : public RecordingObserver {
public:
    explicit ObserverA(IPMUnknown* boss) : RecordingObserver(boss, IID_IOBSERVER_A, "A") {}
};
class ObserverB : public RecordingObserver {
public:
    explicit ObserverB(IPMUnknown* boss) : RecordingObserver(boss, IID_IOBSERVER_B, "B") {}
};

class TestPrefs : public CPMUnknown<ITestPrefs> {
public:
    explicit TestPrefs(IPMUnknown* boss) : CPMUnknown<ITestPrefs>(boss), text_("default") {}
    int32 GetNumber() const override { return number_; }
    void SetNumber(int32 value) override {
        PreDirty();
        number_ = value;
    }
    PMString GetText() const override { return text_; }
    void SetText(const PMString& value) override {
        PreDirty();
        text_ = value;
    }
    // Streams the number and then the text; reading and writing must keep this order.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(number_);
        text_.ReadWrite(s);
    }

private:
    int32 number_ = 7;
    PMString text_;
};

class SetPrefsCmd : public Command {
public:
    // By default the command targets the session workspace; callers can switch it to an item list.
    explicit SetPrefsCmd(IPMUnknown* boss) : Command(boss) { SetTarget(kSessionWorkspaceTarget); }
    // Sets the preferences of the item list's first object, or of the session workspace when the
    // list is empty.
    void Do() override {
        InterfacePtr<IIntData> data(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        InterfacePtr<IPMUnknown> workspace(items && items->Length() > 0
                                               ? ::Instantiate(items->GetRef(0), IID_IUNKNOWN)
                                               : pagehost::db::QuerySessionWorkspace());
        InterfacePtr<ITestPrefs> prefs(workspace.get(), UseDefaultIID());
        // If the data or the preferences are missing, nothing changes and no error is raised.
        if (!data || !prefs) return;
        prefs->SetNumber(data->Get());
        // The negative value is written first and the error raised afterwards, which lets the
        // tests check that the processor takes a failed command's change back.
        if (data->Get() < 0) ErrorUtils::PMSetGlobalErrorCode(kTestError);
    }
    PMString* CreateName() override { return new PMString("Set Test Prefs", PMString::kNoTranslate); }
};

class RunCmd : public Command {
public:
    explicit RunCmd(IPMUnknown* boss) : Command(boss) { SetTarget(kSessionWorkspaceTarget); }
    void Do() override {
        // With no body set the command does nothing; a body answering false raises kTestError.
        if (gRunBody && !gRunBody()) ErrorUtils::PMSetGlobalErrorCode(kTestError);
    }
    PMString* CreateName() override { return new PMString("Run Test Body", PMString::kNoTranslate); }
};

// All five implementation IDs share the 0x7F0A00 prefix that SetUp filters on.
CREATE_PMINTERFACE(ObserverA, 0x7F0A01);
CREATE_PMINTERFACE(ObserverB, 0x7F0A02);
CREATE_PERSIST_PMINTERFACE(TestPrefs, 0x7F0A10);
CREATE_PMINTERFACE(SetPrefsCmd, 0x7F0A20);
CREATE_PMINTERFACE(RunCmd, 0x7F0A21);

pagehost::res::ClassDescription Class(uint32_t id, std::vector<pagehost::res::InterfaceBinding> bindings,
                                      bool addIn = false) {
    pagehost::res::ClassDescription c;
    c.classID = id;
    c.addIn = addIn;
    c.bindings = std::move(bindings);
    return c;
}

}  // namespace

void CoreDataTest::SetUp() {
    gLog.clear();
    gSubjects.clear();
    gOnUpdate = nullptr;
    gRunBody = nullptr;
    StartHost("core-data");
    // Registration is skipped if the host failed to start.
    if (HasFatalFailure()) return;
    pagehost::res::ResourceSet set;
    // Each binding pairs an interface ID with an implementation ID, some from this file and some
    // from the host.
    set.classes = {
        Class(kObserverBoss.Get(), {{IID_IOBSERVER_A.Get(), 0x7F0A01}, {IID_IOBSERVER_B.Get(), 0x7F0A02}}),
        Class(
            kSetPrefsCmdBoss.Get(),
            {{IID_ICOMMAND.Get(), 0x7F0A20}, {IID_IINTDATA.Get(), 0x1007}, {IID_IACTIONIDDATA.Get(), 0x1C7}}),
        Class(kRunCmdBoss.Get(), {{IID_ICOMMAND.Get(), 0x7F0A21}}),
        Class(kPrefsObjectBoss.Get(), {{IID_ITESTPREFS.Get(), 0x7F0A10}}),
        Class(kSessionWorkspaceBoss.Get(),
              {{IID_ITESTPREFS.Get(), 0x7F0A10},
               {IID_ITESTFLAG.Get(), kPersistBoolDataImpl.Get()},
               {IID_ITESTCOUNT.Get(), kPersistIntDataImpl.Get()},
               {IID_ITESTALIASFLAG.Get(), kTestFlagAlias.Get()}},
              true),
        Class(kDocWorkspaceBoss.Get(), {{IID_ITESTPREFS.Get(), 0x7F0A10}}, true)};
    set.aliases = {{kTestFlagAlias.Get(), kPersistBoolDataImpl2.Get()}};
    std::vector<const FactoryEntry*> entries;
    for (const FactoryEntry* e = pagehost::factory::ModuleFactoryList(); e; e = e->next) {
        // Masking keeps only entries whose IDs run from 0x7F0A00 to 0x7F0AFF; for example 0x7F0A21
        // & 0xFFFF00 is 0x7F0A00.
        if ((e->id.Get() & 0xFFFF00) == 0x7F0A00) entries.push_back(e);
    }
    pagehost::ObjectModel::Current()->AddPlugin(kTestPlugin, entries, set);
    // The running host opened its workspace before this program's classes existed: open it
    // again so that its root carries the test preferences.
    pagehost::db::StopSessionWorkspace();
    ASSERT_TRUE(pagehost::db::StartSessionWorkspace(nullptr));
}

// The hooks are cleared before the workspace and the command processor stop, and only then does
// the base fixture tear down.
void CoreDataTest::TearDown() {
    gOnUpdate = nullptr;
    gRunBody = nullptr;
    pagehost::db::StopSessionWorkspace();
    pagehost::cmd::StopCommandProcessor();
    HostFixture::TearDown();
}

IObserver* CoreDataTest::NewObserver(PMIID iid) {
    // forget() hands the reference to the caller, who wraps it in an InterfacePtr.
    return AdoptAs<IObserver>(::CreateObject(kObserverBoss, iid)).forget();
}

ITestPrefs* CoreDataTest::QueryPrefs() {
    InterfacePtr<IPMUnknown> workspace(pagehost::db::QuerySessionWorkspace());
    return QueryAs<ITestPrefs>(workspace).forget();
}

ErrorCode CoreDataTest::SetNumber(int32 number, const PMString& name) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPrefsCmdBoss));
    InterfacePtr<IIntData> data(cmd.get(), UseDefaultIID());
    // kFailure is returned if the command boss or its IIntData cannot be made.
    if (!cmd || !data) return kFailure;
    data->Set(number);
    // An empty name keeps the command's own "Set Test Prefs".
    if (!name.IsEmpty()) cmd->SetName(name);
    return CmdUtils::ProcessCommand(cmd.get());
}

ErrorCode CoreDataTest::Run(std::function<bool()> body) {
    gRunBody = std::move(body);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kRunCmdBoss));
    const ErrorCode result = cmd ? CmdUtils::ProcessCommand(cmd.get()) : kFailure;
    // The body is cleared afterwards, so a later RunCmd does not run it again.
    gRunBody = nullptr;
    return result;
}

}  // namespace coredata_test
