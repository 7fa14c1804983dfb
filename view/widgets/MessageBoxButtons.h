#pragma once
// The message boxes' standard buttons worded by the program's own catalogue,
// set on each box. Qt's catalogues would give other pixels: its Russian
// "&Да" underlines its mnemonic and its "OK" is in Latin letters, where the
// design has "Да" and "ОК".

class QMessageBox;

void WordButtons(QMessageBox& box);
