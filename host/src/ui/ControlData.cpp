// The control-data interfaces of widgets: text, tri-state and boolean states, counters, text
// values, nudge amounts and font specs. They hold plain values and notify their widget's subject.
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

namespace pagehost::ui {
namespace {

class TextControlData : public CPMUnknown<ITextControlData> {
public:
    explicit TextControlData(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}
    // Stores what Shown makes of the text, not the text itself; invalidating and notifying are
    // separate choices, and the last flag is not used.
    void SetString(const PMString& text, bool16 invalidate, bool16 notify, bool16) override {
        text_ = Shown(text);
        if (invalidate) NoteInvalidate(this);
        if (notify) Notify(this, kTextChangeStateMessage, IID_ITEXTCONTROLDATA);
    }
    PMString GetString() const override { return text_; }

private:
    PMString text_;
};
CREATE_PMINTERFACE(TextControlData, kTextControlDataImpl);

class TriStateControlData : public CPMUnknown<ITriStateControlData> {
public:
    explicit TriStateControlData(IPMUnknown* boss) : CPMUnknown<ITriStateControlData>(boss) {}
    TriState GetState() const override { return state_; }
    // The state is stored whatever the flags say; a change to unknown is never announced, so
    // observers hear only selected or unselected.
    void SetState(TriState state, bool16 invalidate, bool16 notify) override {
        state_ = state;
        if (invalidate) NoteInvalidate(this);
        if (!notify || state == kUnknown) return;
        Notify(this, state == kSelected ? kTrueStateMessage : kFalseStateMessage, IID_ITRISTATECONTROLDATA);
    }
    void Select(bool16 invalidate, bool16 notify) override { SetState(kSelected, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { SetState(kUnselected, invalidate, notify); }
    void SetUnknown(bool16 invalidate, bool16 notify) override { SetState(kUnknown, invalidate, notify); }
    bool16 IsSelected() const override { return state_ == kSelected; }
    bool16 IsDeselected() const override { return state_ == kUnselected; }
    bool16 IsUnknown() const override { return state_ == kUnknown; }

private:
    TriState state_ = kUnselected;
};
CREATE_PMINTERFACE(TriStateControlData, kTriStateControlDataImpl);

class BooleanControlData : public CPMUnknown<IBooleanControlData> {
public:
    explicit BooleanControlData(IPMUnknown* boss) : CPMUnknown<IBooleanControlData>(boss) {}
    void Select(bool16 invalidate, bool16 notify) override { Set(kTrue, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { Set(kFalse, invalidate, notify); }
    bool16 IsSelected() const override { return selected_; }

private:
    // The value is stored even when it equals the old one, and with notify set both messages go
    // out every time.
    void Set(bool16 selected, bool16 invalidate, bool16 notify) {
        selected_ = selected;
        if (invalidate) NoteInvalidate(this);
        if (!notify) return;
        // Buttons are watched under either protocol: the boolean data's or the tri-state's.
        const ClassID change = selected ? kTrueStateMessage : kFalseStateMessage;
        Notify(this, change, IID_IBOOLEANCONTROLDATA);
        Notify(this, change, IID_ITRISTATECONTROLDATA);
    }
    bool16 selected_ = kFalse;
};
CREATE_PMINTERFACE(BooleanControlData, kBooleanControlDataImpl);

class CounterControlData : public CPMUnknown<ICounterControlData> {
public:
    explicit CounterControlData(IPMUnknown* boss) : CPMUnknown<ICounterControlData>(boss) {}
    // GetMaximum can fall below the stored value when a tied text's overflow shrinks, so the value
    // is clamped again on each read: value_ 30 with an overflow of 12 reads as 12 while value_
    // stays 30.
    int32 GetValue() const override { return std::min(value_, GetMaximum()); }
    void SetValue(int32 value, bool16 invalidate, bool16 notify) override {
        // Example with minimum 0 and maximum 100: 150 is kept as 100 and -5 as 0.
        value_ = std::max(minimum_, std::min(GetMaximum(), value));
        if (invalidate) NoteInvalidate(this);
        if (notify) Notify(this, kCounterChangedMessage, IID_ICOUNTERCONTROLDATA);
    }
    int32 GetMinimum() const override { return minimum_; }
    /// A scroll bar tied to a text follows the text: its maximum is what the text cannot show.
    int32 GetMaximum() const override {
        int32 overflow = 0;
        // TiedTextOverflow reports whether such a text exists; when it does, maximum_ is ignored
        // and the overflow, raised to at least the minimum, is used instead.
        return TiedTextOverflow(this, overflow) ? std::max(overflow, minimum_) : maximum_;
    }
    void SetMinimum(int32 minimum, bool16 invalidate, bool16 notify) override {
        // Raising the minimum pushes maximum_ up with it and moves the value only when it now
        // falls below; otherwise nothing is redrawn or announced.
        minimum_ = minimum;
        if (maximum_ < minimum_) maximum_ = minimum_;
        if (value_ < minimum_) SetValue(minimum_, invalidate, notify);
    }
    void SetMaximum(int32 maximum, bool16 invalidate, bool16 notify) override {
        // A maximum below the minimum is raised to it; the value is pulled down only when it
        // exceeds the new maximum.
        maximum_ = std::max(maximum, minimum_);
        if (value_ > maximum_) SetValue(maximum_, invalidate, notify);
    }
    int32 GetSmallIncrement() const override { return small_; }
    int32 GetLargeIncrement() const override { return large_; }
    // Steps are stored as given, without checks.
    void SetSmallIncrement(int32 step) override { small_ = step; }
    void SetLargeIncrement(int32 step) override { large_ = step; }

private:
    int32 value_ = 0;
    int32 minimum_ = 0;
    int32 maximum_ = 100;
    int32 small_ = 1;
    int32 large_ = 10;
};
CREATE_PMINTERFACE(CounterControlData, kCounterControlDataImpl);

// Rounds to four decimals, then strips trailing zeros and a bare point: 12.5 gives "12.5000" then
// "12.5", 100 gives "100", and -0.00001 prints "-0.0000", shrinks to "-0" and is shown as "0".
std::string FormatNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

class TextValue : public CPMUnknown<ITextValue> {
public:
    explicit TextValue(IPMUnknown* boss) : CPMUnknown<ITextValue>(boss) {}
    void SetTextFromValue(const PMReal& value, bool16 invalidate, bool16 notify) override {
        // Clamped into the range before formatting; with the minimum above the maximum, every
        // value becomes the minimum.
        const double clamped = std::max(minimum_, std::min(maximum_, ToDouble(value)));
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        // Without a text data on the same boss, nothing is set and nothing is announced.
        if (!text) return;
        // The text is set without its own notification, so watchers get the single edit-box
        // message below rather than a text change as well.
        text->SetString(PMString(FormatNumber(clamped).c_str(), PMString::kNoTranslate), invalidate, kFalse);
        if (notify) Notify(this, kEditBoxChangedMessage, IID_ITEXTCONTROLDATA);
    }
    PMReal GetTextAsValue(bool16* notANumber, bool16* outOfRange) const override {
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        const std::string s = text ? text->GetString().GetUTF8String() : std::string();
        char* end = nullptr;
        // strtod skips leading white space and stops at the first character that cannot continue
        // the number; end marks that point.
        const double value = std::strtod(s.c_str(), &end);
        std::string rest = end ? std::string(end) : std::string();
        // Leading spaces of the remainder are dropped; if it is all spaces, find_first_not_of
        // gives npos and the whole remainder is erased, so "12   " reads as 12.
        rest.erase(0, rest.find_first_not_of(' '));
        // A unit after the number ("12 pt") still reads as that number.
        const bool plain =
            !s.empty() && end != s.c_str() && std::isfinite(value) && (rest.empty() || rest == "pt");
        // Text such as "12px", "abc", "inf" or "" counts as not a number and gives 0; out of range
        // is reported only for a number that parsed.
        if (notANumber) *notANumber = plain ? kFalse : kTrue;
        if (outOfRange) *outOfRange = plain && (value < minimum_ || value > maximum_) ? kTrue : kFalse;
        return plain ? PMReal(value) : PMReal(0.0);
    }
    void SetRange(const PMReal& minimum, const PMReal& maximum) override {
        // The bounds are stored as given, with no check that the minimum is below the maximum;
        // they start at -1e6 and 1e6.
        minimum_ = ToDouble(minimum);
        maximum_ = ToDouble(maximum);
    }
    PMReal GetMinimum() const override { return minimum_; }
    PMReal GetMaximum() const override { return maximum_; }

private:
    static double ToDouble(const PMReal& r) { return static_cast<double>(r.GetValue()); }
    double minimum_ = -1e6;
    double maximum_ = 1e6;
};
CREATE_PMINTERFACE(TextValue, kTextValueImpl);

class NudgeData : public CPMUnknown<INudgeData> {
public:
    explicit NudgeData(IPMUnknown* boss) : CPMUnknown<INudgeData>(boss) {}
    // Nudge amounts are stored as given; they start at 1 and 10.
    void SetSmallNudgeAmount(const PMReal& amount) override { small_ = amount; }
    void SetLargeNudgeAmount(const PMReal& amount) override { large_ = amount; }
    PMReal GetSmallNudgeAmount() const override { return small_; }
    PMReal GetLargeNudgeAmount() const override { return large_; }

private:
    PMReal small_ = 1.0;
    PMReal large_ = 10.0;
};
CREATE_PMINTERFACE(NudgeData, kNudgeDataImpl);

class UIFontSpec : public CPMUnknown<IUIFontSpec> {
public:
    explicit UIFontSpec(IPMUnknown* boss) : CPMUnknown<IUIFontSpec>(boss) {}
    int32 GetFontID() const override { return font_; }
    int32 GetHiliteFontID() const override { return hilite_; }
    // Font ids are stored without checks; both start at the same id.
    void SetFontID(int32 id) override { font_ = id; }
    void SetHiliteFontID(int32 id) override { hilite_ = id; }
    void SetFontIDs(int32 fontID, int32 hiliteFontID) override {
        font_ = fontID;
        hilite_ = hiliteFontID;
    }

private:
    int32 font_ = 0x107;
    int32 hilite_ = 0x107;
};
CREATE_PMINTERFACE(UIFontSpec, kUIFontSpecImpl);

}  // namespace
}  // namespace pagehost::ui
