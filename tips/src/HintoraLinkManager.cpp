/*
 * Keeps fixed-size arrays of link titles and addresses, filled from the built-in defaults at
 * construction and again on reset. SetLink and ResetLinks mark the object dirty before changing
 * anything, so the change is saved. ReadWrite streams each title and address pair in turn with no
 * count, so the array size fixes the stream layout.
 */
#include "HintoraLinkManager.h"

#include "HintoraAddresses.h"
#include "HintoraText.h"
#include "IPMStream.h"

namespace {

// Casting to uint32 folds the negative check into one compare: -1 becomes 4294967295, which is
// never below the count.
bool InRange(int32 index) { return static_cast<uint32>(index) < static_cast<uint32>(kHintoraLinkCount); }

}  // namespace

HintoraLinkManager::HintoraLinkManager(IPMUnknown* boss) : CPMUnknown<IHintoraLinkManager>(boss) {
    PutBuiltInLinks();
}

void HintoraLinkManager::PutBuiltInLinks() {
    for (int32 n = 0; n < kHintoraLinkCount; ++n) {
        titles_[static_cast<size_t>(n)] = HintoraAddresses::BuiltInLinkTitle(n);
        urls_[static_cast<size_t>(n)] = HintoraAddresses::BuiltInLinkURL(n);
    }
}

PMString HintoraLinkManager::GetLinkTitle(int32 index) const {
    return HintoraUntranslatable(InRange(index) ? titles_[static_cast<size_t>(index)] : PMString());
}

PMString HintoraLinkManager::GetLinkURL(int32 index) const {
    return HintoraUntranslatable(InRange(index) ? urls_[static_cast<size_t>(index)] : PMString());
}

void HintoraLinkManager::SetLink(int32 index, const PMString& title, const PMString& url) {
    if (!InRange(index)) return;
    PreDirty(kInvalidImpl);
    titles_[static_cast<size_t>(index)] = HintoraUntranslatable(title);
    urls_[static_cast<size_t>(index)] = HintoraUntranslatable(url);
}

void HintoraLinkManager::ResetLinks() {
    PreDirty(kInvalidImpl);
    PutBuiltInLinks();
}

void HintoraLinkManager::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    for (size_t n = 0; n < titles_.size(); ++n) {
        // Works on copies so a failed read leaves the entry at this index unchanged; when writing,
        // the copies are what goes out.
        PMString title = titles_[n];
        PMString url = urls_[n];
        title.ReadWrite(stream);
        url.ReadWrite(stream);
        if (stream->GetStreamState() != kStreamStateGood) return;
        titles_[n] = HintoraUntranslatable(title);
        urls_[n] = HintoraUntranslatable(url);
    }
}
