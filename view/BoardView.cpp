#include "BoardView.h"

#include "BoardCanvas.h"
#include "BoardGeometry.h"
#include "ClipControl.h"
#include "Cursors.h"
#include "ScaledArt.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
QString ScoreText(int32_t value)
{
    return value > 0 ? QString::asprintf("%.2d", value) : QStringLiteral("--");
}

// Draws a picture over a logical rectangle: pixel for pixel where it was
// drawn for the painter's ratio, else scaled smoothly.
void DrawArt(QPainter& painter, const QRectF& target, const QPixmap& picture)
{
    if (picture.devicePixelRatio() == painter.device()->devicePixelRatioF()) {
        painter.drawPixmap(target.topLeft(), picture);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    painter.restore();
}

void SetLine(QLabel* line, const QString& text)
{
    line->setText(text);
    line->adjustSize();
}
}  // namespace

BoardView::BoardView(Match& match, MoveAdvisor& advisor, QObject* parent)
    : QObject(parent), match(match), scene(match, advisor)
{
}

void BoardView::Attach(const BoardWidgets& widgets)
{
    w = widgets;
    art.Load(w.canvas->CanvasRatio(), w.canvas->devicePixelRatioF());
    painting = std::make_unique<BoardPainting>(match.Position(), *w.canvas, art);
    clips = std::make_unique<BoardClips>(match, *w.canvas, *w.window, *w.selectionClip);
    clips->ScaleChanged(art.Scale());
    banners = std::make_unique<BoardBanners>(match, scene, *w.canvas);
    keys = std::make_unique<BoardKeys>(scene, *w.canvas);

    w.canvas->OnRebuild = [this](QPainter& painter) { DrawBoard(painter); };
    w.canvas->setCursor(Qt::PointingHandCursor);
    KeepCursorInside(*w.canvas);
    connect(w.canvas, &BoardCanvas::Pressed, this, [this](QPoint at) { scene.Press(PointToCell(at.x(), at.y())); });
    connect(w.canvas, &BoardCanvas::PointerMoved, this, &BoardView::PointerMoved);
    connect(w.canvas, &BoardCanvas::FocusTaken, this, &BoardView::Shown);
    connect(w.canvas, &BoardCanvas::FocusLost, this, &BoardView::Shown);
    connect(w.hintButton, &QPushButton::clicked, &scene, &BoardScene::NextHint);
    connect(&scene, &BoardScene::SelectionChanged, this, [this](CellPoint, CellPoint now) { clips->ShowSelection(now); });
    connect(&scene, &BoardScene::RingChanged, this,
            [this](CellPoint before, CellPoint now) { painting->MoveRing(before, now); });
    connect(&scene, &BoardScene::Changed, this, &BoardView::Shown);
    connect(banners.get(), &BoardBanners::MessagesEnded, this, &BoardView::RepaintBoard);
}

// --- drawing -------------------------------------------------------------------------

void BoardView::RepaintBoard()
{
    w.canvas->RequestRebuild();
    scene.SetBanner({});
    emit Shown();
}

void BoardView::DrawBoard(QPainter& painter)
{
    // The board is rebuilt whenever its screen's ratio changes.
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ArtScale(ratio) != art.Scale())
        ScreenScaleChanged(ratio);
    DrawArt(painter, QRectF(0, 0, BoardPixels, BoardPixels), art.BoardPicture());
    painting->DrawCells(painter);
}

void BoardView::ScreenScaleChanged(qreal ratio)
{
    const std::optional<BoardCursor> shown = art.Which(w.canvas->cursor());
    art.Load(ratio, w.canvas->devicePixelRatioF());
    painting->ArtChanged();
    // What shows a picture of the old scale takes the new one.
    if (shownPlayer >= 0)
        w.turnPiece->setPixmap(art.CellImages()[shownPlayer]);
    if (shown)
        w.canvas->setCursor(art.Cursor(*shown));
    clips->ScaleChanged(art.Scale());
}

void BoardView::PointerMoved(QPoint at)
{
    // The cursor tells what a press would do, while a person is to move.
    if (match.ComputerMoveWaits() || banners->MessagesShow())
        return;
    const int player = match.PlayerToMove();
    if (player < 1 || player > PlayerCount || match.KindOf(player) != PlayerKind::Person)
        return;
    if (match.IsOver()) {
        w.canvas->setCursor(art.Cursor(BoardCursor::Pointer));
        return;
    }
    BoardCursor cursor = BoardCursor::Refused;
    switch (scene.WhatPressDoes(PointToCell(at.x(), at.y()))) {
    case PressOutcome::Select:
        cursor = BoardCursor::Select;
        break;
    case PressOutcome::Copy:
        cursor = BoardCursor::Copy;
        break;
    case PressOutcome::Jump:
        cursor = BoardCursor::Jump;
        break;
    default:
        break;
    }
    w.canvas->setCursor(art.Cursor(cursor));
}

void BoardView::ShowComputerTurn()
{
    w.hintButton->setEnabled(false);
    w.canvas->setCursor(Qt::WaitCursor);
}

// --- what the match tells ---------------------------------------------------------------

void BoardView::NewGame()
{
    // Nothing of the old game may reach the fresh board.
    clips->StopConversions();
    banners->StopMessages();
    scene.Select(NoCell);
    scene.SetRing(NoCell);
    RepaintBoard();
}

void BoardView::CellChanged(CellPoint c, uint8_t)
{
    painting->DrawCell(c);
    emit Shown();
}

void BoardView::ScoreChanged(int player, int32_t value)
{
    if (QLabel* label = w.scoreLabels[player])
        label->setText(ScoreText(value));
    emit Shown();
}

void BoardView::PlayerToMove(int player)
{
    shownPlayer = player;
    w.turnPiece->setPixmap(art.CellImages()[player]);
    scene.Select(NoCell);
    emit Shown();
}

void BoardView::PlayersOut(const std::vector<PlayerOut>& out)
{
    banners->ShowPlayersOut(out);
}

void BoardView::MoveSuggested(int, Move suggestion)
{
    const Ratings& ratings = scene.Advice().LastRatings();
    SetLine(w.ratedLine, tr("%n move(s) considered", nullptr, static_cast<int>(ratings.moves.size())));
    SetLine(w.tiesLine, tr("%n best-rated move(s)", nullptr, static_cast<int>(ratings.ties)));
    scene.Suggest(suggestion);
}

void BoardView::TurnHandedOver(int player)
{
    if (match.ComputerMoveWaits()) {
        ShowComputerTurn();
    } else {
        w.canvas->setCursor(art.Cursor(BoardCursor::Pointer));
        w.hintButton->setEnabled(true);
    }
    emit HandedOver(player);
}

void BoardView::MoveMade(int player, Move, MoveKind)
{
    scene.SetRing(NoCell);
    scene.Select(NoCell);
    emit MoveStarted(player);
}

void BoardView::CapturesStarted(const CellList& captures)
{
    clips->StartConversions(captures);
}

void BoardView::TurnPassed()
{
    scene.Select(NoCell);
    scene.SetRing(NoCell);
    ShowComputerTurn();
    emit Shown();
}

void BoardView::GameEnded(GameEnd end, int winner)
{
    w.canvas->setCursor(Qt::ArrowCursor);
    emit Shown();
    if (winner != 0)
        banners->ShowWinner(end, winner);
}
