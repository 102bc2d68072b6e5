#pragma once
// A running host without plug-ins, with the command processor and the session workspace, plus
// a test "plug-in" registered from this program's own factory list: a recording observer boss,
// a persistent preferences add-in on the session's and documents' workspaces, the host's
// persistent data on the workspace under its own interfaces, and a command that sets the
// preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CObserver.h"
#include "CPMUnknown.h"
#include "Command.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "IPMStream.h"
#include "ISubject.h"
#include "PMString.h"

namespace coredata_test {

constexpr PluginID kTestPlugin{0x7F0000};
constexpr ClassID kObserverBoss{0x7F1000};
constexpr ClassID kSetPrefsCmdBoss{0x7F2000};
constexpr ClassID kRunCmdBoss{0x7F2100};
/// A boss carrying only the persistent test preferences, for objects made inside commands.
constexpr ClassID kPrefsObjectBoss{0x7F4000};
constexpr PMIID IID_ITESTPREFS{0x7F0010};
constexpr PMIID IID_IOBSERVER_A{0x7F0001};
constexpr PMIID IID_IOBSERVER_B{0x7F0002};
constexpr PMIID kProtocolX{0x7F0100};
constexpr PMIID kProtocolY{0x7F0101};
constexpr ErrorCode kTestError = 0x7F;
// The host's persistent data bound onto the test plug-in's own interfaces on the workspace,
// directly and through an alias of the test plug-in.
constexpr PMIID IID_ITESTFLAG{0x7F0020};
constexpr PMIID IID_ITESTCOUNT{0x7F0021};
constexpr PMIID IID_ITESTALIASFLAG{0x7F0022};
constexpr ImplementationID kTestFlagAlias{0x7F0AA0};

class ITestPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7F0010 };
    virtual int32 GetNumber() const = 0;
    virtual void SetNumber(int32 value) = 0;
    virtual PMString GetText() const = 0;
    virtual void SetText(const PMString& value) = 0;
};

/// What the run command does (named "Run Test Body"); it fails with kTestError when this answers
/// false.
extern std::function<bool()> gRunBody;

/// Every observer Update appends "NAME:change" here; tests may hook in behaviour.
extern std::vector<std::string> gLog;
/// The subject each of those notifications named, in the same order.
extern std::vector<const ISubject*> gSubjects;
extern std::function<void(const std::string& name, ClassID change, void* changedBy)> gOnUpdate;

class RecordingObserver : public CObserver {
public:
    RecordingObserver(IPMUnknown* boss, PMIID iid, std::string name)
        : CObserver(boss, iid), name_(std::move(name)) {}
    void Update(const ClassID& change, ISubject*, const PMIID&, void* changedBy) override;

private:
    std::string name_;
};

class CoreDataTest : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new observer boss, as its observer A (adopt).
    IObserver* NewObserver(PMIID iid = IID_IOBSERVER_A);
    /// The workspace preferences (adopt).
    ITestPrefs* QueryPrefs();
    /// Processes the set command with `number`; a negative number makes it fail after it changed
    /// the preferences.
    ErrorCode SetNumber(int32 number, const PMString& name = PMString());
    /// Processes the run command with `body` as what it does.
    ErrorCode Run(std::function<bool()> body);
};

}  // namespace coredata_test
