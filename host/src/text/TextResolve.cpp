// Resolving text attributes: the style chains (cached), the attribute scanner 0x233 on every
// story, and making stories.
#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "command/CmdUtils.h"
#include "database/IDataBase.h"
#include "document/IStyleInfo.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "run/RunParts.h"
#include "swatch/EditCommand.h"
#include "swatch/SwatchEdit.h"
#include "text/IComposeScanner.h"
#include "text/IStoryList.h"
#include "text/IStyleGroupManager.h"
#include "text/ITextAttributes.h"
#include "text/ITextAttrValues.h"
#include "text/TextEdit.h"
#include "text/TextPrivate.h"
#include "text/TextStoryParts.h"
#include "text/TextValueStretches.h"

namespace pagehost::text {
namespace {

// The resolved sets of styles: each style's chain is walked once until a style changes.
class StyleCachePart : public RunPart {
public:
    struct Key {
        const IDataBase* db;
        uint32 uid;
        bool operator==(const Key& o) const { return db == o.db && uid == o.uid; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.db) ^ (k.uid * 2654435761u);
        }
    };
    std::unordered_map<Key, AttrSet, KeyHash> sets;
    std::unordered_map<const IDataBase*, AttrSet> defaults;  // each workspace's own text defaults
};

StyleCachePart& Cache() { return RunParts::Current().Get<StyleCachePart>(); }

}  // namespace

void StylesChanged() {
    StyleCachePart& cache = Cache();
    cache.sets.clear();
    cache.defaults.clear();
}

TextAttrValue TextDefault(IDataBase* db, ClassID cls) {
    StyleCachePart& cache = Cache();
    auto it = cache.defaults.find(db);
    if (it == cache.defaults.end()) {
        InterfacePtr<ITextAttributes> own(
            InstantiateAs<ITextAttributes>(swatch::WorkspaceOf(db), IID_ITEXTATTRIBUTES));
        it = cache.defaults.emplace(db, SetOfList(own ? own->GetBossList() : nullptr)).first;
    }
    const TextAttrValue* own = FindValue(it->second, cls);
    return own ? *own : DefaultTextValue(cls);
}

const AttrSet& ResolvedStyle(IDataBase* db, UID style) {
    static const AttrSet kEmpty;
    if (!db || style == kInvalidUID) return kEmpty;
    StyleCachePart& cache = Cache();
    const StyleCachePart::Key key{db, style.Get()};
    auto it = cache.sets.find(key);
    if (it != cache.sets.end()) return it->second;
    // The chain from the style to its root, then applied root first.
    std::vector<UID> chain;
    for (UID at = style; at != kInvalidUID && static_cast<int32>(chain.size()) <= db->CountUIDs();) {
        InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db, at, IID_ISTYLEINFO));
        if (!info) break;
        chain.push_back(at);
        at = info->GetBasedOn();
    }
    AttrSet set;
    for (auto s = chain.rbegin(); s != chain.rend(); ++s) {
        InterfacePtr<ITextAttributes> attrs(InstantiateAs<ITextAttributes>(db, *s, IID_ITEXTATTRIBUTES));
        const AttributeBossList* list = attrs ? attrs->GetBossList() : nullptr;
        for (int32 i = 0; list && i < list->CountBosses(); ++i) {
            InterfacePtr<IPMUnknown> attr(list->QueryBossN(i, IID_IUNKNOWN));
            if (attr) PutValue(set, ValueOfAttribute(attr.get()));
        }
    }
    return cache.sets.emplace(key, std::move(set)).first->second;
}

