// The selection: the dispatcher's walks over concrete suites, the suites a selection carries (none
// when empty), what can be selected, selection messages to ActiveSelectionObserver, documents and
// undo taking things out of the selection, and the host's layer, object-style, option and
// clipping-path suites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IClipSettings.h"
#include "IClippingPathSuite.h"
#include "IDocumentLayer.h"
#include "IHierarchy.h"
#include "IIntegratorTarget.h"
#include "ILayerSuite.h"
#include "ILayoutControlData.h"
#include "ILayoutSelectionSuite.h"
#include "ILayoutTarget.h"
#include "IObjectStylesSuite.h"
#include "ISelectionOptionSuite.h"
#include "../fixtures/selection-probe/ISelectionProbe.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "IStyleSuites.h"
#include "ISubject.h"
#include "ITextModel.h"
#include "ITextSelectionUtils.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutWindows.h"
#include "ObjectStyleIDs.h"
#include "Selection.h"
#include "TextEdit.h"
#include "TextSupport.h"

namespace {

namespace layout = pagehost::layout;
using namespace selection_probe;

// Every test here starts from StartHost with "selection" and "fixture_selection_probe", then
// reaches the selection only through the active context. The probe bosses and IProbeSuite used
// below come from that start. The helpers are static and, apart from AnEmptySelectionHasNoSuites,
// use Selection() without a null check. They therefore rely on an active context existing once the
// host is up.
class SelectionTest : public HostFixture {
protected:
    void SetUp() override { StartHost("selection", "fixture_selection_probe"); }

