#pragma once
// What the accessibility bus says, in the user's language: cells, the
// board, the panels and the settings dialog's pictures and lists. (The
// examples are the English words.)

#include "Match.h"
#include "PlayerWords.h"

#include <QString>
#include <QStringList>

// Columns 1..10 are lettered as on a printed board in the user's
// language: A to J in English, А to К without Й in Russian.
QString ColumnLetter(int x);
// "C3".
QString CellLabel(CellPoint c);
// "empty" or "blue piece".
QString PieceText(uint8_t value);
// "C3: blue piece".
QString CellName(CellPoint c, uint8_t value);

// Whose turn, and the pieces of each player in the game, as the panels show
// them, after the text drawn over the board (messages or the winner):
// "Red is shut in! Blue to move. Blue 7, Purple 3."
QString BoardDescription(const Match& match, const QStringList& banner);
// The lines drawn over the board as one sentence: "Winner: Blue!".
QString BannerText(const QStringList& banner);

// One move as the game shows it: "Red: copy B2–C3, took 2",
// "Blue: jump A1–C3"; in a line of several, only where it landed:
// "Red C3, took 2".
QString MoveText(const PlayedMove& move);
QString MoveBrief(const PlayedMove& move);
// A move handed to a person: "Blue to move".
QString HandOverText(int player);

// The localised name of the cells' and pictures' press action.
QString PressActionName();

// "To move: Blue".
QString TurnPanelName(int player);
// "Blue: 07".
QString ScorePanelName(int player, const QString& shown);

// The settings dialog: "Player 1, blue", "Player 1: person", "Player 1 behaviour".
QString DialogPieceName(int player);
QString DialogKindName(int player, PlayerKind kind);
QString DialogListName(int player);
