#pragma once
// A running host with Drevan, a fixture document and the plug-in's data on its stories and on
// the session workspace.
#include <gtest/gtest.h>

#include <string>

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "DrevanPrefs.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IDataBase.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace drevan_test {

class DrevanHostTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("drevan");
        AddSuitePlugins({"Drevan.so"});
        Start();
    }
    /// Opens a document built from fixture text.
    IDataBase* Open(const std::string& yaml) {
        db_ = OpenFixtureDocument(yaml, "drevan.yaml");
        return db_;
    }
    UID StoryUID(int32 n = 0) const { return NthStoryUID(db_, n); }
    /// The mark of story `n`, -1 when the story has no mark data.
    int32 Mark(int32 n = 0) const {
        InterfacePtr<ITextModel> story(InstantiateAs<ITextModel>(db_, StoryUID(n), IID_ITEXTMODEL));
        InterfacePtr<IDrevanPluginData> mark(story, IID_IDREVANSTORYDATA);
        return mark ? int32(mark->GetFlag()) : -1;
    }
    /// Processes the mark command over `items` with `value`.
    ErrorCode SetMark(const UIDList& items, bool16 value) const {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDrevanSetDVFlagCmdBoss));
        InterfacePtr<IBoolData> data(cmd, UseDefaultIID());
        if (!data) return kFailure;
        data->Set(value);
        cmd->SetItemList(items);
        return CmdUtils::ProcessCommand(cmd.get());
    }

    IDataBase* db_ = nullptr;
};

}  // namespace drevan_test
