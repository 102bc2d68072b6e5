// Marking stories through the plug-in's action (states, marks, markers, one undo step), the
// marker's drawing, the document observer and the preference page.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ActionServices.h"
#include "CommandProcessor.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DialogAnswers.h"
#include "DocumentKinds.h"
#include "DrevanHostFixture.h"
#include "GraphicsRecording.h"
#include "IActionComponent.h"
#include "IActiveContext.h"
#include "IAdornments.h"
#include "IDialog.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "IGraphicsPort.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "IObserver.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISubject.h"
#include "ITextColumns.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "TextSupport.h"
#include "ITriStateControlData.h"
#include "IViewPort.h"
#include "Layout.h"
#include "LayoutView.h"
#include "PlugIn.h"

namespace drevan_test {
namespace {

/// Story 1 (short) in the first frame, story 2 in the second; a master with a frame of story 3.
constexpr const char* kTwoFrames = R"(
masters:
  - name: A-Master
    pages: [{}]
    items:
      - {type: spline, bounds: [36, 400, 300, 460], frameKind: 4, story: 3}
spreads:
  - pages: [{master: A-Master}]
    items:
      - {type: spline, bounds: [36, 36, 300, 100], frameKind: 4, story: 1}
      - {type: spline, bounds: [320, 36, 576, 100], frameKind: 4, story: 2}
stories:
  - text: "Short"
  - text: "Also short"
  - text: "On the master"
)";

class MarkingTest : public DrevanHostTest {
protected:
    static IActiveContext* Context() { return PlugInSession()->GetActiveContext(); }
    static int16 State(ActionID action) { return pagehost::action::ActionState(action, nullptr); }
    static void Do(ActionID action) {
        InterfacePtr<IActionComponent> component(
            pagehost::action::ActionComponent(kDrevanActionComponentBoss), UseDefaultIID());
        ASSERT_TRUE(component);
        component->DoAction(Context(), action);
    }
    /// The graphic frame of story `n`'s frame `i`.
    UID GraphicFrame(int32 n, int32 i = 0) const {
        InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(db_, StoryUID(n), IID_IFRAMELIST));
        InterfacePtr<ITextColumns> column(
            InstantiateAs<ITextColumns>(db_, frames->GetNthFrameUID(i), IID_ITEXTCOLUMNS));
        return column->GetGraphicFrameUID();
    }
    int32 Markers(UID graphicFrame) const {
        InterfacePtr<IAdornmentList> list(
            InstantiateAs<IAdornmentList>(db_, graphicFrame, IID_IADORNMENTLIST));
        int32 count = 0;
        for (const ClassID cls : list->GetAdornmentsOfOrder(256)) count += cls == kDrevanFrameAdornmentBoss;
        return count;
    }
    void SelectFrames(std::initializer_list<UID> frames) const {
        InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
        UIDList items(db_);
        for (const UID f : frames) items.Append(f);
        selection->SelectPageItems(items);
    }
    /// What the layout view draws of the first page, as text.
    std::string Drawn() const {
        const UID page = pagehost::layout::Pages(db_)[0];
        InterfacePtr<IViewPort> viewPort(
            pagehost::graphics::CreateRecordingViewPort(pagehost::layout::SpreadViewArea(db_, page)));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        pagehost::layout::DrawSpread(db_, page, port.get(), viewPort.get());
        return pagehost::graphics::FormatRecording(*pagehost::graphics::RecordedOps(port.get()));
    }
    void SetRemoveFlag(bool16 on) const { QueryDrevanPrefs()->SetRemoveFlag(on); }
};

