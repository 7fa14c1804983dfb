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
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && RingCell().IsCell())
            SetFocusCell(RingCell());
        emit Shown();
    });
    connect(w.PB, &PaintBox::FocusLost, this, &BoardView::Shown);
    // A turn handed over leaves the focus cell where the keys put it: only
    // the player's keys move it. A screen reader reads a whole row when the
    // focus cell changes rows, which would hold up what the game says next.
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
    // Off the suggestion, the key goes to it; on it, to the next one, as the
    // button steps. Refused where the button's press is: the ring stays, and
    // so the cell.
    if (AwaitsMove() && RingCell().IsCell() && focusCell != RingCell()) {
        SetFocusCell(RingCell());
        return true;
    }
    Button2Click();
    if (AwaitsMove() && RingCell().IsCell())
        SetFocusCell(RingCell());
    return true;
}
