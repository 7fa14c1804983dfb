// The main window: its properties and layout, the panels placed on resize,
// the first game started by the first showing only, the exit question on
// Esc and on closing, and a fresh game from the settings dialog that nothing
// of the old move reaches.

#include "BoardFixture.h"
#include "BoardClipsShown.h"
#include "ClipShown.h"

#include "ClipControl.h"
#include "MainWindow.h"
#include "BoardCanvas.h"
#include "BoardGeometry.h"
#include "Language.h"
#include "SettingsDialog.h"
#include "Waits.h"

#include <QAbstractButton>
#include <QDir>
#include <QLibraryInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// Answers the next message box that opens, and remembers its text.
struct Answer {
    QString text;
    int boxes = 0;
    QTimer timer;
    explicit Answer(QMessageBox::StandardButton button)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                ++boxes;
                box->button(button)->click();
            }
        });
        timer.start();
    }
};

// Withholds activation from the windows it filters, as a bare X server or a
// desktop that keeps new windows from taking the focus does.
struct NoActivation : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowActivate;
    }
};

// Runs action on the settings dialog once it shows.
void WhenDialogShows(std::function<void(SettingsDialog*)> action)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            action(dialog);
        }
    });
    poll->start();
}

// Player 1 (a person) can jump from (1, 1) to (3, 2) and capture two pieces.
const BoardRows Capture{
    "1.........",
    ".2........",
    "...3......",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "...4.....5",
};

std::string StartPosition()
{
    Board board;
    for (int p = 1; p <= PlayerCount; ++p)
        board.Set(StartCells[p], static_cast<uint8_t>(p));
    return BoardText(board);
}
}  // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void properties();
    void layout_data();
    void layout();
    void layOutForSize_data();
    void layOutForSize();
    void firstGameAtTheFirstShowingOnly();
    void exitQuestionOnEveryWayOfClosing();
    void exitQuestionInTheUsersLanguage_data();
    void exitQuestionInTheUsersLanguage();
    void freshGameDiscardsTheOldMovesConversions();
};

void TestWindow::initTestCase()
{
    // The window makes the program's folder current; the clips are there.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/allColors.avi"));
}

void TestWindow::properties()
{
    MainWindow form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Ovilane"));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 108, 0));
    QCOMPARE(form.font().family(), QStringLiteral("Arial cyr"));
    QCOMPARE(form.font().pixelSize(), 13);
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    // Placed at the top left and sized to the screen's available area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(form.pos(), area.topLeft());
    QCOMPARE(form.size(), area.size());
    // The defaults of a first game.
    QVERIFY(form.match.Players() == DefaultPlayerSettings);
    QVERIFY(form.match.Settings() == DefaultPlayerSettings);
    QCOMPARE(form.match.InGameCount(), 5);
    QVERIFY(form.match.RemoveLosers());
    // The eight conversion clips, parked off the board; the clips wait until
    // the first board is on the screen.
    for (ClipControl* clip : ConversionClips(form, form.selectionClip)) {
        QVERIFY(clip->x() < 0);
        QVERIFY(!clip->IsOpen());
    }
    QVERIFY(!form.selectionClip->IsOpen());
    QCOMPARE(form.boardCanvas->cursor().shape(), Qt::PointingHandCursor);
}

void TestWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("boardPicture") << "boardPicture" << QRect(0, 0, 500, 500) << "";
    QTest::newRow("boardCanvas") << "boardCanvas" << QRect(0, 0, 500, 500) << "";
    QTest::newRow("ratedLine") << "ratedLine" << QRect(512, 372, -1, -1) << "";
    QTest::newRow("tiesLine") << "tiesLine" << QRect(512, 388, -1, -1) << "";
    QTest::newRow("turnCaptionPanel") << "turnCaptionPanel" << QRect(6, 6, 121, 49) << "";
    QTest::newRow("turnPiece") << "turnPiece" << QRect(6, 55, 121, 72) << "";
    // At rest the selection clip is parked off the window, a single pixel.
    QTest::newRow("selectionClip") << "selectionClip" << QRect(-100, 36, 1, 1) << "";
    QTest::newRow("settingsButton") << "settingsButton" << QRect(512, 332, 97, 37) << "Настройка";
    QTest::newRow("scoreCaptionPanel") << "scoreCaptionPanel" << QRect(6, 6, 251, 41) << "";
    QTest::newRow("scoreRow") << "scoreRow" << QRect(6, 47, 251, 40) << "";
    QTest::newRow("score1") << "score1" << QRect(7, 4, 45, 32) << "--";
    QTest::newRow("score3") << "score3" << QRect(103, 4, 45, 32) << "--";
    QTest::newRow("score5") << "score5" << QRect(199, 4, 45, 32) << "--";
    QTest::newRow("hintButton") << "hintButton" << QRect(612, 332, 93, 37) << "Подсказка";
}

void TestWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    MainWindow form;
    const std::map<QString, QWidget*> widgets{
        {"boardPicture", form.boardPicture},
        {"boardCanvas", form.boardCanvas},
        {"ratedLine", form.ratedLine},
        {"tiesLine", form.tiesLine},
        {"turnCaptionPanel", form.turnCaptionPanel},
        {"turnPiece", form.turnPiece},
        {"selectionClip", form.selectionClip},
        {"settingsButton", form.settingsButton},
        {"scoreCaptionPanel", form.scoreCaptionPanel},
        {"scoreRow", form.scoreRow},
        {"score1", form.scoreLabels[1]},
        {"score3", form.scoreLabels[3]},
        {"score5", form.scoreLabels[5]},
        {"hintButton", form.hintButton},
    };
    QWidget* widget = widgets.at(name);
    if (geometry.width() < 0)
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    QCOMPARE(form.turnPanel->size(), QSize(133, 133));
    QCOMPARE(form.scorePanel->size(), QSize(263, 93));
}

void TestWindow::layOutForSize_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("turnPanelLeft");
    QTest::addColumn<int>("scorePanelLeft");
    // From the design's width up; a narrower window shows it all zoomed.
    QTest::newRow("1017") << 1017 << 692 << 627;
    QTest::newRow("764 divides to 132") << 764 << 566 << 501;
    QTest::newRow("763, the design's width") << 763 << 565 << 500;
}

void TestWindow::layOutForSize()
{
    QFETCH(int, clientWidth);
    QFETCH(int, turnPanelLeft);
    QFETCH(int, scorePanelLeft);
    MainWindow form;
    form.show();
    // Once active, the window has been fitted to the screen; then resize it.
    QVERIFY(QTest::qWaitForWindowActive(&form, HangLimit));
    form.resize(clientWidth, 600);
    QTRY_COMPARE_WITH_TIMEOUT(form.width(), clientWidth, HangLimit);
    QCOMPARE(form.turnPanel->pos(), QPoint(turnPanelLeft, 30));
    QCOMPARE(form.scorePanel->pos(), QPoint(scorePanelLeft, 193));
    // Nothing else moves.
    QCOMPARE(form.settingsButton->pos(), QPoint(512, 332));
    QCOMPARE(form.ratedLine->pos(), QPoint(512, 372));
}

void TestWindow::firstGameAtTheFirstShowingOnly()
{
    MainWindow form;
    SettingsDialog dialog(form.match, form.CellImages(), &form);
    form.SetSettingsDialog(&dialog);
    QCOMPARE(form.match.GameNumber(), 0u);
    // Shown, but the window never learns of an activation.
    NoActivation noActivation;
    form.installEventFilter(&noActivation);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, HangLimit));
    QTRY_COMPARE_WITH_TIMEOUT(form.match.GameNumber(), 1u, HangLimit);
    QCOMPARE(BoardText(form.match.Position()), StartPosition());
    QCOMPARE(form.match.PlayerToMove(), 1);
    QCOMPARE(form.scoreLabels[1]->text(), QStringLiteral("01"));
    QTRY_VERIFY_WITH_TIMEOUT(form.match.AwaitsPersonMove(), HangLimit);
    // The clips open once read after the first paint, the conversion clips
    // still parked, and the person's suggestion then shows blue's selection loop.
    QTRY_VERIFY_WITH_TIMEOUT(form.selectionClip->IsPlaying(), HangLimit);
    for (ClipControl* clip : ConversionClips(form, form.selectionClip)) {
        QCOMPARE(clip->FrameCount(), 130);
        QVERIFY(clip->x() < 0);
    }
    QVERIFY(form.view.Scene().Selected().IsCell());
    QCOMPARE(form.selectionClip->FrameCount(), 35);
    QVERIFY(ShownOnWindow(form.selectionClip));
    QVERIFY(form.selectionClip->IsPlaying());
    QCOMPARE(form.selectionClip->pos(), CellRect(form.view.Scene().Selected()).ToQRect().topLeft());
    QCOMPARE(form.selectionClip->StartFrame(), 1);
    QCOMPARE(form.selectionClip->StopFrame(), 7);

    // Shown again and activated now: no second game.
    form.hide();
    form.removeEventFilter(&noActivation);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, HangLimit));
    // Another window and back: no second game.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, HangLimit));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form, HangLimit));
    // Nor does coming back from the settings dialog with "Продолжить",
    // opened by Enter on the focused settings button.
    bool shown = false;
    WhenDialogShows([&](SettingsDialog* d) {
        shown = true;
        d->ContinueGame();
    });
    QCOMPARE(QApplication::focusWidget(), form.settingsButton);
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(shown, HangLimit);
    QTest::qWait(100);
    QCOMPARE(form.match.GameNumber(), 1u);
}

