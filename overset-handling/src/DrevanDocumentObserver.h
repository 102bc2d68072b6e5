#pragma once
#include "CObserver.h"
#include "DrevanID.h"

/// The document's observer: when a text frame of a marked story reports its recomposition and
/// the story oversets, it schedules the story's handling; when the host is about to change a
/// frame by the text-frame options command, it unmarks the frame's story (if the user asked so).
class DrevanDocumentObserver : public CObserver {
public:
    explicit DrevanDocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_IDREVANDOCOBSERVER) {}
    ~DrevanDocumentObserver() override = default;

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
    /// Attaches to the document's subject under each of its protocols it is not attached under.
    void AutoAttach() override;
    /// Detaches from the document's subject under each protocol it is attached under.
    void AutoDetach() override;
};
