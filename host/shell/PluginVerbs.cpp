// Commands that show what the host learnt of its plug-ins: plugins, bosses, strings; and the
// shell's own help and quit.
#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "HostRuntime.h"
#include "Shell.h"
#include "TextSupport.h"

namespace pagehost::shell {
namespace {

// Only major and minor are printed, so a version with major 2 and minor 5 gives "2.5".
std::string VersionText(const res::Version& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor);
}

// Finds a loaded plug-in by its ID or its name (case-insensitive).
const PluginInfo& FindPlugin(Context& context, const Args& args) {
    // Exactly one argument is accepted; the lookup tries the name first and the ID second, and it
    // looks only at plug-ins whose state is Loaded.
    if (args.size() != 1) throw CommandError{"expected one plug-in (ID or name)"};
    const std::string& wanted = args[0];
    for (const auto& info : context.host.Plugins()) {
        if (info.state != PluginState::Loaded) continue;
        // Names are compared after ASCII lowering, so "Tools" matches "tools"; if two loaded
        // plug-ins share a name, the first in Plugins() order wins.
        if (textsupport::AsciiLower(info.name) == textsupport::AsciiLower(wanted)) return info;
    }
    // The ID pass runs only after no name matched, so a word that does not parse as an ID is
    // reported as a missing name: "xyz" gives "no loaded plug-in named xyz".
    uint32_t id = 0;
    try {
        id = ParseID(wanted);
    } catch (const CommandError&) {
        throw CommandError{"no loaded plug-in named " + wanted};
    }
    for (const auto& info : context.host.Plugins()) {
        // A plug-in that exists but is not Loaded (found, opened, unloaded or refused) is reported
        // the same as an unknown ID.
        if (info.state == PluginState::Loaded && info.id.Get() == id) return info;
    }
    throw CommandError{"no loaded plug-in with ID " + wanted};
}

// Each binding is one indented line, "interface -> implementation" in hex, printed under the class
// line that bosses writes.
void PrintBindings(std::ostream& out, const std::vector<res::InterfaceBinding>& bindings) {
    for (const auto& b : bindings)
        out << "  " << textsupport::HexID(b.interfaceID) << " -> " << textsupport::HexID(b.implementationID)
            << '\n';
}

// Where a person starts: the suite's menu and the plug-ins' panels.
const char* const kHelpIntroduction =
    "pagehost runs the Kestrin suite's plug-ins in a stand-in page-layout host. The suite starts\n"
    "from its menu, \"Kestrin Tools\": `menu \"Kestrin Tools > The Kestrin Suite\"` lists each\n"
    "plug-in's entry, `do \"Kestrin Tools > The Kestrin Suite > TITLE\"` opens it; and from the\n"
    "plug-ins' panels: `panels` lists them, `panel show NAME` shows one, `panel NAME` prints it.\n"
    "`new document` makes a document to work on; `help COMMAND` shows one command's forms.\n";

// The indent is empty for `help COMMAND` and two spaces under a topic heading in the full listing.
void PrintForm(std::ostream& out, const Command& form, const char* indent) {
    out << indent << form.usage << "  -- " << form.summary << '\n';
}

// Every form under the topic of the group that added it (a verb whose forms come from several
// groups shows each under its own); a group without a topic, and forms of a group pagehost does
// not list (last), are shown under their owner's name.
void Help(Context& context, const Args& args) {
    // More than one argument is rejected before anything is printed.
    if (args.size() > 1) throw CommandError{"usage: help [COMMAND]"};
    if (args.size() == 1) {
        // With a verb, only its forms are printed, without the introduction or any heading.
        if (!context.commands.Has(args[0])) throw CommandError{"unknown command: " + args[0]};
        for (const Command* form : context.commands.Forms(args[0])) PrintForm(context.out, *form, "");
        return;
    }
    // Topics keep the order of CommandGroups(), and a group without a topic is titled by its
    // owner; owners found only on forms are appended after them.
    std::vector<std::pair<std::string, std::string>> topics;  // owner, title
    for (const CommandGroup& group : CommandGroups())
        topics.emplace_back(group.owner, group.topic ? group.topic : group.owner);
    for (const auto& [verb, forms] : context.commands.All()) {
        for (const Command& form : forms) {
            // An owner belongs to no group when no pair in topics has it yet, so it is appended
            // once, in the order first met in All().
            const bool listed = std::any_of(topics.begin(), topics.end(),
                                            [&](const auto& topic) { return topic.first == form.owner; });
            // An empty owner gets the title "Other".
            if (!listed) topics.emplace_back(form.owner, form.owner.empty() ? "Other" : form.owner);
        }
    }
    context.out << kHelpIntroduction;
    for (const auto& [owner, title] : topics) {
        // The heading is printed only before a topic's first form, so a group that added no forms
        // prints nothing at all.
        bool headed = false;
        for (const auto& verb : context.commands.All()) {
            // Forms are taken per verb and filtered by owner, so a verb whose forms come from
            // several owners appears under each owner's topic.
            for (const Command* form : context.commands.Forms(verb.first)) {
                if (form->owner != owner) continue;
                if (!headed) context.out << '\n' << title << ":\n";
                headed = true;
                PrintForm(context.out, *form, "  ");
            }
        }
    }
}

}  // namespace

