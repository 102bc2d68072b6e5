#pragma once
// Where the plug-in's actions, commands and panel find the front document and what is selected
// in it: always through the session's active context.
#include "UIDList.h"
#include "UIDRef.h"

class IActiveContext;
class IDocument;
class IFractionsSelectionSuite;
class IFractionsSearchAndReplaceUtils;

namespace FractionsSelection {

/// The session's active context, or null.
IActiveContext* Context();
/// The front document (not adopted: the context keeps it), or null.
IDocument* FrontDocument();
/// The fractions suite of the current selection (adopted), or null when nothing selected
/// carries it.
IFractionsSelectionSuite* QuerySuite();
/// The one story the selection is in: false without a suite, a front document, or exactly one
/// story.
bool SelectionStory(UIDRef& story);
/// The fraction engine from the host's utilities (adopted).
IFractionsSearchAndReplaceUtils* QueryEngine();

}  // namespace FractionsSelection
