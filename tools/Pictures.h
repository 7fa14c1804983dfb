#pragma once
// Every picture of the program, drawn from scratch.

#include <QImage>

#include <vector>

namespace Pictures {

QImage Board();                        // 500 x 500, the lattice on the green field
QImage Cell(int value);                // 35 x 35, 0 empty, 1..5 a player's ball
QImage Kind(int kind);                 // 60 x 50, 0 computer, 1 human, 2 nobody
QImage GlyphNewGame();                 // 32 x 16, normal | disabled
QImage GlyphContinue();
QImage Cursor(int slot);               // 32 x 32 with alpha, 1..5 as the cursor slots
QImage Icon(int size);                 // square, with alpha

// The frames of the two clips, 35 x 35 each, in clip order.
std::vector<QImage> ConversionFrames();
std::vector<QImage> SelectionFrames();

// The background colour of both clips' frames: the field's green.
constexpr unsigned ClipBackground = 0xFF006800u;

} // namespace Pictures
