// The board on the accessibility bus: a table of 100 named cells whose
// states show the selection, the ring, the targets and the focus cell,
// whose action is a press through the board's own gate, whose events tell
// only what changed, and whose description and announcements tell the
// turn, the counts, each move, the eliminations and the winner.

#include "../view/BoardHost.h"
#include "AccessProbe.h"
#include "AccessText.h"

#include <QSet>
#include <functional>
#include <QSignalSpy>

namespace {
// One piece of every player: (1, 1) blue, (2, 2) red, (4, 3) violet,
// (6, 5) green, (10, 10) yellow.
const BoardRows EveryColour{
    "1.........",
    ".2........",
    "...3......",
    "..........",
    ".....4....",
    "..........",
    "..........",
    "..........",
    "..........",
    ".........5",
};

// Blue at (1, 1) jumps to (3, 2) or steps to (2, 1) and takes red's only piece.
const BoardRows LastRed{
    "1.........",
    ".2........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
};

// Violet at (1, 10) is shut in by red from the start.
const BoardRows VioletShutIn{
    ".........1",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "222.......",
    "222.......",
    "322.......",
};

QAccessible::State StateOf(BoardCanvas* canvas, CellPoint c) { return CellInterface(canvas, c)->state(); }

// Every announcement so far, in order.
QString Said(const QSignalSpy& announced)
{
    // The separator keeps the grouping visible: two announcements read differently from one
    // announcement holding both sentences. A test can therefore check order, wording and grouping
    // in a single comparison.
    QStringList lines;
    for (const QList<QVariant>& line : announced)
        lines << line.at(0).toString();
    return lines.join(QStringLiteral(" | "));
}

// The cells told as focused, in order.
QList<int> Focused(const QSignalSpy& sent)
{
    QList<int> cells;
    for (const QList<QVariant>& event : sent)
        if (event.at(0).value<QAccessible::Event>() == QAccessible::Focus)
            cells << event.at(1).toInt();
    return cells;
}
QString DescriptionOf(BoardCanvas* canvas, CellPoint c) { return CellInterface(canvas, c)->text(QAccessible::Description); }
}  // namespace

