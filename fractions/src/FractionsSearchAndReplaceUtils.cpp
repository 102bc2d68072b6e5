/*
 * Finds and sets fractions in a text model. FindNext walks the text with a state machine that
 * gathers a numerator, a slash and a denominator, skipping characters that carry the ignore mark
 * and treating make-marked ones as digits; MarkRuns caches each mark's attribute run so most
 * characters need no query. Setter turns a found range into a fraction by the OpenType feature, a
 * precomposed character or super- and subscript digits, or else by scaling, tracking and shifting
 * the plain digits. In gathering mode Setter holds one pending attribute change and flushes it
 * before any read or edit it would affect; the FractionsSearchAndReplaceUtils wrappers each use a
 * fresh non-gathering Setter.
 */
#include "FractionsSearchAndReplaceUtils.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ComposeIDs.h"
#include "CreateObject.h"
#include "FractionsCharacters.h"
#include "IApplication.h"
#include "IAttributeStrand.h"
#include "IComposeScanner.h"
#include "IFractionsOptionsData.h"
#include "IPMFont.h"
#include "IProgressBarManager.h"
#include "ISession.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "PlugIn.h"
#include "TextIDs.h"

using namespace FractionsCharacters;
using FractionsTextCommands::ApplyHow;

namespace {

// The host keeps glyph scales in percent and tracking in thousandths of an em; the options
// keep them as fractions (1.0 is 100 %) and in ems.
constexpr double kScaleUnit = 100.0, kTrackingUnit = 1000.0;
// Two real attribute values closer than this count as equal, so AddRealUnlessSet does not apply a
// value again that differs only by floating-point noise.
constexpr double kRealTolerance = 1e-8;

/// The fraction being gathered by a scan.
struct Scan {
    // Scan state: -1 idle, -2 after a slash with no numerator, 0 after a separator in the
    // numerator, 1 in the numerator, 2 a space after the numerator, 3 just after the slash, 4 a
    // space after the slash or a separator in the denominator, 5 in the denominator, a complete
    // fraction.
    int32 state = -1;
    // First character of the fraction; end is one past its last denominator character and is only
    // set once such a character is seen.
    int32 start = -1;
    int32 end = -1;
};

// The returned pointer carries a reference for the caller, since forget releases it from the local
// holder.
IFractionsOptionsData* QueryOptions() {
    ISession* session = PlugInSession();
    return QueryAs<IFractionsOptionsData>(session).forget();
}

/// Maps each unit of `plain` through `form`; false when a character has no form or the font
/// lacks it.
bool MapDigits(const PMString& plain, UTF32TextChar (*form)(UTF32TextChar), const IPMFont* font,
               WideString& out) {
    // Each unit is mapped on its own, so out gets one code point per unit of plain; an empty plain
    // succeeds with nothing appended.
    for (int32 i = 0; i < plain.CharCount(); ++i) {
        const UTF32TextChar c = form(plain[i]);
        if (c == 0 || !FractionsTextCommands::IsAvailable(font, c)) return false;
        out.AppendCodePoint(c);
    }
    return true;
}

// A paragraph's end and an anchored item's character: replacing either changes more than text.
constexpr UTF16TextChar kParagraphEnd = 0x000D, kAnchor = 0xFFFC;

// Half-open ranges: [2,5) and [5,7) only touch and do not overlap, and an empty range overlaps
// nothing.
bool Overlap(int32 start, int32 end, int32 otherStart, int32 otherEnd) {
    return start < otherEnd && otherStart < end;
}

}  // namespace

