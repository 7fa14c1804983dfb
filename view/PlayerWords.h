#pragma once
// The players' names, after their colours, in the user's language: "Blue",
// "Red", ... as the panels, banners and the accessibility bus say them.

#include <QColor>
#include <QString>

// The name of player 1..5 (the whole team: "Синие" in Russian); empty for
// any other number.
QString PlayerName(int player);

// One piece of the player's colour, as a cell holds it: "blue piece".
QString PieceName(int player);

// The player's colour as the screen shows it (the panels, the winner's name).
QColor PlayerColour(int player);