    // Gives the context's selection manager, or nullptr when the session has no active context;
    // nothing is cached, so each call asks the session again.
    static ISelectionManager* Selection() {
        IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
        return context ? context->GetContextSelection() : nullptr;
    }
    // Makes a document of two pages; the scrolling test asserts it has at least two spreads and
    // puts one frame on the first and one on the last. EXPECT_NE is used because gtest's ASSERT
    // macros only work in functions returning void. A failure reports the error text, and the test
    // then goes on with nullptr.
    static IDataBase* NewDoc() {
        layout::NewDocumentOptions options;
        options.pageCount = 2;
        std::string error;
        IDataBase* db = layout::NewLayoutDocument(options, error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }
    // Creates a 50 by 50 spline frame on the first spread with its left edge at left. For example,
    // left 100 gives PMRect(100, 10, 150, 60), so frames made at 10, 100, 200, 300 and 400 never
    // overlap. kInvalidUID as layer leaves the choice to ProcessCreateFrame; the layer and
    // clipping tests pass explicit layers.
    static UID Frame(IDataBase* db, double left, UID layer = kInvalidUID) {
        std::string error;
        const UID uid = layout::ProcessCreateFrame(db, layout::Spreads(db)[0], layer, kSplineItemBoss, 0,
                                                   PMRect(left, 10, left + 50, 60), error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // The UIDList keeps the order of uids, and the selection keeps that order too: selecting {b,
    // a} reads back as {b, a}. The default action replaces what was selected.
    static void Select(IDataBase* db, std::vector<UID> uids,
                       ISelectionManager::SelectionAction action = ISelectionManager::kReplaceSelection) {
        UIDList items(db);
        for (const UID uid : uids) items.Append(uid);
        Selection()->SelectPageItems(items, action);
    }
    // The text model ends a story with a return, so "Hello world" becomes 12 units and "Fractions
    // 1/2" becomes 14.
    static UID Story(IDataBase* db, const char* text) {
        std::string error;
        const UID story = pagehost::text::NewStory(db, WideString(text), error);
        EXPECT_NE(story, kInvalidUID) << error;
        return story;
    }
    // Returns the manager's own answer; the tests expect false for a range past the story's end or
    // a UID that is no story, and no selection is left behind then.
    static bool SelectText(IDataBase* db, UID story, int32 start, int32 end,
                           ISelectionManager::SelectionAction action = ISelectionManager::kReplaceSelection) {
        return Selection()->SelectTextRange(UIDRef(db, story), RangeData(start, end), action);
    }
    // range starts as (-1, -1), which is what comes back if GetTextSelection does not write it.
    static RangeData SelectedRange() {
        UIDRef story;
        RangeData range(-1, -1);
        Selection()->GetTextSelection(story, range);
        return range;
    }
    // Copies the selected items in the order the manager keeps them, so comparisons below also
    // check order.
    static std::vector<UID> Selected() {
        const UIDList items = Selection()->GetSelectedItems();
        return std::vector<UID>(items.begin(), items.end());
    }
    // A stand-in integrator listing concrete suites labelled `labels`, with their answers.
    struct Concrete {
        std::string label;
        bool16 yes;
        ErrorCode error;
    };
    // Creates the integrator boss and one kProbeConcreteBoss per entry, added to its
    // IProbeConcreteList in the given order. The tests show the dispatcher walks that list from
    // its last entry to its first. The returned pointer holds the abstract suite.
    static InterfacePtr<IProbeSuite> StandIn(const std::vector<Concrete>& concretes) {
        InterfacePtr<IProbeSuite> abstract(CreateObject2<IProbeSuite>(kProbeIntegratorBoss));
        InterfacePtr<IProbeConcreteList> list(abstract, UseDefaultIID());
        for (const Concrete& c : concretes) {
            InterfacePtr<IProbeSettings> settings(CreateObject2<IProbeSettings>(kProbeConcreteBoss));
            settings->Set(c.label, c.yes, c.error);
            list->Add(settings);
        }
        return abstract;
    }
};

// With A, B, C added in that order, Collect visits C, B, A. Each concrete suite writes in turn, so
// A, visited last, leaves "A".
TEST_F(SelectionTest, DispatcherCallsEveryConcreteSuiteLastFirstAndTheFirstWritesLast) {
    InterfacePtr<IProbeSuite> three =
        StandIn({{"A", kFalse, kSuccess}, {"B", kFalse, kSuccess}, {"C", kFalse, kSuccess}});
    std::vector<std::string> labels;
    three->Collect(labels);
    EXPECT_EQ(labels, (std::vector<std::string>{"C", "B", "A"}));
    // "preset" shows below that a walk over no concrete suites writes nothing at all.
    std::string written = "preset";
    three->Write(written);
    EXPECT_EQ(written, "A");

    InterfacePtr<IProbeSuite> none = StandIn({});
    labels.clear();
    written = "preset";
    none->Collect(labels);
    none->Write(written);
    EXPECT_TRUE(labels.empty());
    EXPECT_EQ(written, "preset");
}

// Answer and Index only pass through a result when exactly one concrete suite exists. With none or
// two, they give kFalse and -1, whatever the suites would answer.
TEST_F(SelectionTest, SingleSuiteQueriesAnswerOnlyForExactlyOneConcreteSuite) {
    struct Case {
        std::vector<Concrete> concretes;
        bool16 answer;
        int32 index;
    };
    // Example: two suites that both say kTrue still give kFalse and -1, so it is the count that
    // decides, not the answers; with one suite, Index gives 3 whether it says yes or no.
    const Case cases[] = {
        {{}, kFalse, -1},
        {{{"one", kTrue, kSuccess}}, kTrue, 3},
        {{{"one", kFalse, kSuccess}}, kFalse, 3},
        {{{"one", kTrue, kSuccess}, {"two", kTrue, kSuccess}}, kFalse, -1},
    };
    for (const Case& c : cases) {
        InterfacePtr<IProbeSuite> suite = StandIn(c.concretes);
        // Streaming the count makes a failing case identifiable in the output.
        EXPECT_EQ(suite->Answer(), c.answer) << c.concretes.size() << " concrete suites";
        EXPECT_EQ(suite->Index(), c.index) << c.concretes.size() << " concrete suites";
    }
}

// The walk again goes last to first and stops at the first kTrue. With A, B(true), C, only C and B
// are asked and A never is; with no true answer every suite is asked.
TEST_F(SelectionTest, AnyQueryStopsAtTheFirstTrueAskedLastFirst) {
    std::vector<std::string> asked;
    EXPECT_TRUE(
        StandIn({{"A", kFalse, kSuccess}, {"B", kTrue, kSuccess}, {"C", kFalse, kSuccess}})->AnyYes(asked));
    EXPECT_EQ(asked, (std::vector<std::string>{"C", "B"}));
    asked.clear();
    EXPECT_FALSE(StandIn({{"A", kFalse, kSuccess}, {"B", kFalse, kSuccess}})->AnyYes(asked));
    EXPECT_EQ(asked, (std::vector<std::string>{"B", "A"}));
    asked.clear();
    EXPECT_FALSE(StandIn({})->AnyYes(asked));
    EXPECT_TRUE(asked.empty());
}

// Step goes C then B; B's kFailure ends the walk before A and is left as the global error code.
// When every step succeeds, the global code ends as kSuccess.
TEST_F(SelectionTest, ErrorWalkStopsAtTheFirstFailureAndLeavesItAsTheGlobalError) {
    std::vector<std::string> done;
    EXPECT_EQ(
        StandIn({{"A", kFalse, kSuccess}, {"B", kFalse, kFailure}, {"C", kFalse, kSuccess}})->Step(done),
        kFailure);
    EXPECT_EQ(done, (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
    done.clear();
    EXPECT_EQ(StandIn({{"A", kFalse, kSuccess}, {"B", kFalse, kSuccess}})->Step(done), kSuccess);
    EXPECT_EQ(done, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    done.clear();
    // Setting kFailure beforehand shows that an empty walk still returns kSuccess, whatever global
    // error is already set.
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    EXPECT_EQ(StandIn({})->Step(done), kSuccess);
    EXPECT_TRUE(done.empty());
    // Nothing changed persistent data inside the sequences: no undo step.
    EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());
}

// Nothing selected means no suite through any route and no database: the manager's own query,
// QueryIntegratorSuite and ISelectionUtils::QuerySuite all give nothing.
TEST_F(SelectionTest, AnEmptySelectionHasNoSuites) {
    ISelectionManager* selection = Selection();
    ASSERT_NE(selection, nullptr);
    // The utilities boss reports this same manager as the active selection, so the later tests may
    // use either.
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->GetActiveSelection(), selection);
    EXPECT_TRUE(utils->IsActiveSelection(selection));
    EXPECT_FALSE(selection->SelectionExists());
    EXPECT_EQ(selection->GetDataBase(), nullptr);
    // The list mixes a raw interface ID with the host's named suites; each is queried three ways
    // and must come back null each time.
    for (const PMIID suite : {PMIID(0x7B2100), IID_IOBJECTSTYLESSUITE, IID_ICLIPPINGPATHSUITE,
                              IID_ISELECTIONOPTIONSUITE, IID_ILAYERSUITE, IID_ITABLESTYLESUITE}) {
        InterfacePtr<IPMUnknown> asked(selection, suite);
        EXPECT_FALSE(asked) << suite.Get();
        EXPECT_EQ(selection->QueryIntegratorSuite(suite), nullptr) << suite.Get();
        EXPECT_EQ(utils->QuerySuite(suite), nullptr) << suite.Get();
    }
    // The integrator is still there with an empty selection; it just holds no layout target.
    InterfacePtr<IIntegratorTarget> integrator(selection, UseDefaultIID());
    ASSERT_TRUE(integrator);
    EXPECT_TRUE(integrator->GetTarget(IID_ILAYOUTTARGET)->empty());
    EXPECT_EQ(pagehost::selection::DescribeSelection(), "none");

    // The layer suite works by layer: it is there with a front document, selection or not.
    NewDoc();
    // The layer suite is asked for right after NewDoc, with nothing selected.
    InterfacePtr<ILayerSuite> layers(selection, UseDefaultIID());
    EXPECT_TRUE(layers);
    // By contrast, the object-style suite needs selected items, so it stays absent here.
    InterfacePtr<IObjectStylesSuite> styles(selection, UseDefaultIID());
    EXPECT_FALSE(styles);
}

// Items are given as b then a, and both the layout target and DescribeSelection must keep that
// order.
TEST_F(SelectionTest, ALayoutSelectionCarriesTheLayoutSuiteAndItsItemsInOrder) {
    IDataBase* db = NewDoc();
    const UID a = Frame(db, 10);
    const UID b = Frame(db, 100);
    Select(db, {b, a});
    ISelectionManager* selection = Selection();
    EXPECT_TRUE(selection->SelectionExists());
    EXPECT_EQ(selection->GetDataBase(), db);

    InterfacePtr<IIntegratorTarget> integrator(selection, UseDefaultIID());
    const auto layout = integrator->GetTarget(IID_ILAYOUTTARGET);
    // One layout target holds all selected items, not one target per item.
    ASSERT_EQ(layout->size(), 1);
    const UIDList items = static_cast<ILayoutTarget*>((*layout)[0])->GetUIDList();
    EXPECT_EQ(std::vector<UID>(items.begin(), items.end()), (std::vector<UID>{b, a}));
    EXPECT_TRUE(integrator->GetTarget(IID_ITEXTTARGET)->empty());
    EXPECT_TRUE(integrator->GetTarget(IID_ITABLETARGET)->empty());

    // A plug-in's suite reaches the one concrete suite, through a plain query of the manager.
    InterfacePtr<IProbeSuite> probe(selection, UseDefaultIID());
    ASSERT_TRUE(probe);
    std::vector<std::string> labels;
    probe->Collect(labels);
    EXPECT_EQ(labels, (std::vector<std::string>{"layout 2"}));
    EXPECT_TRUE(probe->Answer());
    // Each host suite listed here serves a layout selection.
    for (const PMIID suite :
         {IID_IOBJECTSTYLESSUITE, IID_ICLIPPINGPATHSUITE, IID_ISELECTIONOPTIONSUITE, IID_ILAYERSUITE})
        EXPECT_TRUE(selection->IsSuiteSupported(suite)) << suite.Get();
    // Table suites need a table selection, which this host does not make yet.
    EXPECT_FALSE(selection->IsSuiteSupported(IID_ITABLESTYLESUITE));
    // The cell style suite is refused as well, like the table style suite.
    EXPECT_FALSE(selection->IsSuiteSupported(IID_ICELLSTYLESUITE));
    // DescribeSelection's form is "items", the items' hex IDs in selection order, then " | suites"
    // and the kinds present.
    EXPECT_EQ(pagehost::selection::DescribeSelection(), "items " + textsupport::HexID(b.Get()) + " " +
                                                            textsupport::HexID(a.Get()) + " | suites layout");

    // The context hands the same selection out by ID.
    InterfacePtr<ISelectionManager> byID(pagehost::selection::ActiveContextBoss(), UseDefaultIID());
    ASSERT_TRUE(byID);
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    EXPECT_TRUE(utils->IsActiveSelection(byID));
    InterfacePtr<IProbeSuite> probeByID(byID, UseDefaultIID());
    EXPECT_EQ(probeByID.get(), probe.get());

    // Deselecting takes the suite away from both routes at once.
    selection->DeselectAll();
    InterfacePtr<IProbeSuite> gone(selection, UseDefaultIID());
    EXPECT_FALSE(gone);
    InterfacePtr<IProbeSuite> goneByID(byID, UseDefaultIID());
    EXPECT_FALSE(goneByID);
}

TEST_F(SelectionTest, OnlyTopLevelPageItemsOfOneDocumentAreSelected) {
    IDataBase* db = NewDoc();
    const UID a = Frame(db, 10);
    const UID b = Frame(db, 100);
    const UID page = layout::Pages(db)[0];
    const UID image = layout::MakeItem(db, a, kImageItemBoss, PMRect(10, 10, 20, 20));
    // Of page, spread, a, a's nested image, a again and UID(0xFFFF), only a is kept. Page and
    // spread are no page items, the image is not top-level, and the repeated a is dropped, as is
    // UID(0xFFFF).
    Select(db, {page, layout::Spreads(db)[0], a, image, a, UID(0xFFFF)});
    EXPECT_EQ(Selected(), (std::vector<UID>{a}));
    // Adding {b, a} keeps a where it was and appends b, giving {a, b} rather than {a, b, a}.
    Select(db, {b, a}, ISelectionManager::kAddToSelection);
    EXPECT_EQ(Selected(), (std::vector<UID>{a, b}));

    // Items of another document replace the selection, whatever the action.
    IDataBase* other = NewDoc();
    const UID c = Frame(other, 10);
    Select(other, {c}, ISelectionManager::kAddToSelection);
    EXPECT_EQ(Selection()->GetDataBase(), other);
    EXPECT_EQ(Selected(), (std::vector<UID>{c}));
    // Replacing with an empty list clears the selection entirely.
    Select(other, {}, ISelectionManager::kReplaceSelection);
    EXPECT_FALSE(Selection()->SelectionExists());
}

TEST_F(SelectionTest, ATextSelectionCarriesTheTextSuiteAndAMixedOneBothLayoutFirst) {
    IDataBase* db = NewDoc();
    const UID story = Story(db, "Hello world");  // 12 units with the final return
    const UID a = Frame(db, 10);
    // End 13 lies past the story's 12 units, so the call fails.
    EXPECT_FALSE(SelectText(db, story, 2, 13));
    // a is a frame, not a story, so the call fails, and neither failure leaves a selection.
    EXPECT_FALSE(SelectText(db, a, 0, 0));
    EXPECT_FALSE(Selection()->SelectionExists());

    ASSERT_TRUE(SelectText(db, story, 2, 5));
    InterfacePtr<IIntegratorTarget> integrator(Selection(), UseDefaultIID());
    EXPECT_TRUE(integrator->GetTarget(IID_ILAYOUTTARGET)->empty());
    const auto texts = integrator->GetTarget(IID_ITEXTTARGET);
    ASSERT_EQ(texts->size(), 1);
    // The one text target holds the story's UIDRef and the range exactly as selected.
    auto* target = static_cast<ITextTarget*>((*texts)[0]);
    EXPECT_EQ(target->GetTextModel(), UIDRef(db, story));
    EXPECT_EQ(target->GetRange(), RangeData(2, 5));
    InterfacePtr<ITextModel> model(target->QueryTextModel());
    ASSERT_TRUE(model);
    // 11 characters of "Hello world" plus the final return make 12.
    EXPECT_EQ(model->TotalLength(), 12);
    InterfacePtr<IProbeSuite> probe(Selection(), UseDefaultIID());
    ASSERT_TRUE(probe);
    // Like the layout case, one concrete suite means the probe passes its answer through.
    EXPECT_TRUE(probe->Answer());
    // Layout-only host suites leave a text selection alone; the option suite serves it.
    EXPECT_FALSE(Selection()->IsSuiteSupported(IID_IOBJECTSTYLESSUITE));
    // The option suite serves text too, unlike the object-style suite.
    EXPECT_TRUE(Selection()->IsSuiteSupported(IID_ISELECTIONOPTIONSUITE));

    // Items added to the text: both suites, listed layout then text, called text first.
    Select(db, {a}, ISelectionManager::kAddToSelection);
    // Asking for the probe's own IID yields two targets, one per selection kind.
    const auto both = integrator->GetTarget(PMIID(IProbeSuite::kDefaultIID));
    ASSERT_EQ(both->size(), 2);
    std::vector<std::string> labels;
    // The walk goes last to first, so the text target comes first and the layout target last. The
    // layout suite therefore also writes last.
    probe->Collect(labels);
    EXPECT_EQ(labels, (std::vector<std::string>{"text 2-5", "layout 1"}));
    std::string written;
    probe->Write(written);
    EXPECT_EQ(written, "layout 1");
    // Two concrete suites, so Answer and Index give kFalse and -1, as in the single-suite test.
    EXPECT_FALSE(probe->Answer());
    EXPECT_EQ(probe->Index(), -1);
    // The text part of the description is "text", the story's hex ID, then start and end.
    EXPECT_EQ(pagehost::selection::DescribeSelection(), "items " + textsupport::HexID(a.Get()) + " text " +
                                                            textsupport::HexID(story.Get()) +
                                                            " 2 5 | suites layout text");

    // A caret replaces it all; it is a text selection without characters.
    ASSERT_TRUE(SelectText(db, story, 11, 11));
    EXPECT_TRUE(Selected().empty());
    InterfacePtr<ITextSelectionUtils> selecting(Selection(), UseDefaultIID());
    ASSERT_TRUE(selecting);
    // TextRange takes a start and a length, so this caret is (11, 0), not a start and an end.
    EXPECT_EQ(selecting->GetSelectedRange(), TextRange(UIDRef(db, story), 11, 0));
    // A caret is described as "caret", the story ID and its position, with only the text suite.
    EXPECT_EQ(pagehost::selection::DescribeSelection(),
              "caret " + textsupport::HexID(story.Get()) + " 11 | suites text");
}

// The text selection suite is there before anything is selected, since it is the way to make a
// text selection.
TEST_F(SelectionTest, TheTextSelectionSuiteSelectsFromAnEmptySelection) {
    IDataBase* db = NewDoc();
    const UID story = Story(db, "Fractions 1/2");
    ASSERT_FALSE(Selection()->SelectionExists());
    InterfacePtr<ITextSelectionUtils> selecting(Selection(), UseDefaultIID());
    ASSERT_TRUE(selecting);
    // Start 10 plus length 40 runs past the 14 units of "Fractions 1/2" and its return, so nothing
    // is selected.
    EXPECT_FALSE(selecting->SelectTextRange(TextRange(UIDRef(db, story), 10, 40)));
    // Start 10 and length 3 become RangeData(10, 13) in the manager.
    EXPECT_TRUE(selecting->SelectTextRange(TextRange(UIDRef(db, story), 10, 3)));
    EXPECT_EQ(SelectedRange(), RangeData(10, 13));
    Selection()->DeselectAll();
    // With nothing selected, the suite hands back a default TextRange.
    EXPECT_EQ(selecting->GetSelectedRange(), TextRange());

    // The selection utilities select the same way.
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    // Start 15 lies past the 14 units, so even a zero length is refused.
    EXPECT_FALSE(utils->SelectTextRange(TextRange(UIDRef(db, story), 15, 0)));
    EXPECT_TRUE(utils->SelectTextRange(TextRange(UIDRef(db, story), 0, 9)));
    EXPECT_EQ(SelectedRange(), RangeData(0, 9));
}

// The observer is attached after the host starts and detached before it stops. Tests call Told()
// by itself to drop what was recorded, so each call shows only the messages since the previous
// one.
class SelectionObserved : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // ASSERT works here because SetUp returns void; a failed attach ends the test before any
        // message is checked.
        ASSERT_TRUE(observed_.Attach());
        // Kept as a raw pointer for IsAttached and AutoDetach.
        observer_ = observed_.Get();
    }
    void TearDown() override {
        observed_.Detach();
        SelectionTest::TearDown();
    }
    std::vector<std::string> Told() { return observed_.Told(); }
    ObservedSelection observed_;
    IObserver* observer_ = nullptr;
};

TEST_F(SelectionObserved, SelectingAndDeselectingSendSelectionChangedMessages) {
    // Attached to the context under its protocol and its own ID, as responders check.
    InterfacePtr<ISubject> context(pagehost::selection::ActiveContextBoss(), UseDefaultIID());
    // The observer is attached under the IID_IACTIVECONTEXT protocol with
    // IID_IPROBESELECTIONOBSERVER as its ID.
    EXPECT_TRUE(context->IsAttached(observer_, IID_IACTIVECONTEXT, IID_IPROBESELECTIONOBSERVER));

    // A document coming to the front is told as a new selection manager would be, even with
    // nothing selected.
    IDataBase* db = NewDoc();
    // NewDoc brings a document to the front, which is reported even though nothing is selected
    // yet.
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed without message"}));
    const UID a = Frame(db, 10);
    const UID b = Frame(db, 100);
    Select(db, {a});
    // The first real selection reports "changed 0".
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
    Select(db, {a});  // the same selection: no message
    EXPECT_TRUE(Told().empty());
    // Adding b is a real change and is reported.
    Select(db, {b}, ISelectionManager::kAddToSelection);
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));