TEST_F(MarkingTest, TheActionMarksAndUnmarksTheSelectedStoriesWithTheirMarkers) {
    ASSERT_TRUE(Open(kTwoFrames));
    // Nothing selected: both actions off.
    EXPECT_EQ(State(kDrevanMarkActionID), kDisabled_Unselected);
    EXPECT_EQ(State(kDrevanPrefsActionID), kDisabled_Unselected);

    SelectFrames({GraphicFrame(0)});
    EXPECT_EQ(State(kDrevanMarkActionID), kEnabledAction);
    EXPECT_EQ(State(kDrevanPrefsActionID), kDisabled_Unselected);
    Do(kDrevanMarkActionID);
    EXPECT_EQ(Mark(0), 1);
    EXPECT_EQ(Markers(GraphicFrame(0)), 1);
    EXPECT_EQ(State(kDrevanMarkActionID), kEnabledAndChecked);
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 0);  // the story fits

    // Two stories, one marked: enabled without a tick; picking marks both, no second marker.
    SelectFrames({GraphicFrame(0), GraphicFrame(1)});
    EXPECT_EQ(State(kDrevanMarkActionID), kEnabledAction);
    Do(kDrevanMarkActionID);
    EXPECT_EQ(Mark(0), 1);
    EXPECT_EQ(Mark(1), 1);
    EXPECT_EQ(Markers(GraphicFrame(0)), 1);
    EXPECT_EQ(Markers(GraphicFrame(1)), 1);
    EXPECT_EQ(State(kDrevanMarkActionID), kEnabledAndChecked);

    // Both marked: unmarking takes both marks and markers away, in one undo step.
    Do(kDrevanMarkActionID);
    EXPECT_EQ(Mark(0), 0);
    EXPECT_EQ(Mark(1), 0);
    EXPECT_EQ(Markers(GraphicFrame(0)) + Markers(GraphicFrame(1)), 0);
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 0);
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(Markers(GraphicFrame(0)) + Markers(GraphicFrame(1)), 2);

    // A story ending on a master spread: disabled.
    InterfacePtr<IFrameList> onMaster(InstantiateAs<IFrameList>(db_, StoryUID(2), IID_IFRAMELIST));
    ASSERT_TRUE(onMaster && onMaster->GetFrameCount() == 1);
    SelectFrames({GraphicFrame(2)});
    EXPECT_EQ(State(kDrevanMarkActionID), kDisabled_Unselected);
}

TEST_F(MarkingTest, MarkingAnOversetStorySchedulesItsHandling) {
    std::string text;
    for (int32 i = 0; i < 400; ++i) text += "word ";
    ASSERT_TRUE(
        Open("spreads:\n  - pages: [{}]\n    items:\n      - {type: spline, bounds: [36, 36, 300, 100], "
             "frameKind: 4, story: 1}\nstories:\n  - text: \"" +
             text + "\"\n"));
    SelectFrames({GraphicFrame(0)});
    Do(kDrevanMarkActionID);
    // The marking schedules the handling; the recomposition it made is also heard by the
    // document observer, which schedules it as well. Handling and page creation then run until
    // the story fits.
    EXPECT_GE(pagehost::cmd::CountScheduled(), 1);
    pagehost::cmd::RunIdle();
    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    EXPECT_FALSE(utils->IsOverset(UIDRef(db_, StoryUID(0))));
    InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(db_, StoryUID(0), IID_IFRAMELIST));
    EXPECT_GT(frames->GetFrameCount(), 1);
}

