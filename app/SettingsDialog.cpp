#include "SettingsDialog.h"

#include "AccessHints.h"
#include "AccessText.h"
#include "DialogFrame.h"
#include "FocusFrame.h"
#include "GlyphButton.h"
#include "MessageBoxIcon.h"
#include "MessageBoxButtons.h"
#include "ScaledArt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <functional>

namespace {

constexpr int ClientWidth = 382;
constexpr int ClientHeight = 244;
constexpr int ColumnWidth = 76;

// A panel with a raised outer bevel and, when asked, a lowered inner bevel
// inside a border of the given width.
class BevelPanel : public QFrame {
public:
    BevelPanel(QWidget* parent, bool innerLowered, int borderWidth)
        : QFrame(parent), innerLowered(innerLowered), borderWidth(borderWidth)
    {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& pal = palette();
        DrawBevel(painter, rect(), pal.color(QPalette::Light), pal.color(QPalette::Dark));
        if (innerLowered) {
            const int inset = 1 + borderWidth;
            DrawBevel(painter, rect().adjusted(inset, inset, -inset, -inset), pal.color(QPalette::Dark),
                      pal.color(QPalette::Light));
        }
    }

private:
    static void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
    {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }

    bool innerLowered;
    int borderWidth;
};

// An image that reports a click (press and release over it). It takes the
// focus by Tab only, so a click leaves the focus where it was; Space or
// Enter then does what a click does.
class ClickImage : public QLabel {
public:
    ClickImage(QWidget* parent, std::function<void(QObject*)> onClick) : QLabel(parent), onClick(std::move(onClick))
    {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressed = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed = false;
        event->accept();
        if (click && onClick)
            onClick(this);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
            && onClick) {
            event->accept();
            // A held key would run through the kinds faster than they can be read.
            if (!event->isAutoRepeat())
                onClick(this);
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (ShowsKeyboardFocus(this)) {
            QPainter painter(this);
            DrawFocusFrame(painter, rect(), palette());
        }
    }

private:
    std::function<void(QObject*)> onClick;
    bool pressed = false;
};

// Lists 77 pixels wide must show "Агрессивное" whole: a narrower arrow
// leaves the room to the text.
class CompactComboStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        if (control == CC_ComboBox && (sub == SC_ComboBoxArrow || sub == SC_ComboBoxEditField)) {
            constexpr int arrow = 10;
            const QRect r = option->rect;
            const QRect rect = sub == SC_ComboBoxArrow
                                   ? QRect(r.right() - arrow, r.top() + 1, arrow, r.height() - 2)
                                   : QRect(r.left() + 1, r.top() + 2, r.width() - arrow - 1, r.height() - 4);
            return visualRect(option->direction, r, rect);
        }
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
};

// The colour of the bottom-left pixel is the picture's background: clear it.
QPixmap WithTransparentBackground(const QPixmap& source)
{
    if (source.isNull())
        return source;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(source.devicePixelRatio());
    return result;
}

int TagOf(const QObject* object)
{
    return object ? object->property("Tag").toInt() : 0;
}

}  // namespace

SettingsDialog::SettingsDialog(Match& match, const std::array<QPixmap, 6>& cellImages, QWidget* parent)
    : QDialog(parent), match(match)
{
    DialogWithCloseOnly(*this, DialogPlace::ScreenCentre);
    setObjectName("settingsDialog");
    setWindowTitle(tr("Player settings"));
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);
    QFont dialogFont(QStringLiteral("Arial Cyr"));
    dialogFont.setPixelSize(13);
    setFont(dialogFont);

    CreatePlayerColumns();
    CreateBehaviourCaption();
    CreateRemovalBox();
    CreateBehaviourLists();
    CreateButtons();
    ChainTabOrder();

    LoadArt();
    ShowPieces(cellImages);
}