    // A command on the selected items keeps the selection and says its objects changed.
    UIDList items(db, a);
    std::string error;
    ASSERT_TRUE(layout::ProcessMoveItems(db, items, PMPoint(5, 5), error)) << error;
    // The move reports the selected objects' attributes, not a selection change, and the selected
    // items stay {a, b}.
    EXPECT_EQ(Told(), (std::vector<std::string>{"attributes 1"}));
    EXPECT_EQ(Selected(), (std::vector<UID>{a, b}));

    // Deselecting twice gives one message: the second call finds nothing selected.
    Selection()->DeselectAll();
    Selection()->DeselectAll();
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
    // Reselecting after a deselect starts again.
    Select(db, {b});
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));

    // After AutoDetach nothing is recorded, although b was still selected and DeselectAll changes
    // the selection.
    observer_->AutoDetach();
    EXPECT_FALSE(context->IsAttached(observer_, IID_IACTIVECONTEXT, IID_IPROBESELECTIONOBSERVER));
    Selection()->DeselectAll();
    EXPECT_TRUE(Told().empty());
}

TEST_F(SelectionObserved, ADocumentComingToTheFrontOrClosingTakesItsSelectionAlong) {
    IDataBase* first = NewDoc();
    const UID a = Frame(first, 10);
    Select(first, {a});
    Told();
    // The second document replaces the first's selection: "changed 0" for clearing a, then the
    // front-document message.
    IDataBase* second = NewDoc();
    EXPECT_FALSE(Selection()->SelectionExists());
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0", "changed without message"}));

    const UID b = Frame(second, 10);
    Select(second, {b});
    Told();
    // Closing a document other than the selection's leaves the selection and sends nothing.
    pagehost::document::CloseDocument(first);  // not the selection's document
    EXPECT_EQ(Selected(), (std::vector<UID>{b}));
    // Closing the selection's document empties it and reports "changed 0".
    pagehost::document::CloseDocument(second);
    EXPECT_FALSE(Selection()->SelectionExists());
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
}