void TestWindow::exitQuestionOnEveryWayOfClosing()
{
    MainWindow form;
    SettingsDialog dialog(form.match, form.CellImages(), &form);
    form.SetSettingsDialog(&dialog);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, HangLimit));
    QTRY_COMPARE_WITH_TIMEOUT(form.match.GameNumber(), 1u, HangLimit);
    const std::string board = BoardText(form.match.Position());
    {
        Answer cancel(QMessageBox::Cancel);
        // Esc reaches the window whichever control has the focus.
        QCOMPARE(QApplication::focusWidget(), form.settingsButton);
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(cancel.boxes, 1, HangLimit);
        QCOMPARE(cancel.text, QStringLiteral("Желаете выйти из программы?"));
        QVERIFY(form.isVisible());
        // The close box asks too.
        form.close();
        QCOMPARE(cancel.boxes, 2);
        QVERIFY(form.isVisible());
    }
    QCOMPARE(BoardText(form.match.Position()), board);
    QCOMPARE(form.match.PlayerToMove(), 1);
    // Other keys do nothing here.
    QTest::keyClick(form.windowHandle(), Qt::Key_A);
    QVERIFY(form.isVisible());

    Answer yes(QMessageBox::Yes);
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), HangLimit);
    QCOMPARE(yes.boxes, 1);
}

void TestWindow::exitQuestionInTheUsersLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia)
                             << QStringLiteral("Желаете выйти из программы?")
                             << QStringList{QStringLiteral("Да"), QStringLiteral("Отмена")};
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringLiteral("Do you want to quit the game?")
                             << QStringList{QStringLiteral("Cancel"), QStringLiteral("Yes")};
    // No catalogue of its own: English.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("Do you want to quit the game?")
                            << QStringList{QStringLiteral("Cancel"), QStringLiteral("Yes")};
}

// The question and its buttons come from the program's catalogue, without
// mnemonics, whatever Qt's own catalogues would say.
void TestWindow::exitQuestionInTheUsersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    // Searched before the Russian one the test program starts with.
    const auto catalogue = InstallCatalogue(locale);
    QVERIFY(catalogue);

    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, HangLimit));
    QStringList texts;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            for (QAbstractButton* button : box->buttons())
                texts << button->text();
            box->button(QMessageBox::Cancel)->click();
        }
    });
    answer.start();
    form.close();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.takeFirst(), question);
    texts.sort();
    QCOMPARE(texts, buttons);
    QVERIFY(form.isVisible());
}

void TestWindow::freshGameDiscardsTheOldMovesConversions()
{
    MainWindow form;
    SettingsDialog dialog(form.match, form.CellImages(), &form);
    form.SetSettingsDialog(&dialog);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, HangLimit));
    QTRY_COMPARE_WITH_TIMEOUT(form.match.GameNumber(), 1u, HangLimit);

    // A move that captures two pieces, made on a crafted board with the
    // players of the first game.
    form.match.Start(BoardFrom(Capture), DefaultPlayerSettings);
    QCOMPARE(form.match.PlayerToMove(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(form.match.AwaitsPersonMove(), HangLimit);
    // The crafted board is a game of its own.
    const uint32_t games = form.match.GameNumber();
    QCOMPARE(games, 2u);
    const QPoint piece = CellRect(1, 1).ToQRect().center();
    const QPoint target = CellRect(3, 2).ToQRect().center();
    QTest::mouseClick(form.boardCanvas, Qt::LeftButton, {}, piece);
    QTest::mouseClick(form.boardCanvas, Qt::LeftButton, {}, target);
    QCOMPARE(ConversionsPlaying(form, form.selectionClip), 2);
    QCOMPARE(form.match.State(), TurnState::Moving);

    // "Настройка" during the conversions, then "Новая игра".
    WhenDialogShows([](SettingsDialog* d) { d->StartNewGame(); });
    form.OpenSettings();
    QTRY_COMPARE_WITH_TIMEOUT(form.match.GameNumber(), games + 1, HangLimit);
    QCOMPARE(ConversionsPlaying(form, form.selectionClip), 0);
    for (ClipControl* clip : ConversionClips(form, form.selectionClip))
        QVERIFY(!clip->IsPlaying());
    // Long after the old clips would have ended, the fresh board is untouched
    // and still waits for its person.
    QTest::qWait(1500);
    QCOMPARE(BoardText(form.match.Position()), StartPosition());
    QCOMPARE(form.match.PlayerToMove(), 1);
    QVERIFY(form.match.State() != TurnState::Moving);
    QVERIFY(form.match.AwaitsPersonMove());
    QVERIFY(form.view.Scene().Selected().IsCell());
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