// A column for each player: the piece above, the picture of the kind below.
void SettingsDialog::CreatePlayerColumns()
{
    auto* columns = new BevelPanel(this, false, 0);
    columns->setObjectName("playerColumns");
    columns->setGeometry(0, 0, ClientWidth, 124);

    for (int i = 1; i <= PlayerCount; ++i) {
        auto* column = new BevelPanel(columns, false, 0);
        column->setObjectName(QStringLiteral("playerColumn%1").arg(i));
        column->setGeometry(1 + (i - 1) * ColumnWidth, 1, ColumnWidth, 122);

        auto* upper = new BevelPanel(column, true, 5);
        upper->setGeometry(1, 1, 74, 56);
        auto* piece = new QLabel(upper);
        piece->setObjectName(QStringLiteral("piece%1").arg(i));
        piece->setGeometry(7, 7, 60, 42);
        piece->setAlignment(Qt::AlignCenter);
        piece->setAccessibleName(DialogPieceName(i));
        pieces[i] = piece;

        auto* lower = new BevelPanel(column, true, 5);
        lower->setGeometry(1, 57, 74, 64);
        auto* kind = new ClickImage(lower, [this](QObject* sender) { CycleKind(sender); });
        kind->setObjectName(QStringLiteral("kind%1").arg(i));
        kind->setGeometry(7, 7, 60, 50);
        kind->setAlignment(Qt::AlignCenter);
        kind->setProperty("Tag", i);
        SetPressAction(kind, [this, kind] { CycleKind(kind); });
        kindPictures[i] = kind;
    }
}

void SettingsDialog::CreateBehaviourCaption()
{
    behaviourCaption = new QLabel(tr("Behaviour"), this);
    behaviourCaption->setObjectName("behaviourCaption");
    behaviourCaption->setGeometry(4, 124, 66, 16);
}

void SettingsDialog::CreateRemovalBox()
{
    // Made before the lists, though it comes after them in the tab order.
    removeLosersBox = new QCheckBox(tr("Take the losers off the board?"), this);
    removeLosersBox->setObjectName("removeLosers");
    removeLosersBox->setGeometry(4, 172, 225, 17);
    removeLosersBox->setChecked(true);
    connect(removeLosersBox, &QCheckBox::clicked, this, [this] { StoreRemoval(); });
}

// A list of the three behaviours under each player's column.
void SettingsDialog::CreateBehaviourLists()
{
    QFont listFont(QStringLiteral("Arial Cyr"));
    listFont.setPixelSize(11);
    auto* listStyle = new CompactComboStyle;
    listStyle->setParent(this);
    for (int i = 1; i <= PlayerCount; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("behaviour%1").arg(i));
        box->setGeometry((i - 1) * ColumnWidth, 140, 77, 22);
        box->setStyle(listStyle);
        box->setFont(listFont);
        box->setEditable(false);
        box->addItems({tr("Cautious"), tr("Normal"), tr("Aggressive")});
        box->setMaxVisibleItems(3);
        // The rows keep the items' height of 14 pixels: the menu-like rows
        // that some styles give a list would take the style's own height.
        box->setItemDelegate(new QStyledItemDelegate(box));
        if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
            for (int row = 0; row < model->rowCount(); ++row)
                model->item(row)->setSizeHint(QSize(0, 14));
        box->setProperty("Tag", i);
        // Only a choice by the user stores a behaviour; loading the list does not.
        connect(box, &QComboBox::activated, this, [this, box] { StoreBehaviour(box); });
        SetListName(box, DialogListName(i));
        behaviourLists[i] = box;
    }
}

// "New game" and "Continue"; their glyphs come with the art.
void SettingsDialog::CreateButtons()
{
    newGameButton = new GlyphButton(tr("New game"), QPixmap(), this);
    newGameButton->setObjectName("newGame");
    newGameButton->setGeometry(120, 200, 120, 40);
    connect(newGameButton, &GlyphButton::clicked, this, [this] { StartNewGame(); });

    continueButton = new GlyphButton(tr("Continue"), QPixmap(), this);
    continueButton->setObjectName("continue");
    continueButton->setGeometry(252, 200, 120, 40);
    connect(continueButton, &GlyphButton::clicked, this, [this] { ContinueGame(); });
}

void SettingsDialog::ChainTabOrder()
{
    // Column by column as the eye reads them, each kind picture before its
    // list; then the check box under the columns and the two buttons.
    QWidget* previous = nullptr;
    auto chain = [this, &previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 1; i <= PlayerCount; ++i) {
        chain(kindPictures[i]);
        chain(behaviourLists[i]);
    }
    chain(removeLosersBox);
    chain(newGameButton);
    chain(continueButton);
}