// Undo history here is: make a, make b, move a.
TEST_F(SelectionObserved, UndoDropsOnlyWhatItTookAwayAndRedoSelectsNothing) {
    IDataBase* db = NewDoc();
    const UID a = Frame(db, 10);
    const UID b = Frame(db, 100);
    Select(db, {a, b});
    std::string error;
    ASSERT_TRUE(layout::ProcessMoveItems(db, UIDList(db, a), PMPoint(5, 5), error)) << error;
    Told();

    // Undoing the move changes the selected objects, not the selection.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Selected(), (std::vector<UID>{a, b}));
    EXPECT_EQ(Told(), (std::vector<std::string>{"attributes 1"}));
    // Undoing b's making takes b out of the selection; redo brings b back unselected.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Selected(), (std::vector<UID>{a}));
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
    // Redo makes b valid again but does not put it back in the selection.
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_TRUE(db->IsValidUID(b));
    EXPECT_EQ(Selected(), (std::vector<UID>{a}));
    // Undoing a's making leaves nothing selected, and no suites.
    ASSERT_TRUE(pagehost::cmd::Undo());
    // After a's making is undone, nothing is selected and the probe suite is gone.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_FALSE(Selection()->SelectionExists());
    InterfacePtr<IProbeSuite> probe(Selection(), UseDefaultIID());
    EXPECT_FALSE(probe);
}

