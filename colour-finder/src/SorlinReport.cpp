/*
 * Builds report frames and their text through host commands: a text frame is made on a parent from
 * two pasteboard corners and given a black stroke and paper fill, and then its story is found,
 * filled and formatted. Every command goes through Process, which turns the host's result into a
 * bool and clears the global error code. A failed step therefore only makes its helper return
 * false. RealAttribute, IntAttribute and SwatchAttribute build the one-entry lists that ApplyText
 * applies.
 */
#include "SorlinReport.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IDocument.h"
#include "IGeometry.h"
#include "IGeometryUtils.h"
#include "IGraphicAttributeUtils.h"
#include "IApplyAttrData.h"
#include "GraphicAttrTypes.h"
#include "IHierarchy.h"
#include "ILayoutCmdData.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "ISession.h"
#include "ISorlinCreateReportData.h"
#include "IStyleGroupManager.h"
#include "ISwatchUtils.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "IWorkspace.h"
#include "LayoutIDs.h"
#include "PlugIn.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SwatchIDs.h"
#include "TextIDs.h"

using namespace SorlinHost;

namespace SorlinReport {

// A null command counts as a failure and is not processed; the error code is reset either way, so
// no failed step leaves an error pending.
bool Process(ICommand* cmd) {
    const bool done = cmd && CmdUtils::ProcessCommand(cmd) == kSuccess;
    ErrorUtils::PMResetGlobalErrorCode();
    return done;
}

InterfacePtr<ICommand> MakeCommand(ClassID cls, const UIDList& items) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (cmd) cmd->SetItemList(items);
    return cmd;
}

// A class that cannot be created gives a null command, so data is null too and false comes back
// with nothing processed.
bool ProcessIntCommand(ClassID cls, const UIDList& items, int32 value) {
    InterfacePtr<ICommand> cmd = MakeCommand(cls, items);
    InterfacePtr<IIntData> data(cmd, UseDefaultIID());
    if (!data) return false;
    data->Set(value);
    return Process(cmd.get());
}

InterfacePtr<ISorlinCreateReportData> QueryReportOptions() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    return InterfacePtr<ISorlinCreateReportData>(workspace, UseDefaultIID());
}

// After processing, anything but exactly one item in the command's list counts as failure.
UIDRef CreateTextFrame(const UIDRef& parent, const PMPoint& first, const PMPoint& second) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateFrameCmdBoss));
    InterfacePtr<INewPageItemCmdData> data(cmd, IID_INEWPAGEITEMCMDDATA);
    InterfacePtr<IIntData> mode(cmd, IID_INEWFRAMESTORYMODE);
    InterfacePtr<IIntData> kind(cmd, IID_INEWFRAMETEXTKIND);
    if (!data || !mode || !kind) return UIDRef::gNull;
    // The corners become the two points of a spline item under the parent, in the parent's
    // database.
    data->Set(parent.GetDataBase(), kSplineItemBoss, parent.GetUID(), {first, second});
    mode->Set(0);
    kind->Set(1);
    if (!Process(cmd.get())) return UIDRef::gNull;
    const UIDList* made = cmd->GetItemList();
    return made && made->Length() == 1 ? made->GetRef(0) : UIDRef::gNull;
}

// Stroke and fill go into one attribute list and one apply command; a missing utility, attribute
// or command data returns false before anything is processed.
bool ApplyStrokeAndFill(const UIDRef& frame) {
    IDataBase* db = frame.GetDataBase();
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    if (!swatches || !graphics || !db) return false;
    InterfacePtr<IPMUnknown> stroke(
        graphics->CreateStrokeRenderingAttribute(swatches->GetBlackSwatchUID(db)));
    InterfacePtr<IPMUnknown> fill(graphics->CreateFillRenderingAttribute(swatches->GetPaperSwatchUID(db)));
    InterfacePtr<ICommand> cmd = MakeCommand(kApplyGraphicAttrCmdBoss, UIDList(frame));
    InterfacePtr<IApplyAttrData> data(cmd, IID_IAPPLYATTRDATA);
    if (!stroke || !fill || !data) return false;
    AttributeBossList list;
    list.ApplyAttribute(stroke.get());
    list.ApplyAttribute(fill.get());
    data->SetList(list);
    return Process(cmd.get());
}

// Uses the frame's first text frame (index 0); an invalid model UID there means no story.
UIDRef StoryOf(const UIDRef& frame) {
    IDataBase* db = frame.GetDataBase();
    InterfacePtr<ITextFrameUtils> frames = Utils<ITextFrameUtils>();
    if (!frames || !db) return UIDRef::gNull;
    InterfacePtr<IMultiColumnTextFrame> text =
        Object<IMultiColumnTextFrame>(db, frames->GetTextFrameUID(frame, 0));
    return text && text->GetTextModelUID() != kInvalidUID ? UIDRef(db, text->GetTextModelUID())
                                                          : UIDRef::gNull;
}

// No hierarchy or no children gives an empty list on the frame's database, not gNull.
UIDList TextContainerOf(const UIDRef& frame) {
    IDataBase* db = frame.GetDataBase();
    InterfacePtr<IHierarchy> hierarchy = Object<IHierarchy>(db, frame.GetUID(), IID_IHIERARCHY);
    if (!hierarchy || hierarchy->GetChildCount() < 1) return UIDList(db);
    return UIDList(db, hierarchy->GetChildUID(0));
}

