#include "ShadowLabel.h"

#include <QAccessible>
#include <QPainter>

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent)
    : QWidget(parent), caption(text)
{
    // Black text unless the owner sets another colour in the palette.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void ShadowLabel::setText(const QString& text)
{
    if (text == caption)
        return;
    caption = text;
    updateGeometry();
    update();
    // The caption is what the accessibility bus names it by.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QSize ShadowLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    return fm.size(Qt::TextSingleLine, caption) + QSize(1, 1);
}

QSize ShadowLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = rect();
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // Shadow first, one pixel up and left, then the text on top of it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(-1, -1), flags, caption);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, caption);
}