TEST_F(SelectionObserved, DeletedTextClipsTheRangeAndAStoryTakenBackTakesItAlong) {
    IDataBase* db = NewDoc();
    const UID story = Story(db, "Hello world");
    ASSERT_TRUE(SelectText(db, story, 2, 10));
    Told();
    InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
    // Delete(0, 6) removes "Hello " and leaves "world\r", 6 units. The selected range 2 to 10 is
    // clipped at the new end, giving 2 to 6.
    ASSERT_EQ(model->Delete(0, 6), kSuccess);  // "world\r" is left: 6 units
    EXPECT_EQ(SelectedRange(), RangeData(2, 6));
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
    // Undoing the delete restores the text but only reports attributes; the range stays 2 to 6 and
    // does not grow back.
    ASSERT_TRUE(pagehost::cmd::Undo());  // the text comes back; the selection stays as it is
    EXPECT_EQ(SelectedRange(), RangeData(2, 6));
    EXPECT_EQ(Told(), (std::vector<std::string>{"attributes 1"}));
    // Undoing the story's making takes the text selection away with it.
    ASSERT_TRUE(pagehost::cmd::Undo());  // the story's making
    EXPECT_FALSE(Selection()->SelectionExists());
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
}

// a and b go on lower and c on upper. SelectAllOnLayer picks a and b in the order they were made.
TEST_F(SelectionTest, LayerSuiteSelectsAllOnALayerAndMovesTheSelectionInOneStep) {
    IDataBase* db = NewDoc();
    std::string error;
    // lower is the document's layer at index 1; upper is made new.
    const UID lower = layout::Layers(db)[1];
    const UID upper = layout::ProcessNewLayer(db, PMString("Art"), error);
    ASSERT_NE(upper, kInvalidUID) << error;
    const UID a = Frame(db, 10, lower);
    const UID b = Frame(db, 100, lower);
    const UID c = Frame(db, 200, upper);
    InterfacePtr<ILayerSuite> suite(Selection(), UseDefaultIID());
    ASSERT_TRUE(suite);
    InterfacePtr<IDocumentLayer> lowerLayer(InstantiateAs<IDocumentLayer>(db, lower, IID_IDOCUMENTLAYER));
    InterfacePtr<IDocumentLayer> upperLayer(InstantiateAs<IDocumentLayer>(db, upper, IID_IDOCUMENTLAYER));

    EXPECT_EQ(suite->SelectAllOnLayer(lowerLayer, nullptr, 0, 0), kSuccess);
    EXPECT_EQ(Selected(), (std::vector<UID>{a, b}));

    Select(db, {a, c});
    const size_t steps = pagehost::cmd::UndoHistory().size();
    // Only selected items on lower move: a goes to upper, b is unselected and stays, and c is
    // already on upper. The whole move is one undo step named "Move to Layer", and the selection
    // itself is unchanged.
    EXPECT_EQ(suite->MoveSelectionToLayer(lowerLayer, upperLayer, nullptr, 1, 0), kSuccess);
    // An item counts as "upper" when its parent is upper's spread layer on the item's own spread.
    auto layerOf = [db, upper](UID item) {
        InterfacePtr<IHierarchy> h(InstantiateAs<IHierarchy>(db, item, IID_IHIERARCHY));
        return layout::SpreadLayerOf(db, h->GetSpreadUID(), upper, false) == h->GetParentUID() ? "upper"
                                                                                               : "lower";
    };
    EXPECT_STREQ(layerOf(a), "upper");
    EXPECT_STREQ(layerOf(b), "lower");
    EXPECT_EQ(Selected(), (std::vector<UID>{a, c}));
    ASSERT_EQ(pagehost::cmd::UndoHistory().size(), steps + 1);
    EXPECT_EQ(pagehost::cmd::UndoHistory().back(), "Move to Layer");
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_STREQ(layerOf(a), "lower");

    // A locked layer selects nothing and takes nothing.
    ASSERT_TRUE(layout::ProcessLockLayer(db, upper, true, error)) << error;
    EXPECT_EQ(suite->MoveSelectionToLayer(lowerLayer, upperLayer, nullptr, 1, 0), kFailure);
    EXPECT_STREQ(layerOf(a), "lower");
    // Selecting on the locked layer still returns kSuccess but selects none of c, and the earlier
    // selection {a, c} is gone too.
    EXPECT_EQ(suite->SelectAllOnLayer(upperLayer, nullptr, 0, 0), kSuccess);
    EXPECT_FALSE(Selection()->SelectionExists());
}

