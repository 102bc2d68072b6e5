// The font a view draws its text in: the interface font its font spec names (the hilite one
// while the view is hilited), the control font when it names none. Lives with the widgets
// because it reads their state; the fonts themselves are the graphics area's.
#include "graphics/IInterfaceFontUtils.h"
#include "graphics/InterfaceFonts.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "ui/IControlView.h"
#include "ui/IUIFontSpec.h"

namespace pagehost::ui {
namespace {

class InterfaceFontUtils : public CPMUnknown<IInterfaceFontUtils> {
public:
    using CPMUnknown<IInterfaceFontUtils>::CPMUnknown;
    InterfaceFontInfo GetFontForView(const IControlView* view) const override {
        InterfacePtr<IUIFontSpec> spec(view, UseDefaultIID());
        if (!spec) return graphics::LookUpInterfaceFont(kControlFontId);
        return graphics::LookUpInterfaceFont(view->IsHilited() ? spec->GetHiliteFontID() : spec->GetFontID());
    }
};

}  // namespace
}  // namespace pagehost::ui

using pagehost::ui::InterfaceFontUtils;
CREATE_PMINTERFACE(InterfaceFontUtils, kInterfaceFontUtilsImpl);
