// Rendering of sprites into an image and a mask, and of scenes.
#include "tools/picgen/Picture.h"

SpriteImages RenderSprite(const Sprite& sprite)
{
    QImage canvas(sprite.size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(sprite.size.width() / 100.0, sprite.size.height() / 100.0);
        sprite.draw(p);
    }
    // The mask is binary, so an edge pixel either belongs to the picture with its
    // own full colour or is background; half-covered pixels count from alpha 112.
    SpriteImages out{QImage(sprite.size, QImage::Format_RGB32), QImage(sprite.size, QImage::Format_RGB32)};
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        QRgb* image = reinterpret_cast<QRgb*>(out.image.scanLine(y));
        QRgb* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const bool inside = qAlpha(src[x]) >= 112;
            image[x] = inside ? qRgb(qRed(src[x]), qGreen(src[x]), qBlue(src[x])) : qRgb(255, 255, 255);
            mask[x] = inside ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    return out;
}

QImage RenderScene(const Scene& scene)
{
    QImage canvas(SceneSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    scene.draw(p, QSizeF(SceneSize));
    return canvas;
}
