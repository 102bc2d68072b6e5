// The spacing suite on a document opened from a package: the story threaded through two frames
// of textframe.idml is no story a frame holds alone, so the frames selected as items refuse a
// fit and leave the story's size as it is, while a frame that holds its story alone takes it.
#include <string>

#include "CreateObject.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IFrameList.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "IStoryList.h"
#include "ITextAttrValues.h"
#include "ITextColumns.h"
#include "Idml.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace {

class RanvikIdmlTest : public HostFixture {
protected:
    void SetUp() override {
        if (std::string(PAGEHOST_IDML_SAMPLES).empty())
            GTEST_SKIP() << "no sample packages beside this checkout";
        MakeHostFolder("ranvik-idml");
        AddSuitePlugins({"Ranvik.so"});
        Start();
        std::string error;
        db_ = pagehost::idml::OpenIdml(std::string(PAGEHOST_IDML_SAMPLES) + "/textframe.idml", error);
        ASSERT_NE(db_, nullptr) << error;
    }
    /// The graphic frames that show story `story`, in thread order.
    std::vector<UID> Frames(UID story) const {
        std::vector<UID> frames;
        InterfacePtr<IFrameList> list(InstantiateAs<IFrameList>(db_, story, IID_IFRAMELIST));
        for (int32 n = 0; list && n < list->GetFrameCount(); ++n) {
            InterfacePtr<ITextColumns> column(
                InstantiateAs<ITextColumns>(db_, list->GetNthFrameUID(n), IID_ITEXTCOLUMNS));
            if (column) frames.push_back(column->GetGraphicFrameUID());
        }
        return frames;
    }
    std::vector<UID> Stories() const {
        InterfacePtr<IStoryList> stories(
            InstantiateAs<IStoryList>(db_, db_->GetRootUID(), PMIID(IStoryList::kDefaultIID)));
        std::vector<UID> uids;
        for (int32 n = 0; stories && n < stories->GetUserAccessibleStoryCount(); ++n)
            uids.push_back(stories->GetNthUserAccessibleStoryUID(n));
        return uids;
    }
    double SizeAt(UID story, int32 position) const {
        InterfacePtr<IComposeScanner> scanner(
            InstantiateAs<IComposeScanner>(db_, story, PMIID(IComposeScanner::kDefaultIID)));
        InterfacePtr<ITextAttrRealNumber> value(AdoptAs<ITextAttrRealNumber>(
            scanner->QueryAttributeAtChar(position, kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER)));
        return value ? value->Get().GetValue() : -1;
    }
    static InterfacePtr<IRanvikSelectionSuite> Suite() {
        ISelectionManager* manager = GetExecutionContextSession()->GetActiveContext()->GetContextSelection();
        return InterfacePtr<IRanvikSelectionSuite>(QueryAs<IRanvikSelectionSuite>(manager));
    }
    void Select(const std::vector<UID>& frames) {
        UIDList items(db_);
        for (UID frame : frames) items.Append(frame);
        InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
        selection->SelectPageItems(items);
    }

    IDataBase* db_ = nullptr;
};

TEST_F(RanvikIdmlTest, ThreadedFramesRefuseTheWholeStoryChanges) {
    UID threaded, alone;
    for (UID story : Stories()) {
        const size_t frames = Frames(story).size();
        if (frames == 2) threaded = story;
        if (frames == 1 && alone == kInvalidUID) alone = story;
    }
    ASSERT_NE(threaded, kInvalidUID);
    ASSERT_NE(alone, kInvalidUID);

    Select(Frames(threaded));
    ASSERT_TRUE(Suite());
    EXPECT_TRUE(Suite()->IsLayoutSelection());
    EXPECT_FALSE(Suite()->CanFitTextToFrame());
    const double before = SizeAt(threaded, 0);
    Suite()->SetRealTextAttribute(kTextAttrPointSizeBoss, before + 3, ClassID{0x235});
    EXPECT_EQ(SizeAt(threaded, 0), before);
    UIDList frames(db_);
    Suite()->GetTextFrames(frames);
    EXPECT_EQ(frames.Length(), 2);

    // With a frame that holds its story alone in the selection, that story takes the size.
    std::vector<UID> both = Frames(threaded);
    both.push_back(Frames(alone).at(0));
    Select(both);
    EXPECT_TRUE(Suite()->CanFitTextToFrame());
    Suite()->SetRealTextAttribute(kTextAttrPointSizeBoss, 30, ClassID{0x235});
    EXPECT_EQ(SizeAt(alone, 0), 30);
    EXPECT_EQ(SizeAt(threaded, 0), before);
}

}  // namespace
