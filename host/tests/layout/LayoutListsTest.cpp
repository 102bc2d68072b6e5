// The layout's lists. A hierarchy's children changed one at a time (added, removed, moved to
// another parent, reordered), alone or mixed with changes of the same objects' parents and with
// commands, in one step or over several: undo gives back the children, the parents and the
// stored bytes of before, redo those of after, and the change marks the layout's followers read
// name the changed holders after each. A spread's items on each page, as the spread keeps them,
// against a walk over every item: with items added in page order (where the spread searches by
// their left edges) and out of it, spanning pages, moved and stacked again, and after undo.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "HostFixture.h"
#include "HostIDs.h"
#include "IHierarchy.h"
#include "ISpread.h"
#include "ISpreadLayer.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "database/DataBaseInternal.h"
#include "layout/ChangeMarks.h"

namespace {

namespace layout = pagehost::layout;

// Fixture holding one document with a six-page spread, four overlapping frames, and a second layer
// named Art. holder_ is the spread layer that holds the four frames, other_ is the spread layer
// for Art, and pages_ is the first page's parent. The hierarchy cases edit these through
// IHierarchy, and the spread cases add frames with Frame.
class LayoutListsTest : public HostFixture {
protected:
    void SetUp() override {
        // Each test gets its own host and a freshly made document, so cases in one test never see
        // another test's edits.
        StartHost("layout-lists", "");
        // One spread of six pages side by side, 612 wide from 0.
        layout::NewDocumentOptions options;
        options.pageCount = 6;
        options.settings.facingPages = kFalse;
        options.settings.pagesPerSpread = 6;
        std::string error;
        db_ = layout::NewLayoutDocument(options, error);
        ASSERT_NE(db_, nullptr) << error;
        const UID spread = spread_ = layout::Spreads(db_)[0];
        ASSERT_EQ(layout::PagesOf(db_, spread).size(), 6u);
        // The frames go on the second entry of the document's layer list, and holder_ is later
        // looked up from this same layer.
        const UID layer = layout::Layers(db_)[1];
        for (int i = 0; i < 4; ++i) {
            // Frame i spans x from 10*i to 10*i+50, so all four overlap and lie on page 0 (0 to
            // 612). For example, i = 3 gives 30 to 80.
            frames_.push_back(layout::ProcessCreateFrame(db_, spread, layer, kSplineItemBoss, 0,
                                                         PMRect(10 * i, 10, 10 * i + 50, 60), error));
            ASSERT_NE(frames_.back(), kInvalidUID) << error;
        }
        art_ = layout::ProcessNewLayer(db_, PMString("Art"), error);
        ASSERT_NE(art_, kInvalidUID) << error;
        holder_ = layout::SpreadLayerOf(db_, spread, layer, false);
        other_ = layout::SpreadLayerOf(db_, spread, art_, false);
        // pages_ is named in the change marks expected when a page moves.
        pages_ = Parent(layout::Pages(db_)[0]);
        ASSERT_NE(holder_, kInvalidUID);
        ASSERT_NE(other_, kInvalidUID);
        ASSERT_NE(pages_, kInvalidUID);
    }

    InterfacePtr<IHierarchy> H(UID uid) const { return InstantiateAs<IHierarchy>(db_, uid, IID_IHIERARCHY); }
    // Gives kInvalidUID when the object has no hierarchy, as well as when its parent is unset.
    UID Parent(UID uid) const {
        InterfacePtr<IHierarchy> h = H(uid);
        return h ? h->GetParentUID() : kInvalidUID;
    }
    // Takes `child` from its parent and puts it under `to` at `at`, as the layout's commands do.
    void MoveChild(UID child, UID to, int32 at) const {
        // The order is remove, add, then set the parent. When `to` is already the parent, this
        // reorders the child. The cases use -1 to bring a child to the front and 0 to send it to
        // the back.
        H(Parent(child))->RemoveChild(child);
        H(to)->AddChild(child, at);
        H(child)->SetParentUID(to);
    }

