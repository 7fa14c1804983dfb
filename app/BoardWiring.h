#pragma once
// The board's start-up, as the window and the tests' host both make it.

#include "BoardView.h"

// The view takes over its widgets, and what the board shows is told on
// the accessibility bus through the board's scene.
void WireBoard(BoardView& view, const BoardWidgets& widgets);
