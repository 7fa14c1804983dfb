#pragma once
// What the accessibility bus says, in Russian: cells, the board, the panels
// and the settings dialog's pictures and lists.

#include "Match.h"

#include <QString>
#include <QStringList>

// Columns 1..10 are lettered as on a printed board, without Й.
QString ColumnLetter(int x);
// "В3".
QString CellLabel(CellPoint c);
// "пусто" or "синяя фишка".
QString PieceText(uint8_t value);
// "В3: синяя фишка".
QString CellName(CellPoint c, uint8_t value);
QString PlayerName(int player);

// Whose turn, and the pieces of each player in the game, as the panels show
// them, after the text drawn over the board (messages or the winner):
// "Красные закрыты! Ходят Синие. Синие 7, Фиолетовые 3."
QString BoardDescription(const Match& match, const QStringList& banner);
// The lines drawn over the board as one sentence: "Победили Синие!".
QString BannerText(const QStringList& banner);

// One move as the game shows it: "Красные: копия Б2–В3, взяли 2",
// "Синие: прыжок А1–В3"; in a line of several, only where it landed:
// "Красные В3, взяли 2".
QString MoveText(const PlayedMove& move);
QString MoveBrief(const PlayedMove& move);
// A move handed to a person: "Ходят Синие".
QString HandOverText(int player);

// The localised name of the cells' and pictures' press action.
QString PressActionName();

// "Ходят: Синие".
QString TurnPanelName(int player);
// "Синие: 07".
QString ScorePanelName(int player, const QString& shown);

// The settings dialog: "Игрок 1, синие", "Игрок 1: человек", "Поведение игрока 1".
QString DialogPieceName(int player);
QString DialogKindName(int player, PlayerKind kind);
QString DialogListName(int player);
