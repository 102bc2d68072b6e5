// Implementations of the host that plug-in class descriptions bind on their own dialog and
// tree-view classes: the dialog's two window hints, and two the stand-in gives no behaviour.
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "ui/IDialogHints.h"
#include "ui/UIIDs.h"

namespace pagehost::ui {
namespace {

class DialogHints : public CPMUnknown<IDialogHints> {
public:
    explicit DialogHints(IPMUnknown* boss) : CPMUnknown<IDialogHints>(boss) {}
    void Set(int32 first, int32 second) override {
        first_ = first;
        second_ = second;
        set_ = true;
    }
    bool16 IsSet() const override { return set_ ? kTrue : kFalse; }
    int32 GetFirst() const override { return first_; }
    int32 GetSecond() const override { return second_; }

private:
    int32 first_ = 0;
    int32 second_ = 0;
    bool set_ = false;
};
CREATE_PMINTERFACE(DialogHints, kDialogHintsImpl);

// What a real host does behind these bindings belongs to its windowing and drawing; headless
// there is nothing to do, so a class binding them gets an object that answers only its boss.
class InertExtras : public CPMUnknown<IPMUnknown> {
public:
    explicit InertExtras(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss) {}
};
class DialogWindowExtras : public InertExtras {
public:
    using InertExtras::InertExtras;
};
CREATE_PMINTERFACE(DialogWindowExtras, kDialogWindowExtrasImpl);
class TreeViewExtras : public InertExtras {
public:
    using InertExtras::InertExtras;
};
CREATE_PMINTERFACE(TreeViewExtras, kTreeViewExtrasImpl);

}  // namespace
}  // namespace pagehost::ui