    // Every object's children, parent and stored hierarchy bytes, and every other implementation's
    // bytes: what the document file would hold.
    struct State {
        std::map<uint32, std::vector<UID>> children;
        std::map<uint32, UID> parents;
        std::map<std::pair<uint32, uint32>, std::vector<uint8>> bytes;
        bool operator==(const State& o) const {
            return children == o.children && parents == o.parents && bytes == o.bytes;
        }
    };
    // Walks every UID and skips objects that fail to instantiate. Two snapshots compare equal only
    // if every list, every parent link and every persisted implementation's bytes match, so an
    // undo that restores the lists but not the stored data still fails.
    State Snapshot() const {
        State state;
        std::unique_ptr<UIDIterator> it(db_->NewUIDIterator());
        for (UID uid = it->First(); uid != kInvalidUID; uid = it->Next()) {
            InterfacePtr<IPMUnknown> boss(db_->Instantiate(uid, IID_IUNKNOWN));
            if (!boss) continue;
            if (InterfacePtr<IHierarchy> h = H(uid)) {
                state.children[uid.Get()] = h->GetChildren();
                state.parents[uid.Get()] = h->GetParentUID();
                // The index answers from the list itself.
                for (int32 n = 0; n < h->GetChildCount(); ++n)
                    EXPECT_EQ(h->GetChildIndex(h->GetChildUID(n)), n) << "object " << uid.Get();
            }
            // The bytes are keyed by UID and implementation ID, so two implementations on one
            // object never overwrite each other.
            for (const auto& binding : pagehost::db::PersistentBindings(boss.get())) {
                std::vector<uint8> bytes;
                pagehost::db::WriteImplementation(boss.get(), binding, bytes);
                state.bytes[{uid.Get(), binding.impl.Get()}] = std::move(bytes);
            }
        }
        return state;
    }
    // The objects whose layout changed since `stamp`.
    std::set<uint32> ChangedSince(uint64 stamp) const {
        std::set<uint32> changed;
        // A false return from the walk fails the test, and the set is still returned with whatever
        // was collected.
        EXPECT_TRUE(layout::ForEachChangeSince(db_, stamp, [&](UID uid) { changed.insert(uid.Get()); }));
        return changed;
    }
    // `body` as one undo step (a command sequence).
    void Step(const std::function<void()>& body) const {
        // Everything in `body`, including commands it processes, becomes one undo step, so one
        // Undo reverts all of it. An ASSERT failure here leaves only Step, not the calling test.
        ICommandSequence* seq = CmdUtils::BeginCommandSequence();
        ASSERT_NE(seq, nullptr);
        seq->SetName(PMString("Hierarchy step", PMString::kNoTranslate));
        body();
        ASSERT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    }

