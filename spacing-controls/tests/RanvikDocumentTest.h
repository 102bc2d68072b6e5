#pragma once
// The fixture of the spacing controls' tests that work on a document: a host with the plug-in
// (and test-only plug-ins) loaded, a document built from fixture text, and what the tests ask of
// it: its stories and their frames, selecting, the spacing suite, attribute values, the history.
#include <string>
#include <vector>

#include "CommandProcessor.h"
#include "CreateObject.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IFrameList.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ITextAttrValues.h"
#include "ITextColumns.h"
#include "InterfacePtr.h"
#include "TextRange.h"

class RanvikDocumentTest : public HostFixture {
protected:
    /// Starts a host with Ranvik and `testPlugins`, opens `yaml` and forgets its undo steps.
    void OpenDocument(const std::string& tag, const char* yaml,
                      std::initializer_list<const char*> testPlugins = {}) {
        MakeHostFolder(tag);
        AddSuitePlugins({"Ranvik.so"});
        for (const char* plugin : testPlugins) AddTestPlugin(plugin);
        Start();
        db_ = OpenFixtureDocument(yaml, tag + ".yaml");
        ASSERT_NE(db_, nullptr);
        pagehost::cmd::ClearUndoHistory();
    }

    UID Story(int32 n) const { return NthStoryUID(db_, n); }
    /// The graphic frame that shows story `n` first.
    UID FrameOf(int32 n) const {
        InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(db_, Story(n), IID_IFRAMELIST));
        InterfacePtr<ITextColumns> column(
            InstantiateAs<ITextColumns>(db_, frames->GetNthFrameUID(0), IID_ITEXTCOLUMNS));
        return column->GetGraphicFrameUID();
    }
    /// The real attribute `cls` in force at `position` of story `n`; -100 when there is none.
    double RealAt(ClassID cls, int32 n, int32 position) const {
        InterfacePtr<IComposeScanner> scanner(
            InstantiateAs<IComposeScanner>(db_, Story(n), PMIID(IComposeScanner::kDefaultIID)));
        InterfacePtr<ITextAttrRealNumber> value(AdoptAs<ITextAttrRealNumber>(
            scanner->QueryAttributeAtChar(position, cls, IID_ITEXTATTRREALNUMBER)));
        return value ? value->Get().GetValue() : -100;
    }

    static InterfacePtr<ISelectionUtils> Selection() {
        return InterfacePtr<ISelectionUtils>(UtilsBoss::QueryUtils<ISelectionUtils>());
    }
    void SelectText(int32 n, int32 start, int32 end) {
        ASSERT_TRUE(Selection()->SelectTextRange(TextRange(UIDRef(db_, Story(n)), start, end - start)));
    }
    /// Selects the first frames of stories `stories` as page items.
    void SelectFramesOf(std::initializer_list<int32> stories) {
        UIDList items(db_);
        for (int32 n : stories) items.Append(FrameOf(n));
        Selection()->SelectPageItems(items);
    }
    static IActiveContext* Context() { return GetExecutionContextSession()->GetActiveContext(); }
    /// The selection's spacing suite; null when the selection has none.
    static InterfacePtr<IRanvikSelectionSuite> Suite() {
        ISelectionManager* manager = Context()->GetContextSelection();
        return InterfacePtr<IRanvikSelectionSuite>(QueryAs<IRanvikSelectionSuite>(manager));
    }
    static std::vector<std::string> History() { return pagehost::cmd::UndoHistory(); }

    IDataBase* db_ = nullptr;
};
