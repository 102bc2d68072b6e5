#include "FractionsSearchAndReplaceUtils.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ComposeIDs.h"
#include "CreateObject.h"
#include "FractionsCharacters.h"
#include "FractionsTextCommands.h"
#include "IApplication.h"
#include "IComposeScanner.h"
#include "IFractionsOptionsData.h"
#include "IPMFont.h"
#include "IProgressBarManager.h"
#include "ISession.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "TextIDs.h"

using namespace FractionsCharacters;
using FractionsTextCommands::ApplyHow;

namespace {

// The host keeps glyph scales in percent and tracking in thousandths of an em; the options
// keep them as fractions (1.0 is 100 %) and in ems.
constexpr double kScaleUnit = 100.0, kTrackingUnit = 1000.0;
constexpr double kRealTolerance = 1e-8;

/// The fraction being gathered by a scan.
struct Scan {
    int32 state = -1;
    int32 start = -1;
    int32 end = -1;
};

IFractionsOptionsData* QueryOptions() {
    ISession* session = PlugInSession();
    return QueryAs<IFractionsOptionsData>(session).forget();
}

/// Adds an attribute of class `cls` with `wanted` to `list` unless the run over [start, end)
/// already holds that value throughout; false when the current value cannot be read.
bool AddRealUnlessSet(IComposeScanner* scanner, int32 start, int32 end, ClassID cls, PMReal wanted,
                      AttributeBossList& list) {
    int32 run = 0;
    InterfacePtr<ITextAttrRealNumber> current(AdoptAs<ITextAttrRealNumber>(
        scanner->QueryAttributeAt(start, end, cls, &run, IID_ITEXTATTRREALNUMBER)));
    if (!current) return false;
    if (run >= end - start && std::fabs((current->Get() - wanted).GetValue()) < kRealTolerance) return true;
    InterfacePtr<ITextAttrRealNumber> attribute(CreateObject2<ITextAttrRealNumber>(cls));
    if (!attribute) return false;
    attribute->Set(wanted);
    list.ApplyAttribute(attribute.get());
    return true;
}

bool ReadReal(IComposeScanner* scanner, int32 start, int32 end, ClassID cls, PMReal& value) {
    InterfacePtr<ITextAttrRealNumber> current(AdoptAs<ITextAttrRealNumber>(
        scanner->QueryAttributeAt(start, end, cls, nullptr, IID_ITEXTATTRREALNUMBER)));
    if (!current) return false;
    value = current->Get();
    return true;
}

/// Maps each unit of `plain` through `form`; false when a character has no form or the font
/// lacks it.
bool MapDigits(const PMString& plain, UTF32TextChar (*form)(UTF32TextChar), const IPMFont* font,
               WideString& out) {
    for (int32 i = 0; i < plain.CharCount(); ++i) {
        const UTF32TextChar c = form(plain[i]);
        if (c == 0 || !FractionsTextCommands::IsAvailable(font, c)) return false;
        out.AppendCodePoint(c);
    }
    return true;
}

}  // namespace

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

    Scan scan;
    const int32 total = text->TotalLength();
    const auto fraction = [&]() {
        found = kTrue;
        return RangeData(scan.start, scan.end);
    };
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
        if (countProgress) {
            progress->SetCurrentValue(progress->GetCurrentValue(0, -1) + 1, 0, -1);
            if (progress->WasStopRequested(kTrue)) {
                progress->EndProgress();
                return nothing;
            }
        }
        bool16 ignore = kFalse, make = kFalse;
        if (!FractionsTextCommands::ReadFlag(scanner.get(), position, kFractionsIgnoreFractionAttrBoss,
                                             ignore))
            return nothing;
        if (ignore) {
            if (scan.state == 5) return fraction();
            scan.state = -1;
            continue;
        }
        if (!FractionsTextCommands::ReadFlag(scanner.get(), position, kFractionsMakeFractionAttrBoss, make))
            return nothing;
        const bool digit = IsDigit(c), slash = IsSlash(c);
        const bool forced = make && !slash;
        switch (scan.state) {
            case -1:
                if (digit || c == '-' || forced) {
                    startNumerator(position, c);
                } else if (IsPrecomposed(c)) {
                    numerator.Clear();
                    denominator.Clear();
                    scan.start = position;
                    scan.end = position + 1;
                    scan.state = 5;
                } else if (slash) {
                    scan.state = -2;
                }
                break;
            case -2:
                if (!digit && !slash) scan.state = -1;
                break;
            case 0:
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
                    scan.state = slash ? 3 : -1;
                }
                break;
            case 3:
            case 4:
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
                    scan.state = -1;
                } else if (position >= last) {
                    return fraction();
                } else if (IsSeparator(c)) {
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

int32 FractionsSearchAndReplaceUtils::MakeFraction(ITextModel* text, int32 start, int32 length, int32 slash,
                                                   PMString numerator, PMString denominator) {
    InterfacePtr<IFractionsOptionsData> options(QueryOptions());
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    InterfacePtr<IPMFont> font(FractionsTextCommands::QueryFontAt(text, scanner.get(), start));
    if (!text || !options || !scanner || !font) return 0;

    bool plain = true;
    for (int32 pos = start; pos < start + length && plain; ++pos) {
        const UTF32TextChar c = text->GetChar(pos);
        plain = IsDigit(c) || IsSlash(c) || IsSeparator(c) || c == '-' || IsSpace(c);
    }

    int32 change = 0;
    if (IsSpace(text->GetChar(slash)) && text->Delete(slash, 1) == kSuccess) {
        --length;
        --change;
    }
    const int32 behindSlash = start + length - denominator.CharCount() - 1;
    if (behindSlash == slash + 1 && IsSpace(text->GetChar(behindSlash)) &&
        text->Delete(behindSlash, 1) == kSuccess) {
        --length;
        --change;
    }
    for (const UTF32TextChar glyph : {UTF32TextChar(0x2044), UTF32TextChar(0x2215), UTF32TextChar('/')}) {
        if (!FractionsTextCommands::IsAvailable(font.get(), glyph)) continue;
        WideString replacement;
        replacement.AppendCodePoint(glyph);
        ReplaceFractionText(text, RangeData(slash, slash + 1), replacement);
        break;
    }

    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    if (options->GetUseOpenTypeFractions() && utils && utils->IsOpenTypeFont(font.get()) &&
        font->HasOpenTypeFeature(PMString("frac", PMString::kNoTranslate), 0,
                                 PMString("dflt", PMString::kNoTranslate)) &&
        plain) {
        ApplyFractionFormatting(text, start, length, slash, kTrue);
        UseSuperSubscriptDigits(text, start, length, slash, numerator, denominator, kTrue);
        SetOpenTypeFraction(text, start, length, slash, kFalse);
        return change;
    }

    if (numerator.CharCount() == 1 && denominator.CharCount() == 1) {
        const UTF32TextChar precomposed = PrecomposedOf(numerator.GetAsNumber(), denominator.GetAsNumber());
        if (options->GetUsePrecomposedFractions() && precomposed != 0 &&
            FractionsTextCommands::IsAvailable(font.get(), precomposed)) {
            ApplyFractionFormatting(text, start, length, slash, kTrue);
            SetOpenTypeFraction(text, start, length, slash, kTrue);
            WideString replacement;
            replacement.AppendCodePoint(precomposed);
            ReplaceFractionText(text, RangeData(start, start + length), replacement);
            return change + 1 - length;
        }
    }

    if (options->GetUseSuperSubscriptDigits() &&
        UseSuperSubscriptDigits(text, start, length, slash, numerator, denominator, kFalse))
        return change;

    SetOpenTypeFraction(text, start, length, slash, kTrue);
    UseSuperSubscriptDigits(text, start, length, slash, numerator, denominator, kTrue);
    ApplyFractionFormatting(text, start, length, slash, kFalse);
    return change;
}

void FractionsSearchAndReplaceUtils::SetOpenTypeFraction(ITextModel* text, int32 start, int32 length, int32,
                                                         bool16 remove) {
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    if (!scanner) return;
    int32 run = 0;
    InterfacePtr<ITextAttrInt16> current(AdoptAs<ITextAttrInt16>(
        scanner->QueryAttributeAt(start, start + length, kTextAttrOTFractionBoss, &run, IID_ITEXTATTRINT16)));
    const bool16 wanted = remove ? kFalse : kTrue;
    if (current && run >= length && (current->Get() != 0) == (wanted != 0)) return;
    ApplyHow how;
    how.regularUndo = false;
    FractionsTextCommands::ApplyFlag(text, start, length, kTextAttrOTFractionBoss, wanted, how);
}

void FractionsSearchAndReplaceUtils::ApplyFractionFormatting(ITextModel* text, int32 start, int32 length,
                                                             int32 slash, bool16 reset) {
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    if (!scanner) return;
    PMReal pointSize;
    if (!ReadReal(scanner.get(), start, start + length, kTextAttrPointSizeBoss, pointSize)) return;
    const int32 denominatorStart = slash + 1, end = start + length;
    InterfacePtr<IFractionsOptionsData> options(QueryOptions());
    if (!options) return;
    const auto scale = [reset](PMReal value) { return reset ? PMReal(kScaleUnit) : value * kScaleUnit; };
    const auto tracking = [reset](PMReal value) { return reset ? PMReal(0) : value * kTrackingUnit; };

    // The numerator is raised relative to the denominator, whose own shift is never changed.
    PMReal shift;
    auto numerator = std::make_shared<AttributeBossList>();
    if (!AddRealUnlessSet(scanner.get(), start, slash, kTextAttrXGlyphScaleBoss,
                          scale(options->GetNumeratorHorizontalScale()), *numerator) ||
        !AddRealUnlessSet(scanner.get(), start, slash, kTextAttrYGlyphScaleBoss,
                          scale(options->GetNumeratorVerticalScale()), *numerator) ||
        !AddRealUnlessSet(scanner.get(), start, slash, kTextAttrTrackKernBoss,
                          tracking(options->GetNumeratorTracking()), *numerator) ||
        !ReadReal(scanner.get(), denominatorStart, end, kTextAttrBLShiftBoss, shift) ||
        !AddRealUnlessSet(scanner.get(), start, slash, kTextAttrBLShiftBoss,
                          reset ? shift : options->GetNumeratorBaselineShift() * pointSize + shift,
                          *numerator))
        return;
    if (numerator->CountBosses() > 0) FractionsTextCommands::Apply(text, start, slash - start, numerator);

    auto denominator = std::make_shared<AttributeBossList>();
    if (!AddRealUnlessSet(scanner.get(), denominatorStart, end, kTextAttrXGlyphScaleBoss,
                          scale(options->GetDenominatorHorizontalScale()), *denominator) ||
        !AddRealUnlessSet(scanner.get(), denominatorStart, end, kTextAttrYGlyphScaleBoss,
                          scale(options->GetDenominatorVerticalScale()), *denominator) ||
        !AddRealUnlessSet(scanner.get(), denominatorStart, end, kTextAttrTrackKernBoss,
                          tracking(options->GetDenominatorTracking()), *denominator))
        return;
    if (denominator->CountBosses() > 0)
        FractionsTextCommands::Apply(text, denominatorStart, end - denominatorStart, denominator);

    auto slashList = std::make_shared<AttributeBossList>();
    if (!AddRealUnlessSet(scanner.get(), slash, slash + 1, kTextAttrTrackKernBoss,
                          tracking(options->GetSlashTracking()), *slashList) ||
        !AddRealUnlessSet(scanner.get(), slash, slash + 1, kTextAttrBLShiftBoss, shift, *slashList))
        return;
    if (slashList->CountBosses() > 0) FractionsTextCommands::Apply(text, slash, 1, slashList);
}

bool16 FractionsSearchAndReplaceUtils::UseSuperSubscriptDigits(ITextModel* text, int32 start, int32 length,
                                                               int32 slash, PMString numerator,
                                                               PMString denominator, bool16 reset) {
    if (!reset) {
        InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
        InterfacePtr<IPMFont> font(FractionsTextCommands::QueryFontAt(text, scanner.get(), start));
        if (!scanner || !font) return kFalse;
        WideString superscript, subscript;
        if (MapDigits(numerator, Superscript, font.get(), superscript) &&
            MapDigits(denominator, Subscript, font.get(), subscript)) {
            ApplyFractionFormatting(text, start, length, slash, kTrue);
            SetOpenTypeFraction(text, start, length, slash, kTrue);
            ReplaceFractionText(text, RangeData(start, slash), superscript);
            ReplaceFractionText(text, RangeData(slash + 1, start + length), subscript);
            return kTrue;
        }
    }
    ReplaceFractionText(text, RangeData(start, slash), WideString(numerator));
    ReplaceFractionText(text, RangeData(slash + 1, start + length), WideString(denominator));
    return kFalse;
}

void FractionsSearchAndReplaceUtils::RemoveFraction(ITextModel* text, const RangeData& range) {
    if (!text) return;
    // Each run of super- and subscript characters and fraction slashes is written back plain;
    // every replacement keeps the text's length, so the positions stay valid.
    WideString plain;
    int32 runStart = range.Start();
    const auto flush = [&](int32 end) {
        if (!plain.IsEmpty()) ReplaceFractionText(text, RangeData(runStart, end), plain);
        plain.Clear();
    };
    for (int32 pos = range.Start(); pos < range.End();) {
        int32 units = 1;
        const UTF32TextChar c = text->GetChar(pos, &units);
        const UTF32TextChar plainChar = PlainOfFractionChar(c);
        if (plainChar != 0) {
            if (plain.IsEmpty()) runStart = pos;
            plain.AppendCodePoint(plainChar);
        } else {
            flush(pos);
        }
        pos += units > 0 ? units : 1;
    }
    flush(range.End());

    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    if (!scanner) return;
    for (const ClassID cls : {kTextAttrXGlyphScaleBoss, kTextAttrYGlyphScaleBoss, kTextAttrTrackKernBoss,
                              kTextAttrBLShiftBoss, kTextAttrPositionModeBoss}) {
        InterfacePtr<IPMUnknown> current(scanner->QueryAttributeAt(range.Start(), range.End(), cls));
        if (!current) return;
    }
    auto list = std::make_shared<AttributeBossList>();
    for (const auto& [cls, value] : {std::pair<ClassID, double>{kTextAttrXGlyphScaleBoss, kScaleUnit},
                                     {kTextAttrYGlyphScaleBoss, kScaleUnit},
                                     {kTextAttrTrackKernBoss, 0.0},
                                     {kTextAttrBLShiftBoss, 0.0}}) {
        InterfacePtr<ITextAttrRealNumber> attribute(CreateObject2<ITextAttrRealNumber>(cls));
        if (!attribute) return;
        attribute->Set(value);
        list->ApplyAttribute(attribute.get());
    }
    InterfacePtr<ITextAttrInt32> position(CreateObject2<ITextAttrInt32>(kTextAttrPositionModeBoss));
    if (!position) return;
    position->Set(0);
    list->ApplyAttribute(position.get());
    FractionsTextCommands::Apply(text, range.Start(), range.Length(), list);
}

void FractionsSearchAndReplaceUtils::ReplaceFractionText(ITextModel* text, const RangeData& range,
                                                         const WideString& replacement) {
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    if (!scanner) return;
    std::vector<RangeData> marked;
    int32 runStart = -1;
    for (int32 pos = range.Start(); pos < range.End(); ++pos) {
        bool16 make = kFalse;
        if (!FractionsTextCommands::ReadFlag(scanner.get(), pos, kFractionsMakeFractionAttrBoss, make)) break;
        if (make && runStart < 0) runStart = pos;
        if (!make && runStart >= 0) {
            marked.emplace_back(runStart, pos);
            runStart = -1;
        }
    }
    if (runStart >= 0) marked.emplace_back(runStart, range.End());

    if (FractionsTextCommands::Replace(text, range.Start(), range.Length(), replacement) != kSuccess) return;
    // A shorter replacement (a precomposed character for a whole fraction) keeps the marks
    // within itself: a run is cut at its end, so the mark never spreads onto the text behind.
    const int32 newEnd = range.Start() + replacement.Length();
    for (const RangeData& run : marked) {
        const int32 end = std::min(run.End(), newEnd);
        if (end <= run.Start()) break;
        if (FractionsTextCommands::ApplyFlag(text, run.Start(), end - run.Start(),
                                             kFractionsMakeFractionAttrBoss, kTrue) != kSuccess)
            break;
    }
}

void FractionsSearchAndReplaceUtils::SetFractionStatus(ITextModel* text, const RangeData& range,
                                                       bool16 value) {
    FractionsTextCommands::ApplyFlag(text, range.Start(), range.Length(), kFractionsFractionStatusAttrBoss,
                                     value);
}
