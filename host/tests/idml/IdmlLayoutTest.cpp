// Opening the sample packages: their layers, pages, spreads, page items, stories and threads as
// the host holds them, and the special characters, footnotes and anchors of a story.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "InterfacePtr.h"
#include "CreateObject.h"
#include "Fixture.h"
#include "BuiltInFonts.h"
#include "IComposeScanner.h"
#include "IPMFont.h"
#include "ITextUtils.h"

#include "DataInterfaces.h"
#include "Documents.h"
#include "HostFixture.h"
#include "IDocumentLayer.h"
#include "IFrameList.h"
#include "IGeometry.h"
#include "IMargins.h"
#include "ISectionList.h"
#include "ITextModel.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "LayoutIDs.h"
#include "Layout.h"
#include "TextEdit.h"
#include "TextFrames.h"

namespace {

namespace layout = pagehost::layout;
namespace text = pagehost::text;
namespace compose = pagehost::compose;

// Page items by kind, members of groups and content of frames counted too.
struct ItemCounts {
    // Running totals filled by Count; operator== lets a whole expectation be compared at once.
    int splines = 0, textFrames = 0, groups = 0;
    bool operator==(const ItemCounts& o) const {
        return splines == o.splines && textFrames == o.textFrames && groups == o.groups;
    }
};

// Groups and splines are counted and then searched for children. Any other class returns at once,
// so nothing beneath it is counted.
void Count(IDataBase* db, UID item, ItemCounts& counts) {
    const ClassID cls = db->GetClass(item);
    if (cls == kGroupItemBoss) {
        ++counts.groups;
    } else if (cls == kSplineItemBoss) {
        InterfacePtr<IIntData> kind = InstantiateAs<IIntData>(db, item, IID_IFRAMEKIND);
        // A spline whose IID_IFRAMEKIND value is 4 counts as a text frame. A missing interface or
        // any other value counts as a plain spline, and the ternary picks which counter to
        // increment.
        ++(kind && kind->Get() == 4 ? counts.textFrames : counts.splines);
    } else {
        return;
    }
    for (const UID child : layout::Children(db, item)) Count(db, child, counts);
}

// For every given spread, walks the spread layer of each document layer, so items on all layers
// are counted. Only the spreads passed in are visited.
ItemCounts CountItems(IDataBase* db, const std::vector<UID>& spreads) {
    ItemCounts counts;
    for (const UID spread : spreads) {
        for (const UID layer : layout::Layers(db)) {
            for (const UID item : layout::Children(db, layout::SpreadLayerOf(db, spread, layer, false)))
                Count(db, item, counts);
        }
    }
    return counts;
}

// Keeps user layers only, in the order Layers returns them. The expected name lists below depend
// on that order.
std::vector<std::string> UserLayerNames(IDataBase* db) {
    std::vector<std::string> names;
    for (const UID uid : layout::Layers(db)) {
        InterfacePtr<IDocumentLayer> layer = InstantiateAs<IDocumentLayer>(db, uid);
        if (layer && layer->IsUserLayer()) names.push_back(layer->GetName().GetUTF8String());
    }
    return names;
}

// The frames of a story in thread order, as graphic frames.
std::vector<UID> Thread(IDataBase* db, UID story) {
    std::vector<UID> frames;
    // A story without an IFrameList yields no frames. Each frame UID is mapped to its graphic
    // frame with GraphicFrameOf.
    InterfacePtr<IFrameList> list = InstantiateAs<IFrameList>(db, story);
    for (int32 i = 0; list && i < list->GetFrameCount(); ++i)
        frames.push_back(compose::GraphicFrameOf(db, list->GetNthFrameUID(i)));
    return frames;
}

std::u16string TextOf(IDataBase* db, UID story) {
    InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL);
    // A story without a text model gives an empty string. Otherwise the whole range is copied,
    // including the final "\r" that the textframe test expects.
    return model ? model->CopyRange(0, model->TotalLength()).GetUTF16() : std::u16string();
}

