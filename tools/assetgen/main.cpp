// Builds the picture and sound tree of the game into the folder given as the only argument.

#include "Pictures.h"
#include "Sounds.h"

#include "core/GameError.h"
#include "core/MediaFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <future>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwassetgen <data folder>\n");
        return 2;
    }
    // Fonts need a platform; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QElapsedTimer clock;
    clock.start();
    const QString root = QString::fromLocal8Bit(argv[1]);
    try {
        for (const char *folder : kw::media::kFolders)
            if (!QDir().mkpath(root + "/" + folder))
                throw kw::GameError(std::string("cannot create ") + folder);
        // The sounds are synthesised while the pictures are drawn.
        auto sounds =
            std::async(std::launch::async, [tree = root.toStdString()] { kw::Sounds::writeAll(tree); });
        kw::Pictures(root).writeAll();
        sounds.get();
    } catch (const kw::GameError &e) {
        std::fprintf(stderr, "kwassetgen: %s\n", e.what());
        return 1;
    }
    std::printf("kwassetgen: pictures and sounds written in %.2f s\n", clock.elapsed() / 1000.0);
    return 0;
}
