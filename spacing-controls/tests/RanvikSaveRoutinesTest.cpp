// The before-save scan and the registration with the document, over a fixture document whose
// database answers scripted persistence for chosen objects, and the save branch over the real one.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "IDocument.h"
#include "IDocumentPlugins.h"
#include "IPMPersist.h"
#include "IPlugInRegistry.h"
#include "RanvikDocumentTest.h"
#include "RanvikSaveRoutines.h"

namespace {

// Persistence whose answer to NeedsMarking is scripted; it notes what it was asked and told.
class ScriptedPersist : public IPMPersist {
public:
    // The answer function gets the 1-based number of this NeedsMarking call, so a script can say
    // yes only on a chosen call.
    explicit ScriptedPersist(std::function<bool(int call)> answer) : answer_(std::move(answer)) {}
    IPMUnknown* QueryInterface(PMIID iid) const override {
        if (iid != IID_IPMPERSIST && iid != IID_IUNKNOWN) return nullptr;
        // Every returned pointer is counted. The test's check that Refs is back to 0 then shows
        // that the scan released each reference it took.
        AddRef();
        return const_cast<ScriptedPersist*>(this);
    }
    // Reference counting only counts here and never deletes, because the objects live on the
    // test's stack.
    void AddRef() const override { ++refs_; }
    void Release() const override { --refs_; }
    void PreDirty(ImplementationID prop, bool16 allow) override {
        // Only a call with kInvalidImpl and allow set is noted as "all". Any other call adds
        // "other", which makes the expected all-"all" list fail.
        marks.push_back(prop == kInvalidImpl && allow ? "all" : "other");
    }
    bool16 NeedsMarking(const PMIID& iid) const override {
        asked.push_back(iid.Get());
        // The iid is pushed before the answer is asked for, so the first call passes 1.
        return answer_(static_cast<int>(asked.size())) ? kTrue : kFalse;
    }
    int Refs() const { return refs_; }

    // This is mutable because NeedsMarking is const and still records each question.
    mutable std::vector<uint32> asked;
    std::vector<std::string> marks;

private:
    std::function<bool(int)> answer_;
    mutable int refs_ = 0;
};

// The document's database, but for the persistence of the chosen objects, a transaction that
// may refuse to begin, and a count of the passes (iterators made).
class ScriptedDataBase : public IDataBase {
public:
    explicit ScriptedDataBase(IDataBase* real) : real_(real) {}
    // Persistence comes only from the scripted map: any other UID yields null for IID_IPMPERSIST.
    // Every other interface comes from the real database.
    IPMUnknown* Instantiate(UID uid, PMIID iid) const override {
        const auto scripted = persist.find(uid.Get());
        if (iid == IID_IPMPERSIST)
            return scripted == persist.end() ? nullptr : scripted->second->QueryInterface(iid);
        return real_->Instantiate(uid, iid);
    }
    ClassID GetClass(UID uid) const override { return real_->GetClass(uid); }
    bool16 IsValidUID(UID uid) const override { return real_->IsValidUID(uid); }
    UID GetRootUID() const override { return real_->GetRootUID(); }
    UID NewUID(ClassID cls) override { return real_->NewUID(cls); }
    bool16 DeleteUID(UID uid) override { return real_->DeleteUID(uid); }
    int32 CountUIDs() const override { return real_->CountUIDs(); }
    UIDIterator* NewUIDIterator() const override {
        // Each iterator made counts as one pass of the scan over the objects.
        ++passes;
        return real_->NewUIDIterator();
    }
    bool16 IsModified() const override { return real_->IsModified(); }
    void SetModified(bool16 modified) override { real_->SetModified(modified); }
    ErrorCode BeginTransaction() override {
        // A refused begin returns before the real database or the open count is touched, so
        // nothing has to be ended.
        if (refuseBegin) return kFailure;
        ++open;
        return real_->BeginTransaction();
    }
    ErrorCode EndTransaction() override {
        // Each end cancels one begin. The test expects open to be 0 after every scan.
        --open;
        return real_->EndTransaction();
    }
    bool16 IsInTransaction() const override { return real_->IsInTransaction(); }
    const char* GetName() const override { return real_->GetName(); }

    std::map<uint32, ScriptedPersist*> persist;
    bool refuseBegin = false;
    mutable int passes = 0;
    int open = 0;

private:
    IDataBase* real_;
};

class RanvikSaveRoutinesTest : public RanvikDocumentTest {
protected:
    void SetUp() override { OpenDocument("save-routines", "stories:\n  - {text: \"Some text\"}\n"); }

