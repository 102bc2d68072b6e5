// Delivering clicks and keys to a widget's event handler, with positions and modifier state.
#include "CreateObject.h"
#include "EventDelivery.h"
#include "GraphicsFixture.h"
#include "IEventUtils.h"
#include "ButtonTips.h"
#include "VirtualKey.h"

using namespace graphics_probe;
using pagehost::graphics::DeliverClick;
using pagehost::graphics::DeliverKey;

namespace {

// Each test makes a fresh probe widget and queries its IGraphicsProbe, whose Events() gives one
// text line per event the handler saw.
class EventDeliveryTest : public GraphicsHostTest {
protected:
    void SetUp() override {
        GraphicsHostTest::SetUp();
        widget_.reset(CreateObject(ClassID(kProbeWidgetBoss)));
        ASSERT_TRUE(widget_);
        log_ = InterfacePtr<IGraphicsProbe>(widget_, UseDefaultIID());
        ASSERT_TRUE(log_);
    }
    // The pointers are released in reverse order of making, and before the base teardown.
    void TearDown() override {
        log_.reset();
        widget_.reset();
        GraphicsHostTest::TearDown();
    }
    InterfacePtr<IPMUnknown> widget_;
    InterfacePtr<IGraphicsProbe> log_;
};

TEST_F(EventDeliveryTest, AClickCarriesItsPositionAndModifiersWhichAreAlsoTheKeyboardState) {
    // A click arrives as a down and then an up at the same point. held shows that the given
    // modifiers are the keyboard state during delivery.
    EXPECT_TRUE(DeliverClick(widget_, PMPoint(12, 34), kShiftModifier | kCommandModifier));
    const std::vector<std::string> expected = {
        "LButtonDn 12 34 key=0xFFFF mods=0x11 shift=1 held=0x11",
        "LButtonUp 12 34 key=0xFFFF mods=0x11 shift=1 held=0x11",
    };
    EXPECT_EQ(log_->Events(), expected);
    // The keyboard is as it was before the click.
    EXPECT_EQ(GetModifierKeys(), kNoModifiers);
}

TEST_F(EventDeliveryTest, ADoubleClickIsDownUpDoubleUp) {
    // Option is held beforehand, but with kNoModifiers given the events report none held. Option
    // is held again once delivery ends.
    pagehost::action::SetHeldModifierKeys(kOptionModifier);
    // A count of 2 adds a ButtonDblClk and a second up after the first down and up.
    DeliverClick(widget_, PMPoint(1, 2), kNoModifiers, 2);
    const std::vector<std::string> expected = {
        "LButtonDn 1 2 key=0xFFFF mods=0x0 shift=0 held=0x0",
        "LButtonUp 1 2 key=0xFFFF mods=0x0 shift=0 held=0x0",
        "ButtonDblClk 1 2 key=0xFFFF mods=0x0 shift=0 held=0x0",
        "LButtonUp 1 2 key=0xFFFF mods=0x0 shift=0 held=0x0",
    };
    EXPECT_EQ(log_->Events(), expected);
    EXPECT_EQ(GetModifierKeys(), kOptionModifier);
}

TEST_F(EventDeliveryTest, KeysGoDownAndUpAndTheUtilitiesReadThem) {
    // The key goes down and then up at point 0 0, carrying the shift modifier.
    EXPECT_TRUE(DeliverKey(widget_, kVirtualDownArrowKey, kShiftModifier));
    const std::vector<std::string> expected = {
        "KeyDown 0 0 key=0x28 mods=0x10 shift=1 held=0x10",
        "KeyUp 0 0 key=0x28 mods=0x10 shift=1 held=0x10",
    };
    EXPECT_EQ(log_->Events(), expected);

    InterfacePtr<IEventUtils> utils(AdoptAs<IEventUtils>(host_->QueryUtils(IID_IEVENTUTILS)));
    ASSERT_TRUE(utils);
    // For a key event carrying the character q, GetVirtualKey answers the upper-case Q with the
    // same 0xFFFF code.
    HostEvent key = HostEvent::Key(IEvent::kKeyDown, VirtualKey(0xFFFF, u'q'), kOptionModifier);
    EXPECT_EQ(utils->GetModifierKeys(&key), kOptionModifier);
    EXPECT_EQ(utils->GetVirtualKey(&key), VirtualKey(0xFFFF, u'Q'));
    HostEvent click(IEvent::kLButtonDn, PMPoint(), kShiftModifier);
    // A click has no virtual key, and a null event gives no modifiers.
    EXPECT_EQ(utils->GetVirtualKey(&click), kVirtualNullKey);
    EXPECT_EQ(utils->GetModifierKeys(nullptr), kNoModifiers);
}

TEST_F(EventDeliveryTest, WidgetsWithoutAHandlerTakeNothing) {
    InterfacePtr<IPMUnknown> plain(CreateObject(kGenericWidgetBoss));
    // A generic widget has no event handler, so the click is not taken, and a null widget is
    // refused the same way.
    EXPECT_FALSE(DeliverClick(plain, PMPoint(1, 1)));
    EXPECT_FALSE(DeliverKey(nullptr, kVirtualTabKey));
    HostEvent e(IEvent::kLButtonDn, PMPoint(3, 4));
    // DeliverEvent passes one event and returns whether the handler took it.
    EXPECT_TRUE(pagehost::graphics::DeliverEvent(widget_, e));
    e.SetType(IEvent::kMouseWheel);  // the probe does not override it: the base says unhandled
    EXPECT_FALSE(pagehost::graphics::DeliverEvent(widget_, e));
}

TEST_F(EventDeliveryTest, TipsComeFromTheWidgetOrTheButtonTipsTable) {
    // The probe widget supplies its own tip, built from the point asked.
    EXPECT_EQ(pagehost::graphics::TipFor(host_->Run(), widget_, PMPoint(5, 6)).GetUTF8String(),
              "Probe at 5 6");
    EXPECT_EQ(pagehost::graphics::LookUpButtonTip(host_->Run(), PluginID(kPluginID), kTipTable,
                                                  WidgetID(kTippedWidget))
                  .GetUTF8String(),
              "Press to probe");
    // Another widget ID in the same table has its own entry.
    EXPECT_EQ(
        pagehost::graphics::LookUpButtonTip(host_->Run(), PluginID(kPluginID), kTipTable, WidgetID(0x7B0011))
            .GetUTF8String(),
        "Plain tip");
    // An unknown table ID, or a widget ID absent from the table, gives an empty tip.
    EXPECT_TRUE(
        pagehost::graphics::LookUpButtonTip(host_->Run(), PluginID(kPluginID), 34, WidgetID(kTippedWidget))
            .IsEmpty());
    EXPECT_TRUE(pagehost::graphics::LookUpButtonTip(host_->Run(), PluginID(kPluginID), kTipTable, WidgetID(1))
                    .IsEmpty());
    // A widget without an ITip falls back to the table entry for its ID.
    InterfacePtr<IPMUnknown> plain(CreateObject(kGenericWidgetBoss));
    // With the plug-in and widget IDs given, a widget that has no tip of its own uses the table
    // entry; without them its tip is empty.
    EXPECT_EQ(pagehost::graphics::TipFor(host_->Run(), plain, PMPoint(), PluginID(kPluginID),
                                         WidgetID(kTippedWidget))
                  .GetUTF8String(),
              "Press to probe");
    EXPECT_TRUE(pagehost::graphics::TipFor(host_->Run(), plain, PMPoint()).IsEmpty());
}

}  // namespace
