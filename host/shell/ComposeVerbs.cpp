// pagehost's text-frame commands: `textframe` makes a text frame (with a new story, on a story
// or threaded after another frame), `link` threads frames, `compose` lays out every story of the
// front document and reports its frames and lines.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <cstdio>
#include <string>

#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "ILayerList.h"
#include "IMultiColumnTextFrame.h"
#include "ITextUtils.h"
#include "IWaxStrand.h"
#include "CreateObject.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutShell.h"
#include "Shell.h"
#include "TextEdit.h"
#include "TextFrames.h"
#include "TextSupport.h"

namespace pagehost::shell {
namespace {

// Parses FRAME as a UID and accepts it only when MultiColumnItemOf resolves it to a multi-column
// item of db. It returns the UID as typed, not the resolved item, so callers that need the
// multi-column item resolve it again.
UID ItemArg(IDataBase* db, const std::string& text) {
    const UID uid(ParseID(text));
    if (compose::MultiColumnItemOf(db, uid) == kInvalidUID)
        throw CommandError{text +
                           " is no text frame of the front document (FRAME by its UID, as `items` lists it)"};
    return uid;
}

// textframe options FRAME columns N: the text-frame options command (0x265) on the frame.
void TextFrameOptions(Context& context, const Args& args) {
    if (args.size() != 4 || args[2] != "columns")
        throw CommandError{"usage: textframe options FRAME columns N"};
    IDataBase* db = Front();
    // ItemArg only validates the typed UID; the options command itself is aimed at the resolved
    // multi-column item.
    const UID mc = compose::MultiColumnItemOf(db, ItemArg(db, args[1]));
    // WholeWord bounds the count from 1 to kMaxTextFrameColumns, so 0 or an oversized count fails
    // before any command is made.
    const int32 count = WholeWord(args[3], "columns", 1, kMaxTextFrameColumns);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTextFrameOptionsCmdBoss));
    InterfacePtr<IIntData> columns(cmd, IID_IINTDATA);
    // The column count travels in the command's IIntData, so the command is useless without that
    // interface.
    if (!cmd || !columns) throw CommandError{"cannot make the text-frame options command"};
    columns->Set(count);
    cmd->SetItemList(UIDList(db, mc));
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) {
        // Resets the global error code before throwing, so a failed command doesn't leave it set
        // for the commands that follow.
        ErrorUtils::PMResetGlobalErrorCode();
        throw CommandError{"the text-frame options command failed on " + args[1]};
    }
    context.out << "frame " << args[1] << ": " << args[3] << " columns\n";
}

// textframe PAGE LEFT TOP RIGHT BOTTOM (text TEXT | story N | after FRAME) [layer NAME]
void TextFrame(Context& context, const Args& args) {
    // The options form is handled before the word count below, which only admits 7 or 9 words.
    if (!args.empty() && args[0] == "options")
        return TellingWhatWasTyped("textframe", args, [&] { TextFrameOptions(context, args); });
    // Seven words is the form without a layer, e.g. "1 0 0 100 50 text Hi". Nine words add "layer
    // NAME" in places 7 and 8.
    if (args.size() < 7 || (args.size() != 7 && args.size() != 9))
        throw CommandError{
            "usage: textframe PAGE LEFT TOP RIGHT BOTTOM text TEXT|story N|after FRAME [layer NAME]"};
    IDataBase* db = Front();
    const UID page = PageArg(db, args[0]);
    // The rectangle is read starting at args[1], leaving args[5] as the source keyword and args[6]
    // as its value.
    const PMRect r = PageRectArg(db, page, args, 1);
    UID layer = kInvalidUID;
    if (args.size() == 9) {
        if (args[7] != "layer") throw CommandError{"unknown option " + args[7] + " (layer)"};
        layer = LayerArg(db, args[8]);
    }
    std::string error;
    UID story = kInvalidUID, after = kInvalidUID;
    if (args[5] == "text") {
        // UTF-8, as every text a script types; a line end starts a paragraph.
        std::u16string text = WideString(args[6].c_str()).GetUTF16();
        // Every typed line end becomes a carriage return, so "a\nb" becomes "a\rb", which is two
        // paragraphs.
        std::replace(text.begin(), text.end(), u'\n', u'\r');
        story = text::NewStory(db, WideString(std::move(text)), error, true);
        if (story == kInvalidUID) throw CommandError{error};
    } else if (args[5] == "story") {
        const std::vector<UID> stories = text::Stories(db);
        // N counts from 1 in text::Stories order. WholeWord admits any positive value, so the list
        // size is checked next: "story 3" with two stories gives "no story 3".
        const int32 n = WholeWord(args[6], "story", 1, 0x7FFFFFFF);
        if (n < 1 || n > static_cast<int32>(stories.size())) throw CommandError{"no story " + args[6]};
        story = stories[static_cast<size_t>(n - 1)];
    } else if (args[5] == "after") {
        // With `after`, story stays kInvalidUID, so the frame is made without a story and threaded
        // after FRAME once it exists.
        after = ItemArg(db, args[6]);
    } else {
        throw CommandError{"unknown option " + args[5] + " (text, story, after)"};
    }
    // The spread comes from the page's hierarchy; without an IHierarchy, kInvalidUID is passed on
    // to SpreadLayerOf.
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
    const UID spread = h ? h->GetSpreadUID() : kInvalidUID;
    // Without a layer option, the active layer from the root's ILayerList is used.
    if (layer == kInvalidUID) {
        InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db, db->GetRootUID());
        layer = layers ? layers->GetActiveLayerUID() : kInvalidUID;
    }
    const UID frame =
        compose::ProcessNewTextFrame(db, layout::SpreadLayerOf(db, spread, layer, false), r, story, error);
    if (frame == kInvalidUID) throw CommandError{error};
    // Linking needs the new frame's UID, so it can only follow creation.
    if (after != kInvalidUID && !compose::ProcessLinkTextFrames(db, frame, after, error))
        throw CommandError{error};
    context.out << "new text frame " << textsupport::HexID(frame.Get()) << "\n";
}

