/*
 * Watches the tree controller on the observer's own boss and, when the tree's selection changes to
 * exactly one row, shows that row's error. AutoAttach and AutoDetach ask IsAttached first, so a
 * repeated call neither attaches twice nor detaches what was never attached.
 */
#include "NimbalTreeViewObserver.h"

#include "ISubject.h"
#include "ITreeViewController.h"
#include "InterfacePtr.h"
#include "NimbalErrorTree.h"
#include "NimbalNodeID.h"
#include "UIIDs.h"

void NimbalTreeViewObserver::AutoAttach() {
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    if (subject && !subject->IsAttached(this, IID_ITREEVIEWCONTROLLER))
        subject->AttachObserver(this, IID_ITREEVIEWCONTROLLER);
}

void NimbalTreeViewObserver::AutoDetach() {
    InterfacePtr<ISubject> subject(this, UseDefaultIID());
    if (subject && subject->IsAttached(this, IID_ITREEVIEWCONTROLLER))
        subject->DetachObserver(this, IID_ITREEVIEWCONTROLLER);
}

void NimbalTreeViewObserver::Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) {
    if (change != kListSelectionChangedMessage || protocol != IID_ITREEVIEWCONTROLLER) return;
    InterfacePtr<ITreeViewController> tree(this, UseDefaultIID());
    if (!tree) return;
    NodeIDList selected;
    tree->GetSelectedItems(selected);
    // An empty selection or several rows show nothing; only a single selected row leads to its
    // error.
    if (selected.size() != 1) return;
    TreeNodePtr<NimbalNodeID> node(selected[0]);
    if (node) NimbalShowError(node->GetError());
}
