#include "Unit1.h"

#include "AccessFactory.h"
#include "AccessHints.h"
#include "BoardWiring.h"
#include "ClipControl.h"
#include "DataFolder.h"
#include "DialogFrame.h"
#include "DialogsWithWindow.h"
#include "HiddenWindows.h"
#include "MessageBoxIcon.h"
#include "PaintBox.h"
#include "QuitWithoutTeardown.h"
#include "RussianButtons.h"
#include "ScaledArt.h"
#include "ShadowLabel.h"
#include "Unit2.h"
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
    layout.SetFont(this, DesignFont(13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowColour);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(192, 110, 763, 489);
    setMinimumSize(ZoomLayout::MinimumSize());

    CreateComponents();
    FormCreate();
    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
    KeepDialogsWithWindow(*this);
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
    // Every place and font through the layout, which zooms them all in a
    // window smaller than the design.
    Image1 = new QLabel(this);
    layout.Place(Image1, QRect(0, 0, 500, 500));
    Image1->setScaledContents(true);
    // The board's cells say what the picture under them shows.
    SetDecoration(Image1);

    PB = new PaintBox(this);
    layout.Place(PB, QRect(0, 0, 500, 500));

    Label4 = new QLabel(this);
    layout.PlaceSized(Label4, QPoint(512, 372));
    Label5 = new QLabel(this);
    layout.PlaceSized(Label5, QPoint(512, 388));

    Panel2 = MakePanel(layout, this, QRect(284, 32, 133, 133), QFrame::Raised);
    Image2 = new QLabel(Panel2);
    layout.Place(Image2, QRect(6, 55, 121, 72));
    Image2->setScaledContents(true);
    Panel1 = new QFrame(Panel2);
    layout.Place(Panel1, QRect(6, 6, 121, 49));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    AddInnerBevel(layout, Panel1, QSize(121, 49));
    auto* caption1 = new ShadowLabel(QStringLiteral("Играют"), Panel1);
    layout.SetFont(caption1, DesignFont(27, true));
    layout.Place(caption1, QRect(7, 7, 121 - 14, 49 - 14));
    RxLabel1 = caption1;

    // The board places the selection clip over a cell at its zoom.
    SelAVI = new ClipControl(this);
    SelAVI->setGeometry(504, 36, 35, 35);
    SelAVI->hide();

    Button1 = new QPushButton(QStringLiteral("Настройка"), this);
    layout.Place(Button1, QRect(512, 332, 97, 37));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Panel4 = MakePanel(layout, this, QRect(52, 220, 263, 93), QFrame::Raised);
    Panel5 = new QFrame(Panel4);
    layout.Place(Panel5, QRect(6, 6, 251, 41));
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Raised);
    AddInnerBevel(layout, Panel5, QSize(251, 41));
    auto* caption2 = new ShadowLabel(QStringLiteral("Счёт"), Panel5);
    layout.SetFont(caption2, DesignFont(27, true));
    layout.Place(caption2, QRect(7, 7, 251 - 14, 41 - 14));
    RxLabel2 = caption2;

    Panel3 = new QFrame(Panel4);
    layout.Place(Panel3, QRect(6, 47, 251, 40));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout.SetFont(Panel3, DesignFont(32, true));
    static constexpr std::array<int, 6> lefts{0, 7, 55, 103, 151, 199};
    for (int p = 1; p <= PlayerCount; ++p) {
        auto* panel = new QLabel(QStringLiteral("--"), Panel3);
        layout.Place(panel, QRect(lefts[p], 4, 45, 32));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        layout.SetFont(panel, DesignFont(32, true));
        QPalette colours = panel->palette();
        const uint32_t c = PlayerInfo[p].Color;
        colours.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        panel->setPalette(colours);
        ScorePanels[p] = panel;
    }

    Button2 = new QPushButton(QStringLiteral("Подсказка"), this);
    layout.Place(Button2, QRect(612, 332, 93, 37));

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

    // The clips are found in the program's own data, wherever it was started from.
    QDir::setCurrent(ProgramDataFolder());

    BoardWidgets widgets;
    widgets.Window = this;
    widgets.PB = PB;
    widgets.SelAVI = SelAVI;
    widgets.Image2 = Image2;
    widgets.ScorePanels = ScorePanels;
    widgets.Label4 = Label4;
    widgets.Label5 = Label5;
    widgets.Button2 = Button2;
    WireBoard(board, widgets);
    // The clips are read once the first board is on the screen.
    board.HoldClipsUntilOpened();
    board.OpenSettings = [this] { Button1Click(); };
}

void TForm1::FitToScreen()
{
    FillWorkArea(*this);
}

void TForm1::FormActivate()
{
    game.StartGame();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first showing starts the first game, whether or not the window
    // manager ever gives the window the focus (a window cannot be activated
    // before it shows), so that the first paint shows its start position.
    // Later showings, as after a minimised window comes back, start nothing.
    if (!started) {
        started = true;
        FormActivate();
        new FirstExposure(windowHandle(), [this] {
            // Framed by now, if there is a window manager, even one that
            // never activates the window.
            FitToScreen();
            // The picture the board drew, for the ratio it is drawn at;
            // the board covers it, so it need not hold up the first paint.
            Image1->setPixmap(LoadScaledArt(QStringLiteral(":/images/board.png"), PB->CanvasRatio()));
            // Only then the clips, off the screen's thread: loading the
            // decoder with its libraries and decoding every frame.
            board.OpenClipsInBackground();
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
}

void TForm1::FormResize()
{
    // Below the design size everything shows at the zoom that fits; the
    // panels are centred on the strip right of the board as in a window
    // of the design's pixels as wide as this one at that zoom.
    const qreal zoom = ZoomLayout::ZoomFor(size());
    layout.SetZoom(zoom);
    PB->SetZoom(zoom);
    const int clientWidth = int(width() / zoom);
    const QSize panel2(133, 133), panel4(263, 93);
    const QPoint at2((clientWidth - 500) / 2 - panel2.width() / 2 + 500, 30);
    const QPoint at4((clientWidth - 500) / 2 - panel4.width() / 2 + 500, at2.y() + panel2.height() + 30);
    layout.Place(Panel2, QRect(at2, panel2));
    layout.Place(Panel4, QRect(at4, panel4));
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
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Ovilane"),
                                QStringLiteral("Желаете выйти из программы?"), QMessageBox::Yes | QMessageBox::Cancel, this);
    GiveScaledIcon(*box);
    box->setDefaultButton(QMessageBox::Yes);
    DialogWithCloseOnly(*box);
    SetRussianButtonTexts(*box);
    const bool yes = box->exec() == QMessageBox::Yes;
    DeleteHiddenWindow(box);
    return yes;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->setAccepted(FormCloseQuery());
    // Nothing to save: where Qt's teardown is unsafe the game ends here.
    if (event->isAccepted())
        QuitWithoutTeardown();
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
