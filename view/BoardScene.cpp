#include "BoardScene.h"

#include "MoveAdvisor.h"

BoardScene::BoardScene(Match& match, MoveAdvisor& advisor, QObject* parent)
    : QObject(parent), match(match), advisor(advisor)
{
}

PressOutcome BoardScene::WhatPressDoes(CellPoint c) const
{
    if (!c.OnBoard())
        return PressOutcome::Nothing;
    const int player = match.PlayerToMove();
    const uint8_t v = match.Position().At(c);
    if (player >= 1 && v == player)
        return PressOutcome::Select;
    if (!selected.IsCell() || v != 0)
        return PressOutcome::Nothing;
    switch (match.Position().KindOf({selected, c})) {
    case MoveKind::Copy:
        return PressOutcome::Copy;
    case MoveKind::Jump:
        return PressOutcome::Jump;
    default:
        return PressOutcome::DropRing;
    }
}

void BoardScene::Press(CellPoint c)
{
    if (match.IsOver()) {
        if (openSettings)
            openSettings();
        return;
    }
    // From a move until the next hand-over no press may select a piece or
    // start a second move.
    if (!AcceptsPress())
        return;
    const PressOutcome outcome = WhatPressDoes(c);
    if (outcome == PressOutcome::Nothing)
        return;
    SetRing(NoCell);
    if (outcome == PressOutcome::Select)
        Select(c);
    else if (outcome != PressOutcome::DropRing)
        match.Play({selected, c});
}

void BoardScene::NextHint()
{
    // Only the move handed over has hints: none while a move converts, while
    // messages show (the suggestion belongs to a turn that has ended), during
    // a computer's wait or after the end.
    if (!AcceptsPress())
        return;
    const Move hint = advisor.NextHint();
    if (hint.IsMove())
        Suggest(hint);
}

void BoardScene::Suggest(Move suggestion)
{
    Select(NoCell);
    SetRing(NoCell);
    if (!suggestion.IsMove())
        return;
    Select(suggestion.from);
    SetRing(suggestion.to);
}

void BoardScene::Select(CellPoint c)
{
    const CellPoint before = selected;
    selected = c.IsCell() ? c : NoCell;
    emit SelectionChanged(before, selected);
    emit Changed();
}

void BoardScene::SetRing(CellPoint c)
{
    const CellPoint before = ring;
    ring = c.IsCell() ? c : NoCell;
    if (before == ring && !ring.IsCell())
        return;
    emit RingChanged(before, ring);
    emit Changed();
}

void BoardScene::SetFocusCell(CellPoint c)
{
    if (!c.OnBoard() || c == focusCell)
        return;
    focusCell = c;
    emit FocusChanged(c);
    emit Changed();
}

void BoardScene::SetBanner(const QStringList& lines)
{
    banner = lines;
    emit Changed();
}