// As the document checker shows the item of an error: the selection emptied, then the item
// selected alone through 0x180 and scrolled into the front layout window.
TEST_F(SelectionTest, LayoutSelectionSuiteSelectsItemsAndScrollsTheFirstIntoView) {
    // first goes on the first spread and last on the last spread, so scrolling can be seen as a
    // change of the view's spread.
    IDataBase* db = NewDoc();
    ASSERT_GE(layout::Spreads(db).size(), 2u);
    const UID first = Frame(db, 10);
    std::string error;
    const UID last = layout::ProcessCreateFrame(db, layout::Spreads(db).back(), kInvalidUID, kSplineItemBoss,
                                                0, PMRect(10, 10, 60, 60), error);
    ASSERT_NE(last, kInvalidUID) << error;
    // Opening a layout window on the document's root gives a front view, which starts on the first
    // spread.
    InterfacePtr<ICommand> open(CmdUtils::CreateCommand(kOpenLayoutWinCmdBoss));
    open->SetItemList(UIDList(db, db->GetRootUID()));
    ASSERT_EQ(CmdUtils::ProcessCommand(open.get()), kSuccess);
    InterfacePtr<ILayoutControlData> view(layout::FrontLayoutView(db), UseDefaultIID());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GetSpreadUID(), layout::Spreads(db).front());

    // There with nothing selected, since it is what makes a selection.
    Selection()->DeselectAll(nullptr);
    InterfacePtr<ILayoutSelectionSuite> suite(Selection(), UseDefaultIID());
    ASSERT_TRUE(suite);
    Select(db, {first});
    // kReplaceSelection drops first; kScrollIntoView moves the view to last's spread.
    suite->SelectPageItems(UIDList(db, last), ISelectionManager::kReplaceSelection,
                           ILayoutSelectionSuite::kScrollIntoView);
    EXPECT_EQ(Selected(), std::vector<UID>{last});
    EXPECT_EQ(view->GetSpreadUID(), layout::Spreads(db).back());

    // Added without scrolling: the view stays; what is no page item selects nothing.
    suite->SelectPageItems(UIDList(db, first), ISelectionManager::kAddToSelection,
                           ILayoutSelectionSuite::kDontScrollSelection);
    EXPECT_EQ(Selected(), (std::vector<UID>{last, first}));
    EXPECT_EQ(view->GetSpreadUID(), layout::Spreads(db).back());
    // A spread is no page item, so replacing with it empties the selection. The view does not
    // move, although scrolling was asked for.
    suite->SelectPageItems(UIDList(db, layout::Spreads(db).front()), ISelectionManager::kReplaceSelection,
                           ILayoutSelectionSuite::kScrollIntoView);
    EXPECT_FALSE(Selection()->SelectionExists());
    EXPECT_EQ(view->GetSpreadUID(), layout::Spreads(db).back());

    // Without a document in front there is no such suite.
    pagehost::document::CloseDocument(db);
    InterfacePtr<ILayoutSelectionSuite> none(Selection(), UseDefaultIID());
    EXPECT_FALSE(none);
}