namespace FractionsEngine {

// Serves the cached value while position lies in [start_, end_); otherwise queries the attribute
// from position up to limit (at least one character) and caches its value and run. A run of zero
// still caches one character, so the next position queries afresh. False when the attribute cannot
// be had.
bool MarkRuns::Read(int32 position, int32 limit, bool16& value) {
    if (position < start_ || position >= end_) {
        int32 run = 0;
        InterfacePtr<ITextAttrInt16> mark(AdoptAs<ITextAttrInt16>(scanner_->QueryAttributeAt(
            position, std::max(limit, position + 1), cls_, &run, IID_ITEXTATTRINT16)));
        if (!mark) return false;
        value_ = mark->Get() != 0 ? kTrue : kFalse;
        start_ = position;
        end_ = position + std::max<int32>(run, 1);
    }
    value = value_;
    return true;
}

// Two independent caches, one per mark, over the same scanner.
ScanMarks::ScanMarks(IComposeScanner* scanner)
    : ignore(scanner, kFractionsIgnoreFractionAttrBoss), make(scanner, kFractionsMakeFractionAttrBoss) {}

// Scans from first through last, clipped to the text's length, and returns the first fraction's
// range with found set and numerator and denominator holding its digits; otherwise (0,0) with
// found false, as also when the progress bar is stopped. Example: 3/4 at positions 10 to 12,
// followed by a character that ends the denominator, gives (10,13), numerator 3 and denominator 4.
RangeData FindNext(ITextModel* text, ScanMarks& marks, IProgressBarManager* progress, int32 first, int32 last,
                   bool16& found, PMString& numerator, PMString& denominator) {
    found = kFalse;
    const RangeData nothing(0, 0);
    if (!text || first > last) return nothing;

    Scan scan;
    const int32 total = text->TotalLength();
    // scan.end lies past the last denominator character, not past the character that ended the
    // fraction.
    const auto fraction = [&]() {
        found = kTrue;
        return RangeData(scan.start, scan.end);
    };
    // Starts a fresh numerator at position, discarding whatever an abandoned attempt gathered.
    const auto startNumerator = [&](int32 position, UTF32TextChar c) {
        found = kFalse;
        numerator.Clear();
        AppendChar(numerator, Normalise(c));
        denominator.Clear();
        scan.start = position;
        scan.state = 1;
    };
    for (TextIterator it = text->IteratorAt(first); it.Position() <= last && it.Position() < total; ++it) {
        const int32 position = it.Position();
        const UTF32TextChar c = *it;
        if (progress) {
            // Each character examined advances the bar by one; a stop request ends the bar and the
            // scan with nothing found.
            progress->SetCurrentValue(progress->GetCurrentValue(0, -1) + 1, 0, -1);
            if (progress->WasStopRequested(kTrue)) {
                progress->EndProgress();
                return nothing;
            }
        }
        bool16 ignore = kFalse, make = kFalse;
        // The mark runs are queried no further than one past last.
        if (!marks.ignore.Read(position, last + 1, ignore)) return nothing;
        // An ignored character closes a complete fraction before it and otherwise abandons any
        // partial one.
        if (ignore) {
            if (scan.state == 5) return fraction();
            scan.state = -1;
            continue;
        }
        if (!marks.make.Read(position, last + 1, make)) return nothing;
        const bool digit = IsDigit(c), slash = IsSlash(c);
        // Up to the slash a make-marked character counts as a digit unless it is a slash itself;
        // from the slash on the make mark alone counts.
        const bool forced = make && !slash;
        switch (scan.state) {
            case -1:
                if (digit || c == '-' || forced) {
                    startNumerator(position, c);
                } else if (IsPrecomposed(c)) {
                    // A precomposed fraction character is a whole fraction by itself: it goes
                    // straight to state 5 with empty numerator and denominator.
                    numerator.Clear();
                    denominator.Clear();
                    scan.start = position;
                    scan.end = position + 1;
                    scan.state = 5;
                } else if (slash) {
                    // A slash with no numerator before it: digits behind it are skipped until some
                    // other character, so the 12 in /12 never starts a numerator.
                    scan.state = -2;
                }
                break;
            case -2:
                if (!digit && !slash) scan.state = -1;
                break;
            case 0:
                // A separator must be followed by a digit, otherwise the numerator is given up.
                if (digit || forced) {
                    AppendChar(numerator, Normalise(c));
                    scan.state = 1;
                } else {
                    scan.state = -1;
                }
                break;
            case 1:
                if (digit || forced) {
                    AppendChar(numerator, Normalise(c));
                } else if (IsSeparator(c)) {
                    AppendChar(numerator, c);
                    scan.state = 0;
                } else if (IsSpace(c)) {
                    scan.state = 2;
                } else if (slash) {
                    scan.state = 3;
                } else {
                    scan.state = -1;
                }
                break;
            case 2:
                if (digit || forced) {
                    // Read this character again as the start of a new numerator: in "1 2/3" the
                    // whole number is not part of the fraction.
                    --it;
                    scan.state = -1;
                } else {
                    // One space may stand between numerator and slash; anything but a slash after
                    // it abandons the fraction.
                    scan.state = slash ? 3 : -1;
                }
                break;
            case 3:
            case 4:
                // Here the make mark counts even on a slash, which is then taken as a denominator
                // character.
                if (digit || make) {
                    scan.end = position + 1;
                    AppendChar(denominator, Normalise(c));
                    scan.state = 5;
                } else if (scan.state == 3 && c == '-') {
                    AppendChar(denominator, c);
                } else if (scan.state == 3 && IsSpace(c)) {
                    scan.state = 4;
                } else {
                    scan.state = -1;
                }
                break;
            case 5:
                if (digit || make) {
                    scan.end = position + 1;
                    AppendChar(denominator, Normalise(c));
                } else if (slash) {
                    // A second slash, as in 1/2/3, makes the whole run no fraction.
                    scan.state = -1;
                } else if (position >= last) {
                    return fraction();
                } else if (IsSeparator(c)) {
                    // A separator is taken into the denominator only when a digit follows it; a
                    // trailing one closes the fraction before it.
                    TextIterator next = it;
                    ++next;
                    if (next.Position() >= total || !IsDigit(*next)) return fraction();
                    AppendChar(denominator, c);
                    scan.state = 4;
                } else {
                    return fraction();
                }
                break;
            default:
                break;
        }
    }
    return nothing;
}

// With gather set, attribute changes over the same range are merged and held until Flush; without
// it every Apply goes straight to the text. The scanner, options and text utilities are fetched
// once here, and most methods do nothing when one is missing.
Setter::Setter(ITextModel* text, bool gather)
    : text_(text),
      gather_(gather),
      scanner_(text, UseDefaultIID()),
      options_(QueryOptions()),
      utils_(UtilsBoss::QueryUtils<ITextUtils>()) {}

Setter::~Setter() { Flush(); }

void Setter::Flush() {
    if (!pending_) return;
    // pending_ is emptied before the change is applied, so a list reaches the text at most once.
    const std::unique_ptr<Pending> pending = std::move(pending_);
    FractionsTextCommands::Apply(text_, pending->start, pending->length, pending->list, pending->how);
}

// Fonts are cached by family, style, font and point size, so repeated lookups over one fraction
// query the utilities once; the returned pointer is held by the cache for the Setter's life.
IPMFont* Setter::FontAt(int32 position) {
    TextDrawStyle style;
    if (!text_ || !scanner_ || !scanner_->GetDrawStyle(position, style)) return nullptr;
    const auto key = std::make_tuple(style.fontFamily.GetUTF8String(), style.fontStyle.GetUTF8String(),
                                     style.font.Get(), style.pointSize.GetValue());
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        InterfacePtr<IPMFont> font(utils_ ? utils_->QueryDrawStyleFont(::GetDataBase(text_), style)
                                          : nullptr);
        // A font that cannot be had is asked for again: nothing is kept for it.
        if (!font) return nullptr;
        it = fonts_.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

IPMUnknown* Setter::QueryAttributeAt(int32 start, int32 end, ClassID cls, int32* run, PMIID iid) {
    // A held change that covers part of the queried range and sets this class is applied first so
    // the read sees it; a zero-length query counts as one character.
    if (pending_ &&
        Overlap(start, std::max(end, start + 1), pending_->start, pending_->start + pending_->length) &&
        pending_->list->ContainsClass(cls))
        Flush();
    return scanner_ ? scanner_->QueryAttributeAt(start, end, cls, run, iid) : nullptr;
}

bool Setter::ReadFlag(int32 position, ClassID cls, bool16& value) {
    InterfacePtr<ITextAttrInt16> attribute(
        AdoptAs<ITextAttrInt16>(QueryAttributeAt(position, position + 1, cls, nullptr, IID_ITEXTATTRINT16)));
    if (!attribute) return false;
    value = attribute->Get() != 0 ? kTrue : kFalse;
    return true;
}

bool Setter::ReadReal(int32 start, int32 end, ClassID cls, PMReal& value) {
    InterfacePtr<ITextAttrRealNumber> current(
        AdoptAs<ITextAttrRealNumber>(QueryAttributeAt(start, end, cls, nullptr, IID_ITEXTATTRREALNUMBER)));
    if (!current) return false;
    value = current->Get();
    return true;
}

/// Adds an attribute of class `cls` with `wanted` to `list` unless the run over [start, end)
/// already holds that value throughout; false when the current value cannot be read.
bool Setter::AddRealUnlessSet(int32 start, int32 end, ClassID cls, PMReal wanted, AttributeBossList& list) {
    int32 run = 0;
    InterfacePtr<ITextAttrRealNumber> current(
        AdoptAs<ITextAttrRealNumber>(QueryAttributeAt(start, end, cls, &run, IID_ITEXTATTRREALNUMBER)));
    if (!current) return false;
    // run is the length of the attribute run from start. Example: a two-digit numerator already at
    // 60 over one run, with 60 wanted, adds nothing; for an empty range only the value is
    // compared.
    if (run >= end - start && std::fabs((current->Get() - wanted).GetValue()) < kRealTolerance) return true;
    const IPMUnknown* attribute = SharedAttribute(cls, ValueKind::kReal, wanted.GetValue());
    if (!attribute) return false;
    list.ApplyAttribute(attribute);
    return true;
}

// Attribute objects are cached by class and value, so each pair is created once per Setter and
// shared by every list that needs it; kind is not part of the key. A failed creation leaves the
// entry empty and is tried again on the next call.
const IPMUnknown* Setter::SharedAttribute(ClassID cls, ValueKind kind, double value) {
    InterfacePtr<IPMUnknown>& held = attributes_[std::make_pair(cls.Get(), value)];
    if (held) return held.get();
    switch (kind) {
        case ValueKind::kReal: {
            InterfacePtr<ITextAttrRealNumber> attribute(CreateObject2<ITextAttrRealNumber>(cls));
            if (attribute) attribute->Set(value);
            held = InterfacePtr<IPMUnknown>(attribute.get(), IID_IUNKNOWN);
            break;
        }
        case ValueKind::kInt16: {
            InterfacePtr<ITextAttrInt16> attribute(CreateObject2<ITextAttrInt16>(cls));
            if (attribute) attribute->Set(static_cast<int16>(value));
            held = InterfacePtr<IPMUnknown>(attribute.get(), IID_IUNKNOWN);
            break;
        }
        case ValueKind::kInt32: {
            InterfacePtr<ITextAttrInt32> attribute(CreateObject2<ITextAttrInt32>(cls));
            if (attribute) attribute->Set(static_cast<int32>(value));
            held = InterfacePtr<IPMUnknown>(attribute.get(), IID_IUNKNOWN);
            break;
        }
    }
    return held.get();
}

ErrorCode Setter::Apply(int32 start, int32 length, const std::shared_ptr<AttributeBossList>& list,
                        ApplyHow how) {
    // Not gathering: the list goes to the text now.
    if (!gather_) return FractionsTextCommands::Apply(text_, start, length, list, how);
    if (!list) return kFailure;
    // A change over exactly the same range and tagged setting is merged into the held one;
    // anything else flushes the held change first.
    if (pending_ && pending_->start == start && pending_->length == length &&
        pending_->how.tagged == how.tagged) {
        pending_->list->ApplyAttributes(list.get());
        return kSuccess;
    }
    Flush();
    pending_ = std::make_unique<Pending>();
    pending_->start = start;
    pending_->length = length;
    // The list is copied so later merges never alter the caller's list.
    pending_->list = std::make_shared<AttributeBossList>(*list);
    pending_->how = how;
    return kSuccess;
}

ErrorCode Setter::ApplyFlag(int32 start, int32 length, ClassID cls, bool16 value, ApplyHow how) {
    // Flags are stored as 1 or 0 in a shared 16-bit attribute.
    const IPMUnknown* attribute = SharedAttribute(cls, ValueKind::kInt16, value ? 1 : 0);
    if (!attribute) return kFailure;
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(attribute);
    return Apply(start, length, list, how);
}

// Turns [start, start+length), with its slash at slash, into a fraction and returns how much the
// text's length changed, negative when characters were removed. Routes are tried in order:
// OpenType feature, precomposed character, super- and subscript digits, then scaled and shifted
// plain digits. Returns 0 with nothing changed when the text, options, scanner or the font at
// start is missing.
int32 Setter::MakeFraction(int32 start, int32 length, int32 slash, const PMString& numerator,
                           const PMString& denominator) {
    IPMFont* font = FontAt(start);
    if (!text_ || !options_ || !scanner_ || !font) return 0;

    // plain is true only when every character is a digit, slash, separator, minus sign or space,
    // so text gathered only through the make mark is never left to the OpenType feature.
    bool plain = true;
    for (int32 pos = start; pos < start + length && plain; ++pos) {
        const UTF32TextChar c = text_->GetChar(pos);
        plain = IsDigit(c) || IsSlash(c) || IsSeparator(c) || c == '-' || IsSpace(c);
    }

    int32 change = 0;
    // A space at the slash position is deleted; the held change is flushed first since its
    // positions would no longer match, and length and change shrink by one.
    if (IsSpace(text_->GetChar(slash))) {
        Flush();
        if (text_->Delete(slash, 1) == kSuccess) {
            --length;
            --change;
        }
    }
    // behindSlash is the character just before the denominator. Example: 1/ 2 with start 0, length
    // 4, slash 1 and denominator 2 gives 0+4-1-1 = 2, the space, which is deleted to leave 1/2.
    const int32 behindSlash = start + length - denominator.CharCount() - 1;
    if (behindSlash == slash + 1 && IsSpace(text_->GetChar(behindSlash))) {
        Flush();
        if (text_->Delete(behindSlash, 1) == kSuccess) {
            --length;
            --change;
        }
    }
    // The slash becomes the first of the three listed characters the font has; when it has none,
    // the slash stays as it is.
    for (const UTF32TextChar glyph : {UTF32TextChar(0x2044), UTF32TextChar(0x2215), UTF32TextChar('/')}) {
        if (!FractionsTextCommands::IsAvailable(font, glyph)) continue;
        WideString replacement;
        replacement.AppendCodePoint(glyph);
        ReplaceFractionText(RangeData(slash, slash + 1), replacement);
        break;
    }

    // The OpenType route needs the option, an OpenType font with frac under dflt, and plain text;
    // formatting and digits are set back to plain and the feature is switched on.
    if (options_->GetUseOpenTypeFractions() && utils_ && utils_->IsOpenTypeFont(font) &&
        font->HasOpenTypeFeature(PMString("frac", PMString::kNoTranslate), 0,
                                 PMString("dflt", PMString::kNoTranslate)) &&
        plain) {
        ApplyFractionFormatting(start, length, slash, kTrue);
        UseSuperSubscriptDigits(start, length, slash, numerator, denominator, kTrue);
        SetOpenTypeFraction(start, length, kFalse);
        return change;
    }

    // Example: 1/2 of length 3 becomes one character, giving change + 1 - 3 = -2; after 1/ 2 lost
    // its space, change is -1 and length 3, giving -3.
    if (numerator.CharCount() == 1 && denominator.CharCount() == 1) {
        const UTF32TextChar precomposed = PrecomposedOf(numerator.GetAsNumber(), denominator.GetAsNumber());
        if (options_->GetUsePrecomposedFractions() && precomposed != 0 &&
            FractionsTextCommands::IsAvailable(font, precomposed)) {
            ApplyFractionFormatting(start, length, slash, kTrue);
            SetOpenTypeFraction(start, length, kTrue);
            WideString replacement;
            replacement.AppendCodePoint(precomposed);
            ReplaceFractionText(RangeData(start, start + length), replacement);
            return change + 1 - length;
        }
    }

    // This route succeeds only when every digit has such a form in the font; otherwise the
    // fallback below runs.
    if (options_->GetUseSuperSubscriptDigits() &&
        UseSuperSubscriptDigits(start, length, slash, numerator, denominator, kFalse))
        return change;

    // Fallback: the feature is turned off, super- or subscript digits are written back plain, then
    // the numerator and denominator are scaled, tracked and shifted from the options.
    SetOpenTypeFraction(start, length, kTrue);
    UseSuperSubscriptDigits(start, length, slash, numerator, denominator, kTrue);
    ApplyFractionFormatting(start, length, slash, kFalse);
    return change;
}

// Nothing is applied when one run already covers the whole range with the wanted setting;
// otherwise the flag is set with regularUndo off.
void Setter::SetOpenTypeFraction(int32 start, int32 length, bool16 remove) {
    if (!scanner_) return;
    int32 run = 0;
    InterfacePtr<ITextAttrInt16> current(AdoptAs<ITextAttrInt16>(
        QueryAttributeAt(start, start + length, kTextAttrOTFractionBoss, &run, IID_ITEXTATTRINT16)));
    const bool16 wanted = remove ? kFalse : kTrue;
    if (current && run >= length && (current->Get() != 0) == (wanted != 0)) return;
    ApplyHow how;
    how.regularUndo = false;
    ApplyFlag(start, length, kTextAttrOTFractionBoss, wanted, how);
}

// Numerator is [start, slash), denominator [slash+1, start+length). With reset, scales go back to
// 100 and tracking to 0; otherwise options are converted, so a scale of 0.6 becomes 60 and
// tracking of 0.05 em becomes 50. A value that cannot be read stops the rest, leaving lists
// already applied in place.
void Setter::ApplyFractionFormatting(int32 start, int32 length, int32 slash, bool16 reset) {
    if (!scanner_) return;
    PMReal pointSize;
    if (!ReadReal(start, start + length, kTextAttrPointSizeBoss, pointSize)) return;
    const int32 denominatorStart = slash + 1, end = start + length;
    if (!options_) return;
    const auto scale = [reset](PMReal value) { return reset ? PMReal(kScaleUnit) : value * kScaleUnit; };
    const auto tracking = [reset](PMReal value) { return reset ? PMReal(0) : value * kTrackingUnit; };

    // The numerator is raised relative to the denominator, whose own shift is never changed.
    PMReal shift;
    auto numerator = std::make_shared<AttributeBossList>();
    // The numerator's shift is the option times the point size on top of the denominator's shift:
    // 0.33 at 12 pt over 0 gives 3.96; with reset it equals the denominator's shift.
    if (!AddRealUnlessSet(start, slash, kTextAttrXGlyphScaleBoss,
                          scale(options_->GetNumeratorHorizontalScale()), *numerator) ||
        !AddRealUnlessSet(start, slash, kTextAttrYGlyphScaleBoss,
                          scale(options_->GetNumeratorVerticalScale()), *numerator) ||
        !AddRealUnlessSet(start, slash, kTextAttrTrackKernBoss, tracking(options_->GetNumeratorTracking()),
                          *numerator) ||
        !ReadReal(denominatorStart, end, kTextAttrBLShiftBoss, shift) ||
        !AddRealUnlessSet(start, slash, kTextAttrBLShiftBoss,
                          reset ? shift : options_->GetNumeratorBaselineShift() * pointSize + shift,
                          *numerator))
        return;
    // Each part's list is applied only when something in it differs from the text.
    if (numerator->CountBosses() > 0) Apply(start, slash - start, numerator);

    auto denominator = std::make_shared<AttributeBossList>();
    if (!AddRealUnlessSet(denominatorStart, end, kTextAttrXGlyphScaleBoss,
                          scale(options_->GetDenominatorHorizontalScale()), *denominator) ||
        !AddRealUnlessSet(denominatorStart, end, kTextAttrYGlyphScaleBoss,
                          scale(options_->GetDenominatorVerticalScale()), *denominator) ||
        !AddRealUnlessSet(denominatorStart, end, kTextAttrTrackKernBoss,
                          tracking(options_->GetDenominatorTracking()), *denominator))
        return;
    if (denominator->CountBosses() > 0) Apply(denominatorStart, end - denominatorStart, denominator);

    // The slash gets its own tracking and the denominator's shift, so it sits on the denominator's
    // baseline.
    auto slashList = std::make_shared<AttributeBossList>();
    if (!AddRealUnlessSet(slash, slash + 1, kTextAttrTrackKernBoss, tracking(options_->GetSlashTracking()),
                          *slashList) ||
        !AddRealUnlessSet(slash, slash + 1, kTextAttrBLShiftBoss, shift, *slashList))
        return;
    if (slashList->CountBosses() > 0) Apply(slash, 1, slashList);
}

// Without reset, tries super- and subscript forms: only when every numerator digit has a
// superscript form and every denominator digit a subscript one in the font are formatting and
// feature reset, the text replaced and true returned. Otherwise, and always with reset, the
// numerator and denominator strings are written back as given and false is returned.
bool16 Setter::UseSuperSubscriptDigits(int32 start, int32 length, int32 slash, const PMString& numerator,
                                       const PMString& denominator, bool16 reset) {
    if (!reset) {
        IPMFont* font = FontAt(start);
        if (!scanner_ || !font) return kFalse;
        WideString superscript, subscript;
        if (MapDigits(numerator, Superscript, font, superscript) &&
            MapDigits(denominator, Subscript, font, subscript)) {
            ApplyFractionFormatting(start, length, slash, kTrue);
            SetOpenTypeFraction(start, length, kTrue);
            ReplaceFractionText(RangeData(start, slash), superscript);
            ReplaceFractionText(RangeData(slash + 1, start + length), subscript);
            return kTrue;
        }
    }
    ReplaceFractionText(RangeData(start, slash), WideString(numerator));
    ReplaceFractionText(RangeData(slash + 1, start + length), WideString(denominator));
    return kFalse;
}

void Setter::RemoveFraction(const RangeData& range) {
    if (!text_) return;
    // Each run of super- and subscript characters and fraction slashes is written back plain;
    // every replacement keeps the text's length, so the positions stay valid.
    WideString plain;
    int32 runStart = range.Start();
    const auto flush = [&](int32 end) {
        if (!plain.IsEmpty()) ReplaceFractionText(RangeData(runStart, end), plain);
        plain.Clear();
    };
    for (int32 pos = range.Start(); pos < range.End();) {
        int32 units = 1;
        const UTF32TextChar c = text_->GetChar(pos, &units);
        const UTF32TextChar plainChar = PlainOfFractionChar(c);
        if (plainChar != 0) {
            if (plain.IsEmpty()) runStart = pos;
            plain.AppendCodePoint(plainChar);
        } else {
            flush(pos);
        }
        // pos advances by the units GetChar reports, at least one, so the loop always moves on.
        pos += units > 0 ? units : 1;
    }
    flush(range.End());

    if (!scanner_) return;
    // Formatting is reset only when all five attributes can be read over the range; then scales go
    // back to 100 and tracking, baseline shift and position mode to 0 in one list.
    for (const ClassID cls : {kTextAttrXGlyphScaleBoss, kTextAttrYGlyphScaleBoss, kTextAttrTrackKernBoss,
                              kTextAttrBLShiftBoss, kTextAttrPositionModeBoss}) {
        InterfacePtr<IPMUnknown> current(
            QueryAttributeAt(range.Start(), range.End(), cls, nullptr, IID_IUNKNOWN));
        if (!current) return;
    }
    auto list = std::make_shared<AttributeBossList>();
    for (const auto& [cls, kind, value] :
         {std::make_tuple(kTextAttrXGlyphScaleBoss, ValueKind::kReal, double(kScaleUnit)),
          std::make_tuple(kTextAttrYGlyphScaleBoss, ValueKind::kReal, double(kScaleUnit)),
          std::make_tuple(kTextAttrTrackKernBoss, ValueKind::kReal, 0.0),
          std::make_tuple(kTextAttrBLShiftBoss, ValueKind::kReal, 0.0),
          std::make_tuple(kTextAttrPositionModeBoss, ValueKind::kInt32, 0.0)}) {
        const IPMUnknown* attribute = SharedAttribute(cls, kind, value);
        if (!attribute) return;
        list->ApplyAttribute(attribute);
    }
    Apply(range.Start(), range.Length(), list);
}

// True only when the replacement would change nothing: same length, every unit equal, no paragraph
// end or anchor among them, and one character-attribute run over the whole range. An empty range
// gives false.
bool Setter::ReplacesNothing(const RangeData& range, const WideString& replacement) {
    if (replacement.CharCount() != range.Length() || range.Length() <= 0) return false;
    for (int32 i = 0; i < range.Length(); ++i) {
        const UTF16TextChar unit = text_->GetUnit(range.Start() + i);
        if (unit != replacement.GetUTF16()[static_cast<size_t>(i)] || unit == kParagraphEnd ||
            unit == kAnchor)
            return false;
    }
    // A waiting change over part of the range would make it more than one run.
    if (pending_ && Overlap(range.Start(), range.End(), pending_->start, pending_->start + pending_->length))
        Flush();
    InterfacePtr<IStrand> runs(AdoptAs<IStrand>(text_->QueryStrand(kCharAttrStrandBoss, IID_ISTRAND)));
    return runs && runs->GetRunLength(range.Start()) >= range.Length();
}

// Records the runs of make-marked characters first, since replacing the text can lose the mark,
// and marks them again after a successful replace. Reading stops at the first character whose mark
// cannot be read.
void Setter::ReplaceFractionText(const RangeData& range, const WideString& replacement) {
    if (!scanner_) return;
    std::vector<RangeData> marked;
    int32 runStart = -1;
    for (int32 pos = range.Start(); pos < range.End(); ++pos) {
        bool16 make = kFalse;
        if (!ReadFlag(pos, kFractionsMakeFractionAttrBoss, make)) break;
        if (make && runStart < 0) runStart = pos;
        if (!make && runStart >= 0) {
            marked.emplace_back(runStart, pos);
            runStart = -1;
        }
    }
    if (runStart >= 0) marked.emplace_back(runStart, range.End());

    // The same characters in one run of attributes come out of a replacement as they went in.
    if (marked.empty() && ReplacesNothing(range, replacement)) return;
    // The held change is applied before the text changes under it.
    Flush();
    if (FractionsTextCommands::Replace(text_, range.Start(), range.Length(), replacement) != kSuccess) return;
    // A shorter replacement (a precomposed character for a whole fraction) keeps the marks
    // within itself: a run is cut at its end, so the mark never spreads onto the text behind.
    const int32 newEnd = range.Start() + replacement.Length();
    // Runs come in order, so the first one starting at or past the new end ends the loop. Example:
    // a fully marked 1/2 at 10 to 12 replaced by one character gives newEnd 11 and marks only
    // position 10.
    for (const RangeData& run : marked) {
        const int32 end = std::min(run.End(), newEnd);
        if (end <= run.Start()) break;
        if (ApplyFlag(run.Start(), end - run.Start(), kFractionsMakeFractionAttrBoss, kTrue) != kSuccess)
            break;
    }
}

// Sets the fraction-status mark over range with the default ApplyHow.
void Setter::SetFractionStatus(const RangeData& range, bool16 value) {
    ApplyFlag(range.Start(), range.Length(), kFractionsFractionStatusAttrBoss, value);
}

}  // namespace FractionsEngine

// Returns nothing found when the session's progress bar manager or the text's compose scanner is
// missing, even with countProgress off; the bar is only advanced and checked with countProgress
// set.
RangeData FractionsSearchAndReplaceUtils::FindNextFraction(ITextModel* text, int32 first, int32 last,
                                                           bool16& found, PMString& numerator,
                                                           PMString& denominator, bool16 countProgress) {
    found = kFalse;
    const RangeData nothing(0, 0);
    if (!text || first > last) return nothing;
    ISession* session = PlugInSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IProgressBarManager> progress(application.get(), UseDefaultIID());
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    if (!progress || !scanner) return nothing;
    FractionsEngine::ScanMarks marks(scanner.get());
    return FractionsEngine::FindNext(text, marks, countProgress ? progress.get() : nullptr, first, last,
                                     found, numerator, denominator);
}

// Each wrapper uses a fresh non-gathering Setter, so changes reach the text at once and the font
// and attribute caches last only for that call.
int32 FractionsSearchAndReplaceUtils::MakeFraction(ITextModel* text, int32 start, int32 length, int32 slash,
                                                   PMString numerator, PMString denominator) {
    return FractionsEngine::Setter(text, false).MakeFraction(start, length, slash, numerator, denominator);
}

// The slash argument is not used.
void FractionsSearchAndReplaceUtils::SetOpenTypeFraction(ITextModel* text, int32 start, int32 length, int32,
                                                         bool16 remove) {
    FractionsEngine::Setter(text, false).SetOpenTypeFraction(start, length, remove);
}

void FractionsSearchAndReplaceUtils::ApplyFractionFormatting(ITextModel* text, int32 start, int32 length,
                                                             int32 slash, bool16 reset) {
    FractionsEngine::Setter(text, false).ApplyFractionFormatting(start, length, slash, reset);
}

bool16 FractionsSearchAndReplaceUtils::UseSuperSubscriptDigits(ITextModel* text, int32 start, int32 length,
                                                               int32 slash, PMString numerator,
                                                               PMString denominator, bool16 reset) {
    return FractionsEngine::Setter(text, false)
        .UseSuperSubscriptDigits(start, length, slash, numerator, denominator, reset);
}

void FractionsSearchAndReplaceUtils::RemoveFraction(ITextModel* text, const RangeData& range) {
    FractionsEngine::Setter(text, false).RemoveFraction(range);
}

void FractionsSearchAndReplaceUtils::ReplaceFractionText(ITextModel* text, const RangeData& range,
                                                         const WideString& replacement) {
    FractionsEngine::Setter(text, false).ReplaceFractionText(range, replacement);
}

void FractionsSearchAndReplaceUtils::SetFractionStatus(ITextModel* text, const RangeData& range,
                                                       bool16 value) {
    FractionsEngine::Setter(text, false).SetFractionStatus(range, value);
}