void Link(Context& context, const Args& args) {
    if (args.size() != 2) throw CommandError{"usage: link FRAME AFTER"};
    IDataBase* db = Front();
    std::string error;
    // Both UIDs are checked as text frames first, and the first is threaded after the second, as
    // in "link FRAME AFTER".
    if (!compose::ProcessLinkTextFrames(db, ItemArg(db, args[0]), ItemArg(db, args[1]), error))
        throw CommandError{error};
    context.out << "linked " << args[0] << " after " << args[1] << "\n";
}

// compose [lines]: per story its frames and what they hold; with `lines` each line and its runs.
void Compose(Context& context, const Args& args) {
    // Accepts either no words or exactly "lines"; anything else is a usage error.
    if (args.size() > 1 || (args.size() == 1 && args[0] != "lines"))
        throw CommandError{"usage: compose [lines]"};
    IDataBase* db = Front();
    // When utils is null, the overset line count is simply left out of the story line.
    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    int32 index = 0;
    for (const UID story : text::Stories(db)) {
        // Counts every story, including skipped ones, so these numbers match N in `textframe ...
        // story N`.
        ++index;
        InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
        InterfacePtr<IFrameComposer> composer = InstantiateAs<IFrameComposer>(db, story);
        InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db, story);
        // A story lacking any of the three interfaces is skipped without output.
        if (!list || !composer || !wax) continue;
        // Recomposes before reading any counts, so the frame and line figures reflect the current
        // layout. The returned value is printed as "recomposed".
        const int32 recomposed = composer->RecomposeThruLastFrame();
        context.out << "story " << index << ": " << list->GetFrameCount() << " frames, recomposed "
                    << recomposed << ", " << wax->GetLineCount() << " lines";
        if (list->IsOverset() && utils)
            context.out << ", overset " << utils->GetOversetLineCount(UIDRef(db, story)) << " lines";
        context.out << "\n";
        for (int32 f = 0; f < list->GetFrameCount(); ++f) {
            const UID column = list->GetNthFrameUID(f);
            InterfacePtr<IMultiColumnTextFrame> mc =
                InstantiateAs<IMultiColumnTextFrame>(db, compose::MultiColumnItemOf(db, column));
            int32 count = 0;
            const int32 first = wax->GetFirstLineOfFrame(f, count);
            // Prints the UID of the column's graphic frame. If the multi-column item has no
            // interface, the text shows as 0+0.
            context.out << "  frame " << textsupport::HexID(compose::GraphicFrameOf(db, column).Get())
                        << ": text " << (mc ? mc->GetTextStart() : 0) << "+" << (mc ? mc->GetTextSpan() : 0)
                        << ", " << count << " lines\n";
            // Without `lines`, only this per-frame summary is printed.
            if (args.empty()) continue;
            for (int32 l = first; l < first + count; ++l) {
                WaxLineInfo line;
                // Stops listing this frame's lines at the first line GetLine cannot provide.
                if (!wax->GetLine(l, line)) break;
                context.out << "    line " << line.start << "+" << line.span << " at "
                            << Num(line.origin.X().GetValue()) << "," << Num(line.origin.Y().GetValue())
                            << " ascent " << Num(line.ascent.GetValue()) << "\n";
                for (const WaxRunInfo& run : line.runs) {
                    context.out << "      run " << run.start << "+" << run.span << " x "
                                << Num(run.x.GetValue()) << " " << run.family.GetUTF8String() << " "
                                << run.style.GetUTF8String() << " " << Num(run.pointSize.GetValue())
                                << " pt\n";
                }
            }
        }
    }
}

}  // namespace

// `textframe` carries both forms in one usage string, because TextFrame dispatches the options
// form itself.
void RegisterComposeCommands(CommandTable& table) {
    table.Add(
        {"textframe",
         "textframe PAGE LEFT TOP RIGHT BOTTOM text TEXT|story N|after FRAME [layer NAME] | textframe "
         "options FRAME columns N",
         "makes a text frame on a page with a new story, on a story (from 1) or threaded after a frame; "
         "sets a frame's column count",
         TextFrame});
    table.Add(
        {"link", "link FRAME AFTER", "threads a text frame without text of its own after another", Link});
    table.Add({"compose", "compose [lines]",
               "composes every story of the front document and lists its frames (and lines)", Compose});
}

}  // namespace pagehost::shell
