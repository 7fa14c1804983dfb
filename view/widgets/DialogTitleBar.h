#pragma once
// The dialogs' own title bar, for platforms where Qt would otherwise draw
// one of its own with buttons to minimise and maximise (Wayland): the
// window's title and a close box. A press elsewhere on the bar lets the
// compositor move the window; the close box closes it as Esc does.

#include <QAbstractButton>
#include <QWidget>

class DialogCloseButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DialogCloseButton(QWidget* parent);
    QSize sizeHint() const override { return {Size, Size}; }

    static constexpr int Size = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class DialogTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit DialogTitleBar(QWidget* dialog);

    static constexpr int Height = 24;
    static constexpr int ButtonMargin = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    DialogCloseButton* closeButton;
};
