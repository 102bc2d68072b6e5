#pragma once
#include <array>

#include "CPMUnknown.h"
#include "IHintoraLinkManager.h"

class IPMStream;

/// The six links: streamed as title and address of each, twelve strings and no count.
class HintoraLinkManager : public CPMUnknown<IHintoraLinkManager> {
public:
    explicit HintoraLinkManager(IPMUnknown* boss);

    PMString GetLinkTitle(int32 index) const override;
    PMString GetLinkURL(int32 index) const override;
    void SetLink(int32 index, const PMString& title, const PMString& url) override;
    void ResetLinks() override;

    /// A failed read leaves the links read before the fault.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    void PutBuiltInLinks();

    std::array<PMString, kHintoraLinkCount> titles_;
    std::array<PMString, kHintoraLinkCount> urls_;
};
