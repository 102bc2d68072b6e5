#pragma once
#include "CWidgetObserver.h"
#include "FractionsID.h"
#include "RangeData.h"
#include "UIDList.h"

class IBoolData;
class IDocument;
class IFractionsSelectionSuite;
class IStoryList;
class ITextModel;

/// The fractions panel's logic: the range drop-down, Process, Find (and Find Next), the ignore
/// and make buttons and the automatic-fractions check box. Between two Find clicks it keeps
/// the search's stories, the story index and the range selected when the search began.
class FractionsPanelWidgetObserver : public CWidgetObserver {
public:
    explicit FractionsPanelWidgetObserver(IPMUnknown* boss)
        : CWidgetObserver(boss, IID_IFRACTIONSPANELOBSERVER) {}

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;

private:
    void Attach(bool attach);
    void Initialise();
    void RefreshRangeWidgets();
    int32 RangeIndex() const;
    void ProcessRange(int32 index);
    void Find(int32 index);
    /// Find in the front document (kDocument): from the caret on in its story, the stories after
    /// it, then from the first story round. `story` and `start` are where the search begins.
    void FindInDocument(IDataBase* db, IStoryList* stories, UID story, int32 start);
    /// Find in all documents: from the front document's story on, through the later documents,
    /// then round from the first document up to the front one.
    void FindInAllDocuments(IDocument* front, UID story, int32 start);
    /// Find in the selection's stories, to the end of their story or in the selection (index):
    /// a search goes on from where the last one stopped until the selection changes by hand.
    void FindInSelection(int32 index, IDataBase* frontDB, IFractionsSelectionSuite* suite,
                         IBoolData* newSearch);
    /// Searches `story` from `first` through `last`; true with `found` set when one is there.
    bool Search(IDataBase* db, UID story, int32 first, int32 last, RangeData& found) const;
    /// Searches the whole story.
    bool SearchWhole(IDataBase* db, UID story, RangeData& found) const;
    void SelectFound(const UIDRef& story, const RangeData& range);
    void IgnoreOrEnable();
    void Make();

    UIDList searchStories_;
    int32 storyIndex_ = 0;
    RangeData searchRange_{0, 1};
};
