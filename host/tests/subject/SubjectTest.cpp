// Subjects and observers: attachment per protocol and observer ID, and what a notification does
// when observers come and go while it runs.
#include <gtest/gtest.h>

#include "../command/CoreDataFixture.h"
#include "CommandProcessor.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"

namespace coredata_test {
namespace {

// The subject under test is the ISubject on the session workspace. Observers, gLog and gOnUpdate
// come from CoreDataTest, and each log entry is the observer's letter and the change ID, such as
// "A:0x12".
class SubjectTest : public CoreDataTest {
protected:
    void SetUp() override {
        CoreDataTest::SetUp();
        workspace_.reset(pagehost::db::QuerySessionWorkspace());
        subject_ = InterfacePtr<ISubject>(workspace_.get(), UseDefaultIID());
        ASSERT_TRUE(subject_);
    }
    void TearDown() override {
        subject_.reset();
        workspace_.reset();
        CoreDataTest::TearDown();
    }
    InterfacePtr<IPMUnknown> workspace_;
    InterfacePtr<ISubject> subject_;
};

TEST_F(SubjectTest, AttachmentIsPerProtocolAndObserverID) {
    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    subject_->AttachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);
    // Attaching the same observer with the same protocol and ID again adds nothing, so the count
    // stays 1.
    subject_->AttachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);  // once only

    EXPECT_TRUE(subject_->IsAttached(a.get(), kProtocolX, IID_IOBSERVER_A));
    EXPECT_FALSE(subject_->IsAttached(a.get(), kProtocolY, IID_IOBSERVER_A));
    EXPECT_FALSE(subject_->IsAttached(a.get(), kProtocolX, IID_IOBSERVER_B));
    EXPECT_EQ(subject_->CountAttachments(), 1);

    // The kProtocolY change reaches no one, so only 0x12 is logged.
    subject_->Change(ClassID(0x11), kProtocolY, nullptr);
    subject_->Change(ClassID(0x12), kProtocolX, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"A:0x12"}));

    subject_->DetachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);
    subject_->Change(ClassID(0x13), kProtocolX, nullptr);
    EXPECT_EQ(gLog.size(), 1u);
    EXPECT_FALSE(subject_->IsAttached(a.get(), kProtocolX, IID_IOBSERVER_A));
}

// One observer is attached to two subjects, the workspace and the command processor, and receives
// changes from both. While it is disabled, change 0x3 is not logged.
TEST_F(SubjectTest, OneObserverOnManySubjectsAndTheEnableSwitch) {
    InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
    InterfacePtr<IPMUnknown> processor(pagehost::cmd::QueryCommandProcessor());
    InterfacePtr<ISubject> other(processor.get(), UseDefaultIID());
    ASSERT_TRUE(other);
    subject_->AttachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);
    other->AttachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);

    subject_->Change(ClassID(0x1), kProtocolX, nullptr);
    other->Change(ClassID(0x2), kProtocolX, nullptr);
    a->SetEnabled(kFalse);
    subject_->Change(ClassID(0x3), kProtocolX, nullptr);
    a->SetEnabled(kTrue);
    other->Change(ClassID(0x4), kProtocolX, nullptr);

    EXPECT_EQ(gLog, (std::vector<std::string>{"A:0x1", "A:0x2", "A:0x4"}));
    // Both attachments are removed before the test ends.
    other->DetachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);
    subject_->DetachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);
}

// During change 0x1 the first observer detaches second, so second is skipped, and attaches late,
// which is not called for that change. On 0x2 both first and late log "A:0x2", since both use
// IID_IOBSERVER_A.
TEST_F(SubjectTest, ObserversDetachedDuringNotifyAreSkippedAndNewOnesWaitForTheNextChange) {
    InterfacePtr<IObserver> first(NewObserver(IID_IOBSERVER_A));
    InterfacePtr<IObserver> second(NewObserver(IID_IOBSERVER_B));
    InterfacePtr<IObserver> late(NewObserver(IID_IOBSERVER_A));
    subject_->AttachObserver(first.get(), kProtocolX, IID_IOBSERVER_A);
    subject_->AttachObserver(second.get(), kProtocolX, IID_IOBSERVER_B);
    // The first observer called detaches the second and attaches a third.
    gOnUpdate = [&](const std::string&, ClassID change, void*) {
        if (change != ClassID(0x1)) return;
        subject_->DetachObserver(second.get(), kProtocolX, IID_IOBSERVER_B);
        subject_->AttachObserver(late.get(), kProtocolX, IID_IOBSERVER_A);
    };
    subject_->Change(ClassID(0x1), kProtocolX, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"A:0x1"}));

    gLog.clear();
    subject_->Change(ClassID(0x2), kProtocolX, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"A:0x2", "A:0x2"}));
    subject_->DetachObserver(first.get(), kProtocolX, IID_IOBSERVER_A);
    subject_->DetachObserver(late.get(), kProtocolX, IID_IOBSERVER_A);
}

// The observer is destroyed when the block ends. Afterwards no attachment remains and a change
// logs nothing.
TEST_F(SubjectTest, ADestroyedObserverIsNoLongerAttached) {
    {
        InterfacePtr<IObserver> a(NewObserver(IID_IOBSERVER_A));
        subject_->AttachObserver(a.get(), kProtocolX, IID_IOBSERVER_A);
    }
    EXPECT_EQ(subject_->CountAttachments(), 0);
    subject_->Change(ClassID(0x1), kProtocolX, nullptr);
    EXPECT_TRUE(gLog.empty());
}

}  // namespace
}  // namespace coredata_test
