// Commands that show what the host learnt of its plug-ins: plugins, bosses, strings; and the
// shell's own help and quit.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "HostRuntime.h"
#include "Shell.h"
#include "TextSupport.h"

namespace pagehost::shell {
namespace {

std::string VersionText(const res::Version& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor);
}

// Finds a loaded plug-in by its ID or its name (case-insensitive).
const PluginInfo& FindPlugin(Context& context, const Args& args) {
    if (args.size() != 1) throw CommandError{"expected one plug-in (ID or name)"};
    const std::string& wanted = args[0];
    for (const auto& info : context.host.Plugins()) {
        if (info.state != PluginState::Loaded) continue;
        if (textsupport::AsciiLower(info.name) == textsupport::AsciiLower(wanted)) return info;
    }
    uint32_t id = 0;
    try {
        id = ParseID(wanted);
    } catch (const CommandError&) {
        throw CommandError{"no loaded plug-in named " + wanted};
    }
    for (const auto& info : context.host.Plugins()) {
        if (info.state == PluginState::Loaded && info.id.Get() == id) return info;
    }
    throw CommandError{"no loaded plug-in with ID " + wanted};
}

void PrintBindings(std::ostream& out, const std::vector<res::InterfaceBinding>& bindings) {
    for (const auto& b : bindings)
        out << "  " << textsupport::HexID(b.interfaceID) << " -> " << textsupport::HexID(b.implementationID)
            << '\n';
}

}  // namespace

void RegisterPluginCommands(CommandTable& table) {
    table.Add({"help", "help [COMMAND]", "lists the commands, or shows how to use one (each of its forms)",
               [](Context& context, const Args& args) {
                   const auto show = [&](const std::string& verb) {
                       for (const Command* form : context.commands.Forms(verb))
                           context.out << form->usage << "  -- " << form->summary << '\n';
                   };
                   if (args.empty()) {
                       for (const auto& [name, forms] : context.commands.All()) show(name);
                       return;
                   }
                   if (!context.commands.Has(args[0])) throw CommandError{"unknown command: " + args[0]};
                   show(args[0]);
               }});

    table.Add({"quit", "quit", "runs shut-down and ends pagehost",
               [](Context& context, const Args&) { context.quitRequested = true; }});

    table.Add(
        {"plugins", "plugins", "lists the plug-ins: ID, name, version, file, state",
         [](Context& context, const Args& args) {
             if (!args.empty()) throw CommandError{"plugins takes no arguments"};
             for (const auto& info : context.host.Plugins()) {
                 context.out << (info.id.IsValid() ? textsupport::HexID(info.id.Get()) : std::string("-"))
                             << ' ' << textsupport::Quoted(info.name) << ' ' << VersionText(info.version)
                             << ' ' << textsupport::Printable(textsupport::FileName(info.file)) << ' ';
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
                   if (!set) return;
                   for (const auto& c : set->classes) {
                       context.out << (c.addIn ? "add-in " : "class ") << textsupport::HexID(c.classID);
                       if (c.parentID) context.out << " parent " << textsupport::HexID(c.parentID);
                       context.out << '\n';
                       PrintBindings(context.out, c.bindings);
                   }
                   for (const auto& a : set->aliases)
                       context.out << "alias " << textsupport::HexID(a.aliasID) << " -> "
                                   << textsupport::HexID(a.targetID) << '\n';
               }});

    table.Add({"strings", "strings PLUGIN", "lists a plug-in's string tables with their keys and texts",
               [](Context& context, const Args& args) {
                   const PluginInfo& info = FindPlugin(context, args);
                   const res::ResourceSet* set = context.host.Resources(info.id);
                   if (!set) return;
                   for (const auto& stringTable : set->stringTables) {
                       context.out << "table " << stringTable.id << ' ' << stringTable.locale << '\n';
                       for (const auto& [key, text] : stringTable.entries)
                           context.out << "  " << textsupport::Quoted(key) << " = "
                                       << textsupport::Quoted(text) << '\n';
                   }
               }});
}

}  // namespace pagehost::shell
