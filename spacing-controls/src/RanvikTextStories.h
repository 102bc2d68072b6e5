#pragma once
// The text suite's story of the selection. The overset plug-in compiles this file in from here
// as well, for its own text suite.
#include "UIDList.h"

class IPMUnknown;

namespace RanvikTextStories {

/// Makes `stories` a list of one: the story of the text selection of `suite` (a text suite's
/// boss part, whose text target is asked). Without a target `stories` stays as it was.
void GetStories(const IPMUnknown* suite, UIDList& stories);

}  // namespace RanvikTextStories
