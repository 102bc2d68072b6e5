#pragma once
#include <vector>

#include "CPMUnknown.h"
#include "IHintoraTipManager.h"

class IPMStream;

/// The tips list: streamed as an int32 count, then each tip's id, title and text.
class HintoraTipManager : public CPMUnknown<IHintoraTipManager> {
public:
    explicit HintoraTipManager(IPMUnknown* boss) : CPMUnknown<IHintoraTipManager>(boss) {}

    int32 GetTipCount() const override;
    PMString GetTipTitle(int32 index) const override;
    PMString GetTipNumber(int32 index) const override;
    PMString GetTipText(int32 index) const override;
    PMString GetShareURL(int32 index) const override;
    void AddTip(const PMString& id, const PMString& title, const PMString& text) override;
    void ClearTips() override;
    PMString GetTipID(int32 index) const override;

    /// Reading empties the list first. A stored count that is negative or larger than the data
    /// holds marks the stream failed; the tips read before the fault stay.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    struct Tip {
        PMString id;
        PMString title;
        PMString text;
    };
    const Tip* At(int32 index) const;

    std::vector<Tip> tips_;
};