// The bounding box is mapped through the inner-to-pasteboard matrix; a default PMRect comes back
// without geometry or transform.
PMRect PasteboardBounds(const UIDRef& item) {
    IDataBase* db = item.GetDataBase();
    InterfacePtr<IGeometry> geometry = Object<IGeometry>(db, item.GetUID());
    InterfacePtr<ITransform> transform = Object<ITransform>(db, item.GetUID(), IID_ITRANSFORM);
    if (!geometry || !transform) return PMRect();
    return geometry->GetBBox(transform->GetInnerToPasteboardMatrix());
}

// The offset is relative: (10, -5) shifts the item by that much from where it is, not to that
// point.
bool MoveBy(const UIDRef& item, PMReal dx, PMReal dy) {
    InterfacePtr<ICommand> cmd = MakeCommand(kMoveItemsCmdBoss, UIDList(item));
    InterfacePtr<ILayoutCmdData> data(cmd, IID_ILAYOUTCMDDATA);
    if (!data) return false;
    data->Edit().offset = PMPoint(dx, dy);
    return Process(cmd.get());
}

// The frame's current pasteboard top-left is the fixed point of the resize, which keeps the top in
// place; the error code is cleared as in Process.
bool ResizeHeight(const UIDRef& frame, PMReal height) {
    InterfacePtr<IGeometryUtils> geometry = Utils<IGeometryUtils>();
    if (!geometry) return false;
    const PMRect bounds = PasteboardBounds(frame);
    const bool done =
        geometry->ResizeItems(UIDList(frame), PMMatrix(), 0, PMPoint(bounds.Left(), bounds.Top()), PMReal(-1),
                              height) == kSuccess;
    ErrorUtils::PMResetGlobalErrorCode();
    return done;
}

// A null list, as OneAttribute gives when the attribute cannot be made, fails here before any
// command is built.
bool ApplyText(const UIDRef& story, int32 start, int32 length, ClassID strand,
               const std::shared_ptr<AttributeBossList>& attributes) {
    InterfacePtr<ITextModelCmds> commands = Object<ITextModelCmds>(story.GetDataBase(), story.GetUID());
    if (!commands || !attributes) return false;
    InterfacePtr<ICommand> cmd(commands->ApplyCmd(start, length, attributes, strand));
    return Process(cmd.get());
}

namespace {

// Creates boss cls through interface T, sets value on it and makes it the only entry of a new
// list; returns null when the boss cannot be created.
template <class T, class V>
std::shared_ptr<AttributeBossList> OneAttribute(ClassID cls, V value) {
    InterfacePtr<T> attribute(CreateObject2<T>(cls));
    if (!attribute) return nullptr;
    attribute->Set(value);
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(attribute.get());
    return list;
}

}  // namespace

std::shared_ptr<AttributeBossList> RealAttribute(ClassID cls, PMReal value) {
    return OneAttribute<ITextAttrRealNumber>(cls, value);
}

std::shared_ptr<AttributeBossList> IntAttribute(ClassID cls, int32 value) {
    return OneAttribute<ITextAttrInt32>(cls, value);
}

std::shared_ptr<AttributeBossList> SwatchAttribute(ClassID cls, UID swatch) {
    return OneAttribute<ITextAttrUID>(cls, swatch);
}

// Applies the paragraph root style first, then the character one, each over [0, TotalLength()).
// The first missing manager or failed command returns false, possibly after the paragraph style
// was already applied.
bool ApplyRootStyles(const UIDRef& story) {
    IDataBase* db = story.GetDataBase();
    InterfacePtr<IDocument> document(AdoptAs<IDocument>(QueryDocument(db)));
    InterfacePtr<ITextModel> text = Object<ITextModel>(db, story.GetUID());
    InterfacePtr<ITextModelCmds> commands = Object<ITextModelCmds>(db, story.GetUID());
    if (!document || !text || !commands) return false;
    const UID workspace = document->GetDocWorkSpace().GetUID();
    const std::pair<PMIID, ClassID> roles[] = {{PMIID(0xCA0C), kParaAttrStrandBoss},
                                               {PMIID(0xCA0D), kCharAttrStrandBoss}};
    for (const auto& [manager, strand] : roles) {
        InterfacePtr<IStyleGroupManager> styles = Object<IStyleGroupManager>(db, workspace, manager);
        if (!styles) return false;
        InterfacePtr<ICommand> cmd(
            commands->ApplyStyleCmd(0, text->TotalLength(), styles->GetRootStyleUID(), strand));
        if (!Process(cmd.get())) return false;
    }
    return true;
}

bool InsertText(const UIDRef& story, int32 position, const PMString& text) {
    InterfacePtr<ITextModelCmds> commands = Object<ITextModelCmds>(story.GetDataBase(), story.GetUID());
    if (!commands) return false;
    InterfacePtr<ICommand> cmd(commands->InsertCmd(position, std::make_shared<WideString>(text)));
    return Process(cmd.get());
}

// Gives an empty name when the swatch utilities are unavailable.
PMString GetColorName(IDataBase* db, UID uid) {
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    return swatches ? swatches->GetShownName(db, uid) : PMString();
}

}  // namespace SorlinReport
