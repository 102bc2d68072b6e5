// Stories of a package: their text with its paragraph and character style ranges and local
// overrides, special characters, anchored items, tables, footnotes kept as text, and the backing
// story.
// The text frames met in the spreads are then threaded and composed.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compose/IFrameComposer.h"
#include "compose/IMultiColumnTextFrame.h"
#include "compose/TextFrames.h"
#include "idml/IdmlContext.h"
#include "idml/IdmlItems.h"
#include "idml/IdmlStoryText.h"
#include "idml/IdmlTextAttributes.h"
#include "layout/Layout.h"
#include "object/InterfacePtr.h"
#include "swatch/EditCommand.h"
#include "swatch/SwatchEdit.h"
#include "text/ITextAttributes.h"
#include "text/ITextModel.h"
#include "text/ITextModelCmds.h"
#include "text/TextEdit.h"
#include "types/WideString.h"

namespace pagehost::idml {
namespace {

// Special characters reach the story as processing instructions naming the host's character in
// hex (<?ACE 18?> the automatic page number, U+0018), which the tree keeps no place for: before
// parsing, each becomes a Unicode noncharacter U+FDD0 + N, which no interchanged text holds, and
// the text then takes the character U+0000 + N.
constexpr char16_t kSpecialMark = 0xFDD0;
constexpr int kSpecialCount = 32;

std::string MarkSpecialCharacters(std::string bytes) {
    if (bytes.find("<?ACE") == std::string::npos) return bytes;
    std::string out;
    out.reserve(bytes.size());
    size_t at = 0;
    for (;;) {
        const size_t pi = bytes.find("<?ACE", at);
        if (pi == std::string::npos) break;
        const size_t end = bytes.find("?>", pi);
        if (end == std::string::npos) break;
        out.append(bytes, at, pi - at);
        const std::string code = bytes.substr(pi + 5, end - pi - 5);
        int n = -1;
        if (code.size() > 1 && code.size() < 5 && code[0] == ' ' &&
            code.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
            n = std::stoi(code.substr(1), nullptr, 16);
        // A code beyond the host's characters becomes the mark past the last one: left out.
        char ref[16];
        std::snprintf(
            ref, sizeof ref, "&#x%X;",
            static_cast<unsigned>(kSpecialMark + (n >= 0 && n < kSpecialCount ? n : kSpecialCount)));
        out += ref;
        at = end + 2;
    }
    out.append(bytes, at, std::string::npos);
    return out;
}

// Where the next character goes in the finished story: the gathered text holds the anchor
// character of each anchor gathered so far.
int32 Position(const IdmlStoryText& s) { return static_cast<int32>(s.text.size()); }

// An anchor at the text's end, with its anchor character.
void AddAnchor(IdmlStoryText& s, UID item, std::shared_ptr<IdmlTablePlan> table) {
    s.anchors.push_back(IdmlAnchor{Position(s), item, std::move(table)});
    s.text += u'\uFFFC';
}

void AppendContent(IdmlContext& context, const std::string& utf8, IdmlStoryText& s, bool inFootnote) {
    const WideString wide(utf8.c_str());
    const std::u16string& units = wide.GetUTF16();
    // The text between special characters goes in whole.
    size_t from = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        if (c < kSpecialMark || c > kSpecialMark + kSpecialCount) continue;
        s.text.append(units, from, i - from);
        from = i + 1;
        const int n = c - kSpecialMark;
        // A footnote's own number (4) stands where its reference is; kept as text, it has none.
        if (inFootnote && n == 4) continue;
        if (n == kSpecialCount || n == 10 || n == 13 || n == 0) {
            context.NotRepresented("special character left out", "special characters left out");
            continue;
        }
        s.text += static_cast<char16_t>(n);
    }
    s.text.append(units, from, std::u16string::npos);
}

UID Lookup(const SelfMap& map, const std::string& self) {
    const auto at = map.find(self);
    return at == map.end() ? kInvalidUID : at->second;
}

// The range `node` as it applies to the text from `start` to the gathered text's end; false when
// it applies neither a style nor formatting of its own.
bool MakeRange(IdmlContext& context, const IdmlNode& node, int32 start, const IdmlStoryText& s,
               IdmlTextRange& range) {
    const bool paragraph = node.name[0] == 'P';
    const std::string* applied = node.Find(paragraph ? "AppliedParagraphStyle" : "AppliedCharacterStyle");
    range.start = start;
    range.length = Position(s) - start;
    range.style = Lookup(paragraph ? context.paragraphStyles : context.characterStyles,
                         applied ? *applied : std::string());
    range.formatting = CopyTextFormatting(node);
    return range.style != kInvalidUID || range.formatting;
}

// `plain`: a footnote's text, kept in its story without ranges of its own and with its
// paragraphs joined by spaces.
void Gather(IdmlContext& context, const IdmlNode& node, IdmlStoryText& s, bool plain) {
    for (const IdmlNode& child : node.children) {
        const std::string& name = child.name;
        if (name == "ParagraphStyleRange" || name == "CharacterStyleRange") {
            const int32 start = Position(s);
            Gather(context, child, s, plain);
            IdmlTextRange range;
            if (!plain && MakeRange(context, child, start, s, range))
                (name[0] == 'P' ? s.paragraphs : s.characters).push_back(std::move(range));
        } else if (name == "Content") {
            AppendContent(context, child.text, s, plain);
        } else if (name == "Br") {
            s.text += plain ? u' ' : u'\r';
        } else if (name == "Footnote") {
            context.NotRepresented("footnote kept as text in its story",
                                   "footnotes kept as text in their stories");
            s.text += u' ';
            Gather(context, child, s, true);
        } else if (name == "Table") {
            if (plain) {
                context.NotRepresented("table in a footnote left out", "tables in footnotes left out");
            } else if (s.inCell) {
                context.NotRepresented("table inside a table cell left out",
                                       "tables inside table cells left out");
            } else if (auto table = PlanIdmlTable(context, child)) {
                AddAnchor(s, kInvalidUID, std::move(table));
            }
        } else if (name == "Note") {
            context.NotRepresented("note left out", "notes left out");
        } else if (name == "Change") {
            // Tracked changes: what was deleted is not the story's text any more.
            if (child.Get("ChangeType") != "DeletedText") Gather(context, child, s, plain);
        } else if (name == "TextVariableInstance") {
            AppendContent(context, child.Get("ResultText"), s, plain);
        } else if (name == "CrossReferenceSource") {
            // Its text (a text variable's result too) stays the story's; the reference itself
            // has no place in the model.
            const std::string& label = child.Get("Name");
            context.NotRepresentedOnce("cross-reference kept as its text",
                                       "cross-references kept as their text",
                                       label.empty() || label == "$ID/" ? child.Get("Self") : label);
            Gather(context, child, s, plain);
        } else if (name == "XMLElement" || name == "HyperlinkTextSource" ||
                   name == "HyperlinkTextDestination" || name == "XMLInstruction") {
            Gather(context, child, s, plain);
        } else if (IsIdmlPageItem(child) && !plain) {
            const UID item = ReadIdmlPageItem(context, child, kInvalidUID, PMMatrix());
            if (item == kInvalidUID) continue;
            AddAnchor(s, item, nullptr);
        }
    }
}

bool Fail(IdmlContext& context, const std::string& part, const std::string& error) {
    context.error = part + ": " + error;
    return false;
}

// Applies the ranges' styles and overrides; a range that names a style the package lacks keeps
// the default style.
bool ApplyRanges(IdmlContext& context, const std::string& part, UID story,
                 const std::vector<IdmlTextRange>& ranges, bool paragraph, int32 total) {
    IDataBase* db = context.db;
    InterfacePtr<ITextModelCmds> cmds = InstantiateAs<ITextModelCmds>(db, story, IID_ITEXTMODELCMDS);
    InterfacePtr<ITextDefaults> defaults(
        InstantiateAs<ITextDefaults>(swatch::WorkspaceOf(db), IID_ITEXTDEFAULTS));
    if (!cmds || !defaults) return Fail(context, part, "the story cannot be formatted");
    const UID standard = paragraph ? defaults->GetParagraphStyle() : defaults->GetCharacterStyle();
    const ClassID strand = paragraph ? kParaAttrStrandBoss : kCharAttrStrandBoss;
    std::string error;
    for (const IdmlTextRange& r : ranges) {
        // The last range takes the story's final return too.
        const int32 length = r.start + r.length == total - 1 ? r.length + 1 : r.length;
        if (length <= 0) continue;
        if (r.style != kInvalidUID && r.style != standard &&
            !text::ProcessText(cmds->ApplyStyleCmd(r.start, length, r.style, strand), error))
            return Fail(context, part, error);
        if (!r.formatting) continue;
        const text::AttrSet values = ReadTextAttributes(context, *r.formatting);
        if (values.empty()) continue;
        auto list = std::make_shared<AttributeBossList>();
        for (const text::TextAttrValue& v : values) {
            InterfacePtr<IPMUnknown> attr(text::NewTextAttribute(v));
            list->ApplyAttribute(attr.get());
        }
        if (!text::ProcessText(cmds->ApplyCmd(r.start, length, list, strand), error))
            return Fail(context, part, error);
    }
    return true;
}

// Makes the story `element` of part `part` with its text, anchored items, tables and formatting.
bool ReadStoryPart(IdmlContext& context, const std::string& part, const char* element) {
    IdmlStoryText s;
    std::string self;
    {
        IdmlNode root;
        {
            // The part's bytes go once its tree is made.
            std::string bytes;
            if (!context.package->Read(part, bytes, context.error)) return false;
            if (!ParseIdmlPart(part, MarkSpecialCharacters(std::move(bytes)), root, context.error,
                               &context.budget))
                return false;
        }
        const IdmlNode* story = root.name == element ? &root : root.Child(element);
        if (!story) return Fail(context, part, std::string("no <") + element + "> element");
        Gather(context, *story, s, false);
        self = story->Get("Self");
        // The tree goes once gathered, before the story and its tables are made.
    }
    std::string error;
    const UID story = text::NewStory(context.db, std::move(s.text), error);
    if (story == kInvalidUID) return Fail(context, part, error);
    context.stories[self] = story;
    return FinishIdmlStory(context, part, story, s);
}

// Whether the backing story holds text beyond its markers (a zero-width no-break space).
bool HoldsText(const std::string& part, IdmlContext& context, bool& holds) {
    holds = false;
    std::string bytes;
    if (!context.package->Read(part, bytes, context.error)) return false;
    IdmlNode root;
    if (!ParseIdmlPart(part, MarkSpecialCharacters(std::move(bytes)), root, context.error, &context.budget))
        return false;
    std::vector<const IdmlNode*> open{&root};
    while (!open.empty() && !holds) {
        const IdmlNode* n = open.back();
        open.pop_back();
        if (n->name == "Content") {
            const WideString wide(n->text.c_str());
            for (int32 i = 0; i < wide.CharCount() && !holds; ++i)
                holds = wide[i] != u'\uFEFF' && wide[i] != u' ' && wide[i] != u'\t' && wide[i] != u'\n';
        }
        for (const IdmlNode& c : n->children) open.push_back(&c);
    }
    return true;
}

// The frames of each story in thread order: from a frame without a previous one of the story
// along the links; frames a broken thread leaves out follow in the order they were read.
void ThreadFrames(IdmlContext& context) {
    IDataBase* db = context.db;
    std::map<std::string, std::vector<const IdmlTextFrame*>> byStory;
    for (const IdmlTextFrame& f : context.textFrames) byStory[f.story].push_back(&f);
    for (const auto& [self, frames] : byStory) {
        const UID story = Lookup(context.stories, self);
        if (story == kInvalidUID) continue;
        std::map<std::string, const IdmlTextFrame*> next;
        std::map<std::string, const IdmlTextFrame*> bySelf;
        for (const IdmlTextFrame* f : frames) bySelf[f->self] = f;
        for (const IdmlTextFrame* f : frames) {
            if (bySelf.count(f->previous)) next[f->previous] = f;
        }
        std::vector<const IdmlTextFrame*> order;
        std::map<const IdmlTextFrame*, bool> placed;
        auto follow = [&](const IdmlTextFrame* f) {
            for (; f && !placed[f]; f = next.count(f->self) ? next[f->self] : nullptr) {
                placed[f] = true;
                order.push_back(f);
            }
        };
        for (const IdmlTextFrame* f : frames) {
            if (!bySelf.count(f->previous)) follow(f);
        }
        for (const IdmlTextFrame* f : frames) follow(f);
        for (const IdmlTextFrame* f : order) {
            if (!compose::AttachTextFrame(db, f->frame, story)) continue;
            InterfacePtr<IMultiColumnTextFrame> mc =
                InstantiateAs<IMultiColumnTextFrame>(db, compose::MultiColumnItemOf(db, f->frame));
            if (mc) mc->SetOptions(f->options);
        }
    }
}

}  // namespace

void GatherIdmlText(IdmlContext& context, const IdmlNode& node, IdmlStoryText& text) {
    Gather(context, node, text, false);
}

bool FinishIdmlStory(IdmlContext& context, const std::string& part, UID story, IdmlStoryText& s) {
    IDataBase* db = context.db;
    std::string error;
    // Each at its anchor character, which the story's text holds already.
    for (IdmlAnchor& anchor : s.anchors) {
        if (anchor.table) {
            if (!MakeIdmlTable(context, part, *anchor.table, story, anchor.position)) return false;
            anchor.table.reset();
        } else if (!swatch::ProcessEdit(
                       db, PMString("Anchor Item", PMString::kNoTranslate),
                       [&](std::string& why) {
                           return text::AnchorItemAt(db, story, anchor.position, anchor.item, false, why);
                       },
                       error)) {
            return Fail(context, part, error);
        }
    }
    InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL);
    const int32 total = model ? model->TotalLength() : 0;
    return ApplyRanges(context, part, story, s.paragraphs, true, total) &&
           ApplyRanges(context, part, story, s.characters, false, total);
}

bool ReadIdmlStories(IdmlContext& context) {
    for (const std::string& part : context.PartsOf("idPkg:Story")) {
        if (!ReadStoryPart(context, part, "Story")) return false;
    }
    for (const std::string& part : context.PartsOf("idPkg:BackingStory")) {
        bool holds = false;
        if (!HoldsText(part, context, holds)) return false;
        if (holds && !ReadStoryPart(context, part, "XmlStory")) return false;
    }
    ThreadFrames(context);
    return true;
}

}  // namespace pagehost::idml
