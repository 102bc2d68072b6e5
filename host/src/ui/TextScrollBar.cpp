// A scroll bar tied to a multi-line text (its view property `text` names the text widget): its
// maximum is the number of wrapped lines the text's frame cannot show, always as the text and
// the frames are now.
#include <cmath>
#include <cstdlib>

#include "graphics/InterfaceFonts.h"
#include "graphics/TextWrap.h"
#include "ui/IControlView.h"
#include "ui/ITextControlData.h"
#include "ui/IUIFontSpec.h"
#include "ui/UIInternal.h"

namespace pagehost::ui {
namespace {

// Depth first, as the host's lookups by ID go; only the nodes, so that describing the bar (which
// asks its maximum) never comes back here.
IPMUnknown* FindByID(IPMUnknown* widget, WidgetID id) {
    InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
    if (view && view->GetWidgetID() == id) return widget;
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (!node) return nullptr;
    for (IPMUnknown* child : node->Children()) {
        if (IPMUnknown* found = FindByID(child, id)) return found;
    }
    return nullptr;
}

}  // namespace

bool TiedTextOverflow(const IPMUnknown* scrollBar, int32& lines) {
    const std::string textID = Prop(scrollBar, "text");
    if (textID.empty()) return false;
    lines = 0;
    IPMUnknown* root = BossOf(scrollBar);
    for (;;) {
        InterfacePtr<IWidgetNode> node(root, UseDefaultIID());
        if (!node || !node->GetParentBoss()) break;
        root = node->GetParentBoss();
    }
    IPMUnknown* text =
        FindByID(root, WidgetID(static_cast<uint32_t>(std::strtoul(textID.c_str(), nullptr, 0))));
    InterfacePtr<ITextControlData> data(text, IID_ITEXTCONTROLDATA);
    InterfacePtr<IControlView> view(text, IID_ICONTROLVIEW);
    if (!data || !view) return true;
    InterfacePtr<IUIFontSpec> spec(text, IID_IUIFONTSPEC);
    const InterfaceFontInfo font = graphics::LookUpInterfaceFont(spec ? spec->GetFontID() : kControlFontId);
    const PMRect frame = view->GetFrame();
    const PMReal lineHeight = StringUtils::PMLineHeight(font);
    if (lineHeight <= 0.0) return true;
    const int32 shown = static_cast<int32>(std::floor(frame.Height().GetValue() / lineHeight.GetValue()));
    const int32 wrapped =
        static_cast<int32>(StringUtils::PMWrapString(Shown(data->GetString()), frame.Width(), font).size());
    lines = wrapped > shown ? wrapped - shown : 0;
    return true;
}

}  // namespace pagehost::ui
