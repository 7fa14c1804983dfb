#include "Unit1.h"

#include "AccessFactory.h"
#include "AccessHints.h"
#include "BoardWiring.h"
#include "ClipControl.h"
#include "DialogFrame.h"
#include "FrameGap.h"
#include "PaintBox.h"
#include "RussianButtons.h"
#include "ScaledArt.h"
#include "ShadowLabel.h"
#include "Unit2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
// The design's window colour, $006C00.
const QColor WindowColour(0, 108, 0);

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QFont DesignFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial cyr"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A panel with the toolkit's button-face colour; bevels of one pixel each.
QFrame* MakePanel(QWidget* parent, QRect geometry, QFrame::Shadow outer)
{
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | outer);
    panel->setLineWidth(1);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    return panel;
}

// The lowered inner bevel that sits inside a panel's border of five pixels.
void AddInnerBevel(QFrame* panel)
{
    auto* bevel = new QFrame(panel);
    bevel->setGeometry(panel->rect().adjusted(6, 6, -6, -6));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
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

TForm1::TForm1(RandomSource* randomSource, QWidget* parent)
    : QWidget(parent),
      random(randomSource ? *randomSource : clock),
      evaluator(random),
      board(game, evaluator),
      game(board)
{
    // Before the first widget is asked for on the accessibility bus.
    InstallAccessFactory();
    setWindowTitle(QStringLiteral("Ovilane"));
    setFont(DesignFont(13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowColour);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(192, 110, 763, 489);

    CreateComponents();
    FormCreate();
    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
    // The user turned to the window: a dialog that a window manager
    // minimised on its own comes back. Qt hands the activation of a window
    // that a dialog blocks on to that dialog, so the window's own
    // activation may never come; the focus reaching it does.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused == windowHandle())
            ShowMinimisedDialogs();
    });
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    // The buttons go after this part of the window, and their focus with them.
    disconnect(focusKeeper);
}

void TForm1::CreateComponents()
{
    // In the design's creation order: later components lie on top.
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 500, 500);
    Image1->setPixmap(LoadScaledArt(QStringLiteral(":/images/board.png"), devicePixelRatioF()));
    // The board's cells say what the picture under them shows.
    SetDecoration(Image1);

    PB = new PaintBox(this);
    PB->setGeometry(0, 0, 500, 500);

    Label4 = new QLabel(this);
    Label4->move(512, 372);
    Label4->adjustSize();
    Label5 = new QLabel(this);
    Label5->move(512, 388);
    Label5->adjustSize();

    Panel2 = MakePanel(this, QRect(284, 32, 133, 133), QFrame::Raised);
    Image2 = new QLabel(Panel2);
    Image2->setGeometry(6, 55, 121, 72);
    Image2->setScaledContents(true);
    Panel1 = new QFrame(Panel2);
    Panel1->setGeometry(6, 6, 121, 49);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    AddInnerBevel(Panel1);
    auto* caption1 = new ShadowLabel(QStringLiteral("Играют"), Panel1);
    caption1->setFont(DesignFont(27, true));
    caption1->setGeometry(Panel1->rect().adjusted(7, 7, -7, -7));
    RxLabel1 = caption1;

    SelAVI = new ClipControl(this);
    SelAVI->setGeometry(504, 36, 35, 35);
    SelAVI->hide();

    Button1 = new QPushButton(QStringLiteral("Настройка"), this);
    Button1->setGeometry(512, 332, 97, 37);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Panel4 = MakePanel(this, QRect(52, 220, 263, 93), QFrame::Raised);
    Panel5 = new QFrame(Panel4);
    Panel5->setGeometry(6, 6, 251, 41);
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Raised);
    AddInnerBevel(Panel5);
    auto* caption2 = new ShadowLabel(QStringLiteral("Счёт"), Panel5);
    caption2->setFont(DesignFont(27, true));
    caption2->setGeometry(Panel5->rect().adjusted(7, 7, -7, -7));
    RxLabel2 = caption2;

    Panel3 = new QFrame(Panel4);
    Panel3->setGeometry(6, 47, 251, 40);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setFont(DesignFont(32, true));
    static constexpr std::array<int, 6> lefts{0, 7, 55, 103, 151, 199};
    for (int p = 1; p <= PlayerCount; ++p) {
        auto* panel = new QLabel(QStringLiteral("--"), Panel3);
        panel->setGeometry(lefts[p], 4, 45, 32);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(DesignFont(32, true));
        QPalette colours = panel->palette();
        const uint32_t c = PlayerInfo[p].Color;
        colours.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        panel->setPalette(colours);
        ScorePanels[p] = panel;
    }

    Button2 = new QPushButton(QStringLiteral("Подсказка"), this);
    Button2->setGeometry(612, 332, 93, 37);

    // Tab goes round the two buttons and the board; the settings button has
    // the focus first. Enter presses the focused button, as Space does.
    Button1->setAutoDefault(true);
    Button2->setAutoDefault(true);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, PB);
    Button1->setFocus();
    KeepFocusOffTheBoard();
}

