#pragma once
// The font a widget draws its text in (IID 0x680 on the utilities boss), for custom text views
// that draw their own text in the font their view resource gives them.
#include "object/IPMUnknown.h"
#include "graphics/InterfaceFonts.h"

class IControlView;

class IInterfaceFontUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x680 };
    /// The interface font of `view`'s widget: its font spec's (0x656) hilite font while the view
    /// is hilited, its font otherwise. A widget without a font spec, or a null view, answers the
    /// Control font (0x107); a font ID the host does not have answers an invalid font.
    virtual InterfaceFontInfo GetFontForView(const IControlView* view) const = 0;
};