namespace {

constexpr ImplementationID kComposeScannerImpl{0x3A045};

// The layers at one position: character run, paragraph run, their styles' resolved sets.
struct Layers {
    const AttrSet* charOverrides = nullptr;
    const AttrSet* charStyle = nullptr;
    const AttrSet* paraOverrides = nullptr;
    const AttrSet* paraStyle = nullptr;
    TextIndex end = 0;  // where the first of the two runs ends
};

class ComposeScanner : public CPMUnknown<IComposeScanner> {
public:
    explicit ComposeScanner(IPMUnknown* boss) : CPMUnknown<IComposeScanner>(boss) {}
    IPMUnknown* QueryAttributeAt(TextIndex start, TextIndex end, ClassID cls, int32* length,
                                 PMIID iid) const override {
        if (length) *length = 0;
        const StoryRef s = Story();
        TextAttrValue value;
        Layers layers;
        if (!s.IsValid() || !LayersAt(s, start, layers) || !ValueAt(s, layers, cls, value)) return nullptr;
        const int32 total = s.model->TotalLength();
        if (end < 0 || end > total) end = total;
        if (length) {
            // The value holds as long as the runs that follow give the same. The runs are taken
            // one after the other, and a stretch whose four layers are those of one already read
            // gives its value unread: a long story's many runs of a few styles cost a step each.
            int32 c = std::as_const(*s.chars).Runs().Find(start),
                  p = std::as_const(*s.paras).Runs().Find(start);
            constexpr size_t kKnown = 16;
            std::vector<Layers> known{layers};
            StyleMemo styles;
            TextIndex at = layers.end;
            Layers next = layers;
            TextAttrValue v;
            while (at < end && StepLayers(s, at, c, p, styles, next)) {
                const bool seen = std::any_of(known.begin(), known.end(),
                                              [&](const Layers& k) { return SameLayers(k, next); });
                if (!seen) {
                    if (!ValueAt(s, next, cls, v) || !(v == value)) break;
                    if (known.size() < kKnown) known.push_back(next);
                }
                at = next.end;
            }
            *length = std::max(std::min(at, end) - start, 0);
        }
        InterfacePtr<IPMUnknown> attr(NewTextAttribute(value));
        return attr ? attr->QueryInterface(iid) : nullptr;
    }
    IPMUnknown* QueryAttributeAtChar(TextIndex position, ClassID cls, PMIID iid) const override {
        return QueryAttributeAt(position, position + 1, cls, nullptr, iid);
    }
    AttributeBossList* QueryEffectiveAttributes(TextIndex position, int32* length) const override {
        const StoryRef s = Story();
        Layers layers;
        if (!s.IsValid() || !LayersAt(s, position, layers)) return nullptr;
        if (length) *length = layers.end - position;
        auto* list = new AttributeBossList;
        FillList(Effective(s, layers), *list);
        return list;
    }
    bool16 GetDrawStyle(TextIndex position, TextDrawStyle& style, int32* length) const override {
        const StoryRef s = Story();
        Layers layers;
        if (!s.IsValid() || !LayersAt(s, position, layers)) return kFalse;
        if (length) *length = layers.end - position;
        TextAttrValue v;
        if (ValueAt(s, layers, kTextAttrFontUIDBoss, v)) {
            style.font = v.uid;
            style.fontFamily = TextValueText(v, s.db);
        }
        if (ValueAt(s, layers, kTextAttrFontStyleBoss, v)) style.fontStyle = v.string;
        if (ValueAt(s, layers, kTextAttrPointSizeBoss, v)) style.pointSize = v.real;
        if (ValueAt(s, layers, kTextAttrLeadBoss, v)) style.leading = v.real;
        if (ValueAt(s, layers, kTextAttrColorBoss, v)) style.fillColor = v.uid;
        if (ValueAt(s, layers, kTextAttrStrokeColorBoss, v)) style.strokeColor = v.uid;
        if (ValueAt(s, layers, kTextAttrTintBoss, v)) style.fillTint = v.real;
        if (ValueAt(s, layers, kTextAttrCaseBoss, v)) style.capitalization = v.integer;
        if (ValueAt(s, layers, kTextAttrTrackKernBoss, v)) style.tracking = v.real;
        if (ValueAt(s, layers, kTextAttrXGlyphScaleBoss, v)) style.horizontalScale = v.real;
        if (ValueAt(s, layers, kTextAttrYGlyphScaleBoss, v)) style.verticalScale = v.real;
        if (ValueAt(s, layers, kTextAttrBLShiftBoss, v)) style.baselineShift = v.real;
        if (ValueAt(s, layers, kTextAttrOTFractionBoss, v)) style.fraction = v.integer != 0 ? kTrue : kFalse;
        return kTrue;
    }

