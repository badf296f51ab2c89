// Writes the game's nine pictures as PNG into <assets>/pictures/<number>.png.
// Usage: makepictures ASSETS_FOLDER
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

// One output file: number becomes the file name, and name appears only in the printed listing.
struct Picture {
    int number;
    const char* name;
    std::function<QImage()> draw;
};

}  // namespace

// A wrong argument count exits with 2. A failed save exits with 1 and skips every picture after
// it. Success returns 0.
int main(int argc, char** argv) {
    // Drawing text needs a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures ASSETS_FOLDER\n");
        return 2;
    }
    using namespace makepictures;
    // The banner entries are lambdas that bind each text and colour, so every entry has the same
    // no-argument draw signature.
    const Picture pictures[] = {
        {168, "pground4", Ground},
        {169, "smallaboutpicture", AboutBackdrop},
        {170, "GameOptions", GameOptionTiles},
        {171, "pp2wins", [] { return Banner("Player 2 Wins!", QColor(40, 90, 225)); }},
        {172, "pp1wins", [] { return Banner("Player 1 Wins!", QColor(215, 35, 35)); }},
        {173, "pGameOver", [] { return Banner("Game Over", QColor(60, 150, 60)); }},
        {174, "ptitlepic", Title},
        {175, "prainbow", Rainbow},
        {176, "MakerLogo2x1", MakerLogo},
    };
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/pictures";
    // Creates the folder and any missing parents. Its result is not checked, so a folder that
    // cannot be made surfaces as the save failure below.
    QDir().mkpath(folder);
    for (const Picture& picture : pictures) {
        const QImage image = picture.draw();
        const QString path = folder + "/" + QString::number(picture.number) + ".png";
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
        // The name is left-aligned in 18 columns so the sizes line up.
        std::printf("%d.png  %-18s %d x %d\n", picture.number, picture.name, image.width(), image.height());
    }
    return 0;
}
