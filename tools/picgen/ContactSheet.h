// One overview image of every picture: sprites combined over a grey floor at
// full and small size, scenes with sample menu text, and both logos played back
// from their metafiles.
#pragma once

#include "tools/picgen/Logos.h"
#include "tools/picgen/Picture.h"

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

struct SheetEntry {
    Sprite sprite;
    SpriteImages images;
};

QImage ContactSheet(const std::vector<SheetEntry>& sprites,
                    const std::vector<std::pair<Scene, QImage>>& scenes, const QImage& icon,
                    const std::vector<std::pair<Logo, QString>>& logoFiles);

// The town menu as the game lays it out on a window of the scene's size:
// picture, title, menu text and the two logos played from their metafiles.
QImage TownMenuLayout(const QImage& scene, const std::vector<std::pair<Logo, QString>>& logoFiles);

// The mask-OR-then-image-AND combination of a sprite over floor, stretched to target.
void CombineSprite(QImage& floor, const QRect& target, const SpriteImages& sprite);
