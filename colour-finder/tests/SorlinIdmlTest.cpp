// The usage scan on documents opened from packages: the statistics agree with the colour lists
// the packages give, and the scan's records with the used tests it answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CmdUtils.h"
#include "Documents.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IHierarchy.h"
#include "ISwatchUtils.h"
#include "Idml.h"
#include "SorlinHostTest.h"

namespace sorlin_test {
namespace {

struct Package {
    const char* file;
    // From `swatches` on the package: its numbered entries (the four standard ones included) and
    // those of its "-" entries something uses (interview.idml lists twelve, four in use: u84, u103 in
    // a style, u104 and u105 in Story_u19a's text; shapes.idml twelve, seven);
    // then the spot, gradient and tinted entries over both, and the entries the scan finds used
    // (interview.idml's text colours u104 and u105 among them, shapes.idml's colour of the group
    // pasted into Rectangle u28c).
    int32 named, unnamed, spot, gradient, tinted, used;
    // Named swatches the scan finds on page items and in text.
    std::vector<std::string> onItems, inText;
    // Unnamed colours the scan finds on page items.
    int32 unnamedOnItems;
};

class SorlinIdmlTest : public SorlinHostTest {
protected:
    void SetUp() override {
        if (std::string(PAGEHOST_IDML_SAMPLES).empty())
            GTEST_SKIP() << "no sample packages beside this checkout";
        SorlinHostTest::SetUp();
    }
};

TEST_F(SorlinIdmlTest, StatisticsAndRecordsFollowThePackagesColours) {
    const std::vector<Package> table = {
        {"interview.idml",
         43,
         4,
         14,
         0,
         0,
         8,
         {"None", "Black", "Black 2", "Paper 2", "bordeaux"},
         // Text no other style colours takes the root style's Black 2; the package's text
         // defaults (Black) are for new text only.
         {"None", "Paper", "Black 2", "Paper 2", "bordeaux"},
         0},
        {"shapes.idml", 13, 7, 0, 0, 0, 8, {"None"}, {"None", "Black"}, 6},
    };
    for (const Package& p : table) {
        SCOPED_TRACE(p.file);
        std::string error;
        IDataBase* db = pagehost::idml::OpenIdml(std::string(PAGEHOST_IDML_SAMPLES) + "/" + p.file, error);
        ASSERT_NE(db, nullptr) << error;
        InterfacePtr<ISorlinSwatchUtils> utils = Utils();
        ASSERT_TRUE(utils);
        ASSERT_TRUE(utils->CollectUsage());

        InterfacePtr<ISwatchList> list = Swatches(db);
        EXPECT_EQ(list->CountSwatches(), p.named);
        int32 total = 0, used = 0, unnamed = 0, spot = 0, gradient = 0, tinted = 0, inGraphics = 0;
        utils->GetStatistics(total, used, unnamed, spot, gradient, tinted, inGraphics);
        EXPECT_EQ(total, p.named + p.unnamed);
        EXPECT_EQ(unnamed, p.unnamed);
        EXPECT_EQ(spot, p.spot);
        EXPECT_EQ(gradient, p.gradient);
        EXPECT_EQ(tinted, p.tinted);
        EXPECT_EQ(used, p.used);
        EXPECT_EQ(inGraphics, 0);
        // The used count is the scan's used test over the named swatches and unnamed colours.
        int32 usedByScan = 0;
        for (int32 i = 0; i < list->CountColors(); ++i)
            if (utils->IsUsed(UIDRef(db, list->GetNthColor(i)))) ++usedByScan;
        EXPECT_EQ(used, usedByScan);

        InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
        SorlinUsageMap usage;
        for (int32 i = 0; i < list->CountColors(); ++i) usage[list->GetNthColor(i)];
        utils->CopyUsage(usage);
        std::vector<std::string> onItems, inText;
        for (int32 i = 0; i < list->CountSwatches(); ++i) {
            const UID uid = list->GetNthSwatch(i);
            const std::string name = swatches->GetSwatchName(db, uid).GetPlatformString();
            if (usage[uid].pageItems > 0) onItems.push_back(name);
            if (usage[uid].textRuns > 0) inText.push_back(name);
        }
        int32 unnamedOnItems = 0;
        for (int32 i = 0; i < list->CountColors(); ++i) {
            const UID uid = list->GetNthColor(i);
            if (list->IndexOfSwatch(uid) < 0 && usage[uid].pageItems > 0) ++unnamedOnItems;
        }
        EXPECT_EQ(onItems, p.onItems);
        EXPECT_EQ(unnamedOnItems, p.unnamedOnItems);
        EXPECT_EQ(inText, p.inText);
    }
}

/// The fill and stroke of every page item of `db` at any depth, with whether it is held by
/// another (a member of a group, or pasted into a frame).
struct ItemColours {
    UID fill, stroke;
    bool nested;
};
void CollectColours(IDataBase* db, UID item, bool nested, std::vector<ItemColours>& out) {
    InterfacePtr<IGraphicStyleDescriptor> holder(
        InstantiateAs<IGraphicStyleDescriptor>(db, item, IID_IGRAPHICSTYLEDESCRIPTOR));
    InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    if (holder) {
        ItemColours colours{kInvalidUID, kInvalidUID, nested};
        graphics->GetFillRenderingUID(colours.fill, holder.get());
        graphics->GetStrokeRenderingUID(colours.stroke, holder.get());
        out.push_back(colours);
    }
    InterfacePtr<IHierarchy> hierarchy(InstantiateAs<IHierarchy>(db, item, IID_IHIERARCHY));
    for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i)
        CollectColours(db, hierarchy->GetChildUID(i), true, out);
}

// Change All reaches what items hold: the members of the package's groups, and Rectangle u28c's
// Group u28d, whose two shapes hold the three fills of "C=47 M=39 Y=40 K=3".
TEST_F(SorlinIdmlTest, ChangeAllReachesWhatItemsHold) {
    struct Case {
        const char* source;
        int32 pageItems;  // the scan's count; -1: at least the nested uses
    };
    for (const Case& c : {Case{"C=55 M=46 Y=46 K=11", -1}, Case{"C=47 M=39 Y=40 K=3", 3}}) {
        SCOPED_TRACE(c.source);
        std::string error;
        IDataBase* db = pagehost::idml::OpenIdml(std::string(PAGEHOST_IDML_SAMPLES) + "/shapes.idml", error);
        ASSERT_NE(db, nullptr) << error;
        InterfacePtr<ISorlinSwatchUtils> utils = Utils();
        utils->AddUnnamedColors(db, db->GetRootUID());
        const UID source = Swatch(db, c.source);
        const UID black = Swatch(db, "Black");
        ASSERT_NE(source, kInvalidUID);
        auto colours = [db] {
            std::vector<ItemColours> out;
            InterfacePtr<ISpreadList> spreads(
                InstantiateAs<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST));
            for (int32 s = 0; s < spreads->GetSpreadCount(); ++s) {
                InterfacePtr<ISpread> spread(
                    InstantiateAs<ISpread>(db, spreads->GetNthSpreadUID(s), IID_ISPREAD));
                UIDList items(db);
                spread->GetItemsOnPage(-1, &items);
                for (int32 i = 0; i < items.Length(); ++i) CollectColours(db, items[i], false, out);
            }
            return out;
        };
        // Fills and strokes of held items, each counted.
        auto nestedUses = [&](UID swatch) {
            int32 uses = 0;
            for (const ItemColours& item : colours())
                if (item.nested) uses += (item.fill == swatch ? 1 : 0) + (item.stroke == swatch ? 1 : 0);
            return uses;
        };
        const int32 nestedBefore = nestedUses(source), blackBefore = nestedUses(black);
        ASSERT_GT(nestedBefore, 0) << "items held by others have that colour";
        utils->CollectUsage();
        SorlinUsageMap usage;
        usage[source];
        utils->CopyUsage(usage);
        if (c.pageItems >= 0) {
            EXPECT_EQ(usage[source].pageItems, c.pageItems);
        } else {
            EXPECT_GE(usage[source].pageItems, nestedBefore);
        }
        EXPECT_EQ(utils->FindNextUse(UIDList(db, source), kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                     kTrue, kTrue, kTrue),
                  2);

        {
            CmdUtils::SequenceContext sequence;
            utils->ChangeSwatches(UIDList(db, source), black, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                  kTrue, kTrue);
        }
        for (const ItemColours& item : colours()) {
            EXPECT_NE(item.fill, source);
            EXPECT_NE(item.stroke, source);
        }
        EXPECT_EQ(nestedUses(black), blackBefore + nestedBefore);
        pagehost::document::CloseDocument(db);
    }
}

}  // namespace
}  // namespace sorlin_test
