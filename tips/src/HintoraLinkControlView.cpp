/*
 * Draws one link row of the tips dialog: the window background, the link icon centred vertically
 * at the left edge, and the title stored under IID_IHINTORATITLEDATA. While the row is rolled
 * over, it uses the rollover icon and colour and puts a » after the title, bold while the control
 * is hilited. The two icons are loaded on the first draw.
 */
#include "HintoraLinkControlView.h"

#include "DataInterfaces.h"
#include "HintoraID.h"
#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "IInterfaceColors.h"
#include "ISession.h"
#include "InterfaceFonts.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "StringDrawing.h"

namespace {

// The link colour while rolled over, and the text colour otherwise.
const RGBColor kRolloverColor{0.57, 0.18, 0.4};
const RGBColor kTextColor{0.1, 0.1, 0.1};
// The title starts 20 units from the left edge, where the icon is drawn at x 0.
constexpr PMReal kTitleLeft = 20.0;
constexpr PMReal kGuillemetGap = 5.0;

}  // namespace

void HintoraLinkControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    if (!loaded_) {
        icon_.SetRsrc(kHintoraPluginID, kHintoraLinkIconRsrcID, kFalse);
        rolloverIcon_.SetRsrc(kHintoraPluginID, kHintoraLinkIconRsrcID, kTrue);
        loaded_ = true;
    }
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    ISession* session = PlugInSession();
    InterfacePtr<IInterfaceColors> colors(session, UseDefaultIID());
    InterfacePtr<IInterfaceFonts> fonts(session, UseDefaultIID());
    // This returns before gsave, so no graphics state needs restoring on this path.
    if (!port || !colors || !fonts) return;

    PMRect frame = GetFrame();
    frame.MoveTo(0, 0);
    port->gsave();
    const RGBColor background = colors->GetRGBColor(kInterfaceWindowBackground);
    port->setrgbcolor(background.red, background.green, background.blue);
    port->rectfill(frame);

    const bool over = IsRolledOver();
    const PNGArt& icon = over ? rolloverIcon_ : icon_;
    // For a frame 20 units high and an icon 12 units high, the icon starts 4 units down.
    const PMReal iconTop = (frame.Height() - icon.GetHeight()) / 2.0;
    icon.Draw(port.get(), PMMatrix(1, 0, 0, 1, 0, iconTop));

    InterfacePtr<IStringData> titleData(this, IID_IHINTORATITLEDATA);
    PMString title = titleData ? titleData->GetString() : PMString();
    // The title is translated before it is drawn and measured, so the » is placed after the text
    // actually shown.
    title.Translate();
    const InterfaceFontInfo font = fonts->GetFont(kControlFontId);
    PMRect titleRect = frame;
    titleRect.MoveTo(kTitleLeft, -1);
    const RGBColor& color = over ? kRolloverColor : kTextColor;
    StringUtils::PMDrawStringRGB(title, port.get(), titleRect, font, color, kJustifyLeft, kNoEllipsis, kTrue,
                                 kFalse);
    if (over) {
        const InterfaceFontInfo markFont = fonts->GetFont(IsHilited() ? kLinkBoldFontId : kLinkFontId);
        PMRect markRect = titleRect;
        // The mark's x is the title's width in the control font plus 25, so an 80-unit title puts
        // it at 105.
        markRect.MoveTo(StringUtils::PMMeasureString(title, font) + kTitleLeft + kGuillemetGap, -1);
        StringUtils::PMDrawStringRGB(PMString(u"\u00BB"), port.get(), markRect, markFont, color, kJustifyLeft,
                                     kNoEllipsis, kTrue, kFalse);
    }
    port->grestore();
}
