// The two logos of the town menu as flat coloured layers: the title logo
// (logo.emf) and the maker's mark (brinmoorlogo.emf).
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include <vector>

struct LogoLayer {
    QPainterPath path;
    QColor colour;
};

struct Logo {
    QString fileName;
    QSize size; // device pixels; its proportions are the frame the town menu gives it
    std::vector<LogoLayer> layers;
};

Logo TitleLogo();
Logo MakerLogo();

// Writes the logo as an enhanced metafile; false when the file cannot be written.
bool WriteLogoMetafile(const Logo& logo, const QString& path);
