/*
 * Implements ISubject for host bosses. Each subject keeps an ordered list of attachments, each an
 * observer, a protocol and an observer IID tagged with a serial number. On a change for a
 * protocol, it calls the matching enabled observers. Every subject enters itself in a set kept per
 * run, so ForgetObserver, which CObserver's destructor calls, can strip a dying observer from
 * every subject of the current run. The free ChangeAs lets a caller notify through a subject while
 * naming another subject as the sender.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "subject/CObserver.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "subject/ISubject.h"
#include "object/InterfacePtr.h"
#include "run/RunParts.h"
#include "subject/SubjectParts.h"
#include "subject/SubjectInternal.h"

namespace pagehost::subject {
namespace {

class HostSubject;

// Every live subject, so that an observer being destroyed can be taken out of all of them.
// Kept per run; a subject holds the set of the run it was made in and leaves that one.
using SubjectSet = std::set<HostSubject*>;

// The per-run holder of the set, registered by AddSubjectPart.
struct SubjectPart : RunPart {
    // Each subject holds its own reference, so its set stays valid for its destructor even if the
    // run part is gone first.
    std::shared_ptr<SubjectSet> subjects = std::make_shared<SubjectSet>();
};

std::shared_ptr<SubjectSet> LiveSubjects() { return RunParts::Current().Get<SubjectPart>().subjects; }

class HostSubject : public CPMUnknown<ISubject> {
public:
    // Captures the current run's set at construction; the subject stays in that set for its whole
    // life.
    explicit HostSubject(IPMUnknown* boss) : CPMUnknown<ISubject>(boss), live_(LiveSubjects()) {
        live_->insert(this);
    }
    ~HostSubject() override { live_->erase(this); }

    void AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override {
        // Null observers and repeats of the same observer, protocol and IID triple are ignored;
        // one observer may still attach under several protocols or IIDs.
        if (!observer || Find(observer, protocol, observerIID) != entries_.end()) return;
        // Serials only grow, so a serial taken in a snapshot can never match a later attachment.
        entries_.push_back(Entry{nextSerial_++, observer, protocol, observerIID});
    }

    void DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override {
        auto it = Find(observer, protocol, observerIID);
        if (it != entries_.end()) entries_.erase(it);
    }

    bool16 IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) const override {
        return Find(observer, protocol, observerIID) != entries_.end() ? kTrue : kFalse;
    }

    void Change(const ClassID& change, const PMIID& protocol, void* changedBy) override {
        ChangeAs(this, change, protocol, changedBy);
    }

    void ChangeAs(ISubject* notifying, const ClassID& change, const PMIID& protocol, void* changedBy) {
        // Observers may detach others (or themselves), attach new ones or release the last
        // reference to this boss while being called: walk a snapshot of serial numbers and look
        // each one up again before calling it, and keep the boss alive until the walk ends.
        InterfacePtr<IPMUnknown> keepAlive(this, IID_IUNKNOWN);
        std::vector<uint64_t> serials;
        for (const Entry& entry : entries_) {
            // Only attachments for the sent protocol are called, in attach order; one attached
            // during the walk is not in the snapshot and waits for the next change.
            if (entry.protocol == protocol) serials.push_back(entry.serial);
        }
        for (uint64_t serial : serials) {
            auto it = std::find_if(entries_.begin(), entries_.end(),
                                   [serial](const Entry& e) { return e.serial == serial; });
            if (it == entries_.end()) continue;
            IObserver* observer = it->observer;
            // A disabled observer is skipped but stays attached.
            if (!observer->IsEnabled()) continue;
            observer->Update(change, notifying, protocol, changedBy);
        }
    }

    // Counts attachments of every protocol together.
    int32 CountAttachments() const override { return static_cast<int32>(entries_.size()); }

    // Removes every entry for observer, whatever its protocol or IID.
    void Forget(const IObserver* observer) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [observer](const Entry& e) { return e.observer == observer; }),
                       entries_.end());
    }

private:
    // The serial is the entry's identity in ChangeAs, stable while erasures shift positions in the
    // vector.
    struct Entry {
        uint64_t serial;
        IObserver* observer;
        PMIID protocol;
        PMIID observerIID;
    };

    // A match needs all three fields to agree.
    std::vector<Entry>::const_iterator Find(const IObserver* observer, PMIID protocol, PMIID iid) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.observer == observer && e.protocol == protocol && e.observerIID == iid;
        });
    }
    std::vector<Entry>::iterator Find(const IObserver* observer, PMIID protocol, PMIID iid) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.observer == observer && e.protocol == protocol && e.observerIID == iid;
        });
    }

    std::vector<Entry> entries_;
    uint64_t nextSerial_ = 1;
    std::shared_ptr<SubjectSet> live_;
};

}  // namespace

// Only subjects of the current run are searched.
void ForgetObserver(const IObserver* observer) {
    for (HostSubject* subject : *LiveSubjects()) subject->Forget(observer);
}

void ChangeAs(ISubject* subject, ISubject* notifying, const ClassID& change, const PMIID& protocol,
              void* changedBy) {
    // Subjects of any other implementation are ignored without notice.
    if (auto* host = dynamic_cast<HostSubject*>(subject))
        host->ChangeAs(notifying, change, protocol, changedBy);
}

void AddSubjectPart(RunParts& parts) { parts.Make<SubjectPart>(); }

CREATE_PMINTERFACE(HostSubject, kHostSubjectImpl);

}  // namespace pagehost::subject
