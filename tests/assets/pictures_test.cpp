// The stored pictures: their sizes, the option sheet's colour and grey columns, the logo's
// white background and the cut-out banners and title.
#include "stored_assets.h"

#include "platform/media/picture.h"

#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <memory>
#include <vector>

namespace {

using StoredPictures = StoredAssetsTest;

struct Sized {
    const char* name;
    std::function<std::shared_ptr<platform::Picture>()> picture;
    int width, height;
    // Beyond this flag, each row gives an accessor and the size the picture must have.
    bool cutOut;  // clear corners, for the pictures shown in the scene over other things
};

TEST_F(StoredPictures, EveryPictureHasItsSize) {
    using namespace AssetStore;
    const std::vector<Sized> table{
        {"pground4", pground4, 512, 512, false},
        {"smallaboutpicture", smallaboutpicture, 300, 80, false},
        {"GameOptions", GameOptions, 100, 150, false},
        {"pp2wins", pp2wins, 320, 110, true},
        {"pp1wins", pp1wins, 320, 110, true},
        {"pGameOver", pGameOver, 320, 110, true},
        {"ptitlepic", ptitlepic, 440, 140, true},
        {"prainbow", prainbow, 256, 256, false},
        {"MakerLogo2x1", MakerLogo2x1, 141, 42, false},
    };
    for (const Sized& row : table) {
        SCOPED_TRACE(row.name);
        const auto picture = row.picture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), row.width);
        EXPECT_EQ(picture->Height(), row.height);
        // A cut-out picture is recognised by a fully clear top-left corner. Every picture must be
        // opaque at its centre.
        EXPECT_EQ(qAlpha(picture->image().pixel(0, 0)) == 0, row.cutOut);
        EXPECT_EQ(qAlpha(picture->image().pixel(row.width / 2, row.height / 2)), 255);
    }
}

TEST_F(StoredPictures, OptionSheetHasColourTilesLeftAndGreyTilesRight) {
    const auto sheet = AssetStore::GameOptions();
    ASSERT_NE(sheet, nullptr);
    // The sheet is read as three rows of 50-pixel-high tiles, each with a 50 × 50 tile at x 0 and
    // another at x 50.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        int colourful = 0;
        for (int y = 50 * row; y < 50 * row + 50; ++y)
            for (int x = 0; x < 50; ++x) {
                const QColor left(sheet->image().pixel(x, y));
                // A pixel counts as colourful above saturation 100 out of 255. More than 100 of a
                // left tile's 2500 pixels must be colourful, while every right pixel must have
                // equal red, green and blue.
                colourful += left.hsvSaturation() > 100;
                const QColor right(sheet->image().pixel(x + 50, y));
                ASSERT_TRUE(right.red() == right.green() && right.green() == right.blue());
            }
        EXPECT_GT(colourful, 100);
    }
}

TEST_F(StoredPictures, LogoHasAWhiteBackgroundForItsTransparency) {
    const auto logo = AssetStore::MakerLogo2x1();
    ASSERT_NE(logo, nullptr);
    // The four corners of the 141 × 42 logo are at x 0 or 140 and y 0 or 41.
    for (auto [x, y] : {std::pair{0, 0}, {140, 0}, {0, 41}, {140, 41}})
        EXPECT_EQ(logo->image().pixel(x, y), qRgb(255, 255, 255));
    logo->Transparent = true;
    const auto image = logo->ToImage();
    // rgba[3] is the alpha of pixel (0, 0). The white corner is no longer drawn once Transparent
    // is set.
    EXPECT_EQ(image->rgba[3], 0);
}

}  // namespace
