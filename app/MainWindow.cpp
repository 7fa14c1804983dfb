#include "MainWindow.h"

#include "AccessHints.h"
#include "BoardCanvas.h"
#include "BoardWiring.h"
#include "ClipControl.h"
#include "DataFolder.h"
#include "DialogFrame.h"
#include "DialogsWithWindow.h"
#include "HiddenWindows.h"
#include "MessageBoxButtons.h"
#include "MessageBoxIcon.h"
#include "PlayerWords.h"
#include "QuitWithoutTeardown.h"
#include "ScaledArt.h"
#include "SettingsDialog.h"
#include "ShadowLabel.h"
#include "WorkArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
// The design's window colour, $006C00.
const QColor WindowColour(0, 108, 0);

QFont DesignFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial cyr"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A panel with the toolkit's button-face colour; bevels of one pixel each.
QFrame* MakePanel(ZoomLayout& layout, QWidget* parent, QRect geometry, QFrame::Shadow outer)
{
    auto* panel = new QFrame(parent);
    layout.Place(panel, geometry);
    panel->setFrameStyle(QFrame::Panel | outer);
    panel->setLineWidth(1);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    return panel;
}

// The lowered inner bevel that sits inside a panel's border of five pixels.
void AddInnerBevel(ZoomLayout& layout, QFrame* panel, QSize size)
{
    auto* bevel = new QFrame(panel);
    layout.Place(bevel, QRect(QPoint(0, 0), size).adjusted(6, 6, -6, -6));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
}

// The raised panel at the top of a panel with its inner bevel and its
// shadowed caption; the caption is given back as well.
QFrame* MakeCaptionPanel(ZoomLayout& layout, QFrame* parent, QSize size, const QString& text, QWidget*& caption)
{
    auto* panel = new QFrame(parent);
    layout.Place(panel, QRect(QPoint(6, 6), size));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    AddInnerBevel(layout, panel, size);
    auto* label = new ShadowLabel(text, panel);
    layout.SetFont(label, DesignFont(27, true));
    layout.Place(label, QRect(7, 7, size.width() - 14, size.height() - 14));
    caption = label;
    return panel;
}

// Runs an action once, right after the window's first exposure has been
// painted.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> action) : QObject(window), action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, action);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action;
};
}  // namespace