    static bool LayersAt(const StoryRef& s, TextIndex position, Layers& layers) {
        const RunList& chars = std::as_const(*s.chars).Runs();
        const RunList& paras = std::as_const(*s.paras).Runs();
        const int32 c = chars.Find(position);
        const int32 p = paras.Find(position);
        if (c < 0 || p < 0) return false;
        const Run& cr = chars.At(c);
        const Run& pr = paras.At(p);
        layers.charOverrides = &s.chars->Table().At(cr.data.set);
        layers.paraOverrides = &s.paras->Table().At(pr.data.set);
        layers.charStyle = &ResolvedStyle(s.db, cr.data.style);
        layers.paraStyle = &ResolvedStyle(s.db, pr.data.style);
        layers.end = std::min(cr.End(), pr.End());
        return true;
    }
    // The resolved sets of the few styles a walk over many runs meets, kept at hand.
    class StyleMemo {
    public:
        const AttrSet* Get(IDataBase* db, UID style) {
            for (const auto& known : memo_) {
                if (known.first == style) return known.second;
            }
            const AttrSet* set = &ResolvedStyle(db, style);
            if (memo_.size() < 16) memo_.emplace_back(style, set);
            return set;
        }

    private:
        std::vector<std::pair<UID, const AttrSet*>> memo_;
    };

    // Moves `layers` to the stretch starting at `at`, past the character run `c` or paragraph
    // run `p` (or both) ending there.
    static bool StepLayers(const StoryRef& s, TextIndex at, int32& c, int32& p, StyleMemo& styles,
                           Layers& layers) {
        const RunList& chars = std::as_const(*s.chars).Runs();
        const RunList& paras = std::as_const(*s.paras).Runs();
        while (c < chars.Count() && chars.At(c).End() <= at) ++c;
        while (p < paras.Count() && paras.At(p).End() <= at) ++p;
        if (c >= chars.Count() || p >= paras.Count()) return false;
        const Run& cr = chars.At(c);
        const Run& pr = paras.At(p);
        layers.charOverrides = &s.chars->Table().At(cr.data.set);
        layers.paraOverrides = &s.paras->Table().At(pr.data.set);
        layers.charStyle = styles.Get(s.db, cr.data.style);
        layers.paraStyle = styles.Get(s.db, pr.data.style);
        layers.end = std::min(cr.End(), pr.End());
        return true;
    }
    static bool SameLayers(const Layers& a, const Layers& b) {
        return a.charOverrides == b.charOverrides && a.charStyle == b.charStyle &&
               a.paraOverrides == b.paraOverrides && a.paraStyle == b.paraStyle;
    }
    static bool ValueAt(const StoryRef& s, const Layers& l, ClassID cls, TextAttrValue& value) {
        if (const TextAttrValue* v = LayeredValue(l, cls)) {
            value = *v;
            return true;
        }
        return DefaultValue(s, cls, value);
    }
    // The value of `cls` the layers set, the character overrides first; null where none does.
    static const TextAttrValue* LayeredValue(const Layers& l, ClassID cls) {
        for (const AttrSet* set : {l.charOverrides, l.charStyle, l.paraOverrides, l.paraStyle}) {
            if (const TextAttrValue* v = FindValue(*set, cls)) return v;
        }
        return nullptr;
    }
    // The value of `cls` where no layer sets it: the text defaults'.
    static bool DefaultValue(const StoryRef& s, ClassID cls, TextAttrValue& value) {
        value = TextDefault(s.db, cls);
        return FindTextAttrClass(cls) != nullptr || value.cls == cls;
    }
    static AttrSet Effective(const StoryRef& s, const Layers& l) {
        AttrSet set;
        int32 count = 0;
        const TextAttrClassInfo* classes = TextAttrClasses(count);
        for (int32 i = 0; i < count; ++i) set.push_back(TextDefault(s.db, ClassID{classes[i].cls}));
        for (const AttrSet* layer : {l.paraStyle, l.paraOverrides, l.charStyle, l.charOverrides}) {
            for (const TextAttrValue& v : *layer) PutValue(set, v);
        }
        return set;
    }

private:
    StoryRef Story() const { return FindStory(::GetDataBase(this), ::GetUID(this)); }
};
CREATE_PMINTERFACE(ComposeScanner, kComposeScannerImpl);

}  // namespace

