// Shapes of a package with their paths: ovals, polygons, open lines and compound paths keep every
// point, dumps write them and open them again equal, the document file keeps them, a locked
// item stays locked and a layer that does not print keeps saying so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TextSupport.h"
#include "InterfacePtr.h"

#include "AlertAnswers.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "Fixture.h"
#include "IGeometryUtils.h"
#include "HostFixture.h"
#include "IPageItemLabel.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "ItemPaths.h"
#include "Layout.h"
#include "LayoutIDs.h"

namespace {

namespace layout = pagehost::layout;

// Each test starts a host named idml-shapes. dir_ is where packages and saved files are written.
class IdmlShapesTest : public HostFixture {
protected:
    void SetUp() override { StartHost("idml-shapes"); }

    IDataBase* OpenShapes() {
        // The package is written fresh on each call, and the alert log is cleared just before
        // opening, so the log afterwards holds only what this open reported.
        const std::string path = (dir_ / "shapes.idml").string();
        idml_test::WriteFile(path, idml_test::ShapesPackage());
        pagehost::alert::ClearAlertLog();
        std::string error;
        IDataBase* db = pagehost::idml::OpenIdml(path, error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }
    std::string Dump(IDataBase* db) {
        std::string out, error;
        EXPECT_TRUE(pagehost::fixture::DumpDocument(db, "", out, error)) << error;
        return out;
    }
    // The top-level item labelled `name`.
    UID Item(IDataBase* db, const std::string& name) {
        // Only the first spread is searched, and for each layer only the spread layer
        // SpreadLayerOf returns with false. The first label that matches wins, and kInvalidUID
        // means none matched.
        for (const UID layer : layout::Layers(db)) {
            for (const UID item :
                 layout::Children(db, layout::SpreadLayerOf(db, layout::Spreads(db).at(0), layer, false))) {
                InterfacePtr<IPageItemLabel> label = InstantiateAs<IPageItemLabel>(db, item);
                if (label && label->GetLabel().GetUTF8String() == name) return item;
            }
        }
        return kInvalidUID;
    }
};

// The arguments give the anchor, then the left and right direction points.
PathPoint Point(double x, double y, double lx, double ly, double rx, double ry) {
    return PathPoint{PMPoint(x, y), PMPoint(lx, ly), PMPoint(rx, ry)};
}

// Every point is a corner. Paths are closed unless false is passed, as for the open line.
ItemPath Corners(std::vector<PMPoint> points, bool closed = true) {
    ItemPath path;
    path.closed = closed ? kTrue : kFalse;
    for (const PMPoint& p : points) path.points.push_back(PathPoint::Corner(p));
    return path;
}

TEST_F(IdmlShapesTest, EverySplineKeepsItsPathInItsInnerCoordinatesWithinItsBounds) {
    IDataBase* db = OpenShapes();
    ASSERT_NE(db, nullptr);
    struct Case {
        const char* name;
        PMRect bounds;  // spread coordinates: the box of the path's anchors
        std::vector<ItemPath> paths;
    };
    // Paths are in the item's inner coordinates: the oval's anchors span 0 to 100 while its bounds
    // span 50 to 150. Its direction points lie 27.614 from each anchor, which is 0.55228 of the
    // radius 50.
    const std::vector<Case> cases = {
        {"oval",
         PMRect(50, 50, 150, 150),
         {{{Point(0, 50, 0, 77.614, 0, 22.386), Point(50, 0, 22.386, 0, 77.614, 0),
            Point(100, 50, 100, 22.386, 100, 77.614), Point(50, 100, 77.614, 100, 22.386, 100)},
           kTrue}}},
        {"triangle",
         PMRect(150, 50, 250, 150),
         {Corners({PMPoint(50, 0), PMPoint(100, 100), PMPoint(0, 100)})}},
        {"line", PMRect(50, 170, 150, 170), {Corners({PMPoint(0, 0), PMPoint(100, 0)}, false)}},
        {"holed",
         PMRect(200, 180, 300, 280),
         {Corners({PMPoint(0, 0), PMPoint(0, 100), PMPoint(100, 100), PMPoint(100, 0)}),
          Corners({PMPoint(30, 30), PMPoint(70, 30), PMPoint(70, 70), PMPoint(30, 70)})}},
        {"locked", PMRect(300, 20, 380, 60), layout::RectanglePaths(PMRect(0, 0, 80, 40))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UID item = Item(db, c.name);
        ASSERT_NE(item, kInvalidUID);
        EXPECT_EQ(layout::SpreadBounds(db, item), c.bounds);
        EXPECT_TRUE(layout::OwnPaths(db, item) == c.paths);
    }
    // Nothing is reported: every shape is kept as the package draws it.
    EXPECT_TRUE(pagehost::alert::AlertLog().empty());
    pagehost::document::CloseDocument(db);
}

// Bounds are the box of the path as drawn: where its curves turn, never their direction points;
// and a turned item's path turned, not its turned rectangle.
TEST_F(IdmlShapesTest, BoundsAreThoseOfThePathAsDrawnCurvedOrTurned) {
    struct Case {
        const char* what;
        std::vector<ItemPath> paths;
        PMRect drawn;
    };
    // For the arch, the segment's y values are 100, 0, 0 and 100, so at t = 0.5 it reaches (100 +
    // 0 + 0 + 100) / 8 = 25, which is the top of the box. The closed case's closing segment runs
    // -100 and -100 between its anchors, giving -600 / 8 = -75.
    const std::vector<Case> cases = {
        {"an arch on anchors of one line",
         {{{Point(0, 100, 0, 100, 50, 0), Point(200, 100, 150, 0, 200, 100)}, kFalse}},
         PMRect(0, 25, 200, 100)},
        {"a closed path curving back to its first point",
         {{{Point(0, 0, 0, -100, 0, 0), Point(100, 0, 100, 0, 100, -100)}, kTrue}},
         PMRect(0, -75, 100, 0)},
        {"the same path left open: its one segment is straight",
         {{{Point(0, 0, 0, -100, 0, 0), Point(100, 0, 100, 0, 100, -100)}, kFalse}},
         PMRect(0, 0, 100, 0)},
        {"a circle reaches its anchors only",
         {{{Point(0, 50, 0, 77.614, 0, 22.386), Point(50, 0, 22.386, 0, 77.614, 0),
            Point(100, 50, 100, 22.386, 100, 77.614), Point(50, 100, 77.614, 100, 22.386, 100)},
           kTrue}},
         PMRect(0, 0, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PMRect drawn;
        ASSERT_TRUE(layout::DrawnBounds(c.paths, drawn));
        EXPECT_NEAR(drawn.Left().GetValue(), c.drawn.Left().GetValue(), 1e-9);
        EXPECT_NEAR(drawn.Top().GetValue(), c.drawn.Top().GetValue(), 1e-9);
        EXPECT_NEAR(drawn.Right().GetValue(), c.drawn.Right().GetValue(), 1e-9);
        EXPECT_NEAR(drawn.Bottom().GetValue(), c.drawn.Bottom().GetValue(), 1e-9);
    }

    // A triangle turned by 45 degrees about its right angle, and the arch, in a package.
    auto at = [](const char* xy) { return std::string("<PathPointType Anchor=\"") + xy + "\"/>"; };
    const std::string spread =
        std::string(R"(<idPkg:Spread xmlns:idPkg="p"><Spread Self="s1" ItemTransform="1 0 0 1 0 0">
<Page Self="p1" GeometricBounds="0 0 300 400" ItemTransform="1 0 0 1 0 0"/>
<Polygon Self="t" Name="turned" ItemLayer="l1" ItemTransform="0.7071067811865476 0.7071067811865476 -0.7071067811865476 0.7071067811865476 200 100"><Properties><PathGeometry><GeometryPathType PathOpen="false"><PathPointArray>)") +
        at("0 0") + at("100 0") + at("0 100") +
        R"(</PathPointArray></GeometryPathType></PathGeometry></Properties></Polygon>
<GraphicLine Self="a" Name="arch" ItemLayer="l1" ItemTransform="1 0 0 1 0 0"><Properties><PathGeometry><GeometryPathType PathOpen="true"><PathPointArray>
<PathPointType Anchor="0 200" LeftDirection="0 200" RightDirection="50 100"/>
<PathPointType Anchor="200 200" LeftDirection="150 100" RightDirection="200 200"/>
</PathPointArray></GeometryPathType></PathGeometry></Properties></GraphicLine>
</Spread></idPkg:Spread>
)";
    const std::string designmap = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="p" Self="d" ActiveLayer="l1">
 <Layer Self="l1" Name="Art" Visible="true" Locked="false"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
</Document>
)";
    const std::string path = (dir_ / "turned.idml").string();
    idml_test::WriteFile(path, idml_test::MakeZip({{"mimetype", idml_test::kMimetype, true},
                                                   {"designmap.xml", designmap},
                                                   {"Spreads/Spread_s1.xml", spread}}));
    std::string error;
    IDataBase* db = pagehost::idml::OpenIdml(path, error);
    ASSERT_NE(db, nullptr) << error;
    // h is about 70.711. Under the transform, (100, 0) maps to (200 + h, 100 + h) and (0, 100)
    // maps to (200 - h, 100 + h).
    const double h = 100 / std::sqrt(2.0);
    const PMRect turned = layout::SpreadBounds(db, Item(db, "turned"));
    // Its turned rectangle's box would reach down to 100 + 2h.
    EXPECT_NEAR(turned.Left().GetValue(), 200 - h, 1e-6);
    EXPECT_NEAR(turned.Top().GetValue(), 100, 1e-6);
    EXPECT_NEAR(turned.Right().GetValue(), 200 + h, 1e-6);
    EXPECT_NEAR(turned.Bottom().GetValue(), 100 + h, 1e-6);
    // The arch sits at y 200 in the package, so its top is at 125, which is 75 above its anchors.
    EXPECT_EQ(layout::SpreadBounds(db, Item(db, "arch")), PMRect(0, 125, 200, 200));
    pagehost::document::CloseDocument(db);
}

TEST_F(IdmlShapesTest, DumpsWriteThePathsAndOpenThemAgainEqualAsTheDocumentFileDoes) {
    IDataBase* db = OpenShapes();
    ASSERT_NE(db, nullptr);
    const std::string dump = Dump(db);
    // The dump writes spread coordinates, so the oval's anchor (0, 50) appears as [50, 100].
    // Corner points are written with two numbers and curve points with six, and an open path adds
    // open: true.
    for (const char* expected : {
             "bounds: [50, 50, 150, 150]\n        path: [{points: [[50, 100, 50, 127.614, 50, 72.386], [100, "
             "50, "
             "72.386, "
             "50, 127.614, 50], [150, 100, 150, 72.386, 150, 127.614], [100, 150, 127.614, 150, 72.386, "
             "150]]}]",
             "bounds: [150, 50, 250, 150]\n        path: [{points: [[200, 50], [250, 150], [150, 150]]}]",
             "bounds: [50, 170, 150, 170]\n        path: [{points: [[50, 170], [150, 170]], open: true}]",
             "path: [{points: [[200, 180], [200, 280], [300, 280], [300, 180]]}, {points: [[230, 210], [270, "
             "210], [270, 250], [230, 250]]}]",
             // A rectangle's path is its bounds: nothing to write.
             "bounds: [300, 20, 380, 60]\n        label: locked\n        locked: true\n",
             "- {name: Notes, visible: true, locked: true, printable: false}",
         })
        EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;

    std::string error;
    // The dump text, opened again as a fixture, must dump identically and give the same oval path.
    IDataBase* reopened = pagehost::fixture::OpenFixtureText(dump, "shapes.yaml", error);
    ASSERT_NE(reopened, nullptr) << error;
    EXPECT_EQ(Dump(reopened), dump);
    EXPECT_TRUE(layout::OwnPaths(reopened, Item(reopened, "oval")) == layout::OwnPaths(db, Item(db, "oval")));
    pagehost::document::CloseDocument(reopened);

    // The same round trip is then made through the host's own document file.
    const std::string saved = (dir_ / "shapes.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db, saved, error)) << error;
    pagehost::document::CloseDocument(db);
    IDataBase* again = pagehost::document::OpenDocument(saved, error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(Dump(again), dump);
    pagehost::document::CloseDocument(again);
}

TEST_F(IdmlShapesTest, FixturePathsAreCheckedAndARotatedItemKeepsItsShape) {
    // Each case builds a fixture of one spread with one page and appends the bad item as its only
    // item.
    const std::string head = "spreads:\n  - pages: [{}]\n    items:\n      - ";
    struct Bad {
        const char* item;
        const char* message;
    };
    const std::vector<Bad> bad = {
        {"{type: spline, bounds: [0, 0, 10, 10], path: [{points: [[0, 0], [1]]}]}",
         "a path point is [x, y] or [x, y, leftX, leftY, rightX, rightY]"},
        {"{type: spline, bounds: [0, 0, 10, 10], path: [{points: []}]}", "a path needs points"},
        {"{type: spline, bounds: [0, 0, 10, 10], path: [{points: [[0, 0]], closed: true}]}", "closed"},
        {"{type: group, bounds: [0, 0, 10, 10], path: [{points: [[0, 0], [5, 5]]}]}",
         "only a spline has a path"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.item);
        std::string error;
        EXPECT_EQ(pagehost::fixture::OpenFixtureText(head + b.item + "\n", "bad.yaml", error), nullptr);
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
    // A diamond: its path in spread coordinates, inside bounds that are its box.
    std::string error;
    IDataBase* db =
        pagehost::fixture::OpenFixtureText(head +
                                               "{type: spline, bounds: [10, 10, 30, 30], path: [{points: "
                                               "[[20, 10], [30, 20], [20, 30], [10, 20]]}]}\n",
                                           "diamond.yaml", error);
    ASSERT_NE(db, nullptr) << error;
    const UID item =
        layout::Children(db, layout::SpreadLayerOf(db, layout::Spreads(db)[0], layout::Layers(db)[1], false))
            .at(0);
    // The fixture's path is given in spread coordinates and comes back relative to the bounds'
    // top-left corner (10, 10), so (20, 10) becomes (10, 0).
    EXPECT_TRUE(
        layout::OwnPaths(db, item) ==
        std::vector<ItemPath>{Corners({PMPoint(10, 0), PMPoint(20, 10), PMPoint(10, 20), PMPoint(0, 10)})});
    pagehost::document::CloseDocument(db);
}

TEST_F(IdmlShapesTest, ALockedItemIsKeptLockedAndRefusesToMove) {
    IDataBase* db = OpenShapes();
    ASSERT_NE(db, nullptr);
    const UID locked = Item(db, "locked");
    // The flags are read through IID_IITEMVISIBILITY, and the locked item holds exactly
    // kItemLocked.
    InterfacePtr<IIntData> flags = InstantiateAs<IIntData>(db, locked, IID_IITEMVISIBILITY);
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->Get(), kItemLocked);
    UIDList items(db);
    items.Append(locked);
    std::string error;
    // The move is refused, and the error names the item by its hex ID.
    EXPECT_FALSE(layout::ProcessMoveItems(db, items, PMPoint(5, 5), error));
    EXPECT_EQ(error, "item " + textsupport::HexID(locked.Get()) + " is locked");
    UIDList free(db);
    free.Append(Item(db, "oval"));
    EXPECT_TRUE(layout::ProcessMoveItems(db, free, PMPoint(5, 5), error)) << error;
    // The oval, which is not locked, moves by (5, 5), so its bounds go from 50..150 to 55..155.
    EXPECT_EQ(layout::SpreadBounds(db, Item(db, "oval")), PMRect(55, 55, 155, 155));
    pagehost::document::CloseDocument(db);
}

// Resizing stretches a path with its bounds, from their top-left corner; undo takes it back.
TEST_F(IdmlShapesTest, ResizingStretchesThePathWithItsBounds) {
    IDataBase* db = OpenShapes();
    ASSERT_NE(db, nullptr);
    const UID triangle = Item(db, "triangle");
    const std::vector<ItemPath> before = layout::OwnPaths(db, triangle);
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    ASSERT_TRUE(geometry);
    const PMPoint corner = layout::PasteboardBounds(db, triangle).LeftTop();
    // The triangle is resized to 50 wide and 200 tall about its top-left corner. Its path's x
    // values are halved and its y values doubled, so (50, 0) becomes (25, 0) and (100, 100)
    // becomes (50, 200).
    ASSERT_EQ(geometry->ResizeItems(UIDList(db, triangle), PMMatrix(), 1, corner, 50, 200), kSuccess);
    EXPECT_EQ(layout::SpreadBounds(db, triangle), PMRect(150, 50, 200, 250));
    EXPECT_TRUE(layout::OwnPaths(db, triangle) ==
                std::vector<ItemPath>{Corners({PMPoint(25, 0), PMPoint(50, 200), PMPoint(0, 200)})});
    // Undo must restore the path exactly as it was before the resize.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_TRUE(layout::OwnPaths(db, triangle) == before);
    pagehost::document::CloseDocument(db);
}

}  // namespace