MainWindow::MainWindow(RandomSource* randomSource, QWidget* parent)
    : QWidget(parent),
      random(randomSource ? *randomSource : clock),
      advisor(random),
      match(view, advisor, timers),
      view(match, advisor),
      computer(match, timers)
{
    setWindowTitle(QStringLiteral("Ovilane"));
    layout.SetFont(this, DesignFont(13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowColour);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(192, 110, 763, 489);
    setMinimumSize(ZoomLayout::MinimumSize());

    CreateWidgets();
    PrepareGame();
    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
    KeepDialogsWithWindow(*this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // The buttons go after this part of the window, and their focus with them.
    disconnect(focusKeeper);
}

void MainWindow::CreateWidgets()
{
    // In this order: later widgets lie on top. Every place and font through
    // the layout, which zooms them all in a window smaller than the design.
    CreateBoard();
    CreateStatisticsLines();
    CreateTurnPanel();
    CreateSelectionClip();
    CreateSettingsButton();
    CreateScorePanel();
    CreateHintButton();
    ChainFocus();
}

// The board's picture and the canvas the board draws on over it.
void MainWindow::CreateBoard()
{
    boardPicture = new QLabel(this);
    layout.Place(boardPicture, QRect(0, 0, 500, 500));
    boardPicture->setScaledContents(true);
    // The board's cells say what the picture under them shows.
    SetDecoration(boardPicture);

    boardCanvas = new BoardCanvas(this);
    layout.Place(boardCanvas, QRect(0, 0, 500, 500));
}

// The two statistics lines under the buttons.
void MainWindow::CreateStatisticsLines()
{
    ratedLine = new QLabel(this);
    layout.PlaceSized(ratedLine, QPoint(512, 372));
    tiesLine = new QLabel(this);
    layout.PlaceSized(tiesLine, QPoint(512, 388));
}

// The piece of the player to move under the caption "Playing".
void MainWindow::CreateTurnPanel()
{
    turnPanel = MakePanel(layout, this, QRect(284, 32, 133, 133), QFrame::Raised);
    turnPiece = new QLabel(turnPanel);
    layout.Place(turnPiece, QRect(6, 55, 121, 72));
    turnPiece->setScaledContents(true);
    turnCaptionPanel = MakeCaptionPanel(layout, turnPanel, QSize(121, 49), tr("Playing", "caption over the piece of the player to move"), turnCaption);
}

void MainWindow::CreateSelectionClip()
{
    // The board places the selection clip over a cell at its zoom.
    selectionClip = new ClipControl(this);
    selectionClip->setGeometry(504, 36, 35, 35);
    selectionClip->hide();
}

void MainWindow::CreateSettingsButton()
{
    settingsButton = new QPushButton(tr("Settings"), this);
    layout.Place(settingsButton, QRect(512, 332, 97, 37));
    connect(settingsButton, &QPushButton::clicked, this, &MainWindow::OpenSettings);
}

// The scores of the five players in their colours under the caption "Score".
void MainWindow::CreateScorePanel()
{
    scorePanel = MakePanel(layout, this, QRect(52, 220, 263, 93), QFrame::Raised);
    scoreCaptionPanel = MakeCaptionPanel(layout, scorePanel, QSize(251, 41), tr("Score"), scoreCaption);

    scoreRow = new QFrame(scorePanel);
    layout.Place(scoreRow, QRect(6, 47, 251, 40));
    scoreRow->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout.SetFont(scoreRow, DesignFont(32, true));
    static constexpr std::array<int, 6> lefts{0, 7, 55, 103, 151, 199};
    for (int p = 1; p <= PlayerCount; ++p) {
        auto* score = new QLabel(QStringLiteral("--"), scoreRow);
        layout.Place(score, QRect(lefts[p], 4, 45, 32));
        score->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        score->setAlignment(Qt::AlignCenter);
        layout.SetFont(score, DesignFont(32, true));
        QPalette colours = score->palette();
        colours.setColor(QPalette::WindowText, PlayerColour(p));
        score->setPalette(colours);
        scoreLabels[p] = score;
    }
}

void MainWindow::CreateHintButton()
{
    hintButton = new QPushButton(tr("Hint"), this);
    layout.Place(hintButton, QRect(612, 332, 93, 37));
}

void MainWindow::ChainFocus()
{
    // Tab goes round the two buttons and the board; the settings button has
    // the focus first. Enter presses the focused button, as Space does.
    settingsButton->setAutoDefault(true);
    hintButton->setAutoDefault(true);
    setTabOrder(settingsButton, hintButton);
    setTabOrder(hintButton, boardCanvas);
    settingsButton->setFocus();
    KeepFocusOffTheBoard();
}

void MainWindow::KeepFocusOffTheBoard()
{
    // The hint button that had the focus is disabled at a computer's turn,
    // and the toolkit passes its focus on along the chain, to the board. As
    // before the board took the focus, it goes to the settings button: only
    // a key brings the focus to the board.
    focusKeeper = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == hintButton && now == boardCanvas && !hintButton->isEnabled())
            settingsButton->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::PrepareGame()
{
    FitToWorkArea();

    // The clips are found in the program's own data, wherever it was started from.
    QDir::setCurrent(ProgramDataFolder());

    BoardWidgets widgets;
    widgets.window = this;
    widgets.canvas = boardCanvas;
    widgets.selectionClip = selectionClip;
    widgets.turnPiece = turnPiece;
    widgets.scoreLabels = scoreLabels;
    widgets.ratedLine = ratedLine;
    widgets.tiesLine = tiesLine;
    widgets.hintButton = hintButton;
    WireBoard(view, widgets);
    // The clips are read once the first board is on the screen.
    view.Clips().HoldUntilOpened();
    view.SetOpenSettings([this] { OpenSettings(); });
}

void MainWindow::FitToWorkArea()
{
    FillWorkArea(*this);
}

void MainWindow::StartFirstGame()
{
    match.Start();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first showing starts the first game, whether or not the window
    // manager ever gives the window the focus (a window cannot be activated
    // before it shows), so that the first paint shows its start position.
    // Later showings, as after a minimised window comes back, start nothing.
    if (!started) {
        started = true;
        StartFirstGame();
        new FirstExposure(windowHandle(), [this] {
            // Framed by now, if there is a window manager, even one that
            // never activates the window.
            FitToWorkArea();
            // The picture the board drew, for the ratio it is drawn at;
            // the board covers it, so it need not hold up the first paint.
            boardPicture->setPixmap(LoadScaledArt(QStringLiteral(":/images/board.png"), boardCanvas->CanvasRatio()));
            // Only then the clips, off the screen's thread: loading the
            // decoder with its libraries and decoding every frame.
            view.Clips().OpenInBackground();
        });
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // By the first activation the window manager has framed the window:
    // fit it to the screen again, frame included.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated) {
        activated = true;
        FitToWorkArea();
    }
}

void MainWindow::LayOutForSize()
{
    // Below the design size everything shows at the zoom that fits; the
    // panels are centred on the strip right of the board as in a window
    // of the design's pixels as wide as this one at that zoom.
    const qreal zoom = ZoomLayout::ZoomFor(size());
    layout.SetZoom(zoom);
    boardCanvas->SetZoom(zoom);
    const int clientWidth = int(width() / zoom);
    const QSize turnSize(133, 133), scoreSize(263, 93);
    const QPoint turnAt((clientWidth - 500) / 2 - turnSize.width() / 2 + 500, 30);
    const QPoint scoreAt((clientWidth - 500) / 2 - scoreSize.width() / 2 + 500, turnAt.y() + turnSize.height() + 30);
    layout.Place(turnPanel, QRect(turnAt, turnSize));
    layout.Place(scorePanel, QRect(scoreAt, scoreSize));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutForSize();
}

void MainWindow::CloseOnEscape(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        // Seen once, at the widget the key is delivered to first; never consumed.
        // The window's own focus child: a key that a closing message box let go
        // on to this window must not count a second time.
        QWidget* first = focusWidget() ? focusWidget() : this;
        if (target == first && target->window() == this)
            CloseOnEscape(static_cast<QKeyEvent*>(event)->key());
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::ConfirmQuit()
{
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Ovilane"),
                                tr("Do you want to quit the game?"), QMessageBox::Yes | QMessageBox::Cancel, this);
    GiveScaledIcon(*box);
    box->setDefaultButton(QMessageBox::Yes);
    DialogWithCloseOnly(*box);
    WordButtons(*box);
    const bool yes = box->exec() == QMessageBox::Yes;
    DeleteHiddenWindow(box);
    return yes;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(ConfirmQuit());
    // Nothing to save: where Qt's teardown is unsafe the game ends here.
    if (event->isAccepted())
        QuitWithoutTeardown();
}

void MainWindow::SetSettingsDialog(SettingsDialog* dialog)
{
    settingsDialog = dialog;
}

void MainWindow::OpenSettings()
{
    // The dialog is window-modal and returns at once; the game goes on
    // behind it, and its close hands the settings to the match.
    if (!settingsDialog || settingsDialog->isVisible())
        return;
    settingsDialog->open();
}

