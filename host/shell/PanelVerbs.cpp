// pagehost commands of the host's content panels: `add` puts a layer, swatch or style into the
// front document as one undo step, and widgets named in `context-menu ... on WIDGET` and
// `do ... on WIDGET` are looked up in the front dialog or the shown panels, host panels
// refreshed first.
#include <cctype>
#include <ostream>

#include "ActionServices.h"
#include "CmdUtils.h"
#include "DocumentContent.h"
#include "Documents.h"
#include "HostPanels.h"
#include "ObjectStyleEdit.h"
#include "SwatchEdit.h"
#include "TextEdit.h"
#include "Shell.h"
#include "TableStyleEdit.h"
#include "TextSupport.h"

namespace pagehost::shell {
namespace {

// What `add swatch NAME` makes: a named process colour, a mid grey (CMYK 0/0/0/50), so that a
// swatch added for a script shows when applied.
UID AddSwatch(IDataBase* db, const std::string& name, std::string& error) {
    SwatchValues values;
    values.name = PMString(name.c_str(), PMString::kNoTranslate);
    values.space = kCMYKColorSpace;
    values.components = {0, 0, 0, 0.5};
    values.inkType = kProcessInk;
    return swatch::NewSwatch(db, values, true, error);
}

// "Add Swatch", "Add Paragraph Style": the name of the undo step.
std::string StepName(const std::string& kind, bool style) {
    std::string name = "Add " + kind + (style ? " Style" : "");
    name[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
    return name;
}

void Add(Context& context, const Args& args) {
    const bool style = !args.empty() && args[0] == "style";
    if (args.size() != (style ? 3u : 2u) || (!style && args[0] != "layer" && args[0] != "swatch"))
        throw CommandError{
            "usage: add layer NAME | add swatch NAME | add style "
            "paragraph|character|object|table|cell NAME"};
    document::ContentKind kind = document::ContentKind::kLayer;
    const std::string& word = style ? args[1] : args[0];
    const bool swatch = word == "swatch" && !style;
    if (!swatch && (!document::ParseContentKind(word, kind) || (style && word == "layer")))
        throw CommandError{"not a style kind: " + word + " (paragraph, character, object, table, cell)"};
    IDataBase* db = document::FrontDocument();
    if (!db) throw CommandError{"no document is open"};
    // The change is made inside a sequence of its own, which makes it one undo step; a refused
    // add is aborted, so it leaves no step behind.
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    if (!sequence) throw CommandError{"cannot begin an undo step"};
    sequence->SetName(PMString(StepName(word, style).c_str(), PMString::kNoTranslate));
    std::string error;
    // Styles are the workspace's own, in their manager's root group, based on the root style.
    UID made = kInvalidUID;
    if (swatch) {
        made = AddSwatch(db, args.back(), error);
    } else if (kind == document::ContentKind::kObjectStyle) {
        made = style::NewObjectStyle(db, PMString(args.back()), kInvalidUID, kInvalidUID, error);
    } else if (kind == document::ContentKind::kParagraphStyle ||
               kind == document::ContentKind::kCharacterStyle) {
        made = text::NewTextStyle(db, kind == document::ContentKind::kParagraphStyle, PMString(args.back()),
                                  kInvalidUID, kInvalidUID, {}, error);
    } else if (kind == document::ContentKind::kTableStyle || kind == document::ContentKind::kCellStyle) {
        made = tablestyle::NewStyle(db,
                                    kind == document::ContentKind::kTableStyle ? tablestyle::StyleKind::kTable
                                                                               : tablestyle::StyleKind::kCell,
                                    PMString(args.back()), kInvalidUID, kInvalidUID, nullptr, error);
    } else {
        made = document::AddContent(db, kind, PMString(args.back()), error);
    }
    if (made == kInvalidUID) {
        CmdUtils::AbortCommandSequence(sequence);
        throw CommandError{error};
    }
    CmdUtils::EndCommandSequence(sequence);
    context.out << "added " << word << (style ? " style " : " ") << textsupport::Quoted(args.back()) << "\n";
}

}  // namespace

void RegisterPanelCommands(CommandTable& table) {
    action::ActionHooks hooks = action::GetActionHooks();
    hooks.findWidget = [](const std::string& name) -> IPMUnknown* {
        IPMUnknown* widget = ui::FindNamedWidget(name);
        if (widget) widget->AddRef();
        return widget;
    };
    action::SetActionHooks(hooks);

    table.Add({"add", "add layer|swatch NAME | add style KIND NAME",
               "adds a layer, swatch or style (paragraph, character, object, table, cell) to the front "
               "document",
               Add});
}

}  // namespace pagehost::shell
