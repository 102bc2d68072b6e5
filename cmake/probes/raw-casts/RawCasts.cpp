// What layers.NoRawAnswerCast must name (layers.NoRawAnswerCastCatchesEachKind runs it over this
// folder): one of each kind of raw cast, each on a line of its own, marked as such; the checked
// forms beside them must pass.
#include "ImplementationAs.h"
#include "QueryAs.h"

void ImplementationCasts(IDialog* dialog, InterfacePtr<IDocument> doc) {
    static_cast<DialogImpl*>(dialog)->SetType(1);    // FLAGGED: a parameter declared as an interface
    static_cast<DocumentImpl*>(doc.get())->Close();  // FLAGGED: an InterfacePtr's object
    ImplementationAs<DialogImpl>(dialog)->SetType(1);
}

void AnswerHeldInAVariable(ITextAttributeScanner* scanner) {
    IPMUnknown* found = scanner->QueryAttributeAt(0, 1, kSizeAttrBoss, nullptr, IID_ITEXTATTRREALNUMBER);
    static_cast<ITextAttrRealNumber*>(found)->Get();  // FLAGGED: a variable that holds an answer
    InterfacePtr<ITextAttrRealNumber> typed(AdoptAs<ITextAttrRealNumber>(found));
}

void ListEntries(const IIntegratorTarget* integrator) {
    const auto suites = integrator->GetTarget(IID_ILAYOUTTARGET);
    static_cast<ILayoutTarget*>((*suites)[0])->GetUIDList();  // FLAGGED: an entry of a list of answers
    suites->SuiteAt<ILayoutTarget>(0)->GetUIDList();
}

void Direct(IDataBase* db, UID uid) {
    static_cast<ISpread*>(db->Instantiate(uid, IID_ISPREAD));  // FLAGGED: an answer cast where it is made
}
