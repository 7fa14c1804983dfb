// The player settings dialog: what it shows, what each control writes into
// the settings it edits and what the match takes as it closes, the check
// that at least two players play on every way out, and the same dialog by
// keys: the tab order, the kind by Space or Enter, the focus frame only
// after Tab, and what the bus is told.

#include "AccessFactory.h"
#include "AccessText.h"
#include "BoardFixture.h"
#include "GlyphButton.h"
#include "ManualClock.h"
#include "Match.h"
#include "MoveAdvisor.h"
#include "RecordingListener.h"
#include "ScaledArt.h"
#include "SettingsDialog.h"
#include "Waits.h"
#include "../ai/FixedRandom.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Cell images as the main window has them: a ball on a green square.
std::array<QPixmap, 6> MakeCellImages()
{
    std::array<QPixmap, 6> images;
    const QColor colours[6] = {Qt::black, Qt::blue, Qt::red, Qt::magenta, Qt::green, Qt::yellow};
    for (int i = 0; i < 6; ++i) {
        QImage image(35, 35, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 0));
        if (i > 0) {
            QPainter p(&image);
            p.setPen(Qt::NoPen);
            p.setBrush(colours[i]);
            p.drawEllipse(5, 5, 25, 25);
        }
        images[i] = QPixmap::fromImage(image);
    }
    return images;
}

// Answers the next message box that comes up with OK and records its text.
// Gives up after a few seconds so a missing box fails the test, not hangs it.
class BoxAnswerer : public QObject {
public:
    QString text;
    // The box's icon, and the warning picture drawn for the box's ratio.
    QImage icon, warning;
    int seen = 0;

    void Arm()
    {
        tries = 0;
        QTimer::singleShot(20, this, [this] { Poll(); });
    }

private:
    void Poll()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            icon = box->iconPixmap().toImage();
            warning = LoadScaledArt(QStringLiteral(":/images/box_warning.png"), box->devicePixelRatioF()).toImage();
            ++seen;
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            return;
        }
        if (++tries < 250)
            QTimer::singleShot(20, this, [this] { Poll(); });
    }
    int tries = 0;
};

const QString Warning = QStringLiteral("Играть должны не менее 2-х игроков!");

// The match behind the dialog, on a clock that stands still: a game started
// from a position is counted, and goes no further while the dialog shows.
struct MatchHost {
    RecordingListener listener;
    FixedRandom random;
    MoveAdvisor advisor{random};
    ManualClock clock;
    Match match{listener, advisor, clock};
};

// Every player on its start cell.
Board StartPosition()
{
    Board board;
    for (int p = 1; p <= PlayerCount; ++p)
        board.Set(StartCells[p], static_cast<uint8_t>(p));
    return board;
}

// Player 3 has no piece left: the count puts it out; the others play on.
const BoardRows WithoutViolet{
    ".........1",
    "..........",
    "..........",
    "..........",
    "....5.....",
    "..........",
    "..........",
    "..........",
    "..........",
    "2........4",
};

}  // namespace

class TestDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<MatchHost> host;
    std::unique_ptr<QWidget> owner;  // stands for the main window, off the screen's centre
    std::unique_ptr<SettingsDialog> dialog;

    template <class T>
    T* Find(const QString& name) { return dialog->findChild<T*>(name); }
    QLabel* KindImage(int player) { return Find<QLabel>(QStringLiteral("kind%1").arg(player)); }
    QLabel* PieceImage(int player) { return Find<QLabel>(QStringLiteral("piece%1").arg(player)); }
    QComboBox* Combo(int player) { return Find<QComboBox>(QStringLiteral("behaviour%1").arg(player)); }
    GlyphButton* NewGameButton() { return Find<GlyphButton>("newGame"); }
    GlyphButton* ContinueButton() { return Find<GlyphButton>("continue"); }

    Match& match() { return host->match; }

    void ClickKind(int player) { QTest::mouseClick(KindImage(player), Qt::LeftButton); }
    static QImage KindPicture(PlayerKind kind)
    {
        return QImage(QStringLiteral(":/images/kind%1.png").arg(static_cast<int>(kind)))
            .convertToFormat(QImage::Format_ARGB32);
    }
    QImage Shown(int player) { return KindImage(player)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
    QString KindName(int player)
    {
        return QAccessible::queryAccessibleInterface(KindImage(player))->text(QAccessible::Name);
    }
    // The kind the dialog holds for the player, as its picture and its name say it.
    void CheckKindShown(int player, PlayerKind kind)
    {
        QCOMPARE(Shown(player), KindPicture(kind));
        QCOMPARE(KindName(player), DialogKindName(player, kind));
    }

    // Settings changed behind the dialog's back: a game from the start
    // position with these players, in the game and in the settings.
    void StartWith(const PlayerSlots& players) { match().Start(StartPosition(), players); }

    void ShowDialog()
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), HangLimit));
    }

    // Closes the dialog in one of the ways a user can.
    void CloseBy(const QString& way)
    {
        if (way == "continue")
            QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        else if (way == "newgame")
            QTest::mouseClick(NewGameButton(), Qt::LeftButton);
        else if (way == "esc")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else if (way == "enter")
            QTest::keyClick(dialog.get(), Qt::Key_Return);
        else if (way == "esc-from-checkbox")
            QTest::keyClick(Find<QCheckBox>("removeLosers"), Qt::Key_Escape);
        else if (way == "esc-from-kind") {
            TabTo(KindImage(3));
            QTest::keyClick(KindImage(3), Qt::Key_Escape);
        } else if (way.endsWith("-on-continue") || way.endsWith("-on-newgame")) {
            GlyphButton* button = way.endsWith("newgame") ? NewGameButton() : ContinueButton();
            TabTo(button);
            QTest::keyClick(button, way.startsWith("space") ? Qt::Key_Space : Qt::Key_Return);
        }
        else if (way == "closebox")
            dialog->close();
        else if (way == "reject")
            dialog->reject();
        else
            QFAIL("unknown way of closing");
    }

    static void CloseWays()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"continue", "newgame", "esc", "enter", "esc-from-checkbox", "closebox", "reject",
                                "esc-from-kind", "space-on-continue", "enter-on-continue", "space-on-newgame",
                                "enter-on-newgame"})
            QTest::newRow(way) << QString(way);
    }

    // Focus by Tab, as a keyboard user moves it.
    void Tab(bool forward = true)
    {
        QWidget* from = QApplication::focusWidget();
        QVERIFY(from);
        QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    }
    void TabTo(QWidget* target)
    {
        for (int step = 0; step < 20 && QApplication::focusWidget() != target; ++step)
            Tab();
        QCOMPARE(QApplication::focusWidget(), target);
    }

