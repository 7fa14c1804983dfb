#pragma once
// A caption drawn centred in its font and text colour, with a one-pixel
// shadow toward the upper left in the palette's light colour.

#include <QString>
#include <QWidget>

class ShadowLabel : public QWidget {
    Q_OBJECT
public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return caption; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
};
