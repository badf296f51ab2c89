// Picture and Sound: loading, unscaled copies with clipping and transparency, the cached RGBA
// image, and sounds that play silently without a sound card.
#include "platform/media/picture.h"
#include "platform/media/sound.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

using platform::Picture;

QRgb At(const Picture& p, int x, int y) { return p.image().pixel(x, y); }

TEST(PictureTest, NewPictureIsWhiteAndLoadOfMissingOrBadFileGivesNothing) {
    Picture p(3, 2);
    EXPECT_EQ(p.Width(), 3);
    EXPECT_EQ(p.Height(), 2);
    EXPECT_EQ(At(p, 2, 1), qRgb(255, 255, 255));
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.png");
    std::ofstream(bad.toStdString()) << "not a picture";
    EXPECT_EQ(Picture::Load(dir.filePath("missing.png")), nullptr);
    EXPECT_EQ(Picture::Load(bad), nullptr);
}

TEST(PictureTest, DrawPictureCopiesARectangleUnscaledAndClipsAtBothEdges) {
    Picture sheet(4, 4);
    sheet.image().fill(qRgb(10, 20, 30));
    sheet.image().setPixel(2, 1, qRgb(200, 0, 0));
    Picture tile(3, 3);
    // Source (1, 0) 3 × 3 placed at (-1, 1): column x = -1 and rows past the tile are clipped.
    tile.DrawPicture(sheet, -1, 1, 1, 0, 3, 3);
    EXPECT_EQ(At(tile, 0, 1), qRgb(10, 20, 30));
    EXPECT_EQ(At(tile, 0, 2), qRgb(200, 0, 0));  // sheet (2, 1)
    EXPECT_EQ(At(tile, 2, 0), qRgb(255, 255, 255));  // above the copy: untouched
    EXPECT_EQ(At(tile, 2, 2), qRgb(255, 255, 255));  // right of the copy: untouched
}

TEST(PictureTest, TransparentSourceLeavesPixelsUnderItsWhite) {
    Picture logo(2, 1);
    logo.image().setPixel(1, 0, qRgb(0, 0, 255));
    logo.Transparent = true;
    Picture back(2, 1);
    back.image().fill(qRgb(0, 128, 0));
    back.DrawPicture(logo, 0, 0, 0, 0, 2, 1);
    EXPECT_EQ(At(back, 0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(At(back, 1, 0), qRgb(0, 0, 255));
}

TEST(PictureTest, ToImageIsCachedUntilPixelsOrTransparencyChange) {
    Picture p(2, 1);
    p.image().setPixel(1, 0, qRgb(1, 2, 3));
    auto first = p.ToImage();
    ASSERT_EQ(first->rgba.size(), 8u);
    EXPECT_EQ(first->rgba[4], 1);
    EXPECT_EQ(first->rgba[6], 3);
    EXPECT_EQ(first->rgba[3], 255);
    EXPECT_EQ(p.ToImage(), first);

    p.Transparent = true;
    auto clear = p.ToImage();
    EXPECT_NE(clear, first);
    EXPECT_EQ(clear->rgba[3], 0);  // white is not drawn
    EXPECT_EQ(clear->rgba[7], 255);

    p.image().setPixel(0, 0, qRgb(9, 9, 9));
    auto redrawn = p.ToImage();
    EXPECT_NE(redrawn, clear);
    EXPECT_EQ(redrawn->rgba[0], 9);
    EXPECT_EQ(redrawn->rgba[3], 255);
}

TEST(SoundTest, LoadsOnlyWaveFilesAndPlaysWithoutASoundCard) {
    QTemporaryDir dir;
    const QString text = dir.filePath("text.wav");
    std::ofstream(text.toStdString()) << "RIFF but not a wave";
    EXPECT_EQ(platform::Sound::Load(dir.filePath("missing.wav")), nullptr);
    EXPECT_EQ(platform::Sound::Load(text), nullptr);
    auto click = platform::Sound::Load(QString(QUORVEL_ASSETS_DIR "/sounds/170.wav"));
    ASSERT_NE(click, nullptr);
    click->Play();
    click->Play();  // again from the start while "playing"
    click->Stop();
}

}  // namespace
