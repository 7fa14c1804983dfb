// A monkey at the real window: presses on random cells and on the pieces of
// the player to move, hints, the settings dialog with random kinds,
// behaviours and either button, Esc answered with Cancel, and presses posted
// two at a time, at random moments of conversions, messages and computer
// waits, with the real timers running. Several windows play at once, so that
// many games pass within the run. After every event the game must still be
// whole. The seed is printed; OVILANE_MONKEY_SEED repeats a run.

#include "WindowHost.h"

#include "BoardClipsShown.h"
#include "PlayersOutShown.h"

#include "RandomSource.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <random>
#include <vector>

namespace {
struct SeededDraw : RandomSource {
    explicit SeededDraw(uint32_t seed) : engine(seed) {}
    int32_t Draw(int32_t n) override { return std::uniform_int_distribution<int32_t>(1, n)(engine); }
    std::mt19937 engine;
};

// Answers every message box: Cancel where there is one, else its only button.
struct BoxAnswerer {
    QStringList texts;
    QTimer timer;
    BoxAnswerer()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            QAbstractButton* cancel = box->button(QMessageBox::Cancel);
            (cancel ? cancel : box->buttons().value(0))->click();
        });
        timer.start();
    }
};
}  // namespace

// One window at play and what the monkey knows of it.
struct Table {
    explicit Table(RandomSource* random) : host(random) {}
    WindowHost host;
    int handedOver = 0;        // the player the move was handed to, 0 after its move
    uint32_t gamesExpected = 1;
    uint32_t crowdedIn = 0;    // the game whose board was last made crowded
    // "Новая игра" was pressed in the dialog showing now, and no kind has
    // changed since: the close the dialog allows starts a fresh game.
    bool freshGameAsked = false;
    bool wasOver = false;
    QElapsedTimer sinceProgress;
};

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomInputKeepsTheGameWhole();

private:
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); }
    bool Chance(int percent) { return Roll(100) < percent; }
    CellPoint AnyCell() { return {Roll(BoardSize) + 1, Roll(BoardSize) + 1}; }
    CellPoint PieceOrTarget(const Table& table);
    void PressThroughWindow(Table& table, QWidget* widget);
    void PostPresses(Table& table);
    void LoadCrowdedPosition(Table& table);
    void UseTheDialog(Table& table);
    const char* PlayOn(Table& table);
    void Watch(Table& table, int number);
    void CheckWhole(Table& table, const QString& where);
    void Fail(const QString& what) { failures << what; }

    std::mt19937 engine;
    QStringList failures;
    int moves = 0, ends = 0, freshGames = 0, events = 0;
};

// Mostly the pieces of the player to move and their targets, so that moves
// are made; now and then any cell.
CellPoint TestMonkey::PieceOrTarget(const Table& table)
{
    const Match& match = table.host.form.match;
    const CellPoint selected = table.host.form.view.Scene().Selected();
    std::vector<CellPoint> cells;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const uint8_t v = match.Position().At(x, y);
            const bool near = selected.IsCell() && std::max(std::abs(x - selected.x), std::abs(y - selected.y)) <= 2;
            if ((v != 0 && v == match.PlayerToMove()) || (v == 0 && near))
                cells.push_back({x, y});
        }
    if (cells.empty() || Chance(10))
        return AnyCell();
    return cells[size_t(Roll(int(cells.size())))];
}

// A press through the window system, which a modal dialog holds back as it
// holds back the user's.
void TestMonkey::PressThroughWindow(Table& table, QWidget* widget)
{
    MainWindow& form = table.host.form;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&form, widget->rect().center()));
}

void TestMonkey::PostPresses(Table& table)
{
    for (int i = 0; i < 2; ++i)
        PostPress(table.host.form.boardCanvas, CellRect(PieceOrTarget(table)).ToQRect().center());
}

// A game near its end, so that many games end within the run: a crowded
// board, random kinds, at least two players in the game.
void TestMonkey::LoadCrowdedPosition(Table& table)
{
    // Mostly people, whom the monkey moves at once; computers wait half a second.
    static const char kindLetters[] = {'h', 'h', 'h', 'c', 'c', '-'};
    char kinds[PlayerCount + 1] = {};
    do {
        for (int p = 0; p < PlayerCount; ++p)
            kinds[p] = kindLetters[Roll(6)];
    } while (std::count_if(kinds, kinds + PlayerCount, [](char k) { return k != '-'; }) < 2);
    std::array<std::string, BoardSize> rows;
    for (std::string& row : rows)
        for (int x = 0; x < BoardSize; ++x)
            row += char('1' + Roll(PlayerCount));
    for (int empty = 1 + Roll(4); empty > 0; --empty)
        rows[size_t(Roll(BoardSize))][size_t(Roll(BoardSize))] = '.';
    BoardRows board;
    for (int y = 0; y < BoardSize; ++y)
        board[size_t(y)] = rows[size_t(y)].c_str();
    table.host.form.match.SetRemoveLosers(Chance(70));
    // The position is a game of its own.
    table.host.Setup(board, kinds, Roll(PlayerCount + 1));
    ++table.gamesExpected;
    table.crowdedIn = table.host.form.match.GameNumber();
}

