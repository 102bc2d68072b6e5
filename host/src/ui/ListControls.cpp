// Lists: the string list of list boxes and drop-down lists, and their controllers.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "ui/CControlView.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "ui/IBooleanControlData.h"
#include "ui/ICounterControlData.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/IListRefill.h"
#include "ui/INudgeData.h"
#include "stream/IPMStream.h"
#include "ui/IPanelControlData.h"
#include "subject/ISubject.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"
#include "ui/IUIFontSpec.h"
#include "ui/IWidgetParent.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "ui/UIInternal.h"
#include "object/ImplementationAs.h"

namespace pagehost::ui {
namespace {

// One list serves the string-list data, the drop-down controller and the list-box controller
// of a widget: they are three views of the same entries and selection.
class ListState : public CPMUnknown<IStringListControlData> {
public:
    // A list being refilled is redrawn once when the refill ends, not per entry.
    bool Refilling() const {
        // Refilling asks the IListRefill on the same boss; a boss without one never counts as
        // refilling, so its edits can invalidate at once.
        InterfacePtr<IListRefill> refill(this, IID_ILISTREFILL);
        return refill && refill->IsRefilling();
    }
    explicit ListState(IPMUnknown* boss) : CPMUnknown<IStringListControlData>(boss) {}

    void AddString(const PMString& text, int32 index, bool16 invalidate, bool16) override {
        // The entry is stored in its Shown form, and GetIndex converts its argument the same way,
        // so lookups compare like with like.
        const PMString shown = Shown(text);
        // An index that is negative or past the end appends: with 3 entries, index -1 or 7 both
        // add the entry at index 3. Every new entry starts enabled.
        if (index < 0 || index >= Length()) {
            entries_.push_back(shown);
            disabled_.push_back(false);
        } else {
            entries_.insert(entries_.begin() + index, shown);
            disabled_.insert(disabled_.begin() + index, false);
            // Selected indexes at or after the insertion point move up by one so they keep marking
            // the same entries: selection {1,4} with an insert at 2 becomes {1,5}.
            std::set<int32> moved;
            for (int32 s : selected_) moved.insert(s >= index ? s + 1 : s);
            selected_ = moved;
        }
        // Redraw happens only when the caller asks for it and no refill is under way;
        // ListRefill::Set invalidates once when the refill ends. The trailing bool16 is not used
        // here or in the other edits.
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    void SetString(int32 index, const PMString& text, bool16 invalidate, bool16) override {
        // Unlike AddString, an out-of-range index here is ignored. The entry's enabled flag and
        // selection stay as they were.
        if (index < 0 || index >= Length()) return;
        entries_[static_cast<size_t>(index)] = Shown(text);
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    void RemoveString(int32 index, bool16 invalidate, bool16) override {
        if (index < 0 || index >= Length()) return;
        entries_.erase(entries_.begin() + index);
        disabled_.erase(disabled_.begin() + index);
        // The removed entry's own selection is dropped and later ones move down: removing 3 from
        // {1,3,5} gives {1,4}.
        std::set<int32> moved;
        for (int32 s : selected_) {
            if (s != index) moved.insert(s > index ? s - 1 : s);
        }
        selected_ = moved;
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    void Clear(bool16 invalidate, bool16) override {
        // All three stores are emptied together so entries_ and disabled_ stay the same length.
        // multiple_ is kept.
        entries_.clear();
        disabled_.clear();
        selected_.clear();
        if (invalidate && !Refilling()) NoteInvalidate(this);
    }
    int32 Length() const override { return static_cast<int32>(entries_.size()); }
    PMString GetString(int32 index) const override {
        // An out-of-range index yields an empty PMString rather than failing.
        return index >= 0 && index < Length() ? entries_[static_cast<size_t>(index)] : PMString();
    }
    int32 GetIndex(const PMString& text) const override {
        const PMString shown = Shown(text);
        // Linear search; with duplicate texts the lowest index wins, and -1 means no match.
        for (int32 i = 0; i < Length(); ++i) {
            if (entries_[static_cast<size_t>(i)] == shown) return i;
        }
        return -1;
    }

    bool Selectable(int32 index) const {
        // An entry counts as selectable only if it is in range, not disabled and its text is not
        // exactly "-". Both controllers refuse to select anything else.
        return index >= 0 && index < Length() && !disabled_[static_cast<size_t>(index)] &&
               entries_[static_cast<size_t>(index)].GetUTF8String() != "-";
    }
    // Every add and remove touches entries_ and disabled_ at the same index, so disabled_[i]
    // always belongs to entries_[i].
    std::vector<PMString> entries_;
    std::vector<bool> disabled_;
    // A std::set keeps the indexes sorted and unique, so begin() is the lowest selected index.
    std::set<int32> selected_;
    // Only the list-box controller reads or sets this; the drop-down always keeps a single
    // selection.
    bool multiple_ = false;
};
CREATE_PMINTERFACE(ListState, kStringListControlDataImpl);

// The string-list interface is tried first, then the list-box one. The caller must keep holder
// alive while using the returned pointer, because holder owns the reference; every caller treats a
// null result as no list.
ListState* ListOf(const IPMUnknown* any, InterfacePtr<IStringListControlData>& holder) {
    holder = InterfacePtr<IStringListControlData>(any, IID_ISTRINGLISTCONTROLDATA);
    if (!holder) holder = InterfacePtr<IStringListControlData>(any, IID_ILISTBOXSTRINGLISTDATA);
    return ImplementationAs<ListState>(holder);
}

class DropDownListController : public CPMUnknown<IDropDownListController> {
public:
    explicit DropDownListController(IPMUnknown* boss) : CPMUnknown<IDropDownListController>(boss) {}
    void Select(int32 index, bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list) return;
        // kNoSelection is handled as a deselect, which still invalidates and notifies.
        if (index == kNoSelection) {
            Deselect(invalidate, notify);
            return;
        }
        // An unselectable index is ignored without any redraw or notification.
        if (!list->Selectable(index)) return;
        // The whole selection is replaced, whatever multiple_ says.
        list->selected_ = {index};
        Changed(invalidate, notify);
    }
    void Deselect(bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list) return;
        // This notifies even when nothing was selected.
        list->selected_.clear();
        Changed(invalidate, notify);
    }
    int32 GetSelected() const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        // The lowest selected index, or kNoSelection when the list is empty or missing.
        return list && !list->selected_.empty() ? *list->selected_.begin() : kNoSelection;
    }
    void EnableItem(int32 index, bool16 enable) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list || index < 0 || index >= list->Length()) return;
        // Only the flag changes; an entry that is already selected stays selected and nothing is
        // redrawn.
        list->disabled_[static_cast<size_t>(index)] = !enable;
    }
    void DisableItem(int32 index) override { EnableItem(index, kFalse); }
    bool16 IsItemEnabled(int32 index) const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        // Uses Selectable, so a "-" entry reports disabled even when its flag is enabled.
        return list && list->Selectable(index);
    }

