// A dialog shown inside its parent's window, as on Wayland: centred over
// the window, modal (the window behind takes no press, does not close),
// the keys its own, the close box and Esc as on a window, in the desktop's
// palette, and a dialog on the accessibility bus.

#include "DialogInsideWindow.h"
#include "DialogTitleBar.h"
#include "Waits.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QColor Green(0, 108, 0);

// The game's window, as far as a dialog sees it: green, with a button
// where a dialog does not cover it.
struct Host {
    QWidget window;
    QPushButton* behind = new QPushButton(QStringLiteral("Настройка"), &window);

    Host()
    {
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Green);
        window.setPalette(pal);
        window.setAutoFillBackground(true);
        window.resize(700, 500);
        behind->setGeometry(10, 10, 100, 30);
        window.show();
    }
};

QPoint CentreOffset(const QWidget& dialog, const QWidget& window)
{
    const QRect d = dialog.geometry();
    return QPoint(2 * d.x() + d.width() - window.width(), 2 * d.y() + d.height() - window.height());
}

// A dialog of placed controls and a fixed size, as the settings are.
struct PlacedDialog : QDialog {
    QCheckBox* first;
    QPushButton* last;
    explicit PlacedDialog(QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Настройка игроков"));
        setFixedSize(200, 100);
        first = new QCheckBox(QStringLiteral("Выносить"), this);
        first->setGeometry(0, 0, 200, 20);
        last = new QPushButton(QStringLiteral("Продолжить"), this);
        last->setGeometry(100, 60, 100, 40);
        connect(last, &QPushButton::clicked, this, &QDialog::accept);
    }
};

QToolButton* CloseBox(QWidget& dialog)
{
    return dialog.findChild<QToolButton*>(QStringLiteral("DialogCloseButton"));
}

}  // namespace

