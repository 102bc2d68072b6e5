#pragma once
// Where the plug-in's actions, commands and panel find the front document and what is selected
// in it: always through the session's active context.
#include "IFractionsSearchAndReplaceUtils.h"
#include "InterfacePtr.h"
#include "RangeData.h"
#include "UIDList.h"
#include "UIDRef.h"

class IActiveContext;
class IDocument;
class IFractionsSelectionSuite;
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
/// What a command over a range of the selection's story starts with: the story's text
/// (adopted), the story, the engine and the range its range data names, the fractions in that
/// range already removed. Null, with nothing done, without the range data, the text or the
/// engine.
ITextModel* QueryRangeCommandText(const IPMUnknown* command, UIDRef& story,
                                  InterfacePtr<IFractionsSearchAndReplaceUtils>& engine, int32& start,
                                  int32& end);

}  // namespace FractionsSelection
