#pragma once
// What the board shows beside the pieces, apart from how it is drawn: the
// selected piece, the suggestion's ring, the cell the keys act on and the
// text over the board, and the one rule of what a press on a cell does,
// which the press itself, the cursor and the accessibility states all ask.

#include "Match.h"

#include <QObject>
#include <QStringList>

#include <functional>

class MoveAdvisor;

// What a press on a cell would do now, the input's gate aside.
enum class PressOutcome : uint8_t {
    Nothing,   // off the board, another player's piece, or no piece selected
    Select,    // one of the mover's pieces: it becomes the selection
    Copy,      // an empty cell next to the selected piece
    Jump,      // an empty cell two cells from it
    DropRing,  // an empty cell out of its reach: only the ring goes
};

class BoardScene : public QObject {
    Q_OBJECT
public:
    BoardScene(Match& match, MoveAdvisor& advisor, QObject* parent = nullptr);

    // --- read by the painting, the cursor and the accessibility bus ---------
    const Match& ShownMatch() const { return match; }
    const MoveAdvisor& Advice() const { return advisor; }
    CellPoint Selected() const { return selected; }
    // The cell with the suggestion's ring, or NoCell.
    CellPoint Ring() const { return ring; }
    CellPoint FocusCell() const { return focusCell; }
    // The text drawn over the board, line by line, until the board is drawn anew.
    const QStringList& BannerLines() const { return banner; }
    PressOutcome WhatPressDoes(CellPoint c) const;
    // The one gate of input: presses and hints are taken only while a
    // move is handed over to a person and not yet made.
    bool AcceptsPress() const { return match.AwaitsPersonMove(); }

    // --- input -------------------------------------------------------------------
    // A press on the cell (NoCell: beside every cell), through the gate;
    // after the game's end any press opens the settings.
    void Press(CellPoint c);
    // The next of the best-rated moves, as "Подсказка" steps.
    void NextHint();
    void SetFocusCell(CellPoint c);
    std::function<void()> openSettings;

    // --- kept by the board as the match tells it ------------------------------
    void Select(CellPoint c);
    void SetRing(CellPoint c);
    void Suggest(Move suggestion);
    void SetBanner(const QStringList& lines);

signals:
    void SelectionChanged(CellPoint before, CellPoint now);
    void RingChanged(CellPoint before, CellPoint now);
    void FocusChanged(CellPoint now);
    // Anything above changed that the accessibility bus tells.
    void Changed();

private:
    Match& match;
    MoveAdvisor& advisor;
    CellPoint selected;
    CellPoint ring;
    CellPoint focusCell{1, 1};
    QStringList banner;
};