    UID Frame(double left, double width) {
        std::string error;
        // Passing kInvalidUID as the layer leaves the choice of layer to ProcessCreateFrame. Every
        // frame made here spans y 100 to 200.
        const UID uid = layout::ProcessCreateFrame(db_, spread_, kInvalidUID, kSplineItemBoss, 0,
                                                   PMRect(left, 100, left + width, 200), error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // Every page's items: as the spread answers, and as a walk over every item finds them.
    std::vector<std::string> Kept() const {
        std::vector<std::string> out;
        InterfacePtr<ISpread> s = InstantiateAs<ISpread>(db_, spread_);
        for (int32 p = 0; p < s->GetNumPages(); ++p) {
            UIDList on(db_);
            // The two kFalse flags are passed unchanged. The result is one line per page, in the
            // form "page p: uid uid ...", so it can be compared line for line with Walked.
            s->GetItemsOnPage(p, &on, kFalse, kFalse);
            std::string line = "page " + std::to_string(p) + ":";
            for (int32 i = 0; i < on.Length(); ++i) line += " " + std::to_string(on[i].Get());
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> Walked() const {
        std::vector<std::string> out;
        const std::vector<UID> pages = layout::PagesOf(db_, spread_);
        const std::vector<UID> layers = layout::Children(db_, spread_);
        for (size_t p = 0; p < pages.size(); ++p) {
            std::string line = "page " + std::to_string(p) + ":";
            // Starts at 1, so the spread's first child and any guide layer are never walked. Items
            // are listed in layer order, then child order, so Kept must report the same order to
            // compare equal.
            for (size_t l = 1; l < layers.size(); ++l) {
                InterfacePtr<ISpreadLayer> sl = InstantiateAs<ISpreadLayer>(db_, layers[l]);
                if (sl->IsGuideLayer()) continue;
                for (const UID item : layout::Children(db_, layers[l])) {
                    // An item counts for a page when their spread bounds intersect. Whether edges
                    // that only touch count is left to Intersects, and the edge case below only
                    // needs both answers to agree.
                    if (layout::SpreadBounds(db_, item).Intersects(layout::SpreadBounds(db_, pages[p])))
                        line += " " + std::to_string(item.Get());
                }
            }
            out.push_back(line);
        }
        return out;
    }

    IDataBase* db_ = nullptr;
    std::vector<UID> frames_;
    UID spread_, art_, holder_, other_, pages_;
};

// Each case is run, undone, redone and undone again, so every case starts from the fixture's
// document.
TEST_F(LayoutListsTest, ChildChangesUndoAndRedoWithinOneStep) {
    struct Case {
        const char* name;
        std::function<void()> body;
        // These objects must appear among the change marks after both undo and redo. Other marked
        // objects are allowed.
        std::vector<UID> changedHolders;
    };
    const UID f0 = frames_[0], f1 = frames_[1], f2 = frames_[2], f3 = frames_[3];
    std::string error;
    const Case cases[] = {
        {"remove", [&] { H(holder_)->RemoveChild(f1); }, {holder_}},
        {"remove the last, and one it does not hold",
         [&] {
             H(holder_)->RemoveChild(f3);
             // other_ is not a child of holder_, so this removal must leave the list and the
             // stored bytes unchanged.
             H(holder_)->RemoveChild(other_);
         },
         {holder_}},
        {"to the front", [&] { MoveChild(f0, holder_, -1); }, {holder_}},
        {"to the back by adding again", [&] { H(holder_)->AddChild(f3, 0); }, {holder_}},
        {"past the end", [&] { H(holder_)->AddChild(f1, 99); }, {holder_}},
        {"to another parent", [&] { MoveChild(f1, other_, 0); }, {holder_, other_}},
        {"there and back",
         [&] {
             MoveChild(f2, other_, 0);
             MoveChild(f0, other_, -1);
             MoveChild(f2, holder_, 0);
         },
         {holder_, other_}},
        {"the holder's parent first, then its children",
         [&] {
             // Sets the parent the holder already has, so only the child edits that follow change
             // anything.
             H(holder_)->SetParentUID(Parent(holder_));
             H(holder_)->RemoveChild(f2);
             H(holder_)->AddChild(f2, 1);
         },
         {holder_}},
        {"its children first, then its parent, then its children",
         [&] {
             H(holder_)->RemoveChild(f0);
             H(holder_)->SetParentUID(Parent(holder_));
             H(holder_)->AddChild(f0, 2);
             H(holder_)->RemoveChild(f3);
         },
         {holder_}},
        {"with commands between",
         [&] {
             MoveChild(f3, other_, 0);
             // Processed commands run inside the same sequence as the direct hierarchy edits. An
             // ASSERT failure here returns only from this lambda.
             const UID made = layout::ProcessCreateFrame(db_, layout::Spreads(db_)[0], layout::Layers(db_)[1],
                                                         kSplineItemBoss, 0, PMRect(0, 0, 20, 20), error);
             ASSERT_NE(made, kInvalidUID) << error;
             H(holder_)->AddChild(f0, -1);
             MoveChild(made, other_, 1);
             // Moving the first page to -1 changes the pages' parent, which is why pages_ is
             // expected here.
             EXPECT_TRUE(layout::ProcessMovePages(db_, UIDList(db_, layout::Pages(db_)[0]),
                                                  layout::Spreads(db_)[0], -1, error))
                 << error;
         },
         {holder_, other_, pages_}},
        {"a page moved within its spread",
         [&] {
             EXPECT_TRUE(layout::ProcessMovePages(db_, UIDList(db_, layout::Pages(db_)[1]),
                                                  layout::Spreads(db_)[0], 0, error))
                 << error;
         },
         {pages_}},
    };
    for (const Case& c : cases) {
        const State before = Snapshot();
        Step(c.body);
        const State after = Snapshot();
        // Marks from here on are undo's: the step's own lie before.
        db_->SetModified(kTrue);
        // done is the stamp from after the step, so ChangedSince(done) reports only what undo
        // marked.
        const uint64 done = pagehost::db::ChangeStamp(db_);

        ASSERT_TRUE(pagehost::cmd::Undo()) << c.name;
        EXPECT_TRUE(Snapshot() == before) << c.name << ": undone";
        const std::set<uint32> undone = ChangedSince(done);
        // count on a set is 0 or 1, so this checks that each holder is present.
        for (const UID holder : c.changedHolders) EXPECT_EQ(undone.count(holder.Get()), 1u) << c.name;
        db_->SetModified(kTrue);
        const uint64 wasUndone = pagehost::db::ChangeStamp(db_);

        ASSERT_TRUE(pagehost::cmd::Redo()) << c.name;
        EXPECT_TRUE(Snapshot() == after) << c.name << ": redone";
        const std::set<uint32> redone = ChangedSince(wasUndone);
        for (const UID holder : c.changedHolders) EXPECT_EQ(redone.count(holder.Get()), 1u) << c.name;

        // Back to where the case began, so that each starts from the same document.
        ASSERT_TRUE(pagehost::cmd::Undo()) << c.name;
        EXPECT_TRUE(Snapshot() == before) << c.name << ": undone again";
    }
}

TEST_F(LayoutListsTest, ChildChangesUndoAndRedoAcrossSteps) {
    const UID f0 = frames_[0], f1 = frames_[1], f2 = frames_[2];
    // states[i] is the snapshot after i steps, and states[0] is the start.
    std::vector<State> states{Snapshot()};
    const std::vector<std::function<void()>> steps = {
        [&] { MoveChild(f1, other_, -1); },
        [&] { H(holder_)->AddChild(f2, 0); },
        [&] {
            // The same parent is set again, mixed into the step that moves f0.
            H(holder_)->SetParentUID(Parent(holder_));
            MoveChild(f0, other_, 0);
        },
        [&] { MoveChild(f1, holder_, 1); },
    };
    for (const auto& body : steps) {
        Step(body);
        states.push_back(Snapshot());
    }
    // Undoing step i must give exactly states[i - 1]. Redo then walks forward to states[i].
    for (size_t i = steps.size(); i > 0; --i) {
        ASSERT_TRUE(pagehost::cmd::Undo());
        EXPECT_TRUE(Snapshot() == states[i - 1]) << "undone to " << i - 1;
    }
    for (size_t i = 1; i <= steps.size(); ++i) {
        ASSERT_TRUE(pagehost::cmd::Redo());
        EXPECT_TRUE(Snapshot() == states[i]) << "redone to " << i;
    }
    // A document saved and opened again holds the children in the same order.
    std::string error;
    const std::string file = (dir_ / "hierarchy.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(db_, file, error)) << error;
    IDataBase* back = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(back, nullptr) << error;
    // The same UIDs are looked up in both databases, so this relies on the file keeping UIDs on
    // save and open.
    EXPECT_EQ(layout::Children(back, holder_), layout::Children(db_, holder_));
    EXPECT_EQ(layout::Children(back, other_), layout::Children(db_, other_));
}

TEST_F(LayoutListsTest, ItemsOnEachPageAsAWalkFindsThem) {
    std::vector<UID> frames;
    std::string error;
    struct Step {
        const char* name;
        std::function<bool()> run;
    };
    const Step steps[] = {
        {"a frame on each page, in page order",
         [&] {
             // Page p spans 612p to 612(p+1), so frame p sits at 612p+50 to 612p+150. For example,
             // p = 5 gives 3110 to 3210. The fixture's four frames also stay on page 0.
             for (int p = 0; p < 6; ++p) frames.push_back(Frame(612.0 * p + 50, 100));
             return true;
         }},
        {"the last frame moved within its page",
         [&] { return layout::ProcessMoveItems(db_, UIDList(db_, frames[5]), PMPoint(300, 0), error); }},
        {"the first frame moved onto the second page",
         [&] { return layout::ProcessMoveItems(db_, UIDList(db_, frames[0]), PMPoint(612, 0), error); }},
        {"undone", [] { return pagehost::cmd::Undo(); }},
        {"a frame across two pages", [&] { return Frame(580, 100) != kInvalidUID; }},
        {"a wide frame, then a frame to the left of it",
         [&] { return Frame(700, 2000) != kInvalidUID && Frame(100, 50) != kInvalidUID; }},
        {"a frame touching a page's edge only", [&] { return Frame(1224 - 60, 60) != kInvalidUID; }},
        {"the second frame moved to the last page",
         [&] { return layout::ProcessMoveItems(db_, UIDList(db_, frames[1]), PMPoint(612 * 4, 0), error); }},
        {"undone again", [] { return pagehost::cmd::Undo(); }},
        {"the last frame stacked first",
         [&] {
             // Reorders the frame directly within its parent, inside its own sequence, with no
             // layout command. The next step undoes it.
             InterfacePtr<IHierarchy> item = InstantiateAs<IHierarchy>(db_, frames[5]);
             InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db_, item->GetParentUID());
             ICommandSequence* seq = CmdUtils::BeginCommandSequence();
             holder->AddChild(frames[5], 0);
             return CmdUtils::EndCommandSequence(seq) == kSuccess;
         }},
        {"and back", [] { return pagehost::cmd::Undo(); }},
        {"a frame far off the pages", [&] { return Frame(-3000, 100) != kInvalidUID; }},
    };
    // The two lists must already agree before any step.
    EXPECT_EQ(Kept(), Walked());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // A step that fails stops the test, because later steps rely on earlier frames and moves.
        ASSERT_TRUE(step.run()) << error;
        EXPECT_EQ(Kept(), Walked());
    }
}

}  // namespace
