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
    /// The one pass over the story's characters; each step below looks at the character the
    /// pass is at (and the window of the last three) and keeps its runs in the pass.
    void CheckCharacters(const NimbalOptionValues& options, const ITextModel* model);
    struct CharacterPass;
    /// The plain words from `i` on, moved over at once; how many units (0: none to skip).
    int32 SkipWords(CharacterPass& pass, int32 i);
    /// Runs of returns and spaces before a return (`hasChar` false: the story's end).
    void CheckReturnRuns(CharacterPass& pass, bool hasChar, UTF32TextChar ch, int32 i);
    /// The paragraph's length and brackets; a return settles them.
    void CountParagraph(CharacterPass& pass, UTF32TextChar ch, int32 i, int32 units);
    /// Leading spaces and several spaces together.
    void CheckSpaceRuns(CharacterPass& pass, UTF32TextChar ch, int32 i);
    /// Dashes and the spaces around parentheses and commas, at the middle of the last three.
    void CheckAroundMiddle(CharacterPass& pass);
    /// Runs of one punctuation mark.
    void CheckPunctuationRuns(CharacterPass& pass, UTF32TextChar ch, int32 i);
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
