// Commands of the command processor and the workspace: undo, redo, history, idle, prefs. The
// idle pump also runs after every command line.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CommandProcessor.h"
#include "Documents.h"
#include "SessionWorkspace.h"
#include "Shell.h"

namespace pagehost::shell {
namespace {

// Writes each byte as two uppercase hex digits, high nibble first, with no separators. For
// example, {0x0A, 0xFF} gives "0AFF", and an empty vector gives an empty string.
std::string HexBytes(const std::vector<uint8>& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (uint8 b : bytes) {
        // b >> 4 of a byte is 0..15, so both nibble lookups stay within the 16 digits.
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

// `undo` (`back`) or `redo` on the front document's list (with the steps that change no
// document): says which step it took back or made again, the one now at the end of the other
// list.
void TakeStep(Context& context, const Args& args, bool back) {
    // The verb names the step in usage and error messages alike, so one function serves both
    // `undo` and `redo`.
    const std::string verb = back ? "undo" : "redo";
    if (!args.empty()) throw CommandError{"usage: " + verb};
    IDataBase* front = document::FrontDocument();
    // When the step can't be taken, the list it would have come from decides the message. An empty
    // list reads "nothing to undo" or "nothing to redo"; otherwise the message names steps.back(),
    // the newest entry, since the histories list newest last.
    if (!(back ? cmd::Undo(front) : cmd::Redo(front))) {
        const std::vector<std::string> steps = back ? cmd::UndoHistory(front) : cmd::RedoHistory(front);
        if (steps.empty()) throw CommandError{"nothing to " + verb};
        throw CommandError{"cannot " + verb + " \"" + steps.back() +
                           "\": it changed another open document too, which has later " +
                           (back ? "steps" : "undone steps") + "; " + verb + " those there first"};
    }
    // A step taken back ends last on the redo list, and a step redone ends last on the undo list,
    // so the other list's back names the step just moved. If that list is empty, nothing is
    // printed.
    const std::vector<std::string> other = back ? cmd::RedoHistory(front) : cmd::UndoHistory(front);
    if (!other.empty()) context.out << (back ? "undone: " : "redone: ") << other.back() << "\n";
}

}  // namespace

void RegisterCommandCommands(CommandTable& table) {
    table.Add({"undo", "undo", "undo the newest undo step of the front document",
               [](Context& context, const Args& args) { TakeStep(context, args, true); }});
    table.Add({"redo", "redo", "redo the newest undone step of the front document",
               [](Context& context, const Args& args) { TakeStep(context, args, false); }});

    table.Add({"history", "history", "the front document's undo steps by name, newest last",
               [](Context& context, const Args& args) {
                   if (!args.empty()) throw CommandError{"usage: history"};
                   const std::vector<std::string> steps = cmd::UndoHistory(document::FrontDocument());
                   if (steps.empty()) context.out << "no undo steps\n";
                   for (const std::string& name : steps) context.out << name << "\n";
               }});

    table.Add({"idle", "idle", "run the scheduled commands", [](Context& context, const Args& args) {
                   if (!args.empty()) throw CommandError{"usage: idle"};
                   // RunIdle returns how many scheduled commands ran. Only exactly 1 takes the
                   // singular wording, so 0 prints "0 scheduled commands ran".
                   const int32 ran = cmd::RunIdle();
                   context.out << "idle: " << ran
                               << (ran == 1 ? " scheduled command ran" : " scheduled commands ran") << "\n";
               }});

    table.Add({"prefs", "prefs [IMPLID]", "the persistent data of the workspace and the session, as hex",
               [](Context& context, const Args& args) {
                   if (args.size() > 1) throw CommandError{"usage: prefs [IMPLID]"};
                   const bool one = args.size() == 1;
                   // Without an argument, `wanted` stays kInvalidImpl and is never compared,
                   // because `one` is false.
                   const ImplementationID wanted = one ? ImplementationID(ParseID(args[0])) : kInvalidImpl;
                   std::vector<db::PersistentRecord> records = db::CollectWorkspaceRecords();
                   // Orders by implementation ID, then by UID. stable_sort keeps the collected
                   // order for records equal in both.
                   std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
                       return a.impl != b.impl ? a.impl < b.impl : a.uid < b.uid;
                   });
                   // `any` records whether the filter matched anything, so an IMPLID with no
                   // record ends in an error rather than silent empty output.
                   bool any = false;
                   for (const db::PersistentRecord& r : records) {
                       if (one && r.impl != wanted) continue;
                       any = true;
                       context.out << textsupport::HexID(r.impl.Get()) << " "
                                   << textsupport::HexID(r.plugin.Get()) << " version=" << r.major << "."
                                   << r.minor << " bytes=" << r.bytes.size();
                       // An empty payload prints only "bytes=0", with no trailing hex field.
                       if (!r.bytes.empty()) context.out << " " << HexBytes(r.bytes);
                       context.out << "\n";
                   }
                   if (one && !any)
                       throw CommandError{"no persistent implementation " + textsupport::HexID(wanted.Get())};
               }});

    // Runs the idle pump after every command line and discards its count, so commands scheduled by
    // a line run without a separate `idle`.
    table.AddAfterCommandHook([](Context&) { cmd::RunIdle(); });
}

}  // namespace pagehost::shell
