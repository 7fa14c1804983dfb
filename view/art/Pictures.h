#pragma once
// Every picture of the program, drawn from scratch: the one description
// that the generator ships at 1x, 1.5x and 2x and the program draws from
// at run time for any other ratio.
//
// Each picture is described in the logical pixels of its 1x form and drawn
// for a scale of the screen: the sizes below times the scale, with every
// edge on the device pixel nearest to it (halves up), and the shading and
// outlines worked out for the device pixels, not enlarged from 1x.

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace Pictures {

// The scales the program's art is shipped for; the program draws any
// other ratio at run time.
inline constexpr std::array<double, 3> Scales{1, 1.5, 2};
// The name of a picture or clip file at a scale: "cell1.png",
// "cell1@1.5x.png", "allColors@2x.avi".
QString ScaledName(const QString& name, double scale);

QImage Board(double scale = 1);                  // 500 x 500, the lattice on the green field
// 35 x 35, 0 empty, 1..5 a player's ball. offset: where the cell's corner
// lies within its first device pixel, each -0.5..0.5 (see Pixels::Grid), so
// that a cell drawn anywhere on the board keeps to the board's device grid.
QImage Cell(int value, double scale = 1, QPointF offset = {});
QImage Kind(int kind, double scale = 1);         // 60 x 50, 0 computer, 1 human, 2 nobody
QImage GlyphNewGame(double scale = 1);           // 32 x 16, normal | disabled
QImage GlyphContinue(double scale = 1);
QImage Cursor(int slot, double scale = 1);       // 32 x 32 with alpha, 1..5 as the cursor slots
QImage MessageIcon(int kind, double scale = 1);  // 32 x 32 with alpha: 0 question, 1 warning, 2 error
QImage Icon(int size);                           // square, with alpha

// Every picture above that is drawn for a scale, by its file name in the
// resources ("images/cell1.png", "cursors/CURPLUS.png"), and the picture
// of a name (null for a name that is none of them).
QStringList Names();
QImage Draw(const QString& name, double scale);

// The frames of the two clips, 35 x 35 each at 1x, in clip order.
std::vector<QImage> ConversionFrames(double scale = 1);
std::vector<QImage> SelectionFrames(double scale = 1);

// The background colour of both clips' frames: the field's green.
constexpr unsigned ClipBackground = 0xFF006800u;

} // namespace Pictures
