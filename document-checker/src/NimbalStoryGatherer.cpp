#include "NimbalStoryGatherer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "AttributeBossList.h"
#include "IAttributeStrand.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "INimbalErrorUtils.h"
#include "INimbalOptions.h"
#include "IStyleInfo.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "IWaxStrand.h"
#include "NimbalError.h"
#include "NimbalMessages.h"
#include "NimbalUtils.h"
#include "TextIDs.h"
#include "UnicodeClass.h"

namespace {

constexpr UTF32TextChar kReturn = 0x000D;

// The characters a run of spaces is made of: space, tab and the fixed-width spaces U+2001 to
// U+200A (not the en quad U+2000, not the no-break space).
bool IsRunSpace(UTF32TextChar c) { return c == 0x0020 || c == 0x0009 || (c >= 0x2001 && c <= 0x200A); }

// The bracket pairs counted per paragraph, opening bracket first.
constexpr UTF32TextChar kBrackets[8] = {'(', ')', '[', ']', '{', '}', 0x3008, 0x3009};

struct Run {
    UTF32TextChar c = 0;
    int32 start = 0;
    int32 length = 0;
    bool IsOpen() const { return length > 0; }
    void Start(UTF32TextChar ch, int32 at) { c = ch, start = at, length = 1; }
    void Close() { length = 0; }
};

struct Seen {
    UTF32TextChar c = 0;
    int32 at = -1;
    bool Holds() const { return at >= 0; }
};

// A story's characters read front to back a piece at a time, as the text model's GetChar gives
// them to a walk that steps by each character's units: one copy a piece rather than a query a
// character.
class CharReader {
public:
    explicit CharReader(const ITextModel* model) : model_(model), total_(model->TotalLength()) {}

