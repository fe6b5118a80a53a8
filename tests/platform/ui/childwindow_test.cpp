#include "platform/ui/childwindow.h"

#include <gtest/gtest.h>

namespace {

TEST(FitRectInto, ShrinksFirstAndThenShiftsInside)
{
    const QRect bounds(10, 20, 600, 400);
    const struct {
        QRect rectangle;
        QRect expected;
    } cases[] = {
        {{100, 30, 800, 100}, {10, 30, 600, 100}}, // too wide: as wide as the bounds, at their left
        {{50, 50, 100, 500}, {50, 20, 100, 400}},  // too high
        {{550, 30, 100, 50}, {510, 30, 100, 50}},  // past the right edge
        {{-40, -5, 100, 50}, {10, 20, 100, 50}},   // before the left and top edges
        {{20, 400, 100, 50}, {20, 370, 100, 50}},  // past the bottom edge
        {{20, 30, 100, 50}, {20, 30, 100, 50}},    // inside already
    };
    for (const auto& c : cases) {
        QRect rectangle = c.rectangle;
        EXPECT_EQ(ui::FitRectInto(bounds, rectangle), c.rectangle != c.expected) << c.rectangle.x();
        EXPECT_EQ(rectangle, c.expected) << c.rectangle.x() << ',' << c.rectangle.y();
    }
}

} // namespace
