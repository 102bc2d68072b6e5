/*
 * Reads or writes the checker options through one stream call per field, the stream deciding the
 * direction. The order of the calls is the stored format: inserting, removing or reordering a
 * field, or changing its type, misreads data written before.
 */
#include "NimbalOptionValues.h"

#include "IPMStream.h"

void NimbalOptionValues::ReadWrite(IPMStream* stream) {
    // With no stream every value stays as it was.
    if (!stream) return;
    stream->XferBool(blankPages);
    stream->XferBool(nonPrintingObjects);
    stream->XferBool(hiddenObjects);
    stream->XferBool(emptyTextFrames);
    stream->XferBool(textFramesPartiallyOnPage);
    stream->XferBool(duplicateObjects);
    stream->XferBool(objectsOnPasteboard);
    stream->XferBool(objectsWithUnnamedColors);
    stream->XferBool(objectsWithNarrowStroke);
    stream->XferReal(strokeThreshold);
    stream->XferBool(orphanBrackets);
    stream->XferBool(consecutivePunctuations);
    stream->XferBool(whiteSpaces);
    stream->XferBool(incorrectDashes);
    stream->XferBool(localCharacterFormatting);
    stream->XferBool(localParagraphFormatting);
    stream->XferBool(textStylesWithUnusedFonts);
    stream->XferBool(oversetTextFrames);
    stream->XferBool(runts);
    stream->XferInt32(runtThreshold);
}