void SettingsDialog::LoadArt()
{
    // The kind pictures and the glyphs drawn for the scale of the dialog's screen.
    const qreal ratio = devicePixelRatioF();
    if (ArtScale(ratio) == artScale)
        return;
    artScale = ArtScale(ratio);
    for (int kind = 0; kind < 3; ++kind)
        kindImages[kind] = LoadScaledArt(QStringLiteral(":/images/kind%1.png").arg(kind), ratio);
    newGameButton->SetGlyphs(LoadScaledArt(QStringLiteral(":/images/glyph_newgame.png"), ratio));
    continueButton->SetGlyphs(LoadScaledArt(QStringLiteral(":/images/glyph_continue.png"), ratio));
}

void SettingsDialog::ShowPieces(const std::array<QPixmap, 6>& cellImages)
{
    for (int i = 1; i <= PlayerCount; ++i)
        pieces[i]->setPixmap(WithTransparentBackground(cellImages[i]));
}

void SettingsDialog::LoadControls()
{
    // A fresh game is asked for anew after any change of the players.
    freshGame = false;
    for (int i = 1; i <= PlayerCount; ++i)
        behaviourLists[i]->setEnabled(true);
    for (int i = 1; i <= PlayerCount; ++i) {
        const PlayerSlot& slot = edited[i];
        // A behaviour outside the list leaves no item chosen.
        const int behaviour = static_cast<int>(slot.behaviour);
        behaviourLists[i]->setCurrentIndex(behaviour >= 1 && behaviour <= 3 ? behaviour - 1 : -1);
        if (slot.kind == PlayerKind::Out)
            behaviourLists[i]->setEnabled(false);
        kindPictures[i]->setPixmap(kindImages[static_cast<int>(slot.kind)]);
        // Only the picture whose kind changed tells its new name.
        SetPictureName(kindPictures[i], DialogKindName(i, slot.kind));
    }
}

void SettingsDialog::CycleKind(QObject* sender)
{
    const int t = TagOf(sender);
    if (t < 1 || t > PlayerCount)
        return;
    PlayerKind& kind = edited[t].kind;
    switch (kind) {
    case PlayerKind::Computer: kind = PlayerKind::Person; break;
    case PlayerKind::Person: kind = PlayerKind::Out; break;
    case PlayerKind::Out: kind = PlayerKind::Computer; break;
    }
    LoadControls();
    kindPictures[t]->update();
}

void SettingsDialog::StoreBehaviour(QObject* sender)
{
    auto* box = qobject_cast<QComboBox*>(sender);
    const int t = TagOf(sender);
    if (!box || t < 1 || t > PlayerCount || box->currentIndex() < 0)
        return;
    edited[t].behaviour = static_cast<Behaviour>(box->currentIndex() + 1);
}

void SettingsDialog::StoreRemoval()
{
    match.SetRemoveLosers(removeLosersBox->isChecked());
}

void SettingsDialog::StartNewGame()
{
    freshGame = true;
    close();
}

void SettingsDialog::ContinueGame()
{
    close();
}

bool SettingsDialog::AcceptSettings()
{
    if (CountInPlay(edited) < 2) {
        QMessageBox box(QMessageBox::Warning, tr("Warning"),
                        tr("At least two players must play!"), QMessageBox::Ok, this);
        GiveScaledIcon(box);
        DialogWithCloseOnly(box);
        WordButtons(box);
        box.exec();
        return false;
    }
    return true;
}

void SettingsDialog::done(int result)
{
    // A second attempt while the warning is up would stack another warning.
    if (closing || !isVisible())
        return;
    closing = true;
    const bool allowed = AcceptSettings();
    closing = false;
    if (!allowed)
        return;
    QDialog::done(result);
    match.Resume(edited, freshGame);
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    LoadArt();
    edited = match.Settings();
    match.Pause();
    LoadControls();
    // Enter and Space at the start go on with the game, as Enter always did.
    continueButton->setFocus(Qt::OtherFocusReason);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    CloseOnKey(event);
    if (!event->isAccepted())
        QDialog::keyPressEvent(event);
}

void SettingsDialog::CloseOnKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        close();
        break;
    default:
        event->ignore();
        break;
    }
}