// The settings: a few random changes, then "Новая игра", "Продолжить", Esc or Enter.
void TestMonkey::UseTheDialog(Table& table)
{
    SettingsDialog& dialog = table.host.dialog;
    const Match& match = table.host.form.match;
    const int changes = Roll(4);
    for (int i = 0; i < changes; ++i) {
        const int player = Roll(PlayerCount) + 1;
        switch (Roll(3)) {
        case 0:
            // A change of the players asks for a fresh game anew.
            QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("kind%1").arg(player)), Qt::LeftButton);
            table.freshGameAsked = false;
            break;
        case 1:
            QTest::keyClick(dialog.findChild<QComboBox*>(QStringLiteral("behaviour%1").arg(player)),
                            Chance(50) ? Qt::Key_Down : Qt::Key_Up);
            break;
        default:
            QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("removeLosers")), Qt::LeftButton,
                              {}, QPoint(6, 8));
            break;
        }
        QTest::qWait(Roll(20));
    }
    const int roll = Roll(100);
    if (roll < 30) {
        // Asked for before the close, which may be refused and leave it asked.
        table.freshGameAsked = true;
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("newGame")), Qt::LeftButton);
    } else if (roll < 65)
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("continue")), Qt::LeftButton);
    else
        QTest::keyClick(&dialog, roll < 85 ? Qt::Key_Escape : Qt::Key_Return);
    // A close with fewer than two players is refused; an allowed close after
    // "Новая игра" starts exactly one fresh game, at once.
    if (!dialog.isVisible() && table.freshGameAsked) {
        ++table.gamesExpected;
        ++freshGames;
    }
    if (!dialog.isVisible())
        table.freshGameAsked = false;
    if (match.GameNumber() != table.gamesExpected)
        Fail(QStringLiteral("games started at the close: %1, expected %2").arg(match.GameNumber()).arg(table.gamesExpected));
}

void TestMonkey::CheckWhole(Table& table, const QString& where)
{
    const Match& match = table.host.form.match;
    const BoardView& view = table.host.form.view;
    const MainWindow& form = table.host.form;
    const int conversions = ConversionsPlaying(form, form.selectionClip);
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            if (match.Position().At(x, y) > PlayerCount)
                Fail(QStringLiteral("cell %1,%2 holds %3").arg(x).arg(y).arg(match.Position().At(x, y)) + where);
    const int current = match.PlayerToMove();
    if (current < 0 || current > PlayerCount)
        Fail(QStringLiteral("player to move %1").arg(current) + where);
    if (match.InGameCount() != CountInPlay(match.Players()))
        Fail(QStringLiteral("%1 counted in the game for %2 in it").arg(match.InGameCount()).arg(CountInPlay(match.Players())) + where);
    if (match.GameNumber() != table.gamesExpected)
        Fail(QStringLiteral("games started: %1, expected %2").arg(match.GameNumber()).arg(table.gamesExpected) + where);
    if (match.AwaitsPersonMove()
        && (!match.IsInGame(current) || !view.Scene().BannerLines().isEmpty() || conversions != 0))
        Fail(QStringLiteral("a move is awaited from player %1 mid-turn").arg(current) + where);
    if (!QtWarnings().isEmpty())
        Fail(QtWarnings().join('\n') + where);
    // The game reaches its end or the next hand-over; only the open dialog
    // holds a computer back, only a person keeps a move waiting.
    if (match.AwaitsPersonMove() || match.IsOver() || table.host.dialog.isVisible())
        table.sinceProgress.restart();
    else if (table.sinceProgress.elapsed() > HangLimit)
        Fail(QStringLiteral("no hand-over for a minute: player %1 of kind %2, turn state %3, messages %4, "
                            "computer waits %5, %6 conversions")
                 .arg(current).arg(match.IsInGame(current) ? int(match.KindOf(current)) : -1)
                 .arg(int(match.State())).arg(PlayersOutShow(match, view.Scene())).arg(match.ComputerMoveWaits())
                 .arg(conversions) + where);
    if (match.IsOver() && !table.wasOver)
        ++ends;
    table.wasOver = match.IsOver();
}

