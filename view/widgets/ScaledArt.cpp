#include "ScaledArt.h"

#include <array>

namespace {
constexpr std::array<qreal, 3> ArtScales{1, 1.5, 2};
}

qreal ArtScale(qreal devicePixelRatio)
{
    // A hair of rounding in the ratio must not pick the next larger art.
    for (qreal scale : ArtScales)
        if (devicePixelRatio <= scale + 0.01)
            return scale;
    return ArtScales.back();
}

QString ScaledArtName(const QString& name, qreal scale)
{
    if (scale == 1)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

QPixmap LoadScaledArt(const QString& name, qreal devicePixelRatio)
{
    const qreal scale = ArtScale(devicePixelRatio);
    QPixmap art(ScaledArtName(name, scale));
    art.setDevicePixelRatio(scale);
    return art;
}
