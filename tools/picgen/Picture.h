// The catalogue of pictures the generator draws: sprites (an image and its
// mask) by resource number, full-window scenes, and the icon.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

struct Sprite {
    int image;
    int mask;
    QSize size;
    QString name;
    // Draws on a transparent canvas scaled so that the picture's box is 100 x 100.
    std::function<void(QPainter&)> draw;
};

struct Scene {
    int number;
    QString name;
    // Draws on a canvas of the scene's full pixel size.
    std::function<void(QPainter&, QSizeF)> draw;
};

struct SpriteImages {
    QImage image; // the picture on pure white
    QImage mask;  // white where the picture is, black elsewhere
};

std::vector<Sprite> CellSprites();
std::vector<Sprite> BeastMonsters();
std::vector<Sprite> FolkMonsters();
std::vector<Scene> Scenes();

constexpr QSize SceneSize(1024, 768);
constexpr int IconSize = 256;

SpriteImages RenderSprite(const Sprite& sprite);
QImage RenderScene(const Scene& scene);
QImage RenderIcon(int size);