TEST_F(MarkingTest, TheMarkerIsDrawnAtTheFrameLowerRightWhileItsStoryIsMarked) {
    ASSERT_TRUE(Open(kTwoFrames));
    SelectFrames({GraphicFrame(0)});
    Do(kDrevanMarkActionID);
    const PMRect frame = pagehost::layout::PasteboardBounds(db_, GraphicFrame(0));
    const std::string drawn = Drawn();
    // The white square of 8 points round the lower right corner, outlined, the plus over it.
    char square[96];
    std::snprintf(square, sizeof square, "%g %g moveto", frame.Right().GetValue() - 4,
                  frame.Bottom().GetValue() - 4);
    EXPECT_NE(drawn.find("1 1 1 setrgbcolor"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find(square), std::string::npos) << drawn;
    // The view clips the marker to the bounds it reports as painted.
    char clip[96];
    std::snprintf(clip, sizeof clip, "%g %g 200 200 rectpath\nclip", frame.Right().GetValue() - 100,
                  frame.Bottom().GetValue() - 20);
    EXPECT_NE(drawn.find(clip), std::string::npos) << drawn;

    // Unmarked (the marker stays in the list): nothing of it is drawn.
    ASSERT_EQ(SetMark(UIDList(UIDRef(db_, StoryUID(0))), kFalse), kSuccess);
    EXPECT_EQ(Markers(GraphicFrame(0)), 1);
    EXPECT_EQ(Drawn().find("1 1 1 setrgbcolor"), std::string::npos);

    // Painted bounds: 100 left and right of the right edge, 20 above and 180 below the bottom.
    InterfacePtr<IAdornmentShape> shape(
        AdoptAs<IAdornmentShape>(::CreateObject(kDrevanFrameAdornmentBoss, IID_IADORNMENTSHAPE)));
    PMMatrix m;
    m.Translate(10, 20);
    const PMRect painted = shape->GetPaintedAdornmentBounds(nullptr, PMRect(20, 30, 110, 120), m);
    EXPECT_EQ(painted, PMRect(10, 100, 210, 300));
    EXPECT_EQ(shape->GetPrintedAdornmentBounds(nullptr, PMRect(20, 30, 110, 120), m), painted);
}

TEST_F(MarkingTest, TheDocumentObserverWatchesMarkedStories) {
    ASSERT_TRUE(Open(kTwoFrames));
    InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(db_, db_->GetRootUID(), IID_ISUBJECT));
    InterfacePtr<IObserver> observer(
        InstantiateAs<IObserver>(db_, db_->GetRootUID(), IID_IDREVANDOCOBSERVER));
    ASSERT_TRUE(subject && observer);
    for (const PMIID protocol : {IID_ITEXTFRAMEPROTOCOL, IID_ICOMMANDNOTIFICATION, IID_IDREVANNOTIFICATION})
        EXPECT_TRUE(subject->IsAttached(observer.get(), protocol, IID_IDREVANDOCOBSERVER));
    // Attaching again attaches nothing new: one detach takes it away.
    observer->AutoAttach();
    observer->AutoDetach();
    EXPECT_FALSE(subject->IsAttached(observer.get(), IID_ITEXTFRAMEPROTOCOL, IID_IDREVANDOCOBSERVER));
    observer->AutoAttach();

    // Typing into a story until it oversets: handled when marked, not otherwise.
    const auto typeAndCompose = [&](int32 n) {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db_, StoryUID(n), IID_ITEXTMODEL));
        InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
        std::string words;
        for (int32 i = 0; i < 300; ++i) words += "word ";
        InterfacePtr<ICommand> cmd(commands->InsertCmd(0, std::make_shared<WideString>(words.c_str())));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
        InterfacePtr<IFrameComposer> composer(text, IID_IFRAMECOMPOSER);
        composer->RecomposeThruLastFrame();
    };
    typeAndCompose(1);
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 0);
    ASSERT_EQ(SetMark(UIDList(UIDRef(db_, StoryUID(0))), kTrue), kSuccess);
    typeAndCompose(0);
    EXPECT_EQ(pagehost::cmd::CountScheduled(), 1);
}

TEST_F(MarkingTest, TheTextFrameOptionsCommandUnmarksItsStoryWhenAsked) {
    ASSERT_TRUE(Open(kTwoFrames));
    const auto setColumns = [&](int32 n, int32 columns) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTextFrameOptionsCmdBoss));
        InterfacePtr<IIntData> data(cmd, IID_IINTDATA);
        ASSERT_TRUE(cmd && data);
        data->Set(columns);
        InterfacePtr<IHierarchy> frame(InstantiateAs<IHierarchy>(db_, GraphicFrame(n), IID_IHIERARCHY));
        cmd->SetItemList(UIDList(db_, frame->GetChildUID(0)));
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    };
    UIDList both(db_);
    both.Append(StoryUID(0));
    both.Append(StoryUID(1));
    ASSERT_EQ(SetMark(both, kTrue), kSuccess);
    SetRemoveFlag(kFalse);
    setColumns(0, 2);
    EXPECT_EQ(Mark(0), 1);
    SetRemoveFlag(kTrue);
    setColumns(0, 3);
    EXPECT_EQ(Mark(0), 0);
    EXPECT_EQ(Mark(1), 1);  // only the story of the command's frame
}

