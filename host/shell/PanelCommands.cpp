// pagehost commands of the host's content panels: `add` puts a layer, swatch or style into the
// front document (until documents grow their own commands for it), and widgets named in
// `context-menu ... on WIDGET` and `do ... on WIDGET` are looked up in the front dialog or the
// shown panels, host panels refreshed first.
#include "ActionServices.h"
#include "DocumentContent.h"
#include "Documents.h"
#include "HostPanels.h"
#include "Shell.h"

namespace pagehost::shell {
namespace {

void Add(Context& context, const Args& args) {
    const bool style = !args.empty() && args[0] == "style";
    if (args.size() != (style ? 3u : 2u) || (!style && args[0] != "layer" && args[0] != "swatch"))
        throw CommandError{
            "usage: add layer NAME | add swatch NAME | add style "
            "paragraph|character|object|table|cell NAME"};
    document::ContentKind kind;
    const std::string& word = style ? args[1] : args[0];
    if (!document::ParseContentKind(word, kind) || (style && (word == "layer" || word == "swatch")))
        throw CommandError{"not a style kind: " + word + " (paragraph, character, object, table, cell)"};
    IDataBase* db = document::FrontDocument();
    if (!db) throw CommandError{"no document is open"};
    std::string error;
    if (document::AddContent(db, kind, PMString(args.back()), error) == kInvalidUID)
        throw CommandError{error};
    (void)context;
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
