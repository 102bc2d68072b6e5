/*
 * Each query fetches the session's active context again and derives the front document, the
 * selection's fractions suite, the selection's single story and its text, and the engine from it.
 * QueryRangeCommandText combines these for range commands, so each command starts from its range
 * with any fractions already removed.
 */
#include "FractionsSelection.h"

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IFractionsSearchAndReplaceUtils.h"
#include "IFractionsSelectionSuite.h"
#include "ISession.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "TextIDs.h"

namespace FractionsSelection {

IActiveContext* Context() {
    ISession* session = PlugInSession();
    return session ? session->GetActiveContext() : nullptr;
}

IDocument* FrontDocument() {
    IActiveContext* context = Context();
    return context ? context->GetContextDocument() : nullptr;
}

IFractionsSelectionSuite* QuerySuite() {
    IActiveContext* context = Context();
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    // forget passes the held reference out, so the caller owns it and must release it.
    return QueryAs<IFractionsSelectionSuite>(selection).forget();
}

bool SelectionStory(UIDRef& story) {
    InterfacePtr<IFractionsSelectionSuite> suite(QuerySuite());
    IDocument* document = FrontDocument();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    // The story list is built on the front document's database rather than on one taken from the
    // suite.
    if (!suite || !db) return false;
    UIDList stories(db);
    suite->GetStories(stories);
    if (stories.Length() != 1) return false;
    story = stories.GetRef(0);
    return true;
}

ITextModel* QuerySelectionText(UIDRef& story) {
    if (!SelectionStory(story)) return nullptr;
    // InstantiateAs opens the story UID as its text model; forget hands that reference to the
    // caller.
    return InstantiateAs<ITextModel>(story.GetDataBase(), story.GetUID(), IID_ITEXTMODEL).forget();
}

bool SelectedText(UIDList& stories, RangeData& range) {
    InterfacePtr<IFractionsSelectionSuite> suite(QuerySuite());
    IDocument* front = FrontDocument();
    // IsTextSelection is checked first, so a layout selection gives false even when it spans
    // stories.
    if (!suite || !front || !suite->IsTextSelection()) return false;
    stories = UIDList(::GetDataBase(front));
    suite->GetStories(stories);
    // The range is filled whenever a text selection exists, even when the function then returns
    // false because there are no stories.
    suite->GetTextRange(range);
    return stories.Length() > 0;
}

IFractionsSearchAndReplaceUtils* QueryEngine() {
    return UtilsBoss::QueryUtils<IFractionsSearchAndReplaceUtils>().forget();
}

ITextModel* QueryRangeCommandText(const IPMUnknown* command, UIDRef& story,
                                  InterfacePtr<IFractionsSearchAndReplaceUtils>& engine, int32& start,
                                  int32& end) {
    InterfacePtr<IRangeData> rangeData(command, IID_IRANGEDATA);
    InterfacePtr<ITextModel> text(QuerySelectionText(story));
    // The engine is stored in the caller's pointer before the checks, so it can still hold the
    // engine when null is returned.
    engine.reset(QueryEngine());
    if (!rangeData || !text || !engine) return nullptr;
    start = rangeData->GetStart();
    end = rangeData->GetEnd();
    // The start and end are passed as the range data holds them, with no clamping to the story's
    // length.
    engine->RemoveFraction(text.get(), RangeData(start, end));
    return text.forget();
}

}  // namespace FractionsSelection
