#pragma once
// The player settings dialog: kind and behaviour of each of the five players,
// the removal option, and the choice between a fresh game and going on.
// While it shows the match is paused; it edits a copy of the settings and
// hands them to the match as it closes. The removal option is the match's
// at once, as its messages may end while the dialog shows.

#include "Match.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class GlyphButton;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // cellImages are the main window's cell images 0..5; 1..5 show the pieces.
    SettingsDialog(Match& match, const std::array<QPixmap, 6>& cellImages, QWidget* parent = nullptr);

    // Reloads every control from the settings being edited.
    void LoadControls();
    // Cycles the kind of the player in the sender's Tag.
    void CycleKind(QObject* sender);
    // Stores the behaviour chosen in the sender, if it is a combo box.
    void StoreBehaviour(QObject* sender);
    // Stores whether the players who lost are taken off the board.
    void StoreRemoval();
    // "New game": ask for a fresh game and close.
    void StartNewGame();
    // "Continue": close.
    void ContinueGame();

    // At least two players must play.
    bool AcceptSettings();

    // Every way of closing (buttons, keys, close box, reject and accept)
    // ends here and passes the close check; an allowed close hands the
    // settings to the match, which starts afresh or goes on.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // In this order: the order of the dialog's children.
    void CreatePlayerColumns();
    void CreateBehaviourCaption();
    void CreateRemovalBox();
    void CreateBehaviourLists();
    void CreateButtons();
    void ChainTabOrder();
    // The players' pieces, each on a clear background.
    void ShowPieces(const std::array<QPixmap, 6>& cellImages);
    // Escape, Return and Enter close the dialog; other keys are left to it.
    void CloseOnKey(QKeyEvent* event);

    // The kind pictures and the glyphs for the dialog's screen.
    void LoadArt();

    Match& match;
    PlayerSlots edited{};
    bool freshGame = false;
    std::array<QPixmap, 3> kindImages;       // indexed by PlayerKind
    qreal artScale = 0;                      // of kindImages and the glyphs
    std::array<QLabel*, 6> pieces{};             // piece1 .. piece5 (1..5)
    std::array<QLabel*, 6> kindPictures{};       // kind1 .. kind5 (1..5)
    std::array<QComboBox*, 6> behaviourLists{};  // behaviour1 .. behaviour5 (1..5)
    QLabel* behaviourCaption = nullptr;
    QCheckBox* removeLosersBox = nullptr;
    GlyphButton* newGameButton = nullptr;
    GlyphButton* continueButton = nullptr;
    bool closing = false;
};
