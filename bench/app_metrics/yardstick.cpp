// A plain Qt window of the game window's size, filled with the game's window
// colour: what starting and idling costs before the game does anything.

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

class Yardstick : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 108, 0));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Yardstick window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.show();
    return app.exec();
}