private slots:
    // As the program does before its first window.
    void initTestCase() { InstallAccessFactory(); }

    void init()
    {
        host = std::make_unique<MatchHost>();
        owner = std::make_unique<QWidget>();
        owner->setGeometry(0, 0, 300, 200);
        owner->show();
        dialog = std::make_unique<SettingsDialog>(match(), MakeCellImages(), owner.get());
    }
    void cleanup()
    {
        dialog.reset();
        owner.reset();
        host.reset();
    }

    void hasItsDesignedFace()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Настройка игроков"));
        QCOMPARE(dialog->size(), QSize(382, 244));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(Find<QLabel>("behaviourCaption")->text(), QStringLiteral("Поведение"));
        auto* check = Find<QCheckBox>("removeLosers");
        QCOMPARE(check->text(), QStringLiteral("Выносить проигравших с поля?"));
        QVERIFY(check->isChecked());
        QCOMPARE(NewGameButton()->text(), QStringLiteral("Новая игра"));
        QCOMPARE(ContinueButton()->text(), QStringLiteral("Продолжить"));
        QCOMPARE(NewGameButton()->geometry(), QRect(120, 200, 120, 40));
        QCOMPARE(ContinueButton()->geometry(), QRect(252, 200, 120, 40));
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(Combo(i)->geometry(), QRect((i - 1) * 76, 140, 77, 22));
            QCOMPARE(Combo(i)->count(), 3);
            QCOMPARE(Combo(i)->itemText(2), QStringLiteral("Агрессивное"));
            QCOMPARE(Combo(i)->property("Tag").toInt(), i);
            QCOMPARE(KindImage(i)->property("Tag").toInt(), i);
            QCOMPARE(KindImage(i)->size(), QSize(60, 50));
            QCOMPARE(PieceImage(i)->size(), QSize(60, 42));
            // Column i lies above combo box i.
            const QPoint column = KindImage(i)->mapTo(dialog.get(), QPoint(30, 25));
            QVERIFY(column.x() > (i - 1) * 76 && column.x() < i * 76);
        }
    }

    // The open list has rows of the design's 14 pixels, all three in view.
    void listRowsAreFourteenPixelsHigh()
    {
        ShowDialog();
        for (int i = 1; i <= 5; ++i) {
            QComboBox* box = Combo(i);
            box->showPopup();
            QAbstractItemView* list = box->view();
            QVERIFY(QTest::qWaitForWindowExposed(list->window(), HangLimit));
            for (int row = 0; row < 3; ++row) {
                const QRect r = list->visualRect(box->model()->index(row, 0));
                QCOMPARE(r.height(), 14);
                QCOMPARE(r.top() - list->visualRect(box->model()->index(0, 0)).top(), 14 * row);
                QVERIFY(list->viewport()->rect().contains(r));
            }
            box->hidePopup();
            QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), HangLimit);
        }
    }

    // The green square around each ball is not drawn.
    void piecesDropTheirBackground()
    {
        for (int i = 1; i <= 5; ++i) {
            const QImage piece = PieceImage(i)->pixmap().toImage();
            QCOMPARE(piece.size(), QSize(35, 35));
            QCOMPARE(qAlpha(piece.pixel(0, 34)), 0);
            QCOMPARE(qAlpha(piece.pixel(2, 2)), 0);
            QCOMPARE(qAlpha(piece.pixel(17, 17)), 255);
        }
    }

    void showingReloadsEverything()
    {
        // A fresh game asked for at an earlier showing.
        ShowDialog();
        QTest::mouseClick(NewGameButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        PlayerSlots players = DefaultPlayerSettings;
        players[2] = {PlayerKind::Out, Behaviour::Aggressive};
        players[4] = {PlayerKind::Person, Behaviour::Cautious};
        StartWith(players);
        const uint32_t games = match().GameNumber();
        ShowDialog();
        QVERIFY(match().Paused());
        // Centred on the screen, not on whatever window opened it.
        const QPoint offCentre = dialog->geometry().center() - dialog->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        const int expectedIndex[6] = {0, 1, 2, 0, 0, 2};
        const PlayerKind expectedKind[6] = {PlayerKind::Computer, PlayerKind::Person, PlayerKind::Out,
                                            PlayerKind::Computer, PlayerKind::Person, PlayerKind::Computer};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(Combo(i)->currentIndex(), expectedIndex[i]);
            QCOMPARE(Combo(i)->isEnabled(), i != 2);
            QCOMPARE(Shown(i), KindPicture(expectedKind[i]));
        }
        QVERIFY(!KindPicture(PlayerKind::Computer).isNull());
        QVERIFY(KindPicture(PlayerKind::Computer) != KindPicture(PlayerKind::Person));

        // The fresh game asked for before is forgotten at this showing.
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(match().GameNumber(), games);
        // Settings changed behind its back show at the next showing.
        players[2] = {PlayerKind::Computer, Behaviour::Normal};
        StartWith(players);
        ShowDialog();
        QVERIFY(Combo(2)->isEnabled());
        QCOMPARE(Combo(2)->currentIndex(), 1);
        QCOMPARE(Shown(2), KindPicture(PlayerKind::Computer));
    }

    // Each click steps the kind on, and the match takes the kind the clicks
    // ended on as the dialog closes; three bring it back.
    void clicksStepTheKind_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::newRow("once: out") << 1;
        QTest::newRow("twice: a computer") << 2;
        QTest::newRow("three times: back") << 3;
    }
    void clicksStepTheKind()
    {
        QFETCH(int, clicks);
        ShowDialog();
        const PlayerSlots before = match().Settings();
        const PlayerSlots running = match().Players();
        const PlayerKind cycle[4] = {PlayerKind::Person, PlayerKind::Out, PlayerKind::Computer, PlayerKind::Person};
        for (int click = 1; click <= clicks; ++click) {
            ClickKind(1);
            CheckKindShown(1, cycle[click]);
            QCOMPARE(Combo(1)->currentIndex(), 1);  // still "Нормальное"
            // Clicks edit only the dialog's copy: neither the match's
            // settings nor the running game change while it shows.
            QCOMPARE(match().Settings(), before);
            QCOMPARE(match().Players(), running);
        }
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        PlayerSlots after = before;
        after[1] = {cycle[clicks], Behaviour::Normal};
        QCOMPARE(match().Settings(), after);
        QCOMPARE(match().Players(), after);
        if (clicks == 3)
            QCOMPARE(match().Settings(), before);
    }

    void anOutSlotKeepsItsBehaviour()
    {
        ShowDialog();
        ClickKind(3);  // computer -> human: the list stays usable
        QVERIFY(Combo(3)->isEnabled());
        ClickKind(3);  // human -> out
        CheckKindShown(3, PlayerKind::Out);
        QVERIFY(!Combo(3)->isEnabled());
        QCOMPARE(Combo(3)->currentIndex(), 0);
        QCOMPARE(Combo(3)->currentText(), QStringLiteral("Осторожное"));
        ClickKind(3);  // out -> computer
        QVERIFY(Combo(3)->isEnabled());
        CheckKindShown(3, PlayerKind::Computer);
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QCOMPARE(match().Settings()[3], (PlayerSlot{PlayerKind::Computer, Behaviour::Cautious}));
    }

    void aChosenBehaviourIsStored()
    {
        ShowDialog();
        QComboBox* box = Combo(2);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), 2);
        // Only the dialog's copy changes until it closes.
        QCOMPARE(match().Settings()[2].behaviour, Behaviour::Normal);
        QCOMPARE(match().Players()[2].behaviour, Behaviour::Normal);
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QCOMPARE(match().Settings()[2].behaviour, Behaviour::Aggressive);
        QCOMPARE(match().Players()[2].behaviour, Behaviour::Aggressive);

        ShowDialog();
        QCOMPARE(box->currentIndex(), 2);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        // Setting the list from code is not a choice.
        Combo(4)->setCurrentIndex(2);
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QCOMPARE(match().Settings()[2].behaviour, Behaviour::Cautious);
        QCOMPARE(match().Settings()[4].behaviour, Behaviour::Cautious);
    }

    void removalOptionTakesEffectAtOnce()
    {
        ShowDialog();
        match().SetRemoveLosers(true);
        auto* check = Find<QCheckBox>("removeLosers");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(!check->isChecked());
        QVERIFY(!match().RemoveLosers());
        QVERIFY(dialog->isVisible());
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(match().RemoveLosers());
    }

    void everyAllowedCloseHandsTheSettingsOver_data() { CloseWays(); }
    void everyAllowedCloseHandsTheSettingsOver()
    {
        QFETCH(QString, way);
        // A running game in which player 3 has been put out.
        match().Start(BoardFrom(WithoutViolet), DefaultPlayerSettings);
        QCOMPARE(match().KindOf(3), PlayerKind::Out);
        QCOMPARE(match().InGameCount(), 4);
        const uint32_t games = match().GameNumber();
        ShowDialog();
        ClickKind(1);  // human -> out
        ClickKind(2);  // computer -> human
        QTest::keyClick(Combo(4), Qt::Key_Down);
        CloseBy(way);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!match().Paused());
        // "Новая игра" starts a fresh game; every other way goes on.
        QCOMPARE(match().GameNumber(), games + (way.endsWith("newgame") ? 1 : 0));
        QCOMPARE(match().Players(), match().Settings());
        QCOMPARE(match().KindOf(1), PlayerKind::Out);
        QCOMPARE(match().Players()[2], (PlayerSlot{PlayerKind::Person, Behaviour::Normal}));
        QCOMPARE(match().Players()[3], (PlayerSlot{PlayerKind::Computer, Behaviour::Cautious}));  // back in the game
        QCOMPARE(match().Players()[4], (PlayerSlot{PlayerKind::Computer, Behaviour::Normal}));
        QCOMPARE(match().InGameCount(), 4);
    }

    void fewerThanTwoPlayersKeepTheDialogOpen_data() { CloseWays(); }
    void fewerThanTwoPlayersKeepTheDialogOpen()
    {
        QFETCH(QString, way);
        ShowDialog();
        for (int p : {2, 3, 4, 5}) {
            ClickKind(p);
            ClickKind(p);  // computer -> human -> out
        }
        // Only player 1 plays.
        CheckKindShown(1, PlayerKind::Person);
        for (int p : {2, 3, 4, 5})
            CheckKindShown(p, PlayerKind::Out);
        const PlayerSlots running = match().Players();
        const PlayerSlots settings = match().Settings();
        const uint32_t games = match().GameNumber();
        BoxAnswerer answer;
        answer.Arm();
        CloseBy(way);
        QTRY_COMPARE_WITH_TIMEOUT(answer.seen, 1, HangLimit);
        QCOMPARE(answer.text, Warning);
        QVERIFY(!answer.icon.isNull());
        QCOMPARE(answer.icon, answer.warning);
        QVERIFY(dialog->isVisible());
        QVERIFY(match().Paused());
        QCOMPARE(match().Players(), running);
        QCOMPARE(match().Settings(), settings);
        QCOMPARE(match().InGameCount(), 5);
        QCOMPARE(match().GameNumber(), games);
    }

    // "Новая игра" refused, a second player added, then "Продолжить": no
    // fresh game. A click on a kind forgets the fresh game asked for, and
    // the match stays paused while the dialog shows.
    void aRefusedNewGameIsForgottenOnceAPlayerIsAdded()
    {
        StartWith(KindsFrom("-c---"));
        const uint32_t games = match().GameNumber();
        ShowDialog();
        BoxAnswerer answer;
        answer.Arm();
        QTest::mouseClick(NewGameButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answer.seen, 1, HangLimit);
        QVERIFY(dialog->isVisible());
        ClickKind(4);  // out -> computer
        QVERIFY(match().Paused());
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(match().GameNumber(), games);
        QCOMPARE(match().InGameCount(), 2);
        QCOMPARE(match().KindOf(4), PlayerKind::Computer);
    }

    // The main window opens the dialog window-modal without waiting; its
    // close hands the settings to the match, which starts the fresh game.
    void anOpenedDialogHandsOverAsItFinishes()
    {
        SettingsDialog& modal = *dialog;
        QVERIFY(!match().Paused());
        const uint32_t games = match().GameNumber();
        int finished = 0;
        connect(&modal, &QDialog::finished, this, [&] { ++finished; });
        modal.open();
        QCOMPARE(modal.windowModality(), Qt::WindowModal);
        QVERIFY(modal.isVisible());
        QVERIFY(match().Paused());
        QCOMPARE(finished, 0);
        QTest::mouseClick(NewGameButton(), Qt::LeftButton);
        QCOMPARE(finished, 1);
        QCOMPARE(match().GameNumber(), games + 1);
        QVERIFY(!match().Paused());
        QVERIFY(!modal.isVisible());
    }

    // Column by column, each kind picture before its list, then the check box
    // and the buttons; a player who does not play has no list to stop at.
    void tabGoesColumnByColumn()
    {
        PlayerSlots players = DefaultPlayerSettings;
        players[3].kind = PlayerKind::Out;
        StartWith(players);
        ShowDialog();
        // At the start Enter and Space go on, as Enter always did.
        QCOMPARE(QApplication::focusWidget(), ContinueButton());
        const QList<QWidget*> order = {KindImage(1), Combo(1), KindImage(2), Combo(2), KindImage(3), KindImage(4),
                                       Combo(4), KindImage(5), Combo(5), Find<QCheckBox>("removeLosers"),
                                       NewGameButton(), ContinueButton(), KindImage(1)};
        for (QWidget* next : order) {
            Tab();
            QCOMPARE(QApplication::focusWidget(), next);
        }
        Tab(false);
        QCOMPARE(QApplication::focusWidget(), ContinueButton());
        Tab(false);
        QCOMPARE(QApplication::focusWidget(), NewGameButton());
    }

    // Space and Enter on a kind picture do what a click does, and its name
    // says the new kind.
    void keysChangeTheKind_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void keysChangeTheKind()
    {
        QFETCH(int, key);
        ShowDialog();
        TabTo(KindImage(2));
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(KindImage(2));
        QVERIFY(picture->state().focused);
        const PlayerKind cycle[4] = {PlayerKind::Computer, PlayerKind::Person, PlayerKind::Out,
                                     PlayerKind::Computer};
        for (int press = 1; press <= 3; ++press) {
            QTest::keyClick(KindImage(2), Qt::Key(key));
            QCOMPARE(Shown(2), KindPicture(cycle[press]));
            QCOMPARE(Combo(2)->isEnabled(), cycle[press] != PlayerKind::Out);
            QCOMPARE(picture->text(QAccessible::Name), DialogKindName(2, cycle[press]));
            // Its name is also its text, wholly selected, as a reader says a new one.
            QAccessibleTextInterface* text = picture->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, -1), DialogKindName(2, cycle[press]));
            QCOMPARE(text->selectionCount(), 1);
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(QPair(start, end), QPair(0, text->characterCount()));
            // The focus stays on the picture, so the next press goes on.
            QCOMPARE(QApplication::focusWidget(), KindImage(2));
        }
        QVERIFY(dialog->isVisible());
        QCOMPARE(Combo(2)->currentIndex(), 1);  // still "Нормальное"
        // A held key steps once, not through the kinds.
        QTest::sendKeyEvent(QTest::KeyAction::Press, KindImage(2), Qt::Key(key), QString(), Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(KindImage(2), &repeat);
        CheckKindShown(2, PlayerKind::Person);
        QTest::sendKeyEvent(QTest::KeyAction::Release, KindImage(2), Qt::Key(key), QString(), Qt::NoModifier);
        // The match takes what the keys chose as the dialog closes.
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(match().Settings()[2], (PlayerSlot{PlayerKind::Person, Behaviour::Normal}));
    }

    // A list says its player and its value, also as its text, wholly selected.
    void aListTellsItsValue()
    {
        ShowDialog();
        TabTo(Combo(4));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Combo(4));
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Поведение игрока 4"));
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Осторожное"));
        QTest::keyClick(Combo(4), Qt::Key_Down);
        QCOMPARE(Combo(4)->currentIndex(), 1);
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Нормальное"));
        QAccessibleTextInterface* text = list->textInterface();
        QCOMPARE(text->characterCount(), 10);
        QCOMPARE(text->text(0, -1), QStringLiteral("Нормальное"));
        QCOMPARE(text->text(3, 6), QStringLiteral("мал"));
        QCOMPARE(text->text(8, 40), QStringLiteral("ое"));
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 10));
        // The value told is the one the match takes as the dialog closes.
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QCOMPARE(match().Settings()[4].behaviour, Behaviour::Normal);
    }

    // A mouse user sees no focus frame and keeps the focus where it was;
    // Tab shows the frame on the control it reaches.
    void theFocusShowsOnlyAfterTab()
    {
        ShowDialog();
        const QList<QWidget*> controls = {KindImage(1), KindImage(4), NewGameButton(), ContinueButton()};
        QList<QImage> unfocused;
        for (QWidget* control : controls)
            unfocused << control->grab().toImage();
        // The focus "Продолжить" has at the start is not drawn, nor does a
        // click draw one.
        const QImage atStart = dialog->grab().toImage();
        ClickKind(1);
        ClickKind(1);
        ClickKind(1);
        QTest::mouseClick(Find<QCheckBox>("removeLosers"), Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(Find<QCheckBox>("removeLosers"), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(QApplication::focusWidget(), Find<QCheckBox>("removeLosers"));
        QApplication::focusWidget()->clearFocus();
        QCOMPARE(dialog->grab().toImage(), atStart);
        ContinueButton()->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < controls.size(); ++i) {
            TabTo(controls[i]);
            QVERIFY2(controls[i]->grab().toImage() != unfocused[i], qPrintable(controls[i]->objectName()));
            Tab();
            QCOMPARE(controls[i]->grab().toImage(), unfocused[i]);
        }
    }

    // A click on a kind picture or a button leaves the focus where it was.
    void clicksLeaveTheFocus()
    {
        ShowDialog();
        TabTo(Combo(3));
        ClickKind(1);
        QTest::mouseClick(NewGameButton(), Qt::LeftButton, {}, QPoint(-5, -5));  // beside the button
        QCOMPARE(QApplication::focusWidget(), Combo(3));
    }

    // A real eliminated player, put out by the count, comes back on "Продолжить".
    void anEliminatedPlayerComesBack()
    {
        // Players 2, 3 and 5 have no piece left.
        match().Start(BoardFrom({
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "1........4",
                      }),
                      DefaultPlayerSettings);
        QCOMPARE(match().InGameCount(), 2);
        QCOMPARE(match().KindOf(3), PlayerKind::Out);
        const uint32_t games = match().GameNumber();
        ShowDialog();
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(match().Players()[3], (PlayerSlot{PlayerKind::Computer, Behaviour::Cautious}));
        QCOMPARE(match().InGameCount(), 5);
        QCOMPARE(match().GameNumber(), games);
    }
};

QTEST_MAIN(TestDialog)
#include "test_dialog.moc"