    /// The character at `i` (0 <= i < total) and its units, 2 for a surrogate pair.
    UTF32TextChar At(int32 i, int32& units) {
        // The piece holds `i` and the unit after it, which may complete a pair.
        const int32 end = start_ + static_cast<int32>(Piece().size());
        if (i < start_ || i >= end || (i + 1 == end && end < total_)) Load(i);
        const UTF16TextChar unit = Piece()[static_cast<size_t>(i - start_)];
        units = 1;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < total_) {
            const UTF16TextChar low = Piece()[static_cast<size_t>(i + 1 - start_)];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                units = 2;
                return 0x10000 + ((static_cast<UTF32TextChar>(unit) - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        return unit;
    }

    /// The units from `i` (0 <= i < total) to the end of the piece holding it, `count` of them.
    const UTF16TextChar* Units(int32 i, int32& count) {
        const int32 end = start_ + static_cast<int32>(Piece().size());
        if (i < start_ || i >= end) Load(i);
        count = start_ + static_cast<int32>(Piece().size()) - i;
        return Piece().data() + (i - start_);
    }

private:
    static constexpr int32 kPiece = 16384;
    void Load(int32 i) {
        start_ = i;
        piece_ = model_->CopyRange(i, kPiece);  // taken over, not copied again
    }

    const ITextModel* model_;
    int32 total_;
    int32 start_ = 0;
    const std::u16string& Piece() const { return piece_.GetUTF16(); }

    WideString piece_;
};

// ASCII letters and digits: no check starts, ends or looks at one of them. A table of every
// unit, since the test runs once a unit of the whole story: one look-up, no range test first (a
// story of ASCII reads only its first two lines).
struct PlainUnits {
    bool plain[0x10000] = {};
    constexpr PlainUnits() {
        for (int u = 0; u < 128; ++u)
            plain[u] = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    }
};
constexpr PlainUnits kPlainUnits;

bool IsPlain(UTF16TextChar u) { return kPlainUnits.plain[u]; }

// The first unit from `p` on that is not plain, or `end`: four at a time, which spares most of
// the end tests of a long word.
const UTF16TextChar* SkipPlain(const UTF16TextChar* p, const UTF16TextChar* end) {
    for (; end - p >= 4; p += 4) {
        if (!IsPlain(p[0])) return p;
        if (!IsPlain(p[1])) return p + 1;
        if (!IsPlain(p[2])) return p + 2;
        if (!IsPlain(p[3])) return p + 3;
    }
    while (p != end && IsPlain(*p)) ++p;
    return p;
}

// The characters the checks of the character before and after look at when they stand in the middle.
bool IsWatched(UTF32TextChar c) {
    return c == 0x2013 || c == 0x2014 || c == '-' || c == '(' || c == ')' || c == ',';
}

}  // namespace

NimbalErrorVector NimbalStoryGatherer::Gather() {
    errors_.clear();
    InterfacePtr<INimbalOptions> options = NimbalQueryOptions();
    InterfacePtr<ITextModel> model(this, UseDefaultIID());
    if (!options || !model) return errors_;
    const NimbalOptionValues values = options->GetOptions();
    // A long story makes thousands of errors: the utilities and the story's reference are
    // looked up once for all of them, and let go when the gathering ends.
    utils_ = NimbalQueryUtils<INimbalErrorUtils>();
    story_ = ::GetUIDRef(this);
    CheckLocalCharacterFormatting(values, model);
    CheckLocalParagraphFormatting(values, model);
    CheckRunts(values, model);
    CheckOverset(values);
    CheckCharacters(values, model);
    utils_.reset();
    return std::move(errors_);
}

void NimbalStoryGatherer::AddTextError(ClassID kind, int32 code, const PMString& message, int32 start,
                                       int32 length) {
    if (!utils_) return;
    NimbalAppendError(errors_, utils_->CreateTextError(kind, code, message, story_, start, length));
}

void NimbalStoryGatherer::AddTextError(ClassID kind, int32 code,
                                       const std::shared_ptr<const PMString>& message, int32 start,
                                       int32 length) {
    if (!utils_) return;
    NimbalAppendError(errors_, utils_->CreateTextError(kind, code, message, story_, start, length));
}

void NimbalStoryGatherer::CheckLocalCharacterFormatting(const NimbalOptionValues& options,
                                                        const ITextModel* model) {
    if (!options.localCharacterFormatting || model->TotalLength() <= 1) return;
    InterfacePtr<IAttributeStrand> strand(
        AdoptAs<IAttributeStrand>(model->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    if (!strand) return;
    // Translated once, and shared by all the errors of the story.
    const std::shared_ptr<const PMString> message =
        NimbalError::TranslatedCopy(PMString(kNimbalLocalCharFormatErrorKey));
    // Whether an attribute is reported is a matter of its class (every attribute of a class
    // answers alike): asked once a class for the story rather than of every override of every run.
    std::vector<std::pair<ClassID, bool>> reportedClasses;
    auto isReported = [&](const AttributeBossList& overrides, int32 i) {
        const ClassID cls = overrides.GetClassIDN(i);
        for (const auto& [known, reported] : reportedClasses) {
            if (known == cls) return reported;
        }
        InterfacePtr<IAttrReport> report(AdoptAs<IAttrReport>(overrides.QueryBossN(i, IID_IATTRREPORT)));
        const bool reported = report && report->IsReported();
        reportedClasses.emplace_back(cls, reported);
        return reported;
    };
    // Runs of one set of overrides share its list, which stays as it is while the story does: a
    // few lists' answers kept, by the list.
    constexpr size_t kListsKept = 16;
    std::vector<std::pair<const AttributeBossList*, bool>> reportedLists;
    auto anyReported = [&](const AttributeBossList* overrides) {
        if (!overrides || overrides->CountBosses() == 0) return false;
        for (const auto& [known, reported] : reportedLists) {
            if (known == overrides) return reported;
        }
        bool reported = false;
        for (int32 i = 0; i < overrides->CountBosses() && !reported; ++i)
            reported = isReported(*overrides, i);
        if (reportedLists.size() < kListsKept) reportedLists.emplace_back(overrides, reported);
        return reported;
    };
    for (int32 p = 0;;) {
        int32 n = 0;
        const AttributeBossList* overrides = strand->GetLocalOverrides(p, &n);
        if (n <= 0) break;
        if (anyReported(overrides))
            AddTextError(kNimbalLocalCharFormatErrorBoss, kNimbalLocalCharFormatCode, message, p, n);
        p += n;
    }
}

void NimbalStoryGatherer::CheckLocalParagraphFormatting(const NimbalOptionValues& options,
                                                        const ITextModel* model) {
    if (!options.localParagraphFormatting || model->TotalLength() <= 1) return;
    InterfacePtr<IAttributeStrand> strand(
        AdoptAs<IAttributeStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    if (!strand) return;
    IDataBase* db = ::GetDataBase(this);
    const std::shared_ptr<const PMString> message =
        NimbalError::TranslatedCopy(PMString(kNimbalLocalParaFormatErrorKey));
    for (int32 p = 0;;) {
        int32 n = 0;
        const AttributeBossList* overrides = strand->GetLocalOverrides(p, &n);
        if (n > 0 && overrides && overrides->CountBosses() > 0) {
            InterfacePtr<IStyleInfo> style = InstantiateAs<IStyleInfo>(db, strand->GetStyleUID(p));
            if (!style) return;
            // Overrides on text of the root style, which rests on nothing, are not reported.
            if (style->GetBasedOn() != kInvalidUID)
                AddTextError(kNimbalLocalParaFormatErrorBoss, kNimbalLocalParaFormatCode, message, p, n);
        }
        if (n <= 0) break;
        p += n;
    }
}

void NimbalStoryGatherer::CheckRunts(const NimbalOptionValues& options, const ITextModel* model) {
    if (!options.runts) return;
    InterfacePtr<IStrand> paragraphs(AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
    InterfacePtr<IFrameList> frames(this, UseDefaultIID());
    InterfacePtr<IWaxStrand> wax(this, UseDefaultIID());
    if (!paragraphs || !frames || !wax) return;
    // Lines are read as composed: a story changed since its last composition is composed first,
    // so that the walk does not stop at lines still to compose.
    InterfacePtr<IFrameComposer> composer(this, UseDefaultIID());
    if (composer) composer->RecomposeThruLastFrame();
    const int32 count = wax->GetLineCount();
    constexpr int32 kBatch = 1024;
    std::vector<WaxLineSpan> lines;
    for (int32 first = 0; first < count; first += kBatch) {
        const int32 wanted = std::min(kBatch, count - first);
        lines.clear();
        wax->GetLineSpans(first, wanted, lines);
        for (const WaxLineSpan& line : lines) {
            if (line.damaged || line.frame == kInvalidUID) return;
            const int32 span = line.span;
            if (span <= 1 || span > options.runtThreshold) continue;
            TextIndex paragraphStart = line.start;
            paragraphs->GetRunLength(line.start, &paragraphStart);
            if (paragraphStart >= line.start) continue;
            AddTextError(kNimbalRuntErrorBoss, kNimbalRuntCode,
                         NimbalMessage(kNimbalRuntErrorKey, NimbalNumberText(span - 1)), line.start,
                         span - 1);
        }
        if (static_cast<int32>(lines.size()) < wanted) return;
    }
}

void NimbalStoryGatherer::CheckOverset(const NimbalOptionValues& options) {
    if (!options.oversetTextFrames) return;
    InterfacePtr<IFrameList> frames(this, UseDefaultIID());
    if (!frames) return;
    InterfacePtr<IFrameComposer> composer(this, UseDefaultIID());
    if (composer) composer->RecomposeThruLastFrame();
    if (!frames->IsOverset()) return;
    InterfacePtr<ITextUtils> textUtils = NimbalQueryUtils<ITextUtils>();
    const int32 lines = textUtils ? textUtils->GetOversetLineCount(::GetUIDRef(this)) : 0;
    const PMString message = NimbalMessage(kNimbalOversetErrorKey, NimbalNumberText(lines));
    // The error points at the page item holding the last frame: column object, its multi-column
    // item, then the graphic frame.
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IHierarchy> column =
        InstantiateAs<IHierarchy>(db, frames->GetNthFrameUID(frames->GetFrameCount() - 1));
    InterfacePtr<IHierarchy> multiColumn =
        InstantiateAs<IHierarchy>(db, column ? column->GetParentUID() : kInvalidUID);
    InterfacePtr<IHierarchy> frame =
        InstantiateAs<IHierarchy>(db, multiColumn ? multiColumn->GetParentUID() : kInvalidUID);
    InterfacePtr<INimbalErrorUtils> utils = NimbalQueryUtils<INimbalErrorUtils>();
    if (!frame || !utils) return;
    NimbalAppendError(errors_, utils->CreateError(kNimbalOversetErrorBoss, kNimbalOversetCode, message,
                                                  ::GetUIDRef(frame)));
}

/// What the pass over a story's characters carries from one character to the next.
struct NimbalStoryGatherer::CharacterPass {
    CharacterPass(const NimbalOptionValues& options, const ITextModel* model)
        : options(options), model(model), text(model) {}

    const NimbalOptionValues& options;
    const ITextModel* model;
    CharReader text;
    Run space, punctuation;
    int32 paragraphStart = 0, paragraphLength = 0;
    int32 brackets[8] = {};
    Seen a, b, c;  // the last three characters: previous, middle, next
};

void NimbalStoryGatherer::CheckCharacters(const NimbalOptionValues& options, const ITextModel* model) {
    const int32 total = model->TotalLength();
    CharacterPass pass(options, model);
    for (int32 i = 0; i <= total;) {
        if (i < total) {
            const int32 plain = SkipWords(pass, i);
            if (plain > 0) {
                i += plain;
                continue;
            }
        }
        const bool hasChar = i < total;
        int32 units = 1;
        const UTF32TextChar ch = hasChar ? pass.text.At(i, units) : 0;
        if (units < 1) units = 1;

        if (options.whiteSpaces) CheckReturnRuns(pass, hasChar, ch, i);
        if (!hasChar) break;
        CountParagraph(pass, ch, i, units);
        if (options.whiteSpaces) CheckSpaceRuns(pass, ch, i);
        pass.a = pass.b;
        pass.b = pass.c;
        pass.c = Seen{ch, i};
        if (pass.a.Holds()) CheckAroundMiddle(pass);
        if (options.consecutivePunctuations) CheckPunctuationRuns(pass, ch, i);
        i += units;
    }
}

int32 NimbalStoryGatherer::SkipWords(CharacterPass& pass, int32 i) {
    // Most of a story is words: while no run is open and the last character is not watched, a
    // stretch of letters and of single spaces between them inside a paragraph (a run of one space
    // that ends with nothing to report) only moves the window of the last three characters.
    if (pass.space.IsOpen() || pass.punctuation.IsOpen() || IsWatched(pass.c.c)) return 0;
    int32 count = 0;
    const UTF16TextChar* const units = pass.text.Units(i, count);
    const UTF16TextChar* const end = units + count;
    const UTF16TextChar* p = units;
    for (;;) {
        p = SkipPlain(p, end);
        // A space that starts the paragraph leads it.
        if (end - p < 2 || *p != ' ' || !IsPlain(p[1]) || (p == units && i == pass.paragraphStart)) break;
        p += 2;
    }
    const int32 plain = static_cast<int32>(p - units);
    for (int32 k = plain > 3 ? plain - 3 : 0; k < plain; ++k) {
        pass.a = pass.b;
        pass.b = pass.c;
        pass.c = Seen{units[k], i + k};
    }
    pass.paragraphLength += plain;
    return plain;
}

void NimbalStoryGatherer::CheckReturnRuns(CharacterPass& pass, bool hasChar, UTF32TextChar ch, int32 i) {
    // Runs of returns, and spaces before a return.
    Run& space = pass.space;
    if (hasChar && ch == kReturn) {
        if (space.IsOpen() && space.c != kReturn) {
            const int32 k = space.length;
            AddTextError(kNimbalTrailingSpaceErrorBoss, kNimbalTrailingSpaceCode,
                         NimbalMessage(k == 1 ? kNimbalTrailingSpaceErrorKey : kNimbalTrailingSpacesErrorKey,
                                       NimbalNumberText(k)),
                         space.start, k);
            space.Start(kReturn, i);
        } else if (space.IsOpen()) {
            ++space.length;
        } else {
            space.Start(kReturn, i);
        }
    } else if (space.IsOpen() && space.c == kReturn) {
        const int32 k = space.length;
        if (k > 2)
            AddTextError(kNimbalMultipleSpacesErrorBoss, kNimbalMultipleSpacesCode,
                         NimbalMessage(kNimbalMultipleSpacesErrorKey, NimbalNumberText(k - 1)),
                         space.start + 1, k - 1);
        space.Close();
    }
}

void NimbalStoryGatherer::CountParagraph(CharacterPass& pass, UTF32TextChar ch, int32 i, int32 units) {
    // The end of a paragraph settles its brackets.
    if (ch == kReturn) {
        if (pass.options.orphanBrackets) {
            for (int32 pair = 0; pair < 4; ++pair)
                CheckBrackets(pass.model, pass.paragraphStart, pass.paragraphLength, pass.brackets[2 * pair],
                              pass.brackets[2 * pair + 1], kBrackets[2 * pair], kBrackets[2 * pair + 1]);
        }
        pass.paragraphStart = i + units;
        pass.paragraphLength = 0;
        for (int32& count : pass.brackets) count = 0;
    } else {
        pass.paragraphLength += units;
    }
    for (int32 k = 0; k < 8; ++k) {
        if (ch == kBrackets[k]) ++pass.brackets[k];
    }
}

void NimbalStoryGatherer::CheckSpaceRuns(CharacterPass& pass, UTF32TextChar ch, int32 i) {
    // Runs of spaces: leading ones and several together.
    Run& space = pass.space;
    if (IsRunSpace(ch)) {
        if (space.IsOpen() && space.c == ch)
            ++space.length;
        else
            space.Start(ch, i);
    } else if (space.IsOpen() && space.c != kReturn) {
        const int32 k = space.length;
        if (space.start == pass.paragraphStart) {
            AddTextError(kNimbalLeadingSpaceErrorBoss, kNimbalLeadingSpaceCode,
                         NimbalMessage(k == 1 ? kNimbalLeadingSpaceErrorKey : kNimbalLeadingSpacesErrorKey,
                                       NimbalNumberText(k)),
                         pass.paragraphStart, k);
        } else if (k > 1) {
            AddTextError(kNimbalMultipleSpacesErrorBoss, kNimbalMultipleSpacesCode,
                         NimbalMessage(kNimbalMultipleSpacesErrorKey, NimbalNumberText(k)), space.start, k);
        }
        space.Close();
    }
}

void NimbalStoryGatherer::CheckAroundMiddle(CharacterPass& pass) {
    // The middle of the last three characters: a dash, or a mark with spaces around it.
    using UnicodeClass::IsLetter;
    using UnicodeClass::IsPunctuation;
    using UnicodeClass::IsWhiteSpace;
    const Seen& a = pass.a;
    const Seen& b = pass.b;
    const Seen& c = pass.c;
    if (pass.options.incorrectDashes) {
        const char* key = nullptr;
        if (b.c == 0x2013) {
            if ((IsWhiteSpace(a.c) && IsLetter(c.c)) || (IsLetter(a.c) && IsWhiteSpace(c.c)) ||
                (IsLetter(a.c) && IsLetter(c.c)))
                key = kNimbalIncorrectEnDashErrorKey;
        } else if (b.c == 0x2014) {
            if ((IsWhiteSpace(a.c) && a.c != kReturn && !IsWhiteSpace(c.c)) ||
                (!IsWhiteSpace(a.c) && IsWhiteSpace(c.c)))
                key = kNimbalIncorrectEmDashErrorKey;
        } else if (b.c == '-') {
            if (IsWhiteSpace(a.c) && IsWhiteSpace(c.c)) key = kNimbalIncorrectHyphenErrorKey;
        }
        if (key)
            AddTextError(kNimbalIncorrectDashErrorBoss, kNimbalIncorrectDashCode, PMString(key), b.at, 1);
    }
    if (pass.options.whiteSpaces && (b.c == '(' || b.c == ')' || b.c == ',')) {
        const PMString mark = NimbalCharacterText(b.c);
        if (b.c == '(') {
            if (!IsWhiteSpace(a.c))
                AddTextError(kNimbalMissingSpaceBeforeErrorBoss, kNimbalMissingSpaceCode,
                             NimbalMessage(kNimbalMissingSpaceBeforeErrorKey, mark), b.at, 1);
            if (IsWhiteSpace(c.c) && c.c != kReturn)
                AddTextError(kNimbalSuperfluousSpaceAfterErrorBoss, kNimbalSuperfluousSpaceCode,
                             NimbalMessage(kNimbalSuperfluousSpaceAfterErrorKey, mark), c.at, 1);
        } else if (b.c == ')') {
            if (!IsWhiteSpace(c.c) && !IsPunctuation(c.c))
                AddTextError(kNimbalMissingSpaceAfterErrorBoss, kNimbalMissingSpaceCode,
                             NimbalMessage(kNimbalMissingSpaceAfterErrorKey, mark), b.at, 1);
            if (IsWhiteSpace(a.c))
                AddTextError(kNimbalSuperfluousSpaceBeforeErrorBoss, kNimbalSuperfluousSpaceCode,
                             NimbalMessage(kNimbalSuperfluousSpaceBeforeErrorKey, mark), a.at, 1);
        } else if (b.c == ',') {
            if (IsWhiteSpace(a.c))
                AddTextError(kNimbalSuperfluousSpaceBeforeErrorBoss, kNimbalSuperfluousSpaceCode,
                             NimbalMessage(kNimbalSuperfluousSpaceBeforeErrorKey, mark), a.at, 1);
        }
    }
}

void NimbalStoryGatherer::CheckPunctuationRuns(CharacterPass& pass, UTF32TextChar ch, int32 i) {
    // Runs of one punctuation mark; "//" alone is allowed (addresses).
    Run& punctuation = pass.punctuation;
    if (UnicodeClass::IsPunctuation(ch)) {
        if (punctuation.IsOpen() && punctuation.c == ch)
            ++punctuation.length;
        else
            punctuation.Start(ch, i);
    } else {
        const int32 k = punctuation.length;
        if ((k == 2 && punctuation.c != '/') || k > 2)
            AddTextError(kNimbalConsecutivePunctuationsErrorBoss, kNimbalConsecutivePunctuationsCode,
                         PMString(kNimbalConsecutivePunctuationsErrorKey), punctuation.start, k);
        punctuation.Close();
    }
}

void NimbalStoryGatherer::CheckBrackets(const ITextModel* model, int32 start, int32 length, int32 opened,
                                        int32 closed, UTF32TextChar open, UTF32TextChar close) {
    if (opened == closed) return;
    const int32 surplus = std::abs(opened - closed);
    const UTF32TextChar orphan = opened > closed ? open : close;
    // The first bracket of the pair when openings are left over, the last when closings are.
    int32 at = -1;
    for (int32 p = start; p < start + length;) {
        int32 units = 1;
        const UTF32TextChar ch = model->GetChar(p, &units);
        if (ch == open || ch == close) {
            at = p;
            if (opened > closed) break;
        }
        p += units < 1 ? 1 : units;
    }
    if (at < 0) return;
    int32 rangeStart = at, rangeLength = 1;
    if (surplus > 1) {
        if (opened > closed)
            rangeLength = start + length - at;
        else
            rangeStart = start, rangeLength = at + 1 - start;
    }
    AddTextError(
        kNimbalOrphanBracketsErrorBoss, kNimbalOrphanBracketsCode,
        NimbalMessage(kNimbalOrphanBracketsErrorKey, NimbalNumberText(surplus), NimbalCharacterText(orphan)),
        rangeStart, rangeLength);
}