void RegisterPluginCommands(CommandTable& table) {
    table.Add({"help", "help [COMMAND]",
               "lists the commands by topic, or shows how to use one (each of its forms)", Help});

    table.Add({"quit", "quit",
               "runs shut-down and ends pagehost; at the terminal, unsaved changes are asked about first",
               [](Context& context, const Args& args) {
                   // `quit` with any argument is refused without asking about unsaved changes.
                   if (!args.empty()) throw CommandError{"usage: quit"};
                   // When SaveChangesBeforeQuitting returns false, quitRequested stays unset and
                   // the shell keeps running.
                   if (SaveChangesBeforeQuitting(context)) context.quitRequested = true;
               }});

    table.Add(
        {"plugins", "plugins", "lists the plug-ins: ID, name, version, file, state",
         [](Context& context, const Args& args) {
             if (!args.empty()) throw CommandError{"plugins takes no arguments"};
             for (const auto& info : context.host.Plugins()) {
                 // A plug-in without a valid ID shows "-"; only the file's name is printed, made
                 // printable.
                 context.out << (info.id.IsValid() ? textsupport::HexID(info.id.Get()) : std::string("-"))
                             << ' ' << textsupport::Quoted(info.name) << ' ' << VersionText(info.version)
                             << ' ' << textsupport::Printable(textsupport::FileName(info.file)) << ' ';
                 // Only a refused plug-in adds more than its state word: the reason it was
                 // refused.
                 switch (info.state) {
                     case PluginState::Found:
                         context.out << "found";
                         break;
                     case PluginState::Opened:
                         context.out << "opened";
                         break;
                     case PluginState::Loaded:
                         context.out << "loaded";
                         break;
                     case PluginState::Unloaded:
                         context.out << "unloaded";
                         break;
                     case PluginState::Refused:
                         context.out << "refused: " << info.reason;
                         break;
                 }
                 context.out << '\n';
             }
         }});

    table.Add({"bosses", "bosses PLUGIN", "lists a plug-in's boss classes, add-ins and aliases",
               [](Context& context, const Args& args) {
                   const PluginInfo& info = FindPlugin(context, args);
                   const res::ResourceSet* set = context.host.Resources(info.id);
                   // A loaded plug-in for which Resources returns null prints nothing and raises
                   // no error.
                   if (!set) return;
                   for (const auto& c : set->classes) {
                       // Each class line is followed by its bindings; the parent is shown only
                       // when it is nonzero.
                       context.out << (c.addIn ? "add-in " : "class ") << textsupport::HexID(c.classID);
                       if (c.parentID) context.out << " parent " << textsupport::HexID(c.parentID);
                       context.out << '\n';
                       PrintBindings(context.out, c.bindings);
                   }
                   // Aliases are listed after all classes, one line each: alias ID, then target
                   // ID.
                   for (const auto& a : set->aliases)
                       context.out << "alias " << textsupport::HexID(a.aliasID) << " -> "
                                   << textsupport::HexID(a.targetID) << '\n';
               }});

    table.Add({"strings", "strings PLUGIN", "lists a plug-in's string tables with their keys and texts",
               [](Context& context, const Args& args) {
                   const PluginInfo& info = FindPlugin(context, args);
                   const res::ResourceSet* set = context.host.Resources(info.id);
                   if (!set) return;
                   // Each table gets a header line with its ID and locale, then one indented,
                   // quoted key = text line per entry.
                   for (const auto& stringTable : set->stringTables) {
                       context.out << "table " << stringTable.id << ' ' << stringTable.locale << '\n';
                       for (const auto& [key, text] : stringTable.entries)
                           context.out << "  " << textsupport::Quoted(key) << " = "
                                       << textsupport::Quoted(text) << '\n';
                   }
               }});
}

}  // namespace pagehost::shell
