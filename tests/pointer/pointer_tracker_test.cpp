/*
 * Tests of the pointer tracker on a 600 by 500 canvas rig. Press, motion and release events go in,
 * and the tests read back three things: the gesture the tracker keeps, the commands it hands to a
 * recording sink, and the drawing calls the rig's screen and buffer surfaces saw. A release picks
 * the action from the button and the distance moved. Motion past ten pixels during a press draws a
 * rubber circle on the screen surface only, and drawing the same circle again takes it off.
 */
#include "pointer/pointer_tracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/canvas_rig.h"
#include "core/command_ids.h"

namespace astrivo {
namespace {

using testing::CanvasRig;
using testing::Quad;
using testing::quadsOf;

// Records the commands the pointer tracker sends.
struct RecordingSink : CommandSink {
    // One entry per handleCommand call, kept in the order the tracker sent them.
    struct Command {
        int id, value, type;
    };
    std::vector<Command> commands;
    void handleCommand(int id, int value, int type) override {
        commands.push_back({id, value, type});
    }
};

// The base rig is built first, so its canvas exists when tracker is built from it; the sink is
// attached before any test event reaches the tracker.
struct PointerRig : CanvasRig {
    RecordingSink sink;
    PointerTracker tracker{canvas};
    PointerRig() : CanvasRig(600, 500) { tracker.setCommandSink(&sink); }
};

struct GestureCase {
    const char* name;
    int dx, dy;  // release pixel minus press pixel
    int button;
    PointerAction action;
};

class GestureActionTest : public ::testing::TestWithParam<GestureCase> {};

// Each case presses at the canvas centre and releases dx, dy away. Whatever the action, None
// included, the release sends exactly one CanvasAction command of type ProgramCommand.
TEST_P(GestureActionTest, ReleaseResolvesTheActionAndSendsTheCanvasCommand) {
    const GestureCase& c = GetParam();
    PointerRig rig;
    rig.tracker.onButtonPress(300, 250, c.button);
    rig.tracker.onButtonRelease(300 + c.dx, 250 + c.dy, c.button);
    EXPECT_EQ(rig.tracker.pointer().action, c.action);
    ASSERT_EQ(rig.sink.commands.size(), 1u);
    EXPECT_EQ(rig.sink.commands[0].id, cmd::CanvasAction);
    EXPECT_EQ(rig.sink.commands[0].type, ProgramCommand);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureActionTest,
    ::testing::Values(GestureCase{"LeftClickRecentres", 0, 0, 1, PointerAction::Recentre},
                      GestureCase{"RightClickIdentifies", 0, 0, 3, PointerAction::Identify},
                      GestureCase{"MiddleClickDoesNothing", 0, 0, 2, PointerAction::None},
                      GestureCase{"OnePixelLeftMoveDoesNothing", 1, 0, 1, PointerAction::None},
                      GestureCase{"OnePixelRightMoveDoesNothing", 0, -1, 3, PointerAction::None},
                      GestureCase{"FifteenPixelDragDoesNothing", 15, 0, 1, PointerAction::None},
                      GestureCase{"TwentyPixelDragDoesNothing", 12, 16, 1, PointerAction::None},
                      GestureCase{"JustOverTwentyZooms", 20, 1, 1, PointerAction::ZoomToCircle},
                      GestureCase{"RightDragZoomsToo", -21, 0, 3, PointerAction::ZoomToCircle},
                      GestureCase{"LongDragUpLeftZooms", -30, -40, 1, PointerAction::ZoomToCircle}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

// g is a reference into the tracker, so after the later release it shows the new release fields
// without being read again.
TEST(PointerTracker, PressAndReleaseRememberPixelsButtonsAndSkyPoints) {
    PointerRig rig;
    rig.tracker.onButtonPress(10, 20, 3);
    rig.tracker.onButtonRelease(40, 60, 1);
    rig.tracker.onButtonPress(200, 150, 1);
    const PointerGesture& g = rig.tracker.pointer();
    EXPECT_EQ(g.pressX, 200);
    EXPECT_EQ(g.pressY, 150);
    EXPECT_EQ(g.pressButton, 1);
    EXPECT_EQ(g.releaseX, 0);  // a new press forgets the last release pixel
    EXPECT_EQ(g.releaseY, 0);
    const SkyPoint expected = rig.canvas.pixelToSky(200, 150);
    EXPECT_FLOAT_EQ(g.pressSky.ra, expected.ra);
    EXPECT_FLOAT_EQ(g.pressSky.dec, expected.dec);

    rig.tracker.onButtonRelease(230, 190, 3);
    EXPECT_EQ(g.releaseX, 230);
    EXPECT_EQ(g.releaseY, 190);
    EXPECT_EQ(g.releaseButton, 3);
    const SkyPoint released = rig.canvas.pixelToSky(230, 190);
    EXPECT_FLOAT_EQ(g.releaseSky.ra, released.ra);
    EXPECT_FLOAT_EQ(g.releaseSky.dec, released.dec);
}

TEST(PointerTracker, DragCircleAppearsBeyondTenPixelsAndIsRemovedByDrawingItAgain) {
    PointerRig rig;
    rig.tracker.onButtonPress(100, 100, 1);
    rig.tracker.onMotion(105, 100, 1);  // 5 px
    rig.tracker.onMotion(106, 108, 1);  // exactly 10 px: not yet
    EXPECT_TRUE(quadsOf(rig.screen, SurfaceOp::RubberEllipse).empty());
    EXPECT_FALSE(rig.tracker.pointer().circleShown);

    rig.tracker.onMotion(112, 100, 1);  // 12 px: shown
    EXPECT_TRUE(rig.tracker.pointer().circleShown);
    rig.tracker.onMotion(111, 104, 1);  // 11.70 px: moved; size is trunc(2d), not 2 trunc(d)
    rig.tracker.onMotion(103, 100, 1);  // back within 10 px: removed only
    EXPECT_FALSE(rig.tracker.pointer().circleShown);
    rig.tracker.onMotion(115, 100, 1);  // shown again
    rig.tracker.onButtonRelease(115, 100, 1);
    EXPECT_FALSE(rig.tracker.pointer().circleShown);

    // The quads come in pairs, since a redraw removes: 12 px gives 24 at 100 - 12 = 88, removed
    // before the 11.70 px one (trunc of 23.4 is 23); that one is removed back within 10 px; 15 px
    // gives 30 at 85, removed by the release.
    EXPECT_EQ(quadsOf(rig.screen, SurfaceOp::RubberEllipse), (std::vector<Quad>{{88, 88, 24, 24},
                                                                                {88, 88, 24, 24},
                                                                                {89, 89, 23, 23},
                                                                                {89, 89, 23, 23},
                                                                                {85, 85, 30, 30},
                                                                                {85, 85, 30, 30}}));
    EXPECT_TRUE(rig.buffer.calls().empty());  // the picture in the buffer is never touched
}

// No sink is set here, yet the release still resolves Recentre.
TEST(PointerTracker, WithoutACommandSinkAReleaseStillResolvesItsAction) {
    CanvasRig rig(600, 500);
    PointerTracker tracker(rig.canvas);
    tracker.onButtonPress(300, 250, 1);
    tracker.onButtonRelease(300, 250, 1);
    EXPECT_EQ(tracker.pointer().action, PointerAction::Recentre);
}

}  // namespace
}  // namespace astrivo
