// The board on the accessibility bus: a table of 100 named cells whose
// states show the selection, the ring and the targets, whose action is a
// press through the board's own gate, and whose description and
// announcements tell the turn, the counts, the eliminations and the winner.

#include "../view/BoardHost.h"
#include "AccessProbe.h"
#include "AccessText.h"

#include <QSet>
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

QAccessible::State StateOf(PaintBox* pb, CellPoint c) { return CellInterface(pb, c)->state(); }
QString DescriptionOf(PaintBox* pb, CellPoint c) { return CellInterface(pb, c)->text(QAccessible::Description); }
}  // namespace

class TestAccessBoard : public QObject {
    Q_OBJECT

private slots:
    void boardIsATableOfOneHundredCells()
    {
        BoardHost host;
        host.Setup(EveryColour, "hcccc");
        QAccessibleInterface* board = BoardInterface(host.pb);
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
        host.Setup(EveryColour, "hcccc");
        QCOMPARE(CellNameOf(host.pb, {x, y}), name);
    }

    void statesShowTheSuggestionAndWhereAPressMoves()
    {
        BoardHost host;
        host.Setup(Capture, "hcc--");
        host.Start();
        const CellPoint from = host.evaluator.BestFrom;
        const CellPoint to = host.evaluator.BestTo;
        QVERIFY(host.view.AwaitsMove());
        QVERIFY(StateOf(host.pb, from).selected);
        QVERIFY(DescriptionOf(host.pb, from).contains(QStringLiteral("выбрана")));
        QVERIFY(StateOf(host.pb, to).defaultButton);
        QVERIFY(DescriptionOf(host.pb, to).contains(QStringLiteral("подсказка")));
        QCOMPARE(BoardInterface(host.pb)->tableInterface()->selectedCells(),
                 QList<QAccessibleInterface*>{CellInterface(host.pb, from)});
        // From (1, 1): (2, 1) is a step, (3, 1) a jump, (5, 5) neither.
        QVERIFY(DescriptionOf(host.pb, {2, 1}).contains(QStringLiteral("копия сюда")));
        QVERIFY(DescriptionOf(host.pb, {3, 1}).contains(QStringLiteral("прыжок сюда")));
        QCOMPARE(DescriptionOf(host.pb, {5, 5}), QString());
        QVERIFY(!StateOf(host.pb, {2, 2}).selected && !StateOf(host.pb, {2, 2}).selectable);
        QVERIFY(StateOf(host.pb, from).selectable);

        // A press on a cell that is no target takes only the ring off.
        PressCell(host.pb, {5, 5});
        QVERIFY(!StateOf(host.pb, to).defaultButton);
        QVERIFY(!DescriptionOf(host.pb, to).contains(QStringLiteral("подсказка")));
        QVERIFY(StateOf(host.pb, from).selected);
    }

