#pragma once
#include "CPMUnknown.h"
#include "INimbalErrorUtils.h"
#include "INimbalGatherer.h"
#include "InterfacePtr.h"
#include "NimbalOptionValues.h"
#include "UIDRef.h"

class ITextModel;

/// The text checks of a story: local character and paragraph formatting, runts, overset text,
/// and one pass over the characters for spaces, dashes, orphan brackets and punctuation.
class NimbalStoryGatherer : public CPMUnknown<INimbalGatherer> {
public:
    explicit NimbalStoryGatherer(IPMUnknown* boss) : CPMUnknown<INimbalGatherer>(boss) {}

    NimbalErrorVector Gather() override;

private:
    void CheckLocalCharacterFormatting(const NimbalOptionValues& options, const ITextModel* model);
    void CheckLocalParagraphFormatting(const NimbalOptionValues& options, const ITextModel* model);
    void CheckRunts(const NimbalOptionValues& options, const ITextModel* model);
    void CheckOverset(const NimbalOptionValues& options);
    void CheckCharacters(const NimbalOptionValues& options, const ITextModel* model);
    /// One bracket pair of the paragraph [start, start + length): the surplus of either bracket.
    void CheckBrackets(const ITextModel* model, int32 start, int32 length, int32 opened, int32 closed,
                       UTF32TextChar open, UTF32TextChar close);
    void AddTextError(ClassID kind, int32 code, const PMString& message, int32 start, int32 length);
    /// With a translated message the story's errors share.
    void AddTextError(ClassID kind, int32 code, const std::shared_ptr<const PMString>& message, int32 start,
                      int32 length);

    NimbalErrorVector errors_;
    InterfacePtr<INimbalErrorUtils> utils_;  // while gathering
    UIDRef story_;
};
