#include "KestrinToolsTextCSB.h"

#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextTarget.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinToolsContext.h"
#include "PlugIn.h"
#include "SelectionIDs.h"
#include "TextIDs.h"

namespace {

ClassID StrandOf(IKestrinToolsSelectionSuite::StyleType kind) {
    return kind == IKestrinToolsSelectionSuite::kCharacterStyle ? kCharAttrStrandBoss : kParaAttrStrandBoss;
}

}  // namespace

UID KestrinToolsTextCSB::StyleInActiveWorkspace(StyleType kind, const PMString& name) {
    if (kind != kCharacterStyle && kind != kParagraphStyle) return kInvalidUID;
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    // Styles apply to what is selected: no selection manager, no style.
    if (!context || !context->GetContextSelection()) return kInvalidUID;
    InterfacePtr<IStyleGroupManager> styles(
        KestrinToolsContext::Workspace(context),
        kind == kCharacterStyle ? IID_ICHARSTYLEGROUPMANAGER : IID_IPARASTYLEGROUPMANAGER);
    return styles ? styles->FindByName(name) : kInvalidUID;
}

ITextModel* KestrinToolsTextCSB::QuerySelectedText(int32& start, int32& length) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target || !target->HasTextSelection()) return nullptr;
    const RangeData range = target->GetRange();
    start = range.Start();
    length = range.Length();
    return target->QueryTextModel();
}

void KestrinToolsTextCSB::ApplySwatch(UIDRef swatch) {
    int32 start = 0, length = 0;
    InterfacePtr<ITextModel> text(QuerySelectedText(start, length));
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(kTextAttrColorBoss));
    if (!commands || !colour) return;
    colour->Set(swatch.GetUID());
    // The list must outlive the command, which keeps only a shared reference to it.
    auto attributes = std::make_shared<AttributeBossList>();
    attributes->ApplyAttribute(colour.get());
    InterfacePtr<ICommand> command(commands->ApplyCmd(start, length, attributes, kCharAttrStrandBoss));
    InterfacePtr<IBoolData> flag(command, UseDefaultIID());
    if (!command) return;
    if (flag) flag->Set(kTrue);
    CmdUtils::ProcessCommand(command.get());
}

void KestrinToolsTextCSB::ApplyStyle(StyleType kind, PMString name) {
    const UID style = StyleInActiveWorkspace(kind, name);
    if (style == kInvalidUID) return;
    int32 start = 0, length = 0;
    InterfacePtr<ITextModel> text(QuerySelectedText(start, length));
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!commands) return;
    InterfacePtr<ICommand> command(
        commands->ApplyStyleCmd(start, length, style, StrandOf(kind), kTrue, 0, 0));
    if (command) CmdUtils::ProcessCommand(command.get());
}
