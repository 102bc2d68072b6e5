/*
 * Builds and fills the swatch tree's rows. RegisterStyles registers the single row style, and
 * ApplyDataToWidget reads the node's swatch UID against the active workspace's database, then sets
 * the chip's UID, the name and its font, and the graphics, type and mode icons from the host's
 * swatch utils and the usage scan's cache.
 */
#include "SorlinTreeViewWidgetMgr.h"

#include "DataInterfaces.h"
#include "IColorData.h"
#include "IControlView.h"
#include "IInkType.h"
#include "IPanelControlData.h"
#include "ISorlinSwatchUtils.h"
#include "ISwatchUtils.h"
#include "IUIFontSpec.h"
#include "InterfaceFonts.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SorlinNodeID.h"

namespace {

// Resource plugin ID for the type and mode icons' pictures, used by ShowIcon.
constexpr PluginID kHostSwatchesPluginID{0x16401};

// Points an icon widget at a picture resource of kHostSwatchesPluginID and shows it.
void ShowIcon(IControlView* icon, int32 picture) {
    icon->SetRsrcPluginID(kHostSwatchesPluginID);
    icon->SetRsrcID(RsrcID(static_cast<uint32>(picture)));
    icon->Show();
}

}  // namespace

void SorlinTreeViewWidgetMgr::RegisterStyles() {
    RegisterStyleWidget(kSorlinRowStyle, kSorlinRowRsrcID, kSorlinPluginID);
}

bool16 SorlinTreeViewWidgetMgr::ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const {
    IPMUnknown* workspace = SorlinHost::ActiveWorkspace();
    IDataBase* db = workspace ? ::GetDataBase(workspace) : nullptr;
    TreeNodePtr<SorlinNodeID> swatch(node);
    // Returns kTrue even when a missing workspace, node or row leaves the row unfilled.
    if (!db || !swatch || !row) return kTrue;
    const UID uid = swatch->GetUID();
    const UIDRef ref(db, uid);

    InterfacePtr<IUIDData> chip(row->FindWidget(kSorlinRowChipWidgetID), UseDefaultIID());
    if (chip) chip->Set(ref);

    InterfacePtr<ISwatchUtils> swatches = SorlinHost::Utils<ISwatchUtils>();
    InterfacePtr<ISorlinSwatchUtils> usage = SorlinHost::Utils<ISorlinSwatchUtils>();
    // A swatch without a name (an unnamed gradient a package brings into the list) reads as the
    // host shows it, by its values or its stops' colours, not as an empty row.
    PMString name = swatches ? swatches->GetSwatchName(db, uid) : PMString();
    if (swatches && name.IsEmpty()) name = swatches->GetShownName(db, uid);
    InterfacePtr<IControlView> tree(this, UseDefaultIID());
    if (tree && tree->GetWidgetID() == kSorlinSourceTreeWidgetID) {
        InterfacePtr<IUIFontSpec> font(row->FindWidget(kSorlinRowNameWidgetID), UseDefaultIID());
        // Only the source tree marks use: a swatch the scan found in content or graphics gets the
        // control font and any other the italic one, so without the scan utils every name is
        // italic.
        const int32 id = usage && usage->IsUsed(ref) ? kControlFontId : kControlItalicFontId;
        if (font) font->SetFontIDs(id, id);
    }
    SetNodeName(row, kSorlinRowNameWidgetID, name);

    if (IControlView* graphics = row->FindWidget(kSorlinRowGraphicsIconWidgetID)) {
        // Hidden unless the scan found the swatch in graphics; the picture then tells whether it
        // is also used in content or styles.
        if (!usage || !usage->IsUsedInGraphics(ref)) {
            graphics->Hide();
        } else {
            graphics->SetRsrcID(usage->IsUsedInGraphicsAndElsewhere(ref) ? kSorlinGraphicsAndElsewherePNG
                                                                         : kSorlinGraphicsOnlyPNG);
            graphics->Show();
        }
    }

    if (IControlView* type = row->FindWidget(kSorlinRowTypeIconWidgetID)) {
        InterfacePtr<IInkType> ink = SorlinHost::Object<IInkType>(db, uid);
        const int32 kind = ink ? ink->GetInkType() : -1;
        // Ink types 0 and 1 get their own pictures; -1 (also given when the swatch has no ink
        // interface) through 3 hide the icon; any other value leaves the icon as the row last had
        // it.
        if (kind == 0)
            ShowIcon(type, 270);
        else if (kind == 1)
            ShowIcon(type, 269);
        else if (kind >= -1 && kind <= 3)
            type->Hide();
    }

    if (IControlView* mode = row->FindWidget(kSorlinRowModeIconWidgetID)) {
        InterfacePtr<IColorData> color = SorlinHost::Object<IColorData>(db, uid);
        // No colour data hides the icon; colour spaces 5, 6 and 7 each show a picture, and any
        // other space leaves the icon unchanged.
        if (!color)
            mode->Hide();
        else if (color->GetColorSpace() == 5)
            ShowIcon(mode, 266);
        else if (color->GetColorSpace() == 6)
            ShowIcon(mode, 267);
        else if (color->GetColorSpace() == 7)
            ShowIcon(mode, 275);
    }
    return kTrue;
}
