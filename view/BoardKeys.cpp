#include "BoardKeys.h"

#include "BoardCanvas.h"
#include "BoardGeometry.h"
#include "BoardScene.h"

#include <algorithm>

namespace {
// Cyrillic capital Pe, as the toolkit names the key that types it.
constexpr int CyrillicPe = 0x041F;
}  // namespace

BoardKeys::BoardKeys(BoardScene& scene, BoardCanvas& canvas, QObject* parent)
    : QObject(parent), scene(scene), canvas(canvas)
{
    canvas.OnKey = [this](int key, Qt::KeyboardModifiers modifiers) { return KeyDown(key, modifiers); };
    canvas.SetFocusFrame(CellRect(scene.FocusCell()).ToQRect());
    connect(&scene, &BoardScene::FocusChanged, this,
            [this](CellPoint c) { this->canvas.SetFocusFrame(CellRect(c).ToQRect()); });
    connect(&canvas, &BoardCanvas::FocusTaken, this, [this](Qt::FocusReason reason) {
        // Reached by Tab or Shift+Tab: the keys start at the suggestion, so
        // that Enter plays it. Coming back with the window keeps the cell.
        // A turn handed over leaves the focus cell where the keys put it:
        // a screen reader reads a whole row when the focus cell changes
        // rows, which would hold up what the game says next.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && this->scene.Ring().IsCell())
            this->scene.SetFocusCell(this->scene.Ring());
    });
}

bool BoardKeys::IsHintKey(int key)
{
    return key == Qt::Key_G || key == CyrillicPe;
}

bool BoardKeys::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The window's and the desktop's shortcuts pass on.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const CellPoint focus = scene.FocusCell();
    const auto step = [&](int dx, int dy) {
        scene.SetFocusCell({std::clamp(focus.x + dx, 1, BoardSize), std::clamp(focus.y + dy, 1, BoardSize)});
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
        scene.Press(focus);
        return true;
    default:
        break;
    }
    if (!IsHintKey(key))
        return false;
    HintKey();
    return true;
}

void BoardKeys::HintKey()
{
    // Off the suggestion, the key goes to it; on it, to the next one, as the
    // button steps. Refused where the button's press is: the ring stays, and
    // so the cell.
    if (scene.AcceptsPress() && scene.Ring().IsCell() && scene.FocusCell() != scene.Ring()) {
        scene.SetFocusCell(scene.Ring());
        return;
    }
    scene.NextHint();
    if (scene.AcceptsPress() && scene.Ring().IsCell())
        scene.SetFocusCell(scene.Ring());
}