private:
    // Steps run in this order: redraw, copy the choice into the text, then notify, so observers
    // see the text already updated.
    void Changed(bool16 invalidate, bool16 notify) {
        if (invalidate) NoteInvalidate(this);
        // A combo box shows its choice in its text as well.
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        const int32 at = GetSelected();
        if (text && at != kNoSelection) {
            InterfacePtr<IStringListControlData> holder;
            ListState* list = ListOf(this, holder);
            // The text is set with notify off so only the popup message below goes out. When
            // nothing is selected the text keeps its old value.
            text->SetString(list->GetString(at), invalidate, kFalse);
        }
        if (notify) Notify(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
    }
};
CREATE_PMINTERFACE(DropDownListController, kDropDownListControllerImpl);

class ListBoxController : public CPMUnknown<IListBoxController> {
public:
    explicit ListBoxController(IPMUnknown* boss) : CPMUnknown<IListBoxController>(boss) {}
    int32 GetSelected() const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        // This overload reports -1 rather than kNoSelection when nothing is selected.
        return list && !list->selected_.empty() ? *list->selected_.begin() : -1;
    }
    void GetSelected(std::vector<int32>& indexes) const override {
        indexes.clear();
        InterfacePtr<IStringListControlData> holder;
        // Indexes come out in ascending order because selected_ is a std::set.
        if (ListState* list = ListOf(this, holder))
            indexes.assign(list->selected_.begin(), list->selected_.end());
    }
    void Select(int32 index, bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list || !list->Selectable(index)) return;
        // In single mode the old selection is cleared first; in multiple mode the index is added.
        // Re-selecting an already selected index still invalidates and notifies.
        if (!list->multiple_) list->selected_.clear();
        list->selected_.insert(index);
        Changed(invalidate, notify);
    }
    void Deselect(int32 index, bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        // erase returns 0 when the index was not selected, so nothing is redrawn or announced
        // then.
        if (!list || !list->selected_.erase(index)) return;
        Changed(invalidate, notify);
    }
    void DeselectAll(bool16 invalidate, bool16 notify) override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        if (!list) return;
        list->selected_.clear();
        Changed(invalidate, notify);
    }
    bool16 IsSelected(int32 index) const override {
        InterfacePtr<IStringListControlData> holder;
        ListState* list = ListOf(this, holder);
        return list && list->selected_.count(index) ? kTrue : kFalse;
    }
    void SetMultipleSelection(bool16 multiple) override {
        InterfacePtr<IStringListControlData> holder;
        // Turning multiple selection off does not trim an existing selection; the next Select
        // clears it.
        if (ListState* list = ListOf(this, holder)) list->multiple_ = multiple != 0;
    }

private:
    void Changed(bool16 invalidate, bool16 notify) {
        if (invalidate) NoteInvalidate(this);
        // List-box observers listen on IID_ILISTBOXSTRINGLISTDATA, not on the string-list IID the
        // drop-down uses.
        if (notify) Notify(this, kListSelectionChangedMessage, IID_ILISTBOXSTRINGLISTDATA);
    }
};
CREATE_PMINTERFACE(ListBoxController, kListBoxControllerImpl);

}  // namespace
}  // namespace pagehost::ui
