#pragma once
#include "TableTypes.h"
#include "IPMUnknown.h"
#include "PMTypes.h"
#include "TextRange.h"
#include "UIDRef.h"

/// What the colour finder needs of the selection: where a search starts from, and colouring the
/// selected text. Forwarded operations reach every concrete suite, the first one writing last;
/// outputs that no suite writes keep what the caller preset.
class ISorlinSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B10A };
    enum SelectionType { kLayoutSelection = 0, kTextSelection = 1, kTableSelection = 2 };

    virtual void GetSelectionType(SelectionType& type) const = 0;
    /// The selected page item; for text, the frame showing the selection's end (UID only).
    virtual void GetSelectedItem(UIDRef& item) const = 0;
    /// The text index of the selection (see the suites); -1 unless exactly one suite serves.
    virtual int32 GetTextIndex() const = 0;
    virtual void GetTextRange(TextRange& range) const = 0;
    virtual void GetTableSelection(UIDRef& table, GridArea& area) const = 0;
    /// Text fill (0x1B01) and stroke (0x1B12) colour of the selected text.
    virtual void ApplyFillColor(UID swatch) = 0;
    virtual void ApplyStrokeColor(UID swatch) = 0;
};