bool ForEachValueStretch(IDataBase* db, UID story, ClassID cls,
                         const std::function<bool(TextIndex, TextIndex, const TextAttrValue*)>& visit) {
    const StoryRef s = FindStory(db, story);
    if (!s.IsValid()) return false;
    const TextIndex total = s.model->TotalLength();
    const RunList& chars = std::as_const(*s.chars).Runs();
    const RunList& paras = std::as_const(*s.paras).Runs();
    int32 c = chars.Find(0), p = paras.Find(0);
    if (total <= 0 || c < 0 || p < 0) return true;
    // The value under each pair of character and paragraph run data met, kept in a small table
    // by those data: a long story's many runs of a few styles and overrides, in whatever order
    // they come, cost a look-up each. Each entry also keeps the last stretch its value was found
    // to be the value of, so that a stretch compares each pair's value once rather than at every
    // run boundary.
    struct Known {
        RunData chars, paras;
        bool used = false;
        bool has = false;
        uint32 compared = 0;  // the stretch whose value this is; 0: none
        TextAttrValue value;
    };
    constexpr int kBits = 7;
    constexpr size_t kSlots = size_t{1} << kBits;
    constexpr size_t kProbes = 8;
    std::vector<Known> known(kSlots);
    // The text defaults' value, read once: most runs of a story leave most attributes to them.
    bool defaultRead = false, defaultHas = false;
    TextAttrValue defaultValue;
    auto fill = [&](Known& k, const RunData& cd, const RunData& pd) {
        Layers layers;
        layers.charOverrides = &s.chars->Table().At(cd.set);
        layers.paraOverrides = &s.paras->Table().At(pd.set);
        layers.charStyle = &ResolvedStyle(s.db, cd.style);
        layers.paraStyle = &ResolvedStyle(s.db, pd.style);
        k.chars = cd;
        k.paras = pd;
        k.used = true;
        k.compared = 0;
        if (const TextAttrValue* v = ComposeScanner::LayeredValue(layers, cls)) {
            k.value = *v;
            k.has = true;
            return;
        }
        if (!defaultRead) {
            defaultHas = ComposeScanner::DefaultValue(s, cls, defaultValue);
            defaultRead = true;
        }
        k.value = defaultValue;
        k.has = defaultHas;
    };
    // The paragraph's data hashed once for the character runs in it.
    auto hashOf = [](uint64 h, const RunData& d) {
        h = (h ^ d.style.Get()) * 0x9E3779B97F4A7C15ull;
        return (h ^ static_cast<uint32>(d.set)) * 0x9E3779B97F4A7C15ull;
    };
    auto valueOf = [&](const RunData& cd, const RunData& pd, uint64 paraHash) -> Known& {
        const size_t home = static_cast<size_t>(hashOf(paraHash, cd) >> (64 - kBits));
        for (size_t n = 0; n < kProbes; ++n) {
            Known& k = known[(home + n) & (kSlots - 1)];
            if (!k.used) {
                fill(k, cd, pd);
                return k;
            }
            if (k.chars == cd && k.paras == pd) return k;
        }
        // Every slot near it taken: the pair takes its first slot (read again when met again).
        Known& k = known[home];
        fill(k, cd, pd);
        return k;
    };
    bool has = false;
    TextAttrValue value;
    uint32 stretch = 1;  // the stretch being walked, counted from 1
    TextIndex start = 0, at = 0;
    // Run boundaries of either strand, front to back: a stretch ends where the value changes.
    // Paragraph runs outside, the character runs within each inside.
    const int32 charCount = chars.Count(), paraCount = paras.Count();
    while (at < total && c < charCount && p < paraCount) {
        const Run& pr = paras.At(p);
        const TextIndex parasEnd = pr.End();
        if (parasEnd <= at) {
            ++p;
            continue;
        }
        const uint64 paraHash = hashOf(0, pr.data);
        while (at < total && at < parasEnd && c < charCount) {
            const Run& cr = chars.At(c);
            const TextIndex charsEnd = cr.End();
            if (charsEnd <= at) {
                ++c;
                continue;
            }
            Known& k = valueOf(cr.data, pr.data, paraHash);
            if (at == 0) {
                has = k.has;
                value = k.value;
                k.compared = stretch;
            } else if (k.compared != stretch) {
                // The pair's value is the stretch's, or it starts the next one.
                if (k.has != has || (has && !(k.value == value))) {
                    if (!visit(start, at, has ? &value : nullptr)) return true;
                    start = at;
                    has = k.has;
                    value = k.value;
                    ++stretch;
                }
                k.compared = stretch;
            }
            at = std::min(charsEnd, parasEnd);
            if (charsEnd == at) ++c;
        }
        if (parasEnd <= at) ++p;
    }
    visit(start, std::min(at, total), has ? &value : nullptr);
    return true;
}

