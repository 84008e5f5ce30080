/*
 * Tests RecordingSurface, which turns each drawing or state call into a SurfaceCall. Each record
 * holds the call's own arguments plus the pen, brush, background and font in force at that moment.
 * forget() drops the records but keeps that state. copyFrom() records which surface was the
 * source. replayOn() makes every recorded call again, in order, on another surface.
 */
#include "headless/recording_surface.h"

#include <gtest/gtest.h>

namespace astrivo {
namespace {

// State setters are recorded as calls too, so these 9 calls leave 8 records: setPen, line,
// setBrush, setFont, setBackgroundColour, text, setTranslation and rectangle.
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
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[1].op, SurfaceOp::Line);
    EXPECT_EQ(calls[1].d, 4);
    EXPECT_EQ(calls[1].pen, (Colour{1, 2, 3}));
    // Until a brush is set the brush is black, and until a font is set the point size is 0.
    EXPECT_EQ(calls[1].brush, (Colour{0, 0, 0}));
    EXPECT_EQ(calls[1].fontPoints, 0);
    EXPECT_EQ(calls[5].op, SurfaceOp::Text);
    EXPECT_EQ(calls[5].text, "Vega");
    EXPECT_EQ(calls[5].brush, (Colour{4, 5, 6}));
    EXPECT_EQ(calls[5].background, (Colour{7, 8, 9}));
    EXPECT_EQ(calls[5].fontFamily, "Arial");
    EXPECT_EQ(calls[5].fontPoints, 10);
    // The translation's offsets are kept in a and b like any other argument, and the rectangle's
    // width of 400 is kept in c.
    EXPECT_EQ(calls[6].op, SurfaceOp::SetTranslation);
    EXPECT_EQ(calls[6].a, 115);
    EXPECT_EQ(calls[7].c, 400);
    // The size comes from the constructor and does not change when shapes are drawn larger than
    // the surface.
    EXPECT_EQ(surface.width(), 320);
    EXPECT_EQ(surface.height(), 200);
}

TEST(RecordingSurface, ForgetDropsTheCallsButKeepsTheState) {
    RecordingSurface surface(10, 10);
    surface.setPen(Colour{9, 9, 9});
    // forget() clears the list but not the pen, so the next record still carries the pen set
    // before it.
    surface.forget();
    EXPECT_TRUE(surface.calls().empty());
    surface.drawPoint(1, 1);
    ASSERT_EQ(surface.calls().size(), 1u);
    EXPECT_EQ(surface.calls()[0].pen, (Colour{9, 9, 9}));
}

// The source is kept as a pointer, so the test compares addresses and not contents.
TEST(RecordingSurface, RemembersTheSurfaceCopiedFrom) {
    RecordingSurface buffer(1600, 1200), screen(600, 500);
    screen.copyFrom(buffer);
    ASSERT_EQ(screen.calls().size(), 1u);
    EXPECT_EQ(screen.calls()[0].source, &buffer);
}

// The recording covers all 13 kinds of call, and every field of every record must come back
// unchanged.
TEST(RecordingSurface, ReplayMakesEveryRecordedCallAgainInOrder) {
    RecordingSurface buffer(1600, 1200);
    RecordingSurface original(320, 200);
    original.setBackgroundColour(Colour{7, 8, 9});
    original.clear();
    original.setPen(Colour{1, 2, 3});
    original.setBrush(Colour{4, 5, 6});
    original.setFont("Arial", 15);
    original.drawPoint(1, 2);
    original.drawLine(1, 2, 3, 4);
    original.drawEllipse(5, 6, 7, 8);
    original.drawRectangle(9, 10, 11, 12);
    original.drawText(13, 14, "Vega");
    original.drawRubberEllipse(15, 16, 17, 18);
    original.copyFrom(buffer);
    original.setTranslation(19, 20);

    RecordingSurface replayed(320, 200);
    // Replaying onto a fresh surface of the same size makes the two lists comparable field by
    // field.
    original.replayOn(replayed);

    const auto& want = original.calls();
    const auto& got = replayed.calls();
    ASSERT_EQ(got.size(), 13u);  // one call of each kind
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].op, want[i].op);
        EXPECT_EQ(got[i].a, want[i].a);
        EXPECT_EQ(got[i].b, want[i].b);
        EXPECT_EQ(got[i].c, want[i].c);
        EXPECT_EQ(got[i].d, want[i].d);
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].source, want[i].source);
        EXPECT_EQ(got[i].pen, want[i].pen);
        EXPECT_EQ(got[i].brush, want[i].brush);
        EXPECT_EQ(got[i].background, want[i].background);
        EXPECT_EQ(got[i].fontFamily, want[i].fontFamily);
        EXPECT_EQ(got[i].fontPoints, want[i].fontPoints);
    }
}

}  // namespace
}  // namespace astrivo
