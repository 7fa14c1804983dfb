#pragma once
// The player settings dialog: kind and behaviour of each of the five players,
// the removal option, and the choice between a fresh game and going on.
// It keeps nothing of its own; every control writes the game's fields at once.

#include "Game.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class GlyphButton;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // cellImages are the main window's cell images 0..5; 1..5 show the pieces.
    TForm2(Game& game, const std::array<QPixmap, 6>& cellImages, QWidget* parent = nullptr);

    // Reloads every control from the settings; runs on each showing.
    void FormActivate();
    // Cycles the kind of the player in the sender's Tag.
    void ImageClick(QObject* sender);
    // Stores the behaviour chosen in the sender, if it is a combo box.
    void ComboBoxChange(QObject* sender);
    void CheckBox1Click();
    // "Новая игра": ask for a fresh game and close.
    void AVCoolBtn1Click();
    // "Продолжить": close.
    void AVCoolBtn2Click();

    // At least two players must play; an allowed close hands the settings
    // to the running game.
    bool FormCloseQuery();
    void FormClose();

    // Every way of closing (buttons, keys, close box, reject and accept)
    // ends here and passes the close check.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate(const std::array<QPixmap, 6>& cellImages);
    void FormKeyDown(QKeyEvent* event);

    // The kind pictures and the glyphs for the dialog's screen.
    void LoadArt();

    Game& game;
    std::array<QPixmap, 3> kindImages;       // indexed by PlayerKind
    qreal artScale = 0;                      // of kindImages and the glyphs
    std::array<QLabel*, 6> pieceImages{};    // Image1, Image3, ... (1..5)
    std::array<QLabel*, 6> kindPictures{};   // Image2, Image4, ... (1..5)
    std::array<QComboBox*, 6> comboBoxes{};  // ComboBox1 .. ComboBox5 (1..5)
    QLabel* label1 = nullptr;
    QCheckBox* checkBox1 = nullptr;
    GlyphButton* avCoolBtn1 = nullptr;
    GlyphButton* avCoolBtn2 = nullptr;
    bool closing = false;
};