class TestAccessBoard : public QObject {
    Q_OBJECT

private slots:
    void boardIsATableOfOneHundredCells()
    {
        BoardHost host;
        QVERIFY(host.Start(EveryColour, "hcccc"));
        QAccessibleInterface* board = BoardInterface(host.canvas);
        QVERIFY(board);
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Доска"));
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->columnCount(), 10);
        QCOMPARE(table->columnDescription(9), QStringLiteral("К"));
        QSet<QString> names;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->parent(), board);
                QCOMPARE(board->indexOfChild(cell), row * 10 + column);
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QVERIFY(place);
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), column);
                QCOMPARE(place->table(), board);
                // The point a screen reader's pointer finds is the cell itself.
                QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
                names << cell->text(QAccessible::Name);
            }
        QCOMPARE(names.size(), 100);
        QVERIFY(!table->cellAt(10, 0));
        QVERIFY(!table->cellAt(0, -1));
    }

    void cellsSayWhatTheyHold_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("name");
        QTest::newRow("blue") << 1 << 1 << QStringLiteral("А1: синяя фишка");
        QTest::newRow("red") << 2 << 2 << QStringLiteral("Б2: красная фишка");
        QTest::newRow("violet") << 4 << 3 << QStringLiteral("Г3: фиолетовая фишка");
        QTest::newRow("green") << 6 << 5 << QStringLiteral("Е5: зелёная фишка");
        // Columns 9 and 10 together pin the lettering: И is followed by К, with Й left out. A
        // plain run through the alphabet would name this cell Й10.
        QTest::newRow("yellow") << 10 << 10 << QStringLiteral("К10: жёлтая фишка");
        QTest::newRow("empty, column И") << 9 << 1 << QStringLiteral("И1: пусто");
        QTest::newRow("empty, column З") << 8 << 7 << QStringLiteral("З7: пусто");
    }

    void cellsSayWhatTheyHold()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, name);
        BoardHost host;
        QVERIFY(host.Start(EveryColour, "hcccc"));
        QCOMPARE(CellNameOf(host.canvas, {x, y}), name);
    }

    void statesShowTheSuggestionAndWhereAPressMoves()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        const CellPoint from = host.match.Suggestion().from;
        const CellPoint to = host.match.Suggestion().to;
        QVERIFY(host.match.AwaitsPersonMove());
        QVERIFY(StateOf(host.canvas, from).selected);
        QVERIFY(DescriptionOf(host.canvas, from).contains(QStringLiteral("выбрана")));
        QVERIFY(StateOf(host.canvas, to).defaultButton);
        QVERIFY(DescriptionOf(host.canvas, to).contains(QStringLiteral("подсказка")));
        QCOMPARE(BoardInterface(host.canvas)->tableInterface()->selectedCells(),
                 QList<QAccessibleInterface*>{CellInterface(host.canvas, from)});
        // From (1, 1): (2, 1) is a step, (3, 1) a jump, (5, 5) neither.
        QVERIFY(DescriptionOf(host.canvas, {2, 1}).contains(QStringLiteral("копия сюда")));
        QVERIFY(DescriptionOf(host.canvas, {3, 1}).contains(QStringLiteral("прыжок сюда")));
        QCOMPARE(DescriptionOf(host.canvas, {5, 5}), QString());
        QVERIFY(!StateOf(host.canvas, {2, 2}).selected && !StateOf(host.canvas, {2, 2}).selectable);
        QVERIFY(StateOf(host.canvas, from).selectable);

        // A press on a cell that is no target takes only the ring off.
        PressCell(host.canvas, {5, 5});
        QVERIFY(!StateOf(host.canvas, to).defaultButton);
        QVERIFY(!DescriptionOf(host.canvas, to).contains(QStringLiteral("подсказка")));
        QVERIFY(StateOf(host.canvas, from).selected);
    }

    void theCellActionMakesAPersonsMove()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        QSignalSpy moves(&host.view, &BoardView::MoveStarted);
        PressCell(host.canvas, {1, 1});
        QVERIFY(StateOf(host.canvas, {1, 1}).selected);
        PressCell(host.canvas, {3, 2});
        QCOMPARE(moves.count(), 1);
        QCOMPARE(CellNameOf(host.canvas, {1, 1}), QStringLiteral("А1: пусто"));
        QCOMPARE(CellNameOf(host.canvas, {3, 2}), QStringLiteral("В2: синяя фишка"));
        // The captured pieces say their new colour once they have converted.
        QTRY_COMPARE_WITH_TIMEOUT(CellNameOf(host.canvas, {2, 2}), QStringLiteral("Б2: синяя фишка"), HangLimit);
        QTRY_COMPARE_WITH_TIMEOUT(CellNameOf(host.canvas, {4, 3}), QStringLiteral("Г3: синяя фишка"), HangLimit);
        QVERIFY(!StateOf(host.canvas, {1, 1}).selected);
    }

    void theCellActionIsRefusedWhereAPressIs()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "chc--"));
        // The computer's move is pending: its own piece and its target take no press.
        QVERIFY(host.match.ComputerMoveWaits());
        QSignalSpy moves(&host.view, &BoardView::MoveStarted);
        const std::string before = BoardText(host.match.Position());
        PressCell(host.canvas, host.match.Suggestion().to);
        PressCell(host.canvas, {1, 1});
        PressCell(host.canvas, {2, 1});
        QCOMPARE(moves.count(), 0);
        QCOMPARE(BoardText(host.match.Position()), before);
        QCOMPARE(host.settingsOpened, 0);

        // After the end of the game a press opens the settings, as a click
        // does: blue alone in the game has won at the first count.
        QVERIFY(host.Start(Capture, "h----"));
        QVERIFY(host.match.IsOver());
        PressCell(host.canvas, {5, 5});
        QCOMPARE(host.settingsOpened, 1);
    }

    void theDescriptionFollowsTheTurnAndEachMoveIsSaid()
    {
        BoardHost host;
        BoardAccess* access = BoardAccess::Of(host.canvas);
        QVERIFY(access);
        QSignalSpy announced(access, &BoardAccess::Announced);
        QVERIFY(host.Start(Capture, "hhc--"));
        const QString first = QStringLiteral("Ходят Синие. Синие 1, Красные 2, Фиолетовые 2.");
        QCOMPARE(BoardInterface(host.canvas)->text(QAccessible::Description), first);
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, HangLimit);
        QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("Ходят Синие"));
        // A hint changes the selection, not the turn: nothing more is said.
        host.view.Scene().NextHint();
        QSignalSpy synced(access, &BoardAccess::DescriptionChanged);
        PressCell(host.canvas, {1, 1});
        PressCell(host.canvas, {3, 2});
        // The move, then the hand-over to red, in one line or two as speech allows.
        QTRY_VERIFY_WITH_TIMEOUT(Said(announced).endsWith(QStringLiteral("Ходят Красные")), HangLimit);
        const QString said = Said(announced);
        QVERIFY2(said == QStringLiteral("Ходят Синие | Синие: прыжок А1–В2, взяли 2 | Ходят Красные") ||
                     said == QStringLiteral("Ходят Синие | Синие В2, взяли 2. Ходят Красные"),
                 qPrintable(said));
        // The counts after the captures are for whoever reads the board.
        QCOMPARE(BoardInterface(host.canvas)->text(QAccessible::Description),
                 QStringLiteral("Ходят Красные. Синие 3, Красные 1, Фиолетовые 1."));
        QCOMPARE(synced.count(), 1);
    }

    // The two rows reach an elimination by different roads: a capture that takes the last piece,
    // and the count at the start of play that finds a piece without moves.
    void eliminationsAndTheWinnerAreSaidOnce_data()
    {
        QTest::addColumn<bool>("shutIn");
        QTest::newRow("smashed by a move, then the winner") << false;
        QTest::newRow("shut in at the start") << true;
    }

    void eliminationsAndTheWinnerAreSaidOnce()
    {
        QFETCH(bool, shutIn);
        BoardHost host;
        BoardAccess* access = BoardAccess::Of(host.canvas);
        QSignalSpy announced(access, &BoardAccess::Announced);
        if (shutIn) {
            QVERIFY(host.Start(VioletShutIn, "hcc--"));
            QCOMPARE(BoardInterface(host.canvas)->text(QAccessible::Description),
                     QStringLiteral("Фиолетовые закрыты! Ходят Синие. Синие 1, Красные 8."));
            // Once the messages have gone the turn is handed over and said.
            QTRY_VERIFY_WITH_TIMEOUT(Said(announced).endsWith(QStringLiteral("Ходят Синие")), HangLimit);
            QCOMPARE(Said(announced).count(QStringLiteral("Фиолетовые закрыты!")), 1);
            QVERIFY(Said(announced).startsWith(QStringLiteral("Фиолетовые закрыты!")));
            return;
        }
        QVERIFY(host.Start(LastRed, "hc---"));
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, HangLimit);
        PressCell(host.canvas, {1, 1});
        PressCell(host.canvas, {2, 1});
        QTRY_VERIFY_WITH_TIMEOUT(Said(announced).endsWith(QStringLiteral("Победили Синие!")), HangLimit);
        const QString said = Said(announced);
        QCOMPARE(said.count(QStringLiteral("Красные разбиты!")), 1);
        QCOMPARE(said.count(QStringLiteral("Победили Синие!")), 1);
        QVERIFY2(said.indexOf(QStringLiteral("Б1, взяли 1")) < said.indexOf(QStringLiteral("Красные разбиты!")),
                 qPrintable(said));
        QCOMPARE(BoardInterface(host.canvas)->text(QAccessible::Description), QStringLiteral("Победили Синие! Синие 3."));
        // The banner stays, and it is not said again.
        const int count = int(announced.count());
        emit host.view.Shown();
        QTest::qWait(BoardAccessNews::SpeechMs(said) + 100);
        QCOMPARE(announced.count(), count);
    }

    void theFocusCellIsTheTablesFocusedChild()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        BoardAccess* access = BoardAccess::Of(host.canvas);
        QSignalSpy sent(access, &BoardAccess::Sent);
        QAccessibleInterface* board = BoardInterface(host.canvas);
        QVERIFY(!board->focusChild());
        host.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window, HangLimit));
        host.canvas->setFocus(Qt::TabFocusReason);
        // At the suggestion, then on to the selected piece at А1.
        const CellPoint to = host.match.Suggestion().to;
        QTRY_COMPARE_WITH_TIMEOUT(Focused(sent), QList<int>{CellIndex(to)}, HangLimit);
        for (CellPoint c = to; c.x > 1; --c.x) {
            QTest::keyClick(host.canvas, Qt::Key_Left);
            QTRY_COMPARE_WITH_TIMEOUT(Focused(sent).constLast(), CellIndex({c.x - 1, c.y}), HangLimit);
        }
        for (CellPoint c{1, to.y}; c.y > 1; --c.y) {
            QTest::keyClick(host.canvas, Qt::Key_Up);
            QTRY_COMPARE_WITH_TIMEOUT(Focused(sent).constLast(), CellIndex({1, c.y - 1}), HangLimit);
        }
        // An arrow against the edge moves nothing and tells nothing.
        const int told = int(Focused(sent).size());
        QTest::keyClick(host.canvas, Qt::Key_Up);
        QCoreApplication::processEvents();
        QCOMPARE(Focused(sent).size(), told);

        QAccessibleInterface* cell = CellInterface(host.canvas, {1, 1});
        QCOMPARE(board->focusChild(), cell);
        QCOMPARE(cell->text(QAccessible::Name) + QStringLiteral(", ") + cell->text(QAccessible::Description),
                 QStringLiteral("А1: синяя фишка, выбрана"));
        int focused = 0;
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                QVERIFY(StateOf(host.canvas, {x, y}).focusable);
                focused += StateOf(host.canvas, {x, y}).focused;
            }
        QCOMPARE(focused, 1);
        QVERIFY(StateOf(host.canvas, {1, 1}).focused);

        // Without the focus no cell has it.
        host.hintButton->setFocus(Qt::TabFocusReason);
        QVERIFY(!board->focusChild());
        QVERIFY(!StateOf(host.canvas, {1, 1}).focused);
    }

    void eventsTellOnlyWhatChanged()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        BoardAccess* access = BoardAccess::Of(host.canvas);
        QSignalSpy sent(access, &BoardAccess::Sent);
        const std::vector<std::function<void()>> steps{
            [&] { host.view.Scene().NextHint(); },
            [&] { PressCell(host.canvas, {5, 5}); },  // the ring goes
            [&] { PressCell(host.canvas, {1, 1}); },
            [&] { PressCell(host.canvas, {2, 1}); },  // a step: red at Б2 converts
        };
        for (const auto& step : steps) {
            // What the last step changed has been told.
            QCoreApplication::processEvents();
            QStringList names, descriptions;
            for (int i = 0; i < 100; ++i) {
                names << CellNameOf(host.canvas, {i % 10 + 1, i / 10 + 1});
                descriptions << DescriptionOf(host.canvas, {i % 10 + 1, i / 10 + 1});
            }
            sent.clear();
            step();
            // Through the conversions: what the cells show is settled.
            QTRY_VERIFY_WITH_TIMEOUT(host.ConversionsPlaying() == 0 && host.match.State() != TurnState::Moving,
                HangLimit);
            QCoreApplication::processEvents();
            QSet<int> renamed, redescribed;
            for (int i = 0; i < 100; ++i) {
                if (CellNameOf(host.canvas, {i % 10 + 1, i / 10 + 1}) != names[i])
                    renamed << i;
                if (DescriptionOf(host.canvas, {i % 10 + 1, i / 10 + 1}) != descriptions[i])
                    redescribed << i;
            }
            QList<int> nameEvents, descriptionEvents;
            for (const QList<QVariant>& event : sent) {
                const auto type = event.at(0).value<QAccessible::Event>();
                const int index = event.at(1).toInt();
                if (index >= 0 && type == QAccessible::NameChanged)
                    nameEvents << index;
                if (index >= 0 && type == QAccessible::DescriptionChanged)
                    descriptionEvents << index;
            }
            QCOMPARE(QSet<int>(nameEvents.begin(), nameEvents.end()), renamed);
            QCOMPARE(nameEvents.size(), renamed.size());
            QCOMPARE(QSet<int>(descriptionEvents.begin(), descriptionEvents.end()), redescribed);
            QCOMPARE(descriptionEvents.size(), redescribed.size());
        }
    }

    void namesFollowAFreshGame()
    {
        BoardHost host;
        QVERIFY(host.Start(EveryColour, "hcccc"));
        // A fresh game with the same players, the game before given up.
        host.match.Start();
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                int owner = 0;
                for (int p = 1; p <= PlayerCount; ++p)
                    if (StartCells[p] == CellPoint{x, y})
                        owner = p;
                QCOMPARE(CellNameOf(host.canvas, {x, y}), CellName({x, y}, static_cast<uint8_t>(owner)));
            }
        QCOMPARE(CellNameOf(host.canvas, {10, 1}), QStringLiteral("К1: синяя фишка"));
        QCOMPARE(BoardInterface(host.canvas)->text(QAccessible::Description),
                 QStringLiteral("Ходят Синие. Синие 1, Красные 1, Фиолетовые 1, Зелёные 1, Жёлтые 1."));
    }
};

// QTEST_MAIN makes the application object that widgets need and runs each private slot as a test,
// with a slot ending in _data supplying the rows for its namesake. The moc include has to follow
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestAccessBoard)
#include "test_access_board.moc"
