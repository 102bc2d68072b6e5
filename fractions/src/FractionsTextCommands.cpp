/*
 * Wraps the host's text-model commands. Apply and ApplyFlag build character-attribute commands,
 * and Replace and ExpandPrecomposed build replace commands. All of them go through Run, which sets
 * undo, creator and name and processes the command at once. ReadFlag and IsAvailable only read
 * from the composer and the font.
 */
#include "FractionsTextCommands.h"

#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FractionsCharacters.h"
#include "FractionsID.h"
#include "IComposeScanner.h"
#include "IPMFont.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace FractionsTextCommands {
namespace {

/// Tags `cmd` as the plug-in's own work where asked, sets its boolean data and processes it.
ErrorCode Run(ICommand* cmd, ApplyHow how) {
    // A null command, as when the text model gives none, is answered with kFailure.
    if (!cmd) return kFailure;
    if (how.regularUndo) cmd->SetUndoability(ICommand::kRegularUndo);
    if (how.tagged) cmd->SetCreatorID(kFractionsPluginID);
    if (how.name) cmd->SetName(PMString(how.name));
    InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA);
    // The boolean data is set only when the command carries it; a command without it runs
    // unchanged.
    if (flag) flag->Set(kTrue);
    return CmdUtils::ProcessCommand(cmd);
}

}  // namespace

ErrorCode Apply(ITextModel* text, int32 start, int32 length,
                const std::shared_ptr<AttributeBossList>& attributes, ApplyHow how) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!commands) return kFailure;
    // The attribute list is applied on the character attribute strand over the given start and
    // length.
    InterfacePtr<ICommand> cmd(commands->ApplyCmd(start, length, attributes, kCharAttrStrandBoss));
    return Run(cmd.get(), how);
}

ErrorCode ApplyFlag(ITextModel* text, int32 start, int32 length, ClassID cls, bool16 value, ApplyHow how) {
    InterfacePtr<ITextAttrInt16> attribute(CreateObject2<ITextAttrInt16>(cls));
    if (!attribute) return kFailure;
    // Any true value is stored as 1, so ReadFlag's non-zero test reads it back as kTrue.
    attribute->Set(value ? 1 : 0);
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(attribute.get());
    return Apply(text, start, length, list, how);
}

ErrorCode Replace(ITextModel* text, int32 start, int32 length, const WideString& replacement) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!commands) return kFailure;
    InterfacePtr<ICommand> cmd(
        commands->ReplaceCmd(start, length, std::make_shared<WideString>(replacement), nullptr, kTrue));
    // Replacement always uses the default ApplyHow: tagged, regular undo and the host's own name.
    return Run(cmd.get(), ApplyHow());
}

ErrorCode ExpandPrecomposed(ITextModel* text, int32 position) {
    if (!text) return kFailure;
    const WideString digits = FractionsCharacters::Expansion(text->GetChar(position));
    // A character with no expansion is answered with kFailure, and the text is left as it was.
    if (digits.IsEmpty()) return kFailure;
    return Replace(text, position, 1, digits);
}

bool ReadFlag(IComposeScanner* scanner, int32 position, ClassID cls, bool16& value) {
    if (!scanner) return false;
    InterfacePtr<ITextAttrInt16> attribute(AdoptAs<ITextAttrInt16>(
        scanner->QueryAttributeAt(position, position + 1, cls, nullptr, IID_ITEXTATTRINT16)));
    if (!attribute) return false;
    value = attribute->Get() != 0 ? kTrue : kFalse;
    return true;
}

bool IsAvailable(const IPMFont* font, UTF32TextChar c) {
    if (!font) return false;
    const int32 glyph = font->GetGlyphID(c, 0);
    // A glyph counts only when its ID is positive, differs from the font's missing-glyph ID and
    // the font reports having it; a zero or missing ID therefore answers false.
    return glyph > 0 && glyph != font->GetMissingGlyph() && font->HasGlyph(glyph);
}

}  // namespace FractionsTextCommands
