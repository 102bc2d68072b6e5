#pragma once
#include "PMReal.h"
#include "PMTypes.h"

class IPMStream;

/// The checker options: which checks run and the two thresholds, in the order they are streamed.
/// The first nine are the layout checks, the next nine the text checks.
struct NimbalOptionValues {
    bool16 blankPages = kTrue;
    bool16 nonPrintingObjects = kTrue;
    bool16 hiddenObjects = kTrue;
    bool16 emptyTextFrames = kTrue;
    bool16 textFramesPartiallyOnPage = kTrue;
    bool16 duplicateObjects = kTrue;
    bool16 objectsOnPasteboard = kTrue;
    bool16 objectsWithUnnamedColors = kTrue;
    bool16 objectsWithNarrowStroke = kTrue;
    /// Points: strokes this thin or thinner are too narrow.
    PMReal strokeThreshold = 0.2;
    bool16 orphanBrackets = kTrue;
    bool16 consecutivePunctuations = kTrue;
    bool16 whiteSpaces = kTrue;
    bool16 incorrectDashes = kTrue;
    bool16 localCharacterFormatting = kTrue;
    bool16 localParagraphFormatting = kTrue;
    bool16 textStylesWithUnusedFonts = kTrue;
    bool16 oversetTextFrames = kTrue;
    bool16 runts = kTrue;
    /// Characters: a paragraph's later line this short (return not counted) is a runt.
    int32 runtThreshold = 7;

    /// Reads or writes the twenty values in field order: nine 16-bit booleans, a 64-bit real,
    /// nine 16-bit booleans, a 32-bit integer (48 bytes).
    void ReadWrite(IPMStream* stream);
};
