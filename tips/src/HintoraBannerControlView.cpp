/*
 * Shows a banner chosen by the workspace's banner manager. When the view attaches, it asks the
 * manager for a normal picture, a highlighted picture and an address; it keeps the pictures in its
 * members and stores the address in the URL string data of its own boss. Draw fills the frame with
 * the interface background colour and centres whichever picture matches the rolled-over state.
 */
#include "HintoraBannerControlView.h"

#include "DataInterfaces.h"
#include "HintoraID.h"
#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "IHintoraBannerManager.h"
#include "IInterfaceColors.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

void HintoraBannerControlView::DoAutoAttach() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IHintoraBannerManager> banners(workspace, UseDefaultIID());
    // Without a session, workspace or banner manager the pictures stay as they were and no address
    // is stored.
    if (!banners) return;
    PMString url;
    banners->PickBanner(&normal_, &hilite_, &url);
    InterfacePtr<IStringData> address(this, IID_IHINTORAURLDATA);
    if (address) address->Set(url);
}

void HintoraBannerControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    InterfacePtr<IInterfaceColors> colors(PlugInSession(), UseDefaultIID());
    if (!port || !colors) return;
    PMRect frame = GetFrame();
    // Drawing happens in the view's own coordinates, so the frame is moved to the origin before
    // filling and centring.
    frame.MoveTo(0, 0);
    port->gsave();
    const RGBColor background = colors->GetRGBColor(kInterfaceWindowBackground);
    port->setrgbcolor(background.red, background.green, background.blue);
    port->rectfill(frame);
    const PNGArt& picture = IsRolledOver() ? hilite_ : normal_;
    // Integer centring: a 200-wide frame and a 150-wide picture give left = 25; a picture wider
    // than the frame gets a negative offset and spills over both sides equally.
    const int32 left = (static_cast<int32>(frame.Width().GetValue()) - picture.GetWidth()) / 2;
    const int32 top = (static_cast<int32>(frame.Height().GetValue()) - picture.GetHeight()) / 2;
    picture.Draw(port.get(), PMMatrix(1, 0, 0, 1, left, top));
    port->grestore();
}
