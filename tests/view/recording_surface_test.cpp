/*
 * Checks that RecordingSurface logs every call, setters included, with its arguments in a to d and
 * the pen, brush, background and font then in force; that forget clears the log but not that
 * state; and that copyFrom logs its source by address.
 */
#include "platform/recording_surface.h"

#include <gtest/gtest.h>

namespace astrivo {
namespace {

TEST(RecordingSurface, KeepsCallsInOrderWithTheStateInForce) {
    RecordingSurface surface(320, 200);
    surface.setPen(Colour{1, 2, 3});
    surface.drawLine(1, 2, 3, 4);
    surface.setBrush(Colour{4, 5, 6});
    surface.setFont("Arial", 10);
    surface.setBackgroundColour(Colour{7, 8, 9});
    surface.drawText(5, 6, "Vega");
    surface.setTranslation(115, 100);
    surface.drawRectangle(0, 0, 400, 266);

    const auto& calls = surface.calls();
    // Eight calls give eight entries, so index 0 is setPen and the line is index 1.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[1].op, SurfaceOp::Line);
    EXPECT_EQ(calls[1].d, 4);
    EXPECT_EQ(calls[1].pen, (Colour{1, 2, 3}));
    // Brush and font are not yet set here, so their starting values show: black and zero points.
    EXPECT_EQ(calls[1].brush, (Colour{0, 0, 0}));
    EXPECT_EQ(calls[1].fontPoints, 0);
    EXPECT_EQ(calls[5].op, SurfaceOp::Text);
    EXPECT_EQ(calls[5].text, "Vega");
    EXPECT_EQ(calls[5].brush, (Colour{4, 5, 6}));
    EXPECT_EQ(calls[5].background, (Colour{7, 8, 9}));
    EXPECT_EQ(calls[5].fontFamily, "Arial");
    EXPECT_EQ(calls[5].fontPoints, 10);
    EXPECT_EQ(calls[6].op, SurfaceOp::SetTranslation);
    EXPECT_EQ(calls[6].a, 115);
    EXPECT_EQ(calls[7].c, 400);
    EXPECT_EQ(surface.width(), 320);
    EXPECT_EQ(surface.height(), 200);
}

TEST(RecordingSurface, ForgetDropsTheCallsButKeepsTheState) {
    RecordingSurface surface(10, 10);
    surface.setPen(Colour{9, 9, 9});
    surface.forget();
    EXPECT_TRUE(surface.calls().empty());
    surface.drawPoint(1, 1);
    ASSERT_EQ(surface.calls().size(), 1u);
    EXPECT_EQ(surface.calls()[0].pen, (Colour{9, 9, 9}));
}

TEST(RecordingSurface, RemembersTheSurfaceCopiedFrom) {
    RecordingSurface buffer(1600, 1200), screen(600, 500);
    screen.copyFrom(buffer);
    ASSERT_EQ(screen.calls().size(), 1u);
    // The source is compared by address, so only this buffer object matches.
    EXPECT_EQ(screen.calls()[0].source, &buffer);
}

}  // namespace
}  // namespace astrivo
