#pragma once
// Fitting a story to its frames: one size attribute of every run changes by a common amount,
// found by bisection, so that the story just fits.
#include "IDs.h"
#include "PMTypes.h"

class ITextModel;

namespace RanvikFitText {

/// Fits `text` by `attribute` (point size 0x1B03 or leading 0x1B1B): grows the text when the
/// story fits, shrinks it when it oversets; the fit is one undo step "Fit Text to Frame" (the
/// automatic leading turned into fixed leading first makes undo steps of its own). False when
/// the story lacks something the fit needs, a frame among them (nothing was then changed). `trials`
/// (optional) gets the number of trials made.
bool FitStory(ITextModel* text, ClassID attribute, int32* trials = nullptr);

}  // namespace RanvikFitText
