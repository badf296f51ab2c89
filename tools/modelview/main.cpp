// modelview FILE [--png OUT.png [--size WxH] [--yaw A] [--pitch A] [--scale S]]
// Prints what the 3D Metafile reader makes of FILE and, with --png, renders it framed.
#include "model_report.h"
#include "offscreen_render.h"

#include "platform/metafile/metafile_reader.h"

#include <QGuiApplication>

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The command line as parsed; render keeps the defaults of RenderRequest unless a flag sets them.
struct Options {
    std::string model;
    std::optional<QString> png;
    RenderRequest render;
};

int usage()
{
    std::cerr << "usage: modelview FILE [--png OUT.png [--size WxH] [--yaw A] [--pitch A] [--scale S]]\n";
    return 2;
}

// Returns nothing on any bad argument, and main turns that into the usage text and exit code 2. A
// flag takes the next argument only when there is one. So a flag left last without its value falls
// through to the final branch and fails, as do unknown flags and a second file name. A repeated
// flag keeps its last value.
std::optional<Options> parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--png" && hasValue) {
            o.png = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--size" && hasValue) {
            int w = 0, h = 0;
            char x = 0;
            std::istringstream in(argv[++i]);
            // Accepts forms such as 800x600: both sides from 1 to 8192, joined by a lowercase x.
            // So 800x, 800X600 and 0x600 all fail.
            if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || w > 8192 || h > 8192)
                return std::nullopt;
            o.render.size = QSize(w, h);
        } else if ((a == "--yaw" || a == "--pitch" || a == "--scale") && hasValue) {
            std::istringstream in(argv[++i]);
            double v = 0.0;
            if (!(in >> v))
                return std::nullopt;
            (a == "--yaw" ? o.render.yaw : a == "--pitch" ? o.render.pitch : o.render.scale) = v;
        } else if (o.model.empty() && !a.starts_with("--")) {
            o.model = a;
        } else {
            return std::nullopt;
        }
    }
    if (o.model.empty())
        return std::nullopt;
    return o;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options)
        return usage();
    std::ifstream file(options->model, std::ios::binary);
    if (!file) {
        std::cerr << "modelview: cannot open " << options->model << '\n';
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The report is written before any rendering, so it appears even when the picture then fails.
    const auto shape = platform::ReadMetafile(text.str());
    WriteModelReport(*shape, std::cout);
    if (!options->png)
        return 0;
    // Qt needs the application object before an OpenGL context can be made. It is built only for
    // --png, so a plain report needs no display.
    QGuiApplication app(argc, argv);
    const QString error = RenderToPng(shape, options->render, *options->png);
    if (!error.isEmpty()) {
        std::cerr << "modelview: " << error.toStdString() << '\n';
        return 1;
    }
    std::cout << "picture: " << options->png->toStdString() << '\n';
    return 0;
}