    void theCellActionMakesAPersonsMove()
    {
        BoardHost host;
        host.Setup(Capture, "hcc--");
        host.Start();
        QSignalSpy moves(&host.view, &BoardView::MoveMade);
        PressCell(host.pb, {1, 1});
        QVERIFY(StateOf(host.pb, {1, 1}).selected);
        PressCell(host.pb, {3, 2});
        QCOMPARE(moves.count(), 1);
        QCOMPARE(CellNameOf(host.pb, {1, 1}), QStringLiteral("А1: пусто"));
        QCOMPARE(CellNameOf(host.pb, {3, 2}), QStringLiteral("В2: синяя фишка"));
        // The captured pieces say their new colour once they have converted.
        QTRY_COMPARE_WITH_TIMEOUT(CellNameOf(host.pb, {2, 2}), QStringLiteral("Б2: синяя фишка"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(CellNameOf(host.pb, {4, 3}), QStringLiteral("Г3: синяя фишка"), 10000);
        QVERIFY(!StateOf(host.pb, {1, 1}).selected);
    }

    void theCellActionIsRefusedWhereAPressIs()
    {
        BoardHost host;
        host.Setup(Capture, "chc--");
        host.Start();
        // The computer's move is pending: its own piece and its target take no press.
        QVERIFY(host.view.WaitTimer.isActive());
        QSignalSpy moves(&host.view, &BoardView::MoveMade);
        const std::string before = BoardText(host.game.Board);
        PressCell(host.pb, host.evaluator.BestTo);
        PressCell(host.pb, {1, 1});
        PressCell(host.pb, {2, 1});
        QCOMPARE(moves.count(), 0);
        QCOMPARE(BoardText(host.game.Board), before);
        QCOMPARE(host.settingsOpened, 0);

        // After the end of the game a press opens the settings, as a click does.
        host.view.DiscardPendingMove();
        host.game.GameOver = true;
        PressCell(host.pb, {5, 5});
        QCOMPARE(host.settingsOpened, 1);
    }

    void theDescriptionFollowsTheTurn()
    {
        BoardHost host;
        host.Setup(Capture, "hhc--");
        BoardAccess* access = BoardAccess::Of(host.pb);
        QVERIFY(access);
        QSignalSpy announced(access, &BoardAccess::Announced);
        host.Start();
        const QString first = QStringLiteral("Ходят Синие. Синие 1, Красные 2, Фиолетовые 2.");
        QCOMPARE(BoardInterface(host.pb)->text(QAccessible::Description), first);
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toString(), first);
        // A hint changes the selection, not the turn: nothing more is said.
        host.view.Button2Click();
        QSignalSpy synced(access, &BoardAccess::DescriptionChanged);
        PressCell(host.pb, {1, 1});
        PressCell(host.pb, {3, 2});
        // The move hands over to red with the counts after the captures.
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, 10000);
        QCOMPARE(announced.at(1).at(0).toString(), QStringLiteral("Ходят Красные. Синие 3, Красные 1, Фиолетовые 1."));
        QCOMPARE(synced.count(), 1);
    }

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
        BoardAccess* access = BoardAccess::Of(host.pb);
        QSignalSpy announced(access, &BoardAccess::Announced);
        if (shutIn) {
            host.Setup(VioletShutIn, "hcc--");
            host.Start();
            QCOMPARE(BoardInterface(host.pb)->text(QAccessible::Description),
                     QStringLiteral("Фиолетовые закрыты! Ходят Синие. Синие 1, Красные 8."));
            QTRY_COMPARE(announced.count(), 1);
            QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("Фиолетовые закрыты!"));
            // Once the messages have gone the turn is handed over and said.
            QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, 10000);
            QCOMPARE(announced.at(1).at(0).toString(), QStringLiteral("Ходят Синие. Синие 1, Красные 8."));
            return;
        }
        host.Setup(LastRed, "hc---");
        host.Start();
        QTRY_COMPARE(announced.count(), 1);
        PressCell(host.pb, {1, 1});
        PressCell(host.pb, {2, 1});
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, 10000);
        QCOMPARE(announced.at(1).at(0).toString(), QStringLiteral("Красные разбиты!"));
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 3, 10000);
        QCOMPARE(announced.at(2).at(0).toString(), QStringLiteral("Победили Синие!"));
        QCOMPARE(BoardInterface(host.pb)->text(QAccessible::Description), QStringLiteral("Победили Синие! Синие 3."));
        // The banner stays, and it is not said again.
        emit host.view.Shown();
        QCoreApplication::processEvents();
        QCOMPARE(announced.count(), 3);
    }

    void namesFollowAFreshGame()
    {
        BoardHost host;
        host.Setup(EveryColour, "hcccc");
        host.Start();
        host.view.DiscardPendingMove();
        host.game.StartGame();
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                int owner = 0;
                for (int p = 1; p <= PlayerCount; ++p)
                    if (StartCells[p] == CellPoint{x, y})
                        owner = p;
                QCOMPARE(CellNameOf(host.pb, {x, y}), CellName({x, y}, static_cast<uint8_t>(owner)));
            }
        QCOMPARE(CellNameOf(host.pb, {10, 1}), QStringLiteral("К1: синяя фишка"));
        QCOMPARE(BoardInterface(host.pb)->text(QAccessible::Description),
                 QStringLiteral("Ходят Синие. Синие 1, Красные 1, Фиолетовые 1, Зелёные 1, Жёлтые 1."));
    }
};

QTEST_MAIN(TestAccessBoard)
#include "test_access_board.moc"
