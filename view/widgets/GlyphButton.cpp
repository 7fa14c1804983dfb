/*
 * A button that paints itself: a glyph and a caption centred as one block inside a thin bevel.
 * SetGlyphs cuts one picture into a normal and a disabled half, and paintEvent picks between them
 * by isEnabled(). The hover flag changes through SetHovered alone and turns the caption bold,
 * which is why sizeHint measures in bold: the button need not grow under the pointer.
 */
#include "GlyphButton.h"

#include "FocusFrame.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Cuts one half of the glyph picture and clears every pixel of the colour key.
QPixmap CutGlyph(const QImage& all, int index, QRgb key)
{
    const int w = all.width() / 2;
    // Width and copy count device pixels. The conversion gives every pixel four bytes with alpha,
    // which the QRgb pointer below relies on and the clearing needs.
    QImage part = all.copy(index * w, 0, w, all.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                line[x] = qRgba(0, 0, 0, 0);
    }
    QPixmap glyph = QPixmap::fromImage(part);
    // With the ratio set, a half 40 pixels wide at ratio 2 is drawn 20 wide.
    glyph.setDevicePixelRatio(all.devicePixelRatio());
    return glyph;
}

constexpr int GlyphSpacing = 4;
constexpr int Margin = 4;

}  // namespace

GlyphButton::GlyphButton(const QString& text, const QPixmap& glyphs, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    setAttribute(Qt::WA_Hover);
    // Tab reaches it; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    SetGlyphs(glyphs);
}

void GlyphButton::SetGlyphs(const QPixmap& glyphs)
{
    // Both are emptied first, so a null picture leaves a button with a caption only.
    normalGlyph = disabledGlyph = QPixmap();
    if (!glyphs.isNull()) {
        const QImage all = glyphs.toImage();
        // The bottom left pixel of the whole picture is the key for both halves, so that corner
        // must be background.
        const QRgb key = all.pixel(0, all.height() - 1);
        normalGlyph = CutGlyph(all, 0, key);
        disabledGlyph = CutGlyph(all, 1, key);
    }
    update();
}

QSize GlyphButton::sizeHint() const
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const QSize textSize = fm.size(Qt::TextSingleLine, text());
    const QSize glyph = normalGlyph.deviceIndependentSize().toSize();
    // A glyph 16 wide and a bold caption of 50 give 8 + 16 + 4 + 50 = 78.
    const int w = Margin * 2 + glyph.width() + GlyphSpacing + textSize.width();
    const int h = Margin * 2 + std::max(glyph.height(), textSize.height());
    return {w, h};
}

void GlyphButton::SetHovered(bool on)
{
    if (hovered == on)
        return;
    hovered = on;
    update();
}

void GlyphButton::enterEvent(QEnterEvent* event)
{
    // A disabled button stays plain when the pointer enters it.
    SetHovered(isEnabled());
    QAbstractButton::enterEvent(event);
}

void GlyphButton::leaveEvent(QEvent* event)
{
    SetHovered(false);
    QAbstractButton::leaveEvent(event);
}

void GlyphButton::changeEvent(QEvent* event)
{
    // Without this, a button disabled under the pointer would keep its bold caption until the
    // pointer left.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        SetHovered(false);
    QAbstractButton::changeEvent(event);
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    // Space presses it as any button; Enter too, as a push button with the focus.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // Repeats from a held key are swallowed without a click, so one press clicks once.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect area = rect();

    // Thin border, always drawn; sunken while pressed.
    const bool down = isDown();
    painter.setPen(down ? pal.color(QPalette::Dark) : pal.color(QPalette::Light));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(down ? pal.color(QPalette::Light) : pal.color(QPalette::Dark));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    // Only the contents shift while pressed; the bevel and the focus frame use the unshifted area.
    const QRect inner = area.adjusted(Margin, Margin, -Margin, -Margin).translated(shift);

    QFont captionFont = font();
    captionFont.setBold(hovered);
    painter.setFont(captionFont);
    const QFontMetrics fm(captionFont);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;

    // The glyph sits left of the caption, and the pair is centred together.
    const QPixmap& pic = isEnabled() ? normalGlyph : disabledGlyph;
    // Layout runs in logical pixels: a picture 32 wide at ratio 2 counts as 16.
    const int glyphW = pic.isNull() ? 0 : pic.width() / std::max<qreal>(1.0, pic.devicePixelRatio());
    const int glyphH = pic.isNull() ? 0 : pic.height() / std::max<qreal>(1.0, pic.devicePixelRatio());
    const int gap = glyphW > 0 ? GlyphSpacing : 0;
    // At least 1, so that a very narrow button still gives the caption a valid box to wrap in.
    const int textRoom = std::max(1, inner.width() - glyphW - gap);
    const QRect textBox = fm.boundingRect(QRect(0, 0, textRoom, inner.height()), flags, text());
    // A word too long to wrap can measure wider than the room, hence the limit. With 92 inside, a
    // glyph of 16 and a caption of 50, the room is 72 and the block 70, so it starts 11 pixels in
    // and the caption 31.
    const int blockW = glyphW + gap + std::min(textBox.width(), textRoom);
    const int left = inner.left() + (inner.width() - blockW) / 2;
    if (!pic.isNull())
        painter.drawPixmap(left, inner.top() + (inner.height() - glyphH) / 2, pic);
    const QRect textArea(left + glyphW + gap, inner.top(), std::min(textBox.width(), textRoom), inner.height());
    painter.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, flags, text());

    // Painted last, over the contents; the ring starts one pixel in, so the bevel stays visible
    // round it.
    if (ShowsKeyboardFocus(this))
        DrawFocusFrame(painter, area, pal);
}
