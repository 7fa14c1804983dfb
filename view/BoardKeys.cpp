// The board by keys: the focus cell, its moves and its press.

#include "BoardView.h"

#include "PaintBox.h"

#include <algorithm>

namespace {
// Cyrillic capital Pe, as the toolkit names the key that types it.
constexpr int CyrillicPe = 0x041F;
}  // namespace

void BoardView::AttachKeys()
{
    w.PB->OnKey = [this](int key, Qt::KeyboardModifiers shift) { return PBKeyDown(key, shift); };
    w.PB->SetFocusFrame(CellRect(focusCell).ToQRect());
    connect(w.PB, &PaintBox::FocusTaken, this, [this](Qt::FocusReason reason) {
        // Reached by Tab or Shift+Tab: the keys start at the suggestion, so
        // that Enter plays it. Coming back with the window keeps the cell.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && Marked.IsCell())
            SetFocusCell(Marked);
        emit Shown();
    });
    connect(w.PB, &PaintBox::FocusLost, this, &BoardView::Shown);
    // Each move handed to a person starts at its suggestion.
    connect(this, &BoardView::HandedOver, this, [this](int player) {
        if (player >= 1 && player <= PlayerCount && game.Players[player].Kind == pkHuman && Marked.IsCell())
            SetFocusCell(Marked);
    });
}

bool BoardView::KeysOnBoard() const
{
    return w.PB && w.PB->hasFocus();
}

void BoardView::SetFocusCell(CellPoint c)
{
    if (!c.IsCell() || c.x > BoardSize || c.y > BoardSize || c == focusCell)
        return;
    focusCell = c;
    w.PB->SetFocusFrame(CellRect(c).ToQRect());
    emit Shown();
}

bool BoardView::IsHintKey(int key)
{
    return key == Qt::Key_G || key == CyrillicPe;
}

void BoardView::PressCell(CellPoint c)
{
    if (!c.IsCell())
        return;
    const QPoint centre = CellRect(c).ToQRect().center();
    PBMouseDown(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
}

bool BoardView::PBKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // The window's and the desktop's shortcuts pass on.
    if (shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const auto step = [this](int dx, int dy) {
        SetFocusCell({std::clamp(focusCell.x + dx, 1, BoardSize), std::clamp(focusCell.y + dy, 1, BoardSize)});
        return true;
    };
    switch (key) {
    case Qt::Key_Left:
        return step(-1, 0);
    case Qt::Key_Right:
        return step(1, 0);
    case Qt::Key_Up:
        return step(0, -1);
    case Qt::Key_Down:
        return step(0, 1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PressCell(focusCell);
        return true;
    default:
        break;
    }
    if (!IsHintKey(key))
        return false;
    // Refused where the button's press is: the ring stays, and so the cell.
    Button2Click();
    if (AwaitsMove() && Marked.IsCell())
        SetFocusCell(Marked);
    return true;
}
