#pragma once
// The attribute list of the apply-attributes command 0x232, shared with whoever made it. Observers
// of the command's before-notification (kBeforeDoMessage) may read and change it, and the
// command's range data (IRangeData 0x1015): the command works with what they hold when it runs.
#include <memory>

#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"

/// On command 0x232. The same number is IApplyStyleDefaultsData on command 0x225: a command boss
/// carries one or the other.
constexpr PMIID IID_ITEXTATTRLISTDATA{0x235};

class ITextAttrListData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x235 };
    /// The list the command applies; null until set (the command then fails).
    virtual std::shared_ptr<AttributeBossList> GetList() const = 0;
    virtual void SetList(const std::shared_ptr<AttributeBossList>& list) = 0;
};