TEST_F(MarkingTest, MarkingTheThreadedFramesOfThePackagedSample) {
    const std::string samples = PAGEHOST_IDML_SAMPLES;
    if (samples.empty() || !std::filesystem::exists(samples + "/textframe.idml"))
        GTEST_SKIP() << "no sample packages beside this checkout";
    std::string error;
    db_ = pagehost::document::OpenDocumentByContent(samples + "/textframe.idml",
                                                    pagehost::document::OpenAs::kDefault, error);
    ASSERT_NE(db_, nullptr) << error;
    // The story whose frames are threaded.
    int32 threaded = -1;
    for (int32 n = 0; StoryUID(n) != kInvalidUID && threaded < 0; ++n) {
        InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(db_, StoryUID(n), IID_IFRAMELIST));
        if (frames && frames->GetFrameCount() > 1) threaded = n;
    }
    ASSERT_GE(threaded, 0);
    InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(db_, StoryUID(threaded), IID_IFRAMELIST));
    SelectFrames({GraphicFrame(threaded, 0)});
    EXPECT_EQ(State(kDrevanMarkActionID), kEnabledAction);
    Do(kDrevanMarkActionID);
    pagehost::cmd::RunIdle();
    EXPECT_EQ(Mark(threaded), 1);
    for (int32 i = 0; i < frames->GetFrameCount(); ++i) EXPECT_EQ(Markers(GraphicFrame(threaded, i)), 1) << i;
    InterfacePtr<ITextUtils> text(UtilsBoss::QueryUtils<ITextUtils>());
    EXPECT_FALSE(text->IsOverset(UIDRef(db_, StoryUID(threaded))));
    SelectFrames({GraphicFrame(threaded, 0)});
    EXPECT_EQ(State(kDrevanMarkActionID), kEnabledAndChecked);
    Do(kDrevanMarkActionID);
    EXPECT_EQ(Mark(threaded), 0);
    for (int32 i = 0; i < frames->GetFrameCount(); ++i) EXPECT_EQ(Markers(GraphicFrame(threaded, i)), 0) << i;
}

TEST_F(MarkingTest, ThePreferencePageShowsAndStoresTheFivePreferences) {
    InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
    prefs->SetPagePlacement(5);
    IDialog* dialog = pagehost::ui::OpenPreferencesDialog(WidgetID(kDrevanPrefix), false);
    ASSERT_NE(dialog, nullptr);
    const auto selected = [&](uint32 id) {
        InterfacePtr<ITriStateControlData> box(pagehost::ui::FindWidgetByName(dialog, textsupport::HexID(id)),
                                               IID_ITRISTATECONTROLDATA);
        return box && box->IsSelected();
    };
    // Placement 5 shows "after the page"; the defaults for the rest.
    EXPECT_TRUE(selected(kDrevanPrefix + 0x07));
    EXPECT_FALSE(selected(kDrevanPrefix + 0x08));
    EXPECT_TRUE(selected(kDrevanPrefix + 0x04));   // no template
    EXPECT_TRUE(selected(kDrevanPrefix + 0x0C));   // add pages
    EXPECT_FALSE(selected(kDrevanPrefix + 0x0B));  // resize
    EXPECT_TRUE(selected(kDrevanPrefix + 0x0A));   // unmark on frame change
    // Applying unchanged stores all five again: the placement becomes 0.
    ASSERT_TRUE(pagehost::ui::PressDialogButton(dialog, true));
    EXPECT_EQ(prefs->GetPagePlacement(), 0);
    EXPECT_TRUE(prefs->GetAppendPage());
    EXPECT_FALSE(prefs->GetUseTemplate());
}

}  // namespace
}  // namespace drevan_test
