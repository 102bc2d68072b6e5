#pragma once
// Kestrin Tools' selection suite: how its actions read and change the selection. The abstract
// implementation lives on the host's integrator suite boss and forwards to the concrete ones
// (layout, text, table) that serve the current selection.
#include "IPMUnknown.h"
#include "KestrinToolsID.h"
#include "PMString.h"
#include "UIDList.h"
#include "UIDRef.h"

class IKestrinToolsSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IKESTRINTOOLSSELECTIONSUITE.Get() };

    /// Style kinds: the hundreds of the slot-store keys (a key / 100).
    enum StyleType {
        kCharacterStyle = 10,
        kParagraphStyle = 11,
        kObjectStyle = 12,
        kTableStyle = 13,
        kCellStyle = 14,
    };

    /// Whether the selection has page items to work on; false unless exactly one concrete
    /// suite serves the selection and it has some.
    virtual bool16 CanGetTargetItems() const = 0;
    /// Replaces `items` by the selected page items; leaves it alone when there are none.
    virtual void GetTargetItems(UIDList& items) const = 0;
    virtual void ApplySwatch(UIDRef swatch) = 0;
    virtual void ApplyStyle(StyleType kind, PMString name) = 0;
    virtual void ToggleClipContentsToCell() = 0;
    /// False unless exactly one concrete suite serves the selection and its cells clip.
    virtual bool16 IsClipContentsToCell() const = 0;
    virtual void ConvertInlineToAnchored() = 0;
    /// Opens the host's options of the character style at the text cursor; 0 on success, 1
    /// when there is none.
    virtual int32 EditCharacterStyle() = 0;
    /// As EditCharacterStyle, for the paragraph style.
    virtual int32 EditParagraphStyle() = 0;
};