    // The persistent interfaces of the document object, which the scan may mark, last bound first.
    std::vector<uint32> MarkableInterfaces() const {
        InterfacePtr<IPlugInRegistry> registry(GetExecutionContextSession(), UseDefaultIID());
        // The entries are walked from last to first. Only interfaces that have a factory record
        // with readWrite, and that instantiate on the root object, are kept. This matches the
        // order in which the scan asks.
        const InterfaceEntryList* entries = registry->GetInterfaceEntries(db_->GetClass(db_->GetRootUID()));
        std::vector<uint32> out;
        for (int32 n = entries->Length() - 1; n >= 0; --n) {
            const FactoryEntry* record = registry->QueryFactoryRecord(entries->ConvertEntry(n));
            InterfacePtr<IPMUnknown> face(db_->Instantiate(db_->GetRootUID(), entries->GetInterfaceID(n)));
            if (record && record->readWrite && face) out.push_back(entries->GetInterfaceID(n).Get());
            registry->ReleaseFactoryRecord(record);
        }
        return out;
    }
    std::vector<uint32> Plugins() const {
        InterfacePtr<IDocumentPlugins> plugins(
            InstantiateAs<IDocumentPlugins>(db_, db_->GetRootUID(), IID_IDOCUMENTPLUGINS));
        std::vector<uint32> out;
        for (PluginID id : plugins->GetPlugins()) out.push_back(id.Get());
        return out;
    }
    InterfacePtr<IDocument> Document() const {
        return InstantiateAs<IDocument>(db_, db_->GetRootUID(), IID_IDOCUMENT);
    }
};

TEST_F(RanvikSaveRoutinesTest, TheScanMarksWhatAsksOncePerInterfaceAndEndsItsTransaction) {
    const std::vector<uint32> markable = MarkableInterfaces();
    // At least two are needed, because the last check reads markable[1].
    ASSERT_GE(markable.size(), 2u);
    const int count = static_cast<int>(markable.size());
    struct Case {
        const char* what;
        bool scripted;  // the document object has persistence
        std::function<bool(int call)> answer;
        bool refuseBegin;
        bool result;
        int passes;
        int marks;
    };
    // With count markable interfaces, for example 3, a persistence that always says yes is marked
    // once per interface over 3 passes. A fourth pass finds nothing left, so the case expects
    // count + 1 passes and count marks.
    const Case cases[] = {
        {"asks once: marked in the first pass, the second marks nothing", true,
         [](int call) { return call == 1; }, false, true, 2, 1},
        // Mended: each interface is marked once, so the passes end.
        {"keeps asking: each interface once", true, [](int) { return true; }, false, true, count + 1, count},
        {"no persistence: skipped", false, [](int) { return true; }, false, true, 1, 0},
        {"the transaction does not begin", true, [](int) { return true; }, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPersist persist(c.answer);
        ScriptedDataBase db(db_);
        // When a case is not scripted, no UID is mapped, so the root object shows no persistence
        // to the scan.
        if (c.scripted) db.persist[db_->GetRootUID().Get()] = &persist;
        db.refuseBegin = c.refuseBegin;
        EXPECT_EQ(RanvikSaveRoutines::BeforeSaveScan(&db), c.result);
        EXPECT_EQ(db.passes, c.passes);
        EXPECT_EQ(persist.marks, std::vector<std::string>(c.marks, "all"));
        EXPECT_EQ(db.open, 0) << "the transaction is ended";
        // The real database must be out of its transaction too, not just the wrapper's count.
        EXPECT_FALSE(db_->IsInTransaction());
        EXPECT_EQ(persist.Refs(), 0);
        if (c.refuseBegin || !c.scripted) {
            // A refused transaction or a missing persistence must end the scan before any
            // NeedsMarking question.
            EXPECT_TRUE(persist.asked.empty());
        }
    }
    // Asked from the last interface bound; once one is marked, the object's walk ends for the pass.
    ScriptedPersist once([](int call) { return call == 1; });
    ScriptedDataBase db(db_);
    db.persist[db_->GetRootUID().Get()] = &once;
    ASSERT_TRUE(RanvikSaveRoutines::BeforeSaveScan(&db));
    // For markable {A, B, C}: the first pass asks A, gets yes and stops. The second pass asks A, B
    // and C and gets no each time. The asked list is therefore {A, A, B, C}.
    std::vector<uint32> expected{markable.front()};
    expected.insert(expected.end(), markable.begin(), markable.end());
    EXPECT_EQ(once.asked, expected);
    // Keeping on asking: the second pass goes on past the marked interface to the next.
    ScriptedPersist always([](int) { return true; });
    ScriptedDataBase again(db_);
    again.persist[db_->GetRootUID().Get()] = &always;
    ASSERT_TRUE(RanvikSaveRoutines::BeforeSaveScan(&again));
    // The first pass marks markable[0]. The second pass asks markable[0] again and then, still
    // hearing yes, moves on to markable[1].
    EXPECT_EQ(std::vector<uint32>(always.asked.begin(), always.asked.begin() + 3),
              (std::vector<uint32>{markable[0], markable[0], markable[1]}));
}

TEST_F(RanvikSaveRoutinesTest, TheSaveBranchRegistersOnceAndLeavesAWrittenDocumentUnmodified) {
    // The flag is cleared first, so the check that follows reflects only what RespondToSave did.
    db_->SetModified(kFalse);
    InterfacePtr<IDocument> document = Document();
    RanvikSaveRoutines::RespondToSave(document.get(), PluginID(0x11B400), true);
    EXPECT_EQ(Plugins(), std::vector<uint32>{0x11B400});
    EXPECT_FALSE(db_->IsModified()) << "after the write the document stays as saved";
    EXPECT_FALSE(db_->IsInTransaction());

    RanvikSaveRoutines::RespondToSave(document.get(), PluginID(0x11AF00), false);
    // A second plug-in is appended after the first, so the list keeps the order of registration.
    EXPECT_EQ(Plugins(), (std::vector<uint32>{0x11B400, 0x11AF00}));
    EXPECT_TRUE(db_->IsModified()) << "before the write the registration is a change the save writes";

    db_->SetModified(kFalse);
    // Registering an ID that is already listed changes neither the list nor the modified flag.
    RanvikSaveRoutines::RegisterWithDocument(document.get(), PluginID(0x11B400));
    EXPECT_EQ(Plugins(), (std::vector<uint32>{0x11B400, 0x11AF00}));
    EXPECT_FALSE(db_->IsModified()) << "a plug-in registers once";
    // A null document must be a no-op here. The scan given a null database reports false.
    RanvikSaveRoutines::RegisterWithDocument(nullptr, PluginID(0x11B400));
    EXPECT_FALSE(RanvikSaveRoutines::BeforeSaveScan(nullptr));
}

}  // namespace