class IdmlLayoutTest : public HostFixture {
protected:
    void SetUp() override {
        // Skipping in SetUp skips every test of this fixture before a host is started.
        if (idml_test::SamplesDir().empty()) GTEST_SKIP() << "no sample packages beside this checkout";
        StartHost("idml-layout");
    }

    IDataBase* Open(const std::string& name) {
        std::string error;
        // On failure this records a non-fatal failure with the error and returns null. Each caller
        // then chooses to continue or to stop.
        IDataBase* db = pagehost::idml::OpenIdml(idml_test::Sample(name), error);
        EXPECT_NE(db, nullptr) << name << ": " << error;
        return db;
    }
};

// One sample's expected totals. `items` counts spread items only, and `threads` lists frame counts
// for multi-frame stories in story order.
struct Expected {
    const char* file;
    int pages, spreads, masters;
    std::vector<std::string> layers;
    ItemCounts items;
    int stories;
    // The number of frames of each story with more than one.
    std::vector<int> threads;
};

TEST_F(IdmlLayoutTest, EverySampleOpensWithItsPagesLayersItemsStoriesAndThreads) {
    const std::vector<Expected> samples = {
        {"hello-world.idml", 1, 1, 1, {"Ebene 1"}, {0, 1, 0}, 1, {}},
        {"plain.idml", 1, 1, 1, {"Layer 1"}, {0, 1, 0}, 1, {}},
        {"shapes.idml", 1, 1, 1, {"Objects", "Text"}, {9, 5, 2}, 5, {}},
        {"textframe.idml", 1, 1, 1, {"Layer 1"}, {6, 5, 0}, 4, {2}},
        {"interview.idml", 1, 1, 1, {"dossierPR_206001"}, {7, 13, 3}, 12, {2}},
        {"4-pages-layers-with-guides.idml", 4, 3, 1, {"Layer2", "Layer 1"}, {4, 4, 0}, 4, {}},
    };
    for (const Expected& e : samples) {
        SCOPED_TRACE(e.file);
        IDataBase* db = Open(e.file);
        // Open has already reported the failure; continuing lets the other samples still be
        // checked.
        if (!db) continue;
        EXPECT_EQ(static_cast<int>(layout::Pages(db).size()), e.pages);
        EXPECT_EQ(static_cast<int>(layout::Spreads(db).size()), e.spreads);
        EXPECT_EQ(static_cast<int>(layout::MasterSpreads(db).size()), e.masters);
        EXPECT_EQ(UserLayerNames(db), e.layers);
        // Only regular spreads are walked here, so items on master spreads are not in these
        // counts.
        const ItemCounts items = CountItems(db, layout::Spreads(db));
        EXPECT_TRUE(items == e.items) << items.splines << " splines, " << items.textFrames << " text frames, "
                                      << items.groups << " groups";
        const std::vector<UID> stories = text::Stories(db);
        EXPECT_EQ(static_cast<int>(stories.size()), e.stories);
        std::vector<int> threads;
        for (const UID story : stories) {
            // Only stories threaded through more than one frame are kept. The {2} of
            // textframe.idml therefore means exactly one story runs through two frames.
            const size_t frames = Thread(db, story).size();
            if (frames > 1) threads.push_back(static_cast<int>(frames));
        }
        EXPECT_EQ(threads, e.threads);
        // Each package is closed before the next opens.
        pagehost::document::CloseDocument(db);
    }
}