namespace {

// What new text takes of the text defaults: the value of each class the text defaults hold
// themselves where the new text's styles give it another, as overrides of its paragraph or its
// characters by the class's kind. Existing text takes nothing of them where a style sets a class.
void NewTextOverrides(IDataBase* db, UID paraStyle, UID charStyle, AttrSet& paraSet, AttrSet& charSet) {
    InterfacePtr<ITextAttributes> own(
        InstantiateAs<ITextAttributes>(swatch::WorkspaceOf(db), IID_ITEXTATTRIBUTES));
    const AttrSet defaults = SetOfList(own ? own->GetBossList() : nullptr);
    const AttrSet& paragraph = ResolvedStyle(db, paraStyle);
    const AttrSet& characters = ResolvedStyle(db, charStyle);
    for (const TextAttrValue& v : defaults) {
        const TextAttrValue* styled = FindValue(characters, v.cls);
        if (!styled) styled = FindValue(paragraph, v.cls);
        if (!styled || *styled == v) continue;
        const TextAttrClassInfo* info = FindTextAttrClass(v.cls);
        PutValue(info && info->paragraph ? paraSet : charSet, v);
    }
}

}  // namespace

UID MakeStory(IDataBase* db, std::u16string units, bool listed, std::string& error, bool newText) {
    InterfacePtr<IStoryList> stories(db ? InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST)
                                        : nullptr);
    InterfacePtr<ITextDefaults> defaults(
        InstantiateAs<ITextDefaults>(swatch::WorkspaceOf(db), IID_ITEXTDEFAULTS));
    if (!stories || !defaults) {
        error = "no document to hold a story";
        return kInvalidUID;
    }
    const UID made = db->NewUID(kTextStoryBoss);
    const UID chars = db->NewUID(kCharAttrStrandBoss);
    const UID paras = db->NewUID(kParaAttrStrandBoss);
    const UID owned = db->NewUID(kOwnedItemStrandBoss);
    {
        InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, made, IID_ITEXTMODEL));
        auto* impl = dynamic_cast<TextModelImpl*>(model.get());
        if (!impl) {
            error = "cannot make a story";
            return kInvalidUID;
        }
        impl->SetStrands(chars, paras, owned);
    }
    StoryRef s = FindStory(db, made);
    if (!s.IsValid()) {
        error = "cannot make a story";
        return kInvalidUID;
    }
    s.owned->SetStory(made);
    AttrSet paraSet, charSet;
    if (newText)
        NewTextOverrides(db, defaults->GetParagraphStyle(), defaults->GetCharacterStyle(), paraSet, charSet);
    Run c;
    c.length = 1;
    c.data.style = defaults->GetCharacterStyle();
    if (!charSet.empty()) c.data.set = s.chars->Table().Intern(charSet);
    s.chars->Dirty();
    s.chars->Runs().Reset({c});
    Run p;
    p.length = 1;
    p.data.style = defaults->GetParagraphStyle();
    if (!paraSet.empty()) p.data.set = s.paras->Table().Intern(paraSet);
    s.paras->Dirty();
    s.paras->Runs().Reset({p});
    if (listed) stories->AddStory(made);
    for (auto& u : units) {
        if (u == u'\n') u = u'\r';
    }
    InsertText(s, 0, std::move(units));
    return made;
}

namespace {

// `text`'s units with room for the final return, so that this copy becomes the story's own.
std::u16string StoryUnits(const WideString& text) {
    std::u16string units;
    units.reserve(text.GetUTF16().size() + 1);
    units.assign(text.GetUTF16());
    return units;
}

}  // namespace

UID MakeStory(IDataBase* db, const WideString& text, bool listed, std::string& error, bool newText) {
    return MakeStory(db, StoryUnits(text), listed, error, newText);
}

