#pragma once
// Whether a clip shows on its window. A clip at rest stays a shown widget,
// parked off the board, so that resting tells the accessibility bus nothing.

#include <QWidget>

inline bool ShownOnWindow(const QWidget* clip)
{
    const QWidget* window = clip->parentWidget();
    return clip->isVisible() && window && window->rect().intersects(clip->geometry());
}
