// The main window by keys: the Tab chain of the two buttons and the board,
// the focus that a mouse user's clicks never bring to the board, a whole
// turn played by keys and Esc on the board.

#include "BoardFixture.h"
#include "MessageBoxCloser.h"
#include "WindowHost.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Blue (a person) takes red's piece at (2, 2) with any move; red's other
// piece, far off, cannot reach blue in its answer.
const BoardRows Capture{
    "1.........",
    ".2........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    ".........2",
};

QWidget* Focused() { return QApplication::focusWidget(); }

void Key(WindowHost& host, Qt::Key key, Qt::KeyboardModifiers shift = Qt::NoModifier)
{
    QTest::keyClick(host.form.windowHandle(), key, shift);
}
}  // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void tabGoesFromTheButtonsToTheBoard()
    {
        WindowHost host;
        QVERIFY(host.started);
        QVERIFY(QTest::qWaitForWindowActive(&host.form, HangLimit));
        QCOMPARE(Focused(), host.form.settingsButton);
        const QList<QWidget*> forward{host.form.hintButton, host.form.boardCanvas, host.form.settingsButton};
        for (QWidget* next : forward) {
            Key(host, Qt::Key_Tab);
            QCOMPARE(Focused(), next);
        }
        const QList<QWidget*> back{host.form.boardCanvas, host.form.hintButton, host.form.settingsButton};
        for (QWidget* next : back) {
            Key(host, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Focused(), next);
        }
    }

    void aMouseUsersFocusNeverReachesTheBoard()
    {
        WindowHost host;
        QVERIFY(host.started);
        QVERIFY(QTest::qWaitForWindowActive(&host.form, HangLimit));
        host.Setup(Capture, "hc---");
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.AwaitsPersonMove(), HangLimit);
        // A click on the hint button takes the focus, as a button does.
        QTest::mouseClick(host.form.hintButton, Qt::LeftButton);
        QCOMPARE(Focused(), host.form.hintButton);
        // A click on the board does not.
        host.Click({1, 1});
        QCOMPARE(Focused(), host.form.hintButton);
        host.Click({3, 2});
        // The computers' turn disables the hint button: its focus goes to
        // the settings button, as before the board was in the chain.
        QTRY_COMPARE_WITH_TIMEOUT(host.form.match.PlayerToMove(), 2, HangLimit);
        QVERIFY(!host.form.hintButton->isEnabled());
        QCOMPARE(Focused(), host.form.settingsButton);
    }

    void aTurnByKeysFromTheBoard()
    {
        WindowHost host;
        QVERIFY(host.started);
        QVERIFY(QTest::qWaitForWindowActive(&host.form, HangLimit));
        host.Setup(Capture, "hc---");
        Match& match = host.form.match;
        QTRY_VERIFY_WITH_TIMEOUT(match.AwaitsPersonMove(), HangLimit);
        Key(host, Qt::Key_Tab);
        Key(host, Qt::Key_Tab);
        QCOMPARE(Focused(), host.form.boardCanvas);
        const BoardScene& scene = host.form.view.Scene();
        const CellPoint to = match.Suggestion().to;
        QCOMPARE(scene.FocusCell(), to);
        QSignalSpy moves(&host.form.view, &BoardView::MoveStarted);
        QSignalSpy handedOver(&host.form.view, &BoardView::HandedOver);
        Key(host, Qt::Key_Return);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(match.Position().At(to), 1);
        // Red answers; blue's next turn finds the frame where blue landed,
        // and G then Enter plays its suggestion.
        QTRY_VERIFY_WITH_TIMEOUT(handedOver.count() == 2 && match.AwaitsPersonMove(), HangLimit);
        QCOMPARE(match.PlayerToMove(), 1);
        QCOMPARE(Focused(), host.form.boardCanvas);
        QCOMPARE(scene.FocusCell(), to);
        const CellPoint next = match.Suggestion().to;
        Key(host, Qt::Key_G);
        QCOMPARE(scene.FocusCell(), next);
        const qsizetype movesBefore = moves.count();
        Key(host, Qt::Key_Return);
        QCOMPARE(moves.count(), movesBefore + 1);
        QCOMPARE(match.Position().At(next), 1);
        QTRY_VERIFY_WITH_TIMEOUT(handedOver.count() == 4 && match.AwaitsPersonMove(), HangLimit);

        // Esc on the board asks the exit question, once; a cancel leaves all as it was.
        const std::string before = BoardText(match.Position());
        {
            MessageBoxCloser closer;
            // The question runs inside the key's delivery: a second one
            // would have been asked by the time the key returns.
            Key(host, Qt::Key_Escape);
            QCOMPARE(closer.texts, QStringList{QStringLiteral("Желаете выйти из программы?")});
        }
        QVERIFY(host.form.isVisible());
        QCOMPARE(BoardText(match.Position()), before);
        // The window's focus is still the board's.
        QCOMPARE(host.form.focusWidget(), host.form.boardCanvas);
    }
};

QTEST_MAIN(TestWindowKeys)
#include "test_window_keys.moc"