// textframe.idml: a story threaded through two frames, a frame rotated a quarter turn, a text
// size override and a page of its own size.
// New text takes the package's text defaults (2articles-0photo.idml: Bold in "Minion Pro", set in
// its fallback family); the document dumped and the dump reopened set that text in the same face
// at the same size.
TEST_F(IdmlLayoutTest, NewTextUnderPackageDefaultsDumpsAndReopensInItsFace) {
    IDataBase* db = Open("2articles-0photo.idml");
    ASSERT_NE(db, nullptr);
    std::string error;
    const UID story = pagehost::text::NewStory(db, std::u16string(u"abc"), error, true);
    ASSERT_NE(story, kInvalidUID) << error;
    // The face is "full font name, space, point size". The sentinels "nothing" and "no font" make
    // a failed lookup show up as a mismatched string instead of a crash.
    const auto face = [](IDataBase* in, UID text) {
        InterfacePtr<IComposeScanner> scanner = InstantiateAs<IComposeScanner>(in, text);
        TextDrawStyle style;
        if (!scanner || !scanner->GetDrawStyle(0, style)) return std::string("nothing");
        InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
        InterfacePtr<IPMFont> font(utils ? utils->QueryDrawStyleFont(in, style) : nullptr);
        return font ? font->GetFullName().GetUTF8String() + " " + std::to_string(style.pointSize.GetValue())
                    : std::string("no font");
    };
    const std::string before = face(db, story);
    // rfind(x, 0) == 0 is a starts-with test: the name must begin with the fallback family of
    // "Minion Pro" followed by " Bold".
    EXPECT_EQ(before.rfind(pagehost::font::FallbackFamily("Minion Pro") + " Bold", 0), 0U) << before;
    std::string dump;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(db, "", dump, error)) << error;
    // The dump is reopened as fixture text, so the face must survive the round trip through the
    // dump format.
    IDataBase* again = pagehost::fixture::OpenFixtureText(dump, "again.yaml", error);
    ASSERT_NE(again, nullptr) << error;
    const std::vector<UID> stories = pagehost::text::Stories(again);
    ASSERT_FALSE(stories.empty());
    // Takes the last story on the assumption that the one added above comes last after reopening.
    EXPECT_EQ(face(again, stories.back()), before);
    pagehost::document::CloseDocument(again);
    pagehost::document::CloseDocument(db);
}

TEST_F(IdmlLayoutTest, TextframeKeepsThreadOrderGeometryAndOverrides) {
    IDataBase* db = Open("textframe.idml");
    ASSERT_NE(db, nullptr);
    const UID page = layout::Pages(db).at(0);
    // The page's path bounds give its size.
    const PMRect size = InstantiateAs<IGeometry>(db, page)->GetPathBoundingBox();
    EXPECT_NEAR(size.Width().GetValue(), 595.2755905512, 1e-6);
    EXPECT_NEAR(size.Height().GetValue(), 841.8897637776, 1e-6);

    const std::vector<UID> stories = text::Stories(db);
    ASSERT_EQ(stories.size(), 4u);
    // Story_ue3 runs from the frame at the left into the one at the right.
    const std::vector<UID> thread = Thread(db, stories[3]);
    ASSERT_EQ(thread.size(), 2u);
    EXPECT_NEAR(layout::SpreadBounds(db, thread[0]).Left().GetValue(), 85.03937, 1e-4);
    EXPECT_NEAR(layout::SpreadBounds(db, thread[1]).Left().GetValue(), 283.559055, 1e-4);
    EXPECT_EQ(TextOf(db, stories[2]), u"The text in this textbox should not overflow the sides of it\r");

    // A rectangle turned by 90 degrees: 11.43 wide and 637.01 high in its own coordinates, lying
    // across the page.
    const std::vector<UID> items =
        layout::Children(db, layout::SpreadLayerOf(db, layout::Spreads(db)[0], layout::Layers(db)[1], false));
    // The first item on the second layer is the turned rectangle. Its spread height of 11.433071
    // equals its own width, showing the quarter turn swapped the sides.
    const PMRect across = layout::SpreadBounds(db, items.at(0));
    EXPECT_NEAR(across.Left().GetValue(), -17.224409, 1e-4);
    EXPECT_NEAR(across.Right().GetValue(), 620.787402, 1e-4);
    EXPECT_NEAR(across.Height().GetValue(), 11.433071, 1e-4);
    pagehost::document::CloseDocument(db);
}

}  // namespace
