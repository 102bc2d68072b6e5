// The attribute run iterator: runs end where any of the chosen classes changes, each run carries
// the attributes of those classes in force, and the walk keeps to the range it was given.
#include <gtest/gtest.h>

#include <array>

#include "../command/CoreDataFixture.h"
#include "Documents.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextAttributeRunIterator.h"
#include "TextEdit.h"
#include "TextTestSupport.h"

namespace {

namespace tx = pagehost::text;

class TextAttributeRunIteratorTest : public coredata_test::CoreDataTest {
protected:
    // The story is 16 units long: the 15 characters of "Hello big World" plus the final return
    // that ends every story. Size 20 covers [6,9) and tracking covers [8,12).
    void SetUp() override {
        CoreDataTest::SetUp();
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        std::string error;
        story_ = tx::NewStory(db_, WideString("Hello big World"), error);
        ASSERT_NE(story_, kInvalidUID) << error;
        // "big" at 20 pt; tracking from "g" to "Wo".
        ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, story_, 6, 3, {Real(kTextAttrPointSizeBoss, 20)}), error));
        // Tracking starts inside the 20 pt run, so the two classes overlap only on [8,9). That
        // overlap is what gives the walk separate edges at 8, 9 and 12.
        ASSERT_TRUE(tx::ProcessText(ApplyCmd(db_, story_, 8, 4, {Real(kTextAttrTrackKernBoss, 50)}), error));
        text_ = InterfacePtr<ITextModel>(Query<ITextModel>(db_, story_));
    }
    struct Run {
        int32 start, end;
        double size;
    };
    // Each run records its range and its point size. The size is -1 when the iterator yields no
    // size attribute for that run.
    std::vector<Run> Walk(TextIndex start, TextIndex end, const std::vector<ClassID>& classes) const {
        std::vector<Run> runs;
        for (TextAttributeRunIterator it(text_.get(), start, end, classes); it.IsValid(); ++it) {
            InterfacePtr<ITextAttrRealNumber> size(AdoptAs<ITextAttrRealNumber>(
                it.QueryByClassID(kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER)));
            runs.push_back({it.GetRange().Start(), it.GetRange().End(), size ? ToDouble(size->Get()) : -1});
        }
        return runs;
    }

    IDataBase* db_ = nullptr;
    UID story_;
    InterfacePtr<ITextModel> text_;
};

TEST_F(TextAttributeRunIteratorTest, RunsEndWhereAnyClassChanges) {
    // Edges come from either class: 6 where the size starts, 8 where tracking starts, 9 where the
    // size ends, and 12 where tracking ends. The last run stops at the story's length of 16.
    const std::vector<Run> runs = Walk(0, -1, {kTextAttrPointSizeBoss, kTextAttrTrackKernBoss});
    // "Hello " 12, "bi" 20, "g" 20 tracked, "Wor" tracked 12... then the rest with the return.
    const std::vector<std::array<double, 3>> expected = {
        {0, 6, 12}, {6, 8, 20}, {8, 9, 20}, {9, 12, 12}, {12, 16, 12}};
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].start, expected[i][0]) << i;
        EXPECT_EQ(runs[i].end, expected[i][1]) << i;
        EXPECT_EQ(runs[i].size, expected[i][2]) << i;
    }
}

TEST_F(TextAttributeRunIteratorTest, KeepsToTheRangeAndLeavesOutClassesNotAsked) {
    // Only size is asked here, so the tracking edges at 8 and 12 do not split the runs. The range
    // clips the runs to [3,6), [6,9) and [9,10).
    const std::vector<Run> runs = Walk(3, 10, {kTextAttrPointSizeBoss});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].start, 3);
    EXPECT_EQ(runs[0].end, 6);
    EXPECT_EQ(runs[1].end, 9);
    EXPECT_EQ(runs[2].end, 10);
    TextAttributeRunIterator it(text_.get(), 0, -1, {kTextAttrPointSizeBoss});
    EXPECT_FALSE(it.GetAttributes().ContainsClass(kTextAttrTrackKernBoss));

    // These give no runs: an empty range, a start past the 16-unit story, and a null model.
    EXPECT_TRUE(Walk(5, 5, {kTextAttrPointSizeBoss}).empty());
    EXPECT_TRUE(Walk(40, -1, {kTextAttrPointSizeBoss}).empty());
    EXPECT_FALSE(TextAttributeRunIterator(nullptr, 0, -1, {kTextAttrPointSizeBoss}).IsValid());
}

}  // namespace
