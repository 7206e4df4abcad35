// picgen: draws every picture of the game and writes the bitmaps, the icon, the
// two logo metafiles and, on request, a contact sheet.
//   picgen <repository root> [--sheet <png path>]
// Beside the sheet it writes <name>-town.png, the town menu as laid out in the game.
#include "tools/picgen/ContactSheet.h"
#include "tools/picgen/Logos.h"
#include "tools/picgen/Picture.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Draws the sprites, scenes and icon as PNG files and the two logos as metafiles, all below a
// repository root taken from the command line. What has been rendered is also collected in lists,
// so the optional contact sheet and town menu layout reuse those images instead of drawing them
// again. A failed write is reported and remembered while the run goes on with the remaining
// outputs.
constexpr int TownMenuNumber = 159;

bool Write(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: picgen <repository root> [--sheet <png path>]\n");
        return 2;
    }
    const QDir root(args[1]);
    QString sheetPath;
    const qsizetype at = args.indexOf("--sheet");
    // at is -1 without the flag; a flag with nothing after it leaves sheetPath empty, so no sheet
    // is written.
    if (at > 0 && at + 1 < args.size())
        sheetPath = args[at + 1];

    QDir().mkpath(root.filePath("res/bitmaps"));
    QDir().mkpath(root.filePath("res/icon"));
    QDir().mkpath(root.filePath("assets"));
    bool ok = true;

    std::vector<SheetEntry> entries;
    for (auto group : {CellSprites(), BeastMonsters(), FolkMonsters()})
        for (const Sprite& s : group) {
            SpriteImages images = RenderSprite(s);
            // &= runs Write each time, whereas ok && Write(...) would skip the outputs after the
            // first failure.
            ok &= Write(images.image, root.filePath(QString("res/bitmaps/%1.png").arg(s.image)));
            ok &= Write(images.mask, root.filePath(QString("res/bitmaps/%1.png").arg(s.mask)));
            // images is moved away here, so both writes have to come first.
            entries.push_back({s, std::move(images)});
        }

    std::vector<std::pair<Scene, QImage>> scenes;
    for (const Scene& s : Scenes()) {
        QImage image = RenderScene(s);
        ok &= Write(image, root.filePath(QString("res/bitmaps/%1.png").arg(s.number)));
        scenes.emplace_back(s, std::move(image));
    }

    const QImage icon = RenderIcon(IconSize);
    ok &= Write(icon, root.filePath("res/icon/128.png"));

    std::vector<std::pair<Logo, QString>> logos;
    for (const Logo& logo : {TitleLogo(), MakerLogo()}) {
        const QString path = root.filePath("assets/" + logo.fileName);
        if (!WriteLogoMetafile(logo, path)) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
            ok = false;
        }
        logos.emplace_back(logo, path);
    }

    if (!sheetPath.isEmpty()) {
        ok &= Write(ContactSheet(entries, scenes, icon, logos), sheetPath);
        QString townPath = sheetPath;
        // out/all.png gives out/all-town.png; a path without .png just gets the suffix appended.
        if (townPath.endsWith(".png"))
            townPath.chop(4);
        townPath += "-town.png";
        for (const auto& [scene, image] : scenes)
            if (scene.number == TownMenuNumber)
                ok &= Write(TownMenuLayout(image, logos), townPath);
    }
    // Exit status 1 means that at least one file failed, 2 a missing argument.
    return ok ? 0 : 1;
}