// One event on one window; says what it was.
const char* TestMonkey::PlayOn(Table& table)
{
    WindowHost& window = table.host;
    const Match& match = window.form.match;
    if (window.dialog.isVisible()) {
        UseTheDialog(table);
        return "the dialog";
    }
    // Most games start near their end, so that many end within the run.
    if ((match.IsOver() || match.GameNumber() != table.crowdedIn) && Chance(40)) {
        LoadCrowdedPosition(table);
        return "a fresh position";
    }
    if (match.IsOver() && Chance(15)) {
        window.Click(AnyCell());
        return "a press after the end";
    }
    const int roll = Roll(100);
    if (roll < 20) {
        window.Click(AnyCell());
        return "a press on any cell";
    }
    if (roll < 35) {
        window.Click(PieceOrTarget(table));
        return "a press on a piece or target";
    }
    if (roll < 55) {
        // A person's move: a piece, then a cell near it.
        window.Click(PieceOrTarget(table));
        window.Click(PieceOrTarget(table));
        return "a piece and a target";
    }
    if (roll < 63) {
        PressThroughWindow(table, window.form.hintButton);
        return "a hint";
    }
    if (roll < 65) {
        PressThroughWindow(table, window.form.settingsButton);
        return "Настройка";
    }
    if (roll < 68) {
        QTest::keyClick(window.form.windowHandle(), Qt::Key_Escape);
        if (!window.form.isVisible())
            Fail(QStringLiteral("the window closed on Esc answered with Cancel"));
        return "Esc";
    }
    if (roll < 80) {
        PostPresses(table);
        return "two posted presses";
    }
    if (roll < 82) {
        LoadCrowdedPosition(table);
        return "a fresh position";
    }
    QTest::qWait(Roll(250));
    return "a wait";
}

// Every move must come from the player it was handed to, who is in the game,
// and every hand-over finds the scores right.
void TestMonkey::Watch(Table& table, int number)
{
    const Match& match = table.host.form.match;
    table.handedOver = match.PlayerToMove();  // the first game's hand-over
    table.sinceProgress.start();
    connect(&table.host.form.view, &BoardView::HandedOver, this, [this, &table, &match, number](int player) {
        if (!match.IsInGame(player) || player != match.PlayerToMove())
            Fail(QStringLiteral("window %1: move handed to player %2, who is not to move or out").arg(number).arg(player));
        for (int p = 1; p <= PlayerCount; ++p)
            if (match.IsInGame(p) && match.Score(p) != match.Position().Count(p))
                Fail(QStringLiteral("window %1: player %2 scores %3 with %4 pieces")
                         .arg(number).arg(p).arg(match.Score(p)).arg(match.Position().Count(p)));
        table.handedOver = player;
        table.sinceProgress.restart();
    });
    connect(&table.host.form.view, &BoardView::MoveStarted, this, [this, &table, &match, number](int player) {
        if (player != table.handedOver || !match.IsInGame(player))
            Fail(QStringLiteral("window %1: player %2 moved; the move was handed to %3")
                     .arg(number).arg(player).arg(table.handedOver));
        table.handedOver = 0;
        ++moves;
    });
}

void TestMonkey::randomInputKeepsTheGameWhole()
{
    const QByteArray fixed = qgetenv("OVILANE_MONKEY_SEED");
    const uint32_t seed = fixed.isEmpty() ? std::random_device{}() : fixed.toUInt();
    qInfo("monkey seed %u (OVILANE_MONKEY_SEED=%u repeats it)", seed, seed);
    engine.seed(seed);
    SeededDraw draw(seed);

    QtWarnings().clear();
    qInstallMessageHandler(RecordQtWarnings);
    BoxAnswerer answerer;
    constexpr int Windows = 10;
    std::vector<std::unique_ptr<Table>> tables;
    for (int i = 0; i < Windows; ++i) {
        tables.push_back(std::make_unique<Table>(&draw));
        QVERIFY(tables.back()->host.started);
        QCOMPARE(tables.back()->host.form.match.GameNumber(), 1u);
        Watch(*tables.back(), i + 1);
    }

    QElapsedTimer clock;
    clock.start();
    // Forty seconds of events, and on a slow machine as long as it takes to
    // have played: moves made and games come to their end.
    auto played = [&] { return moves > 30 && ends > 2; };
    while ((clock.elapsed() < 40000 || !played()) && failures.isEmpty()) {
        if (clock.elapsed() > 5 * HangLimit) {
            failures << QStringLiteral("%1 moves and %2 games ended in five minutes").arg(moves).arg(ends);
            break;
        }
        ++events;
        // Half the events go to a window where a person is to move, so that
        // people's games move on about as fast as the computers'.
        int number = Roll(Windows);
        if (Chance(50))
            for (int i = 0, start = Roll(Windows); i < Windows; ++i)
                if (tables[size_t((start + i) % Windows)]->host.form.match.AwaitsPersonMove()) {
                    number = (start + i) % Windows;
                    break;
                }
        const char* what = PlayOn(*tables[size_t(number)]);
        QTest::qWait(Roll(10));
        for (int i = 0; i < Windows; ++i)
            CheckWhole(*tables[size_t(i)], QStringLiteral(" (window %1, event %2, after %3 on window %4)")
                                                .arg(i + 1).arg(events).arg(QString::fromUtf8(what)).arg(number + 1));
    }
    qInstallMessageHandler(nullptr);
    qInfo("%d events, %d moves, %d games ended, %d fresh games from the dialog", events, moves, ends, freshGames);
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + failures.join('\n')));
    // The only boxes are the exit question and the warning of too few players.
    for (const QString& text : answerer.texts)
        QVERIFY2(text == QStringLiteral("Желаете выйти из программы?")
                     || text == QStringLiteral("Играть должны не менее 2-х игроков!"),
                 qPrintable(text));
    QVERIFY(played());
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
