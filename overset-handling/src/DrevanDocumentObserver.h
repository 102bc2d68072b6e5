#pragma once
#include <set>

#include "CObserver.h"
#include "DrevanID.h"

class IDataBase;

/// The document's observer: when a text frame of a marked story reports its recomposition and
/// the story oversets, it schedules the story's handling; when the host is about to change a
/// frame by the text-frame options command, it unmarks the frame's story (if the user asked so).
/// Undo and redo are the person's: what they change is not handled until the next command works
/// on the document.
class DrevanDocumentObserver : public CObserver {
public:
    explicit DrevanDocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_IDREVANDOCOBSERVER) {}
    ~DrevanDocumentObserver() override = default;

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
    /// Attaches to the document's subject under each of its protocols it is not attached under,
    /// and to the command processor's for undo and redo.
    void AutoAttach() override;
    /// Detaches from the document's subject under each protocol it is attached under, and from
    /// the command processor's.
    void AutoDetach() override;

    /// Whether an undo or redo came after the last command on the document (the plug-in's own
    /// handling and page creation not counting): a handling scheduled by what the undo or redo
    /// recomposed is then not the person's wish and does nothing.
    bool SteppedBack() const { return steppedBack_; }

    /// Tells the person why the marked `story` of `db` stays overset (`key`: the translated
    /// reason), once a marking: the story's handling runs again on every composition, and the
    /// person is told only again after marking it anew. Without the document's observer the
    /// person is told every time.
    static void TellWhyOverset(IDataBase* db, UID story, const char* key);

private:
    bool steppedBack_ = false;
    std::set<UID> told_;  // the marked stories the person was told about
};