class TestDialogInside : public QObject {
    Q_OBJECT
private slots:
    // The exit question, run by exec() as the game runs it: every way out
    // and its answer, with the box centred, in the desktop's colours and
    // holding the keys while it shows.
    void aMessageBoxInsideAnswers_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::newRow("close box") << "close box" << int(QMessageBox::Cancel);
        QTest::newRow("Esc") << "Esc" << int(QMessageBox::Cancel);
        QTest::newRow("Return") << "Return" << int(QMessageBox::Yes);
        QTest::newRow("Tab, Return") << "Tab, Return" << int(QMessageBox::Cancel);
    }
    void aMessageBoxInsideAnswers()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window, HangLimit));
        host.behind->setFocus();
        QMessageBox box(QMessageBox::Question, QStringLiteral("Ovilane"), QStringLiteral("Желаете выйти из программы?"),
                        QMessageBox::Yes | QMessageBox::Cancel, &host.window);
        box.setDefaultButton(QMessageBox::Yes);
        ShowInsideWindow(box);
        QWindow* window = host.window.windowHandle();

        bool seen = false;
        QPoint offset;
        QRgb inside = 0;
        QWidget* focus = nullptr;
        // Only looks and presses inside the box's own loop: a box left open would hang.
        QTimer::singleShot(0, &box, [&] {
            seen = true;
            offset = CentreOffset(box, host.window);
            // In the margin under the title bar, where only the box's background shows.
            const int below = box.findChild<DialogTitleBar*>()->geometry().bottom() + 3;
            inside = host.window.grab().toImage().pixel(box.mapTo(&host.window, QPoint(3, below)));
            focus = QApplication::focusWidget();
            if (way == "close box") {
                QTest::mouseClick(window, Qt::LeftButton, {},
                                  CloseBox(box)->mapTo(&host.window, CloseBox(box)->rect().center()));
            } else if (way == "Tab, Return") {
                QTest::keyClick(window, Qt::Key_Tab);
                QTest::keyClick(window, Qt::Key_Return);
            } else {
                QTest::keyClick(window, way == "Esc" ? Qt::Key_Escape : Qt::Key_Return);
            }
            if (box.isVisible())
                box.done(-1);
        });
        const int result = box.exec();
        QVERIFY(seen);
        QCOMPARE(result, answer);
        QVERIFY(!box.isWindow());
        QCOMPARE(box.parentWidget(), &host.window);
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off the middle by %1, %2 half-pixels").arg(offset.x()).arg(offset.y())));
        QVERIFY2(QColor(inside) != Green, "the window's green shows through the box");
        QCOMPARE(inside, QApplication::palette(&box).color(QPalette::Window).rgb());
        QCOMPARE(focus, static_cast<QWidget*>(box.button(QMessageBox::Yes)));
        // The keys go back to where they were.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(host.behind));
    }

    // While a dialog shows, a press on the window behind it does nothing,
    // the window does not close and Tab stays among the dialog's controls;
    // once it has gone, all three work again.
    void theWindowBehindIsBlocked()
    {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window, HangLimit));
        QWindow* window = host.window.windowHandle();
        QSignalSpy pressed(host.behind, &QPushButton::clicked);
        PlacedDialog dialog(&host.window);
        ShowInsideWindow(dialog);
        QVERIFY(!dialog.isVisible());  // not shown with its window
        dialog.open();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.geometry().intersects(host.behind->geometry()));

        QTest::mouseClick(window, Qt::LeftButton, {}, host.behind->geometry().center());
        QCOMPARE(pressed.count(), 0);
        QVERIFY(!host.window.close());
        QVERIFY(host.window.isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.first));
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QVERIFY(dialog.isAncestorOf(QApplication::focusWidget()));
        }

        QTest::mouseClick(window, Qt::LeftButton, {}, dialog.last->mapTo(&host.window, dialog.last->rect().center()));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QTest::mouseClick(window, Qt::LeftButton, {}, host.behind->geometry().center());
        QCOMPARE(pressed.count(), 1);
        QVERIFY(host.window.close());
    }

    // Placed controls move inside the frame and the fixed size grows by it,
    // once; the dialog stays centred as the window changes size, stays
    // inside it where it was dragged, and is centred again at its next showing.
    void framedCentredAndKeptInside()
    {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window, HangLimit));
        PlacedDialog dialog(&host.window);
        ShowInsideWindow(dialog);
        ShowInsideWindow(dialog);  // twice is once
        dialog.open();
        auto* bar = dialog.findChild<DialogTitleBar*>();
        QVERIFY(bar);
        const int barHeight = bar->height();
        QVERIFY(barHeight >= 16);
        QCOMPARE(bar->geometry(), QRect(1, 1, 200, barHeight));
        QCOMPARE(dialog.size(), QSize(202, 102 + barHeight));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.first->pos(), QPoint(1, 1 + barHeight));
        QCOMPARE(CentreOffset(dialog, host.window), QPoint(0, 0));

        host.window.resize(900, 300);
        QCOMPARE(CentreOffset(dialog, host.window), QPoint(0, 0));

        // Dragged by its bar towards the top left corner, past the window's edge.
        QWindow* window = host.window.windowHandle();
        const QPoint grip = bar->mapTo(&host.window, QPoint(20, barHeight / 2));
        QTest::mousePress(window, Qt::LeftButton, {}, grip);
        const QPoint start = dialog.pos();
        QTest::mouseMove(window, grip - QPoint(50, 30));
        QCOMPARE(dialog.pos(), start - QPoint(50, 30));
        QTest::mouseMove(window, QPoint(2, 2));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(dialog.pos(), QPoint(0, 0));
        host.window.resize(150, 100);  // smaller than the dialog: its title bar stays in sight
        QCOMPARE(dialog.pos(), QPoint(0, 0));
        host.window.resize(700, 500);
        QCOMPARE(dialog.pos(), QPoint(0, 0));

        dialog.close();
        QVERIFY(!dialog.isVisible());
        dialog.open();
        QCOMPARE(CentreOffset(dialog, host.window), QPoint(0, 0));
        QCOMPARE(dialog.size(), QSize(202, 102 + barHeight));  // framed once only
        QCOMPARE(dialog.first->pos(), QPoint(1, 1 + barHeight));
    }

    // The bar: the title, in the colours of the palette, and a close box
    // that closes as Esc does.
    void theBarFollowsThePalette()
    {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window, HangLimit));
        PlacedDialog dialog(&host.window);
        ShowInsideWindow(dialog);
        dialog.open();
        auto* bar = dialog.findChild<DialogTitleBar*>();
        QVERIFY(bar);
        QCOMPARE(CloseBox(dialog)->accessibleName(), QStringLiteral("Закрыть"));
        QVERIFY(CloseBox(dialog)->focusPolicy() == Qt::NoFocus);
        const QImage before = bar->grab().toImage();
        QPalette red = dialog.palette();
        red.setColor(QPalette::Highlight, QColor(200, 0, 0));
        red.setColor(QPalette::Window, QColor(250, 240, 200));
        dialog.setPalette(red);
        const QImage after = bar->grab().toImage();
        QVERIFY2(before != after, "the bar does not follow the palette");
        dialog.setWindowTitle(QString());
        QVERIFY(bar->grab().toImage() != after);

        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(CloseBox(dialog), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    // On the accessibility bus: a dialog (a message box as on a window),
    // named by its title, whose controls are its children, inside the window.
    void onTheBusADialog()
    {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window, HangLimit));
        PlacedDialog dialog(&host.window);
        ShowInsideWindow(dialog);
        dialog.open();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&dialog);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Настройка игроков"));
        QCOMPARE(iface->parent()->object(), static_cast<QObject*>(&host.window));
        QStringList names;
        for (int i = 0; i < iface->childCount(); ++i)
            names << iface->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains(QStringLiteral("Выносить")) && names.contains(QStringLiteral("Продолжить")),
                 qPrintable(names.join(QStringLiteral(", "))));
        dialog.setWindowTitle(QStringLiteral("Настройка"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Настройка"));
        dialog.close();

        QMessageBox window(QMessageBox::Warning, QStringLiteral("Предупреждение"), QStringLiteral("Играть должны"),
                           QMessageBox::Ok, &host.window);
        QMessageBox inside(QMessageBox::Warning, QStringLiteral("Предупреждение"), QStringLiteral("Играть должны"),
                           QMessageBox::Ok, &host.window);
        ShowInsideWindow(inside);
        inside.open();
        QCOMPARE(QAccessible::queryAccessibleInterface(&inside)->role(),
                 QAccessible::queryAccessibleInterface(&window)->role());
        QCOMPARE(QAccessible::queryAccessibleInterface(&inside)->text(QAccessible::Name), QStringLiteral("Предупреждение"));
    }
};

QTEST_MAIN(TestDialogInside)
#include "test_dialog_inside.moc"
