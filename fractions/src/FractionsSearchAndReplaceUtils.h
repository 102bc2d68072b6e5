#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "AttributeBossList.h"
#include "CPMUnknown.h"
#include "FractionsTextCommands.h"
#include "IComposeScanner.h"
#include "IFractionsOptionsData.h"
#include "IFractionsSearchAndReplaceUtils.h"
#include "IPMFont.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"

class IProgressBarManager;

/// The fraction engine on the host's utilities boss: recognition and the ways of setting a
/// fraction. It keeps no state; each call reads the session's options anew.
class FractionsSearchAndReplaceUtils : public CPMUnknown<IFractionsSearchAndReplaceUtils> {
public:
    explicit FractionsSearchAndReplaceUtils(IPMUnknown* boss)
        : CPMUnknown<IFractionsSearchAndReplaceUtils>(boss) {}

    RangeData FindNextFraction(ITextModel* text, int32 first, int32 last, bool16& found, PMString& numerator,
                               PMString& denominator, bool16 countProgress) override;
    int32 MakeFraction(ITextModel* text, int32 start, int32 length, int32 slash, PMString numerator,
                       PMString denominator) override;
    void SetOpenTypeFraction(ITextModel* text, int32 start, int32 length, int32 slash,
                             bool16 remove) override;
    void ApplyFractionFormatting(ITextModel* text, int32 start, int32 length, int32 slash,
                                 bool16 reset) override;
    bool16 UseSuperSubscriptDigits(ITextModel* text, int32 start, int32 length, int32 slash,
                                   PMString numerator, PMString denominator, bool16 reset) override;
    void RemoveFraction(ITextModel* text, const RangeData& range) override;
    void ReplaceFractionText(ITextModel* text, const RangeData& range,
                             const WideString& replacement) override;
    void SetFractionStatus(ITextModel* text, const RangeData& range, bool16 value) override;
};

// The engine's work, shared by its interface (one call at a time) and the story command (a
// whole story in one pass, which reads the marks once a run, looks each font up once and puts
// attribute changes over one range into one host command).
namespace FractionsEngine {

/// A 16-bit mark of the characters a scan walks, asked of the scanner once a run of equal value
/// rather than once a character. Good while the story's attributes stay as they are.
class MarkRuns {
public:
    MarkRuns(IComposeScanner* scanner, ClassID cls) : scanner_(scanner), cls_(cls) {}
    /// The mark at `position`, looking no further than `limit` for the end of its run; false
    /// when it cannot be read.
    bool Read(int32 position, int32 limit, bool16& value);

private:
    IComposeScanner* scanner_;
    ClassID cls_;
    int32 start_ = 0, end_ = 0;
    bool16 value_ = kFalse;
};

/// The marks recognition reads: ignore and make.
struct ScanMarks {
    explicit ScanMarks(IComposeScanner* scanner);
    MarkRuns ignore, make;
};

/// Recognition (IFractionsSearchAndReplaceUtils::FindNextFraction) with the marks read through
/// `marks`; `progress` counts each character examined and may stop the scan (null: no counting).
RangeData FindNext(ITextModel* text, ScanMarks& marks, IProgressBarManager* progress, int32 first, int32 last,
                   bool16& found, PMString& numerator, PMString& denominator);

/// The engine's operations that change one story (IFractionsSearchAndReplaceUtils), with the
/// options read once and each font looked up once. With `gather`, attribute changes made one
/// after another over the same range wait and go to the host as one command (the values of the
/// later change win, as they would one after the other); a read of what a waiting change sets,
/// a text change or Flush sends it first. Gather only inside an outer command, whose one undo
/// step takes them all.
class Setter {
public:
    Setter(ITextModel* text, bool gather);
    ~Setter();
    Setter(const Setter&) = delete;
    Setter& operator=(const Setter&) = delete;

    int32 MakeFraction(int32 start, int32 length, int32 slash, const PMString& numerator,
                       const PMString& denominator);
    void SetOpenTypeFraction(int32 start, int32 length, bool16 remove);
    void ApplyFractionFormatting(int32 start, int32 length, int32 slash, bool16 reset);
    bool16 UseSuperSubscriptDigits(int32 start, int32 length, int32 slash, const PMString& numerator,
                                   const PMString& denominator, bool16 reset);
    void RemoveFraction(const RangeData& range);
    void ReplaceFractionText(const RangeData& range, const WideString& replacement);
    void SetFractionStatus(const RangeData& range, bool16 value);
    /// Sends the waiting attribute change, if any.
    void Flush();

private:
    struct Pending {
        int32 start = 0, length = 0;
        std::shared_ptr<AttributeBossList> list;
        FractionsTextCommands::ApplyHow how;
    };

    /// The font the character at `position` is set in (held here); null when it cannot be had.
    IPMFont* FontAt(int32 position);
    /// The scanner's QueryAttributeAt, after a waiting change that sets `cls` over the range.
    IPMUnknown* QueryAttributeAt(int32 start, int32 end, ClassID cls, int32* run, PMIID iid);
    bool ReadFlag(int32 position, ClassID cls, bool16& value);
    bool ReadReal(int32 start, int32 end, ClassID cls, PMReal& value);
    bool AddRealUnlessSet(int32 start, int32 end, ClassID cls, PMReal wanted, AttributeBossList& list);
    /// The attribute of class `cls` holding `value` (a real number, or a 16-bit or 32-bit whole
    /// number by `kind`), made once a run and then shared by every list that applies it, as an
    /// attribute is never changed once in a list: setting thousands of fractions makes a few
    /// attributes, not several for each fraction. Null when it cannot be made.
    enum class ValueKind { kReal, kInt16, kInt32 };
    const IPMUnknown* SharedAttribute(ClassID cls, ValueKind kind, double value);
    ErrorCode Apply(int32 start, int32 length, const std::shared_ptr<AttributeBossList>& list,
                    FractionsTextCommands::ApplyHow how = FractionsTextCommands::ApplyHow());
    ErrorCode ApplyFlag(int32 start, int32 length, ClassID cls, bool16 value,
                        FractionsTextCommands::ApplyHow how = FractionsTextCommands::ApplyHow());
    /// Whether replacing the range by `replacement` would change nothing: the same characters,
    /// one run of attributes, no paragraph end or anchored item.
    bool ReplacesNothing(const RangeData& range, const WideString& replacement);

    ITextModel* text_;
    bool gather_;
    InterfacePtr<IComposeScanner> scanner_;
    InterfacePtr<IFractionsOptionsData> options_;
    InterfacePtr<ITextUtils> utils_;
    std::unique_ptr<Pending> pending_;
    /// Fonts by the face and size a drawing style names.
    std::map<std::tuple<std::string, std::string, uint32, double>, InterfacePtr<IPMFont>> fonts_;
    /// The attributes SharedAttribute made, by class and value.
    std::map<std::pair<uint32, double>, InterfacePtr<IPMUnknown>> attributes_;
};

}  // namespace FractionsEngine