void TForm1::KeepFocusOffTheBoard()
{
    // The hint button that had the focus is disabled at a computer's turn,
    // and the toolkit passes its focus on along the chain, to the board. As
    // before the board took the focus, it goes to the settings button: only
    // a key brings the focus to the board.
    focusKeeper = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == Button2 && now == PB && !Button2->isEnabled())
            Button1->setFocus(Qt::OtherFocusReason);
    });
}

void TForm1::FormCreate()
{
    game.SetDefaults();

    FitToScreen();

    // The clips are found beside the program, wherever it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    BoardWidgets widgets;
    widgets.Window = this;
    widgets.PB = PB;
    widgets.SelAVI = SelAVI;
    widgets.Image2 = Image2;
    widgets.ScorePanels = ScorePanels;
    widgets.Label4 = Label4;
    widgets.Label5 = Label5;
    widgets.Button2 = Button2;
    // The clips are opened once the first board is on the screen.
    WireBoard(board, widgets);
    board.OpenSettings = [this] { Button1Click(); };
}

void TForm1::FitToScreen()
{
    // A Wayland client can neither place its window nor learn where the
    // panels are: the compositor fills the work area when asked for the
    // maximised state.
    if (OnWayland()) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // The whole available area of the screen, frame included, at its top
    // left corner. The frame is known only once the window manager has
    // framed the window; until then the client area takes the whole area.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    move(area.topLeft());
    resize(area.size() - frame);
}

void TForm1::FormActivate()
{
    game.StartGame();
    // The start position goes to the screen before the clips hold it up:
    // opening them loads the decoder with its libraries and decodes every
    // frame. The selection loop starts as soon as they are open.
    repaint();
    board.OpenClips();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first showing starts the first game, whether or not the window
    // manager ever gives the window the focus (a window cannot be activated
    // before it shows), once the empty board is on the screen. Later
    // showings, as after a minimised window comes back, start nothing.
    if (!started) {
        started = true;
        new FirstExposure(windowHandle(), [this] {
            // Framed by now, if there is a window manager, even one that
            // never activates the window.
            FitToScreen();
            FormActivate();
        });
    }
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // By the first activation the window manager has framed the window:
    // fit it to the screen again, frame included.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated) {
        activated = true;
        FitToScreen();
    }
    // The window is back: a dialog the window manager minimised with it
    // comes back as well.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        ShowMinimisedDialogs();
}

void TForm1::ShowMinimisedDialogs()
{
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        BringBackMinimised(*dialog);
}

void TForm1::FormResize()
{
    const int clientWidth = width();
    Panel2->move((clientWidth - 500) / 2 - Panel2->width() / 2 + 500, 30);
    Panel4->move((clientWidth - 500) / 2 - Panel4->width() / 2 + 500, Panel2->y() + Panel2->height() + 30);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        // Seen once, at the widget the key is delivered to first; never consumed.
        // The window's own focus child: a key that a closing message box let go
        // on to this window must not count a second time.
        QWidget* first = focusWidget() ? focusWidget() : this;
        if (target == first && target->window() == this)
            FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::FormCloseQuery()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ovilane"), QStringLiteral("Желаете выйти из программы?"),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Yes);
    GiveCloseButtonOnly(box);
    SetRussianButtonTexts(box);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (leaveNow) {
        leaveNow = false;
        event->accept();
        return;
    }
    event->ignore();
    if (leaving || !FormCloseQuery())
        return;
    if (!OnWayland() || !windowHandle()) {
        event->accept();
        return;
    }
    // On Wayland the board, which animates, goes between two frames.
    leaving = true;
    AtNextFrameGap(*windowHandle(), [this] {
        leaving = false;
        leaveNow = true;
        close();
    });
}

void TForm1::SetSettingsDialog(TForm2* dialog)
{
    form2 = dialog;
    connect(form2, &QDialog::finished, this, &TForm1::SettingsClosed);
}

void TForm1::Button1Click()
{
    // The dialog is window-modal and returns at once; the game goes on
    // behind it, and its close continues in SettingsClosed.
    if (!form2 || form2->isVisible())
        return;
    form2->open();
}

void TForm1::SettingsClosed()
{
    // The dialog has already handed its settings to the running game.
    if (!game.RestartRequested) {
        board.PlayersChanged();
        return;
    }
    game.CopySettingsToPlayers();
    // Nothing of the old move may reach the fresh board.
    board.DiscardPendingMove();
    game.StartGame();
}
