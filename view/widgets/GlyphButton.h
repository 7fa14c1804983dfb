#pragma once
// A flat button with a thin border, a glyph left of its caption and a
// caption that turns bold while the pointer is over it. The glyph picture
// holds two images side by side, the normal one and the disabled one; the
// colour of its bottom-left pixel is the background and is not drawn.
// Tab gives it the focus, and then Space or Enter presses it.

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

class GlyphButton : public QAbstractButton {
    Q_OBJECT
public:
    GlyphButton(const QString& text, const QPixmap& glyphs, QWidget* parent = nullptr);
    // Takes a new glyph picture, as for a screen of another scale: its
    // device pixel ratio says how many of its pixels make a logical one.
    void SetGlyphs(const QPixmap& glyphs);

    bool isHovered() const { return hovered; }
    // The normal (enabled) or the disabled glyph, background made transparent.
    QPixmap glyph(bool enabled) const { return enabled ? normalGlyph : disabledGlyph; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetHovered(bool on);

    QPixmap normalGlyph;
    QPixmap disabledGlyph;
    bool hovered = false;
};