UID NewStory(IDataBase* db, std::u16string text, std::string& error, bool newText) {
    UID made;
    const bool ok = swatch::ProcessEdit(
        db, PMString("New Story", PMString::kNoTranslate),
        [&](std::string& why) {
            made = MakeStory(db, std::move(text), true, why, newText);
            return made != kInvalidUID;
        },
        error);
    return ok ? made : kInvalidUID;
}

UID NewStory(IDataBase* db, const WideString& text, std::string& error, bool newText) {
    return NewStory(db, StoryUnits(text), error, newText);
}

bool AnchorItemAt(IDataBase* db, UID story, TextIndex position, UID item, bool insert, std::string& error) {
    const StoryRef s = FindStory(db, story);
    if (!s.IsValid() || position < 0 || position >= s.model->TotalLength() ||
        (!insert && position >= s.model->TotalLength() - 1)) {
        error = "no such story or position";
        return false;
    }
    if (item == kInvalidUID || db->GetClass(item) == kInvalidClass) {
        error = "no such page item";
        return false;
    }
    auto& items = s.owned->Items();
    // The items are kept in the order of their positions: a search finds the place, so that a
    // story anchoring thousands (a package's tables, each at its character) costs no walk of
    // them all for each.
    const auto after = [](TextIndex p, const auto& e) { return p < e.position; };
    if (!insert) {
        const auto next = std::upper_bound(items.begin(), items.end(), position, after);
        const bool taken = next != items.begin() && std::prev(next)->position == position;
        if (s.model->GetUnit(position) != 0xFFFC || taken) {
            error = "no free anchor character at " + std::to_string(position);
            return false;
        }
    } else {
        InsertText(s, position, std::u16string(1, u'\uFFFC'));
    }
    s.owned->Dirty();
    items.insert(std::upper_bound(items.begin(), items.end(), position, after), {position, item});
    return true;
}

bool AnchorItem(IDataBase* db, UID story, TextIndex position, UID item, std::string& error) {
    return swatch::ProcessEdit(
        db, PMString("Anchor Item", PMString::kNoTranslate),
        [&](std::string& why) { return AnchorItemAt(db, story, position, item, true, why); }, error);
}

bool KeepAnchoredItem(IDataBase* db, UID story, TextIndex position, UID item, std::string& error) {
    const StoryRef s = FindStory(db, story);
    if (!s.IsValid() || s.model->GetUnit(position) != u'\uFFFC') {
        error = "no anchor character at " + std::to_string(position);
        return false;
    }
    if (item == kInvalidUID || db->GetClass(item) == kInvalidClass) {
        error = "no such page item";
        return false;
    }
    auto& items = s.owned->Items();
    if (std::any_of(items.begin(), items.end(), [&](const auto& e) { return e.position == position; })) {
        error = "position " + std::to_string(position) + " anchors an item already";
        return false;
    }
    s.owned->Dirty();
    items.insert(
        std::find_if(items.begin(), items.end(), [&](const auto& e) { return e.position > position; }),
        {position, item});
    return true;
}

bool FindAnchor(IDataBase* db, UID item, UID& story, TextIndex& position) {
    for (const UID uid : Stories(db)) {
        const StoryRef s = FindStory(db, uid);
        if (!s.IsValid()) continue;
        for (const auto& e : s.owned->Items()) {
            if (e.item != item) continue;
            story = uid;
            position = e.position;
            return true;
        }
    }
    return false;
}

std::vector<UID> Stories(IDataBase* db) {
    std::vector<UID> uids;
    InterfacePtr<IStoryList> stories(db ? InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST)
                                        : nullptr);
    for (int32 i = 0; stories && i < stories->GetUserAccessibleStoryCount(); ++i)
        uids.push_back(stories->GetNthUserAccessibleStoryUID(i));
    return uids;
}

bool ProcessText(ICommand* adopted, std::string& error) {
    InterfacePtr<ICommand> cmd(adopted);
    if (!cmd) {
        error = "the command cannot be made";
        return false;
    }
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) {
        ErrorUtils::PMResetGlobalErrorCode();
        error = "the text command failed";
        return false;
    }
    return true;
}

}  // namespace pagehost::text
