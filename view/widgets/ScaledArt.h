#pragma once
// The program's pictures for the screen they show on. Each is drawn for
// 1x, 1.5x and 2x screens ("cell1.png", "cell1@1.5x.png", "cell1@2x.png");
// a ratio in between takes the next larger art, which the painter scales
// down smoothly. Only the scale in use is loaded.

#include <QPixmap>
#include <QString>

// The scale of the art for a device pixel ratio: 1, 1.5 or 2.
qreal ArtScale(qreal devicePixelRatio);

// The name of a picture or clip file drawn for a scale.
QString ScaledArtName(const QString& name, qreal scale);

// The picture drawn for the ratio's scale, carrying that scale as its
// device pixel ratio, so that it covers the logical size of its 1x form.
QPixmap LoadScaledArt(const QString& name, qreal devicePixelRatio);
