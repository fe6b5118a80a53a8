#include "platform/ui/icon.h"

#include "tests/support/windows/windowtest.h"

#include <QImage>

namespace {

/// Seen, and white or nearly.
int WhitePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.alpha() > 64 && colour.red() > 230 && colour.green() > 230 && colour.blue() > 230;
        }
    }
    return count;
}

using IconTest = WindowTest;

// A picture as blue as the selection would vanish on a selected row.
TEST_F(IconTest, ABluePictureHasAWhiteRimOnlyWhenSelected)
{
    const QIcon user = ui::Icon("user");
    const QImage normal = user.pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage selected = user.pixmap(QSize(16, 16), QIcon::Selected).toImage();
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(WhitePixels(normal), 0);
    EXPECT_GT(WhitePixels(selected), 10);
    EXPECT_EQ(selected.pixelColor(8, 4), normal.pixelColor(8, 4)); // The picture itself keeps its colour.
}

} // namespace
