// The player settings dialog: what it shows, what each control writes into
// the game, the check that at least two players play on every way out, and
// the same dialog by keys: the tab order, the kind by Space or Enter, the
// focus frame only after Tab, and what the bus is told.

#include "AccessText.h"
#include "BoardFixture.h"
#include "GlyphButton.h"
#include "RecordingView.h"
#include "ScaledArt.h"
#include "SettingsDialog.h"
#include "Waits.h"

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

}  // namespace

class TestDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingView> view;
    std::unique_ptr<Game> game;
    std::unique_ptr<QWidget> owner;  // stands for the main window, off the screen's centre
    std::unique_ptr<SettingsDialog> dialog;

    template <class T>
    T* Find(const QString& name) { return dialog->findChild<T*>(name); }
    QLabel* KindImage(int player) { return Find<QLabel>(QStringLiteral("kind%1").arg(player)); }
    QLabel* PieceImage(int player) { return Find<QLabel>(QStringLiteral("piece%1").arg(player)); }
    QComboBox* Combo(int player) { return Find<QComboBox>(QStringLiteral("behaviour%1").arg(player)); }
    GlyphButton* NewGameButton() { return Find<GlyphButton>("newGame"); }
    GlyphButton* ContinueButton() { return Find<GlyphButton>("continue"); }

    void ClickKind(int player) { QTest::mouseClick(KindImage(player), Qt::LeftButton); }
    static QImage KindPicture(int kind) { return QImage(QStringLiteral(":/images/kind%1.png").arg(kind)).convertToFormat(QImage::Format_ARGB32); }
    QImage Shown(int player) { return KindImage(player)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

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
    void init()
    {
        view = std::make_unique<RecordingView>();
        game = std::make_unique<Game>(*view);
        game->SetDefaults();
        game->CopySettingsToPlayers();
        owner = std::make_unique<QWidget>();
        owner->setGeometry(0, 0, 300, 200);
        owner->show();
        dialog = std::make_unique<SettingsDialog>(*game, MakeCellImages(), owner.get());
    }
    void cleanup()
    {
        dialog.reset();
        owner.reset();
        game.reset();
        view.reset();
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
        game->PlayerSettings[2] = {pkOut, bhAggressive};
        game->PlayerSettings[4] = {pkHuman, bhCautious};
        game->RestartRequested = true;
        ShowDialog();
        QVERIFY(game->DialogOpen);
        QVERIFY(!game->RestartRequested);
        // Centred on the screen, not on whatever window opened it.
        const QPoint offCentre = dialog->geometry().center() - dialog->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        const int expectedIndex[6] = {0, 1, 2, 0, 0, 2};
        const int expectedKind[6] = {0, 1, 2, 0, 1, 0};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(Combo(i)->currentIndex(), expectedIndex[i]);
            QCOMPARE(Combo(i)->isEnabled(), i != 2);
            QCOMPARE(Shown(i), KindPicture(expectedKind[i]));
        }
        QVERIFY(!KindPicture(0).isNull());
        QVERIFY(KindPicture(0) != KindPicture(1));

        // Settings changed behind its back show at the next showing.
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        game->PlayerSettings[2] = {pkComputer, bhNormal};
        ShowDialog();
        QVERIFY(Combo(2)->isEnabled());
        QCOMPARE(Combo(2)->currentIndex(), 1);
        QCOMPARE(Shown(2), KindPicture(0));
    }

    void threeClicksBringTheKindBack()
    {
        ShowDialog();
        const PlayerSlots before = game->PlayerSettings;
        const PlayerKind cycle[4] = {pkHuman, pkOut, pkComputer, pkHuman};
        for (int click = 1; click <= 3; ++click) {
            ClickKind(1);
            QCOMPARE(game->PlayerSettings[1].Kind, cycle[click]);
            QCOMPARE(Shown(1), KindPicture(cycle[click]));
            QCOMPARE(game->PlayerSettings[1].Behaviour, bhNormal);
        }
        QCOMPARE(game->PlayerSettings, before);
        // Clicks edit only the settings, never the running game.
        QCOMPARE(game->Players, before);
    }

    void anOutSlotKeepsItsBehaviour()
    {
        ShowDialog();
        ClickKind(3);  // computer -> human: the list stays usable
        QVERIFY(Combo(3)->isEnabled());
        ClickKind(3);  // human -> out
        QCOMPARE(game->PlayerSettings[3].Kind, pkOut);
        QVERIFY(!Combo(3)->isEnabled());
        QCOMPARE(Combo(3)->currentIndex(), 0);
        QCOMPARE(Combo(3)->currentText(), QStringLiteral("Осторожное"));
        ClickKind(3);  // out -> computer
        QVERIFY(Combo(3)->isEnabled());
        QCOMPARE(game->PlayerSettings[3], (PlayerSlot{pkComputer, bhCautious}));
    }

    void clickingReloadClearsTheRestartRequest()
    {
        ShowDialog();
        game->RestartRequested = true;
        game->DialogOpen = false;
        ClickKind(5);
        QVERIFY(!game->RestartRequested);
        QVERIFY(game->DialogOpen);
    }

    void aChosenBehaviourIsStored()
    {
        ShowDialog();
        QComboBox* box = Combo(2);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(game->PlayerSettings[2].Behaviour, bhAggressive);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(game->PlayerSettings[2].Behaviour, bhCautious);
        // Setting the list from code is not a choice.
        Combo(4)->setCurrentIndex(2);
        QCOMPARE(game->PlayerSettings[4].Behaviour, bhCautious);
        // Only the settings change until the dialog closes.
        QCOMPARE(game->Players[2].Behaviour, bhNormal);
    }

    void removalOptionTakesEffectAtOnce()
    {
        ShowDialog();
        game->RemoveLosers = true;
        auto* check = Find<QCheckBox>("removeLosers");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(!check->isChecked());
        QVERIFY(!game->RemoveLosers);
        QVERIFY(dialog->isVisible());
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(game->RemoveLosers);
    }

    void everyAllowedCloseHandsTheSettingsOver_data() { CloseWays(); }
    void everyAllowedCloseHandsTheSettingsOver()
    {
        QFETCH(QString, way);
        ShowDialog();
        // A running game in which player 3 has been put out and player 5 is next.
        game->Players[3].Kind = pkOut;
        game->ActiveCount = 4;
        ClickKind(1);  // human -> out
        ClickKind(2);  // computer -> human
        QTest::keyClick(Combo(4), Qt::Key_Down);
        CloseBy(way);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!game->DialogOpen);
        QCOMPARE(game->RestartRequested, way.endsWith("newgame"));
        QCOMPARE(game->Players, game->PlayerSettings);
        QCOMPARE(game->Players[1].Kind, pkOut);
        QCOMPARE(game->Players[2], (PlayerSlot{pkHuman, bhNormal}));
        QCOMPARE(game->Players[3], (PlayerSlot{pkComputer, bhCautious}));  // back in the game
        QCOMPARE(game->Players[4], (PlayerSlot{pkComputer, bhNormal}));
        QCOMPARE(int(game->ActiveCount), 4);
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
        QCOMPARE(Game::CountInPlay(game->PlayerSettings), 1);
        const PlayerSlots running = game->Players;
        BoxAnswerer answer;
        answer.Arm();
        CloseBy(way);
        QTRY_COMPARE_WITH_TIMEOUT(answer.seen, 1, HangLimit);
        QCOMPARE(answer.text, Warning);
        QVERIFY(!answer.icon.isNull());
        QCOMPARE(answer.icon, answer.warning);
        QVERIFY(dialog->isVisible());
        QVERIFY(game->DialogOpen);
        QCOMPARE(game->Players, running);
        QCOMPARE(int(game->ActiveCount), 5);
        QCOMPARE(game->RestartRequested, way.endsWith("newgame"));
    }

    // "Новая игра" refused, a second player added, then "Продолжить": no fresh game.
    void aRefusedNewGameIsForgottenOnceAPlayerIsAdded()
    {
        game->PlayerSettings[1].Kind = pkOut;
        for (int p : {3, 4, 5})
            game->PlayerSettings[p].Kind = pkOut;
        ShowDialog();
        BoxAnswerer answer;
        answer.Arm();
        QTest::mouseClick(NewGameButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answer.seen, 1, HangLimit);
        QVERIFY(game->RestartRequested);
        ClickKind(4);  // out -> computer
        QVERIFY(!game->RestartRequested);
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!game->RestartRequested);
        QCOMPARE(int(game->ActiveCount), 2);
        QCOMPARE(game->Players[4].Kind, pkComputer);
    }

    // The main window opens the dialog window-modal without waiting, and
    // reads the flags when it has finished.
    void anOpenedDialogFinishesWithTheFlagsSet()
    {
        SettingsDialog& modal = *dialog;
        game->DialogOpen = false;
        int finished = 0;
        bool restartAtFinish = false;
        connect(&modal, &QDialog::finished, this, [&] {
            ++finished;
            restartAtFinish = game->RestartRequested;
        });
        modal.open();
        QCOMPARE(modal.windowModality(), Qt::WindowModal);
        QVERIFY(modal.isVisible());
        QVERIFY(game->DialogOpen);
        QCOMPARE(finished, 0);
        QTest::mouseClick(NewGameButton(), Qt::LeftButton);
        QCOMPARE(finished, 1);
        QVERIFY(restartAtFinish);
        QVERIFY(!game->DialogOpen);
        QVERIFY(!modal.isVisible());
    }

    // Column by column, each kind picture before its list, then the check box
    // and the buttons; a player who does not play has no list to stop at.
    void tabGoesColumnByColumn()
    {
        game->PlayerSettings[3].Kind = pkOut;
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
        const PlayerKind cycle[4] = {pkComputer, pkHuman, pkOut, pkComputer};
        for (int press = 1; press <= 3; ++press) {
            QTest::keyClick(KindImage(2), Qt::Key(key));
            QCOMPARE(game->PlayerSettings[2].Kind, cycle[press]);
            QCOMPARE(Shown(2), KindPicture(cycle[press]));
            QCOMPARE(Combo(2)->isEnabled(), cycle[press] != pkOut);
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
        QCOMPARE(game->PlayerSettings[2].Behaviour, bhNormal);
        // A held key steps once, not through the kinds.
        QTest::sendKeyEvent(QTest::KeyAction::Press, KindImage(2), Qt::Key(key), QString(), Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(KindImage(2), &repeat);
        QCOMPARE(game->PlayerSettings[2].Kind, pkHuman);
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
        QCOMPARE(game->PlayerSettings[4].Behaviour, bhNormal);
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Нормальное"));
        QAccessibleTextInterface* text = list->textInterface();
        QCOMPARE(text->characterCount(), 10);
        QCOMPARE(text->text(0, -1), QStringLiteral("Нормальное"));
        QCOMPARE(text->text(3, 6), QStringLiteral("мал"));
        QCOMPARE(text->text(8, 40), QStringLiteral("ое"));
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 10));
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

    // A real eliminated player, put out by the turn cycle, comes back on "Продолжить".
    void anEliminatedPlayerComesBack()
    {
        game->StartGame();
        LoadBoard(*game, {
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
        });
        game->NextTurn();  // players 2, 3 and 5 have no piece left
        QCOMPARE(int(game->ActiveCount), 2);
        QCOMPARE(game->Players[3].Kind, pkOut);
        ShowDialog();
        QTest::mouseClick(ContinueButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(game->Players[3], (PlayerSlot{pkComputer, bhCautious}));
        QCOMPARE(int(game->ActiveCount), 5);
        QVERIFY(!game->RestartRequested);
    }
};

QTEST_MAIN(TestDialog)
#include "test_dialog.moc"