TEST_F(SelectionTest, ObjectStyleSuiteFindsStylesByNameAndAppliesThemToTheSelection) {
    IDataBase* db = NewDoc();
    const UID a = Frame(db, 10);
    Select(db, {a});
    InterfacePtr<IObjectStylesSuite> suite(Selection(), UseDefaultIID());
    ASSERT_TRUE(suite);
    // "[None]" has index 0; a name with no style gives -1.
    EXPECT_EQ(suite->GetObjectStyleIndexByName(PMString("[None]", PMString::kNoTranslate)), 0);
    const int32 basic =
        suite->GetObjectStyleIndexByName(PMString("[Basic Graphics Frame]", PMString::kNoTranslate));
    EXPECT_GT(basic, 0);
    EXPECT_EQ(suite->GetObjectStyleIndexByName(PMString("Nothing such", PMString::kNoTranslate)), -1);

    // An unknown name fails with kFailure.
    EXPECT_EQ(suite->ApplyObjectStyle(PMString("Nothing such", PMString::kNoTranslate), 0, 0, 0, 0),
              kFailure);
    // Applying "[Basic Graphics Frame]" to the selected a succeeds.
    EXPECT_EQ(suite->ApplyObjectStyle(PMString("[Basic Graphics Frame]", PMString::kNoTranslate), 0, 0, 0, 0),
              kSuccess);
    // The applied style is read back from a through IID_IAPPLIEDOBJECTSTYLE.
    InterfacePtr<IUIDData> applied(InstantiateAs<IUIDData>(db, a, IID_IAPPLIEDOBJECTSTYLE));
    ASSERT_TRUE(applied);
    EXPECT_NE(applied->GetItem(), kInvalidUID);
}

// Two frames are selected, and the suite allows setting its option.
TEST_F(SelectionTest, OptionSuiteKeepsItsTwoValuesForTheRun) {
    IDataBase* db = NewDoc();
    Select(db, {Frame(db, 10), Frame(db, 100)});
    InterfacePtr<ISelectionOptionSuite> option(Selection(), UseDefaultIID());
    ASSERT_TRUE(option);
    EXPECT_TRUE(option->CanSetOption());
    // The option starts off.
    EXPECT_EQ(option->GetOption(), ISelectionOptionSuite::kOptionOff);
    option->SetOption(ISelectionOptionSuite::kOptionOn);
    // 7 is neither of the suite's two values and leaves kOptionOn in place.
    option->SetOption(7);
    EXPECT_EQ(option->GetOption(), ISelectionOptionSuite::kOptionOn);
}

