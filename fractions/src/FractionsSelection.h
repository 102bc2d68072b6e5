#pragma once
// Where the plug-in's actions, commands and panel find the front document and what is selected
// in it: always through the session's active context.
#include "RangeData.h"
#include "UIDList.h"
#include "UIDRef.h"

class IActiveContext;
class IDocument;
class IFractionsSelectionSuite;
class IFractionsSearchAndReplaceUtils;
class ITextModel;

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
/// The text model (adopted) of the selection's one story, with that story in `story`; null as
/// for SelectionStory.
ITextModel* QuerySelectionText(UIDRef& story);
/// A text selection of the front document: its stories and range; false without one.
bool SelectedText(UIDList& stories, RangeData& range);
/// The fraction engine from the host's utilities (adopted).
IFractionsSearchAndReplaceUtils* QueryEngine();

}  // namespace FractionsSelection
