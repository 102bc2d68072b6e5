/*
 * Holds the tips as id, title and text records in a vector and answers each by index, with an
 * empty string for an index out of range. Every stored and answered string is marked
 * untranslatable. AddTip marks the object dirty before appending. ReadWrite either rebuilds the
 * vector from a counted stream or writes the count and records in the same field order.
 */
#include "HintoraTipManager.h"

#include "CountedRecords.h"
#include "HintoraAddresses.h"
#include "HintoraText.h"
#include "IPMStream.h"

const HintoraTipManager::Tip* HintoraTipManager::At(int32 index) const {
    // An index of -1, or one equal to the count, answers null, which each getter turns into an
    // empty string.
    return index >= 0 && index < GetTipCount() ? &tips_[static_cast<size_t>(index)] : nullptr;
}

int32 HintoraTipManager::GetTipCount() const { return static_cast<int32>(tips_.size()); }

PMString HintoraTipManager::GetTipTitle(int32 index) const {
    const Tip* tip = At(index);
    return HintoraUntranslatable(tip ? tip->title : PMString());
}

PMString HintoraTipManager::GetTipNumber(int32 index) const {
    const Tip* tip = At(index);
    if (!tip) return HintoraUntranslatable(PMString());
    // The number is the id after a fixed prefix: id 42 gives Tip #42.
    PMString number("Tip #", PMString::kNoTranslate);
    number.Append(tip->id);
    return HintoraUntranslatable(number);
}

PMString HintoraTipManager::GetTipText(int32 index) const {
    const Tip* tip = At(index);
    return HintoraUntranslatable(tip ? tip->text : PMString());
}

PMString HintoraTipManager::GetShareURL(int32 index) const {
    const Tip* tip = At(index);
    return HintoraUntranslatable(tip ? HintoraAddresses::ShareURL(tip->id, tip->text) : PMString());
}

PMString HintoraTipManager::GetTipID(int32 index) const {
    const Tip* tip = At(index);
    return HintoraUntranslatable(tip ? tip->id : PMString());
}

void HintoraTipManager::AddTip(const PMString& id, const PMString& title, const PMString& text) {
    PreDirty(kInvalidImpl);
    tips_.push_back(
        Tip{HintoraUntranslatable(id), HintoraUntranslatable(title), HintoraUntranslatable(text)});
}

void HintoraTipManager::ClearTips() { tips_.clear(); }

void HintoraTipManager::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    if (stream->IsReading()) {
        tips_.clear();
        ReadCountedRecords<Tip>(
            stream,
            [](IPMStream* in, Tip& tip) {
                tip.id.ReadWrite(in);
                tip.title.ReadWrite(in);
                tip.text.ReadWrite(in);
            },
            [this](Tip&& tip) {
                // Each record read is appended only through this callback, marked untranslatable
                // again.
                tips_.push_back(Tip{HintoraUntranslatable(tip.id), HintoraUntranslatable(tip.title),
                                    HintoraUntranslatable(tip.text)});
            });
        return;
    }
    // Writing uses the order reading expects: the count, then the id, title and text of each tip.
    int32 count = GetTipCount();
    stream->XferInt32(count);
    for (Tip& tip : tips_) {
        tip.id.ReadWrite(stream);
        tip.title.ReadWrite(stream);
        tip.text.ReadWrite(stream);
    }
}
