#include "DialogTitleBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolButton>

namespace {

QStyleOptionTitleBar TitleBarOption(const QWidget& bar, const QWidget& dialog, bool active)
{
    QStyleOptionTitleBar option;
    option.initFrom(&bar);
    option.text = dialog.windowTitle();
    // A title and nothing to minimise, maximise or open a menu from.
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    // The close box is a child button, so the style draws the label alone.
    option.subControls = QStyle::SC_TitleBarLabel;
    // The styles read the active state from the bar's state, as a
    // sub-window's bar sets it.
    option.titleBarState = active ? int(QStyle::State_Active) : 0;
    if (active)
        option.state |= QStyle::State_Active;
    else
        option.state &= ~QStyle::State_Active;
    return option;
}

}  // namespace

DialogTitleBar::DialogTitleBar(QWidget* dialog) : QWidget(dialog), dialog(*dialog), closeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("DialogTitleBar"));
    setFixedHeight(HeightFor(*dialog));
    closeButton->setObjectName(QStringLiteral("DialogCloseButton"));
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setAutoRaise(true);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    connect(closeButton, &QToolButton::clicked, dialog, &QWidget::close);
    connect(dialog, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    // Drawn as active while the keys go to the dialog.
    connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));
}

int DialogTitleBar::HeightFor(const QWidget& dialog)
{
    QStyleOptionTitleBar option;
    option.initFrom(&dialog);
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    return dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &dialog);
}

bool DialogTitleBar::Active() const
{
    const QWidget* focus = QApplication::focusWidget();
    // The dialog shares its parent's window, so an active window alone does not mean that the keys
    // go to the dialog.
    return isActiveWindow() && focus && (focus == &dialog || dialog.isAncestorOf(focus));
}

void DialogTitleBar::resizeEvent(QResizeEvent*)
{
    // A square two pixels in from the top, right and bottom: a bar 300 by 24 puts a box of 20 at
    // (278, 2).
    const int side = height() - 4;
    closeButton->setGeometry(width() - 2 - side, 2, side, side);
}

void DialogTitleBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QStyleOptionTitleBar option = TitleBarOption(*this, dialog, Active());
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &p, this);
}

void DialogTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging = true;
    grip = mapTo(&dialog, event->position().toPoint());
    event->accept();
}

void DialogTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging || !dialog.parentWidget()) {
        event->ignore();
        return;
    }
    // With the pointer at (250, 140) in the parent and a grip of (50, 10), the corner asked for is
    // (200, 130).
    emit MoveRequested(dialog.parentWidget()->mapFromGlobal(event->globalPosition().toPoint()) - grip);
    event->accept();
}

void DialogTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
    event->accept();
}

void DialogTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A dialog has nothing to maximise: a double click on its bar does nothing.
    event->accept();
}
