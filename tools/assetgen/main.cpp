// tarvik-assetgen OUTDIR: draws every picture and synthesises every sound
// of the game's data directory into OUTDIR.
#include "AssetWriter.h"
#include "Families.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Fonts need a GUI application, but no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarvik-assetgen OUTDIR\n");
        return 2;
    }
    const QString root = args.at(1);
    if (!QDir().mkpath(root)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(root));
        return 1;
    }

    AssetWriter out(root);
    makeMapIcons(out);
    makeTruckIcons(out);
    makeTrailerMarks(out);
    makeTrailerPictures(out);
    makeFactoryPanelPictures(out);
    makeNoticePictures(out);
    makeBanners(out);
    makeTabIcons(out);
    makeDesktopIcons(out);
    makeSounds(out);

    for (const QString& name : out.written())
        std::printf("%s\n", qPrintable(name));
    std::printf("%lld files written to %s\n", static_cast<long long>(out.written().size()),
                qPrintable(root));
    return out.failures() == 0 ? 0 : 1;
}
