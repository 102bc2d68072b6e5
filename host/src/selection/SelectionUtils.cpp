// The selection utilities (0x16103) and the responder that empties the active selection when
// the front document changes or the selection's document closes.
#include "document/Documents.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "selection/ISelectionUtils.h"
#include "selection/Selection.h"
#include "service/CResponder.h"
#include "service/CServiceProvider.h"
#include "service/IDocumentSignalData.h"
#include "service/ISignalMgr.h"
#include "service/ServiceIDs.h"
#include "subject/ISubject.h"
#include "selection/SelectionIDs.h"
#include "SelectionImpls.h"

namespace pagehost::selection {
namespace {

class SelectionUtils : public CPMUnknown<ISelectionUtils> {
public:
    explicit SelectionUtils(IPMUnknown* boss) : CPMUnknown<ISelectionUtils>(boss) {}
    // By identity: the context hands the manager out under a stand-in too.
    bool16 IsActiveSelection(const ISelectionManager* selection) const override {
        ISelectionManager* active = ActiveSelection();
        if (!selection || !active) return kFalse;
        InterfacePtr<IPMUnknown> asked(selection, IID_IUNKNOWN);
        InterfacePtr<IPMUnknown> boss(active, IID_IUNKNOWN);
        return asked == boss ? kTrue : kFalse;
    }
    IPMUnknown* QuerySuite(const PMIID& suite, ISelectionManager* selection) const override {
        ISelectionManager* from = selection ? selection : ActiveSelection();
        return from ? from->QueryIntegratorSuite(suite) : nullptr;
    }
    ISelectionManager* GetActiveSelection() const override { return ActiveSelection(); }
    void DeselectAll() const override {
        if (ISelectionManager* selection = ActiveSelection()) selection->DeselectAll();
    }
    void SelectPageItems(const UIDList& items) const override {
        if (ISelectionManager* selection = ActiveSelection())
            selection->SelectPageItems(items, ISelectionManager::kReplaceSelection);
    }
    bool16 SelectTextRange(const TextRange& range) const override {
        ISelectionManager* selection = ActiveSelection();
        return selection && range.IsValid()
                   ? selection->SelectTextRange(range.GetStoryRef(), range.GetRange())
                   : kFalse;
    }
    bool16 SelectTable(const ITableModel* model) const override {
        return model ? SelectTableCells(model, model->GetTotalArea()) : kFalse;
    }
    bool16 SelectTableCells(const ITableModel* model, const GridArea& area) const override {
        ISelectionManager* selection = ActiveSelection();
        return selection && model
                   ? selection->SelectTableCells(UIDRef(::GetDataBase(model), ::GetUID(model)), area)
                   : kFalse;
    }
};
CREATE_PMINTERFACE(SelectionUtils, kSelectionUtilsImpl);

class SelectionSignalProvider : public CServiceProvider {
public:
    explicit SelectionSignalProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    bool16 IsDefaultProvider() override { return kTrue; }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& ids) override {
        ids.push_back(kAfterNewDocSignal);
        ids.push_back(kAfterOpenDocSignal);
        ids.push_back(kBeforeCloseDocSignal);
    }
};
CREATE_PMINTERFACE(SelectionSignalProvider, kSelectionSignalProviderImpl);

// A selection lies in the front document: a document that comes to the front starts with
// nothing selected, and a selection goes with its document.
class SelectionSignalResponder : public CResponder {
public:
    explicit SelectionSignalResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override {
        if (!signal) return;
        InterfacePtr<IDocumentSignalData> data(signal, IID_IDOCUMENTSIGNALDATA);
        const bool closing = signal->GetSignal() == kBeforeCloseDocSignal;
        ISelectionManager* selection = ActiveSelection();
        if (selection && selection->SelectionExists() &&
            (!closing || (data && data->GetDocument().GetDataBase() == selection->GetDataBase())))
            selection->DeselectAll();
        // A document that comes to the front is what the context's selection now lies in: its
        // observers hear it as they hear a new selection manager, even when nothing was selected.
        if (closing) return;
        if (IPMUnknown* context = ActiveContextBoss()) {
            InterfacePtr<ISubject> subject(context, UseDefaultIID());
            if (subject) subject->Change(kActiveSelectionChangedMessage, IID_IACTIVECONTEXT, nullptr);
        }
    }
};
CREATE_PMINTERFACE(SelectionSignalResponder, kSelectionSignalResponderImpl);

}  // namespace
}  // namespace pagehost::selection