// The clipping-path suite sets the clip settings of the images that are the selected items'
// first children, on unlocked layers, all in one undo step; without one it fails and changes
// nothing.
TEST_F(SelectionTest, ClippingPathSuiteSetsTheSelectedImagesInOneStep) {
    IDataBase* db = NewDoc();
    // This frame has no child at all.
    const UID empty = Frame(db, 10);
    const UID second = Frame(db, 100);  // an image, but not its first child
    // second's first child is a spline, so the image added after it is not the first child.
    layout::MakeItem(db, second, kSplineItemBoss, PMRect(100, 10, 120, 30));
    const UID notFirst = layout::MakeItem(db, second, kImageItemBoss, PMRect(100, 10, 150, 60));
    const UID a = Frame(db, 200), b = Frame(db, 300);
    std::string error;
    const UID locked = layout::ProcessNewLayer(db, PMString("Locked"), error);
    ASSERT_NE(locked, kInvalidUID) << error;
    // onLocked's image is made before its layer is locked.
    const UID onLocked = Frame(db, 400, locked);
    const UID imageA = layout::MakeItem(db, a, kImageItemBoss, PMRect(200, 10, 250, 60));
    const UID imageB = layout::MakeItem(db, b, kImageItemBoss, PMRect(300, 10, 350, 60));
    const UID lockedImage = layout::MakeItem(db, onLocked, kImageItemBoss, PMRect(400, 10, 450, 60));
    ASSERT_TRUE(layout::ProcessLockLayer(db, locked, true, error)) << error;
    // Items without IClipSettings read as default Values, so they compare equal to a never-set
    // image.
    auto clipOf = [db](UID image) {
        InterfacePtr<IClipSettings> clip(InstantiateAs<IClipSettings>(db, image, IID_ICLIPSETTINGS));
        return clip ? clip->GetValues() : IClipSettings::Values{};
    };
    {
        InterfacePtr<IClipSettings> clip(InstantiateAs<IClipSettings>(db, imageB, IID_ICLIPSETTINGS));
        IClipSettings::Values inset;
        inset.inset = 3;
        clip->SetValues(inset);
    }
    const IClipSettings::Values before = clipOf(imageB);
    // Threshold 25, tolerance 4, options invert and high resolution: the upper threshold (50)
    // is not kept, the inset stays.
    IClipSettings::Values set =
        IClipSettings::Values{IClipSettings::kEmbeddedPath, 0, 25, 4, kTrue, kFalse, kFalse, kTrue, 0};

    // canHave and canSet give CanHaveClippingPath and CanSetClippingPath for the selection;
    // changed lists the images expected to be set.
    struct Case {
        const char* name;
        std::vector<UID> selected;
        bool canHave, canSet;
        std::vector<UID> changed;
    };
    const Case cases[] = {
        {"nothing selected", {}, false, false, {}},
        {"a frame without an image", {empty}, false, false, {}},
        {"an image that is not the first child", {second}, false, false, {}},
        {"an image on a locked layer", {onLocked}, true, false, {}},
        {"two images and a frame without one", {a, empty, b}, true, true, {imageA, imageB}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(db, c.selected);
        InterfacePtr<IClippingPathSuite> clipping(Selection(), UseDefaultIID());
        // An empty selection has no clipping suite, so its case stops here.
        if (c.selected.empty()) {
            EXPECT_FALSE(clipping) << "an empty selection carries no suite";
            continue;
        }
        ASSERT_TRUE(clipping);
        // An image on a locked layer can have a clipping path but cannot be set.
        EXPECT_EQ(clipping->CanHaveClippingPath(), c.canHave ? kTrue : kFalse);
        EXPECT_EQ(clipping->CanSetClippingPath(), c.canSet ? kTrue : kFalse);
        // Clearing the history lets the checks below see only what this call added.
        pagehost::cmd::ClearUndoHistory();
        // The call succeeds only when at least one image changes; otherwise it fails and adds no
        // undo step.
        EXPECT_EQ(clipping->SetClippingPath(0xFFFF, 0, 25, 50, 4, 0xA),
                  c.changed.empty() ? kFailure : kSuccess);
        // The image that is not a first child and the locked image keep type kNone in every case.
        for (const UID image : {notFirst, lockedImage}) EXPECT_EQ(clipOf(image).type, IClipSettings::kNone);
        if (c.changed.empty()) {
            EXPECT_TRUE(pagehost::cmd::UndoHistory().empty());
            continue;
        }
        EXPECT_EQ(pagehost::cmd::UndoHistory(), (std::vector<std::string>{"Clipping Path"}));
        EXPECT_TRUE(clipOf(imageA) == set);
        // set is changed in place, so any later case reaching here would expect imageA with inset
        // 3 as well.
        set.inset = 3;
        EXPECT_TRUE(clipOf(imageB) == set);
        // One undo takes back both images: imageA returns to default Values and imageB to before.
        ASSERT_TRUE(pagehost::cmd::Undo());
        EXPECT_TRUE(clipOf(imageA) == IClipSettings::Values{});
        EXPECT_TRUE(clipOf(imageB) == before);
        ASSERT_TRUE(pagehost::cmd::Redo());
        EXPECT_TRUE(clipOf(imageB) == set);
    }

    // Another path is kept by its index; another kind, or values the clip command refuses,
    // change nothing.
    Select(db, {a, b});
    InterfacePtr<IClippingPathSuite> clipping(Selection(), UseDefaultIID());
    ASSERT_TRUE(clipping);
    // Index 2 is stored on the image as given.
    EXPECT_EQ(clipping->SetClippingPath(2, 0, 25, 50, 4, 0xA), kSuccess);
    EXPECT_EQ(clipOf(imageA).index, 2);
    const IClipSettings::Values kept = clipOf(imageA);
    // A second argument of 1 instead of 0 fails.
    EXPECT_EQ(clipping->SetClippingPath(0xFFFF, 1, 25, 50, 4, 0xA), kFailure);
    // An index of -2 is refused by the clip command and fails.
    EXPECT_EQ(clipping->SetClippingPath(-2, 0, 25, 50, 4, 0xA), kFailure);
    // A tolerance of -1 is refused as well.
    EXPECT_EQ(clipping->SetClippingPath(0xFFFF, 0, 25, 50, -1, 0xA), kFailure);
    // None of the refused calls touched imageA after the index-2 call.
    EXPECT_TRUE(clipOf(imageA) == kept);
}

}  // namespace
