/*
 * Relabels a message box's Yes, Cancel and OK buttons from a fixed table.
 */
#include "RussianButtons.h"

#include <QAbstractButton>
#include <QMessageBox>

void SetRussianButtonTexts(QMessageBox& box)
{
    static const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } texts[] = {
        {QMessageBox::Yes, "Да"},
        {QMessageBox::Cancel, "Отмена"},
        {QMessageBox::Ok, "ОК"},
    };
    // button() returns null for a button the box lacks, so add the buttons before this call.
    for (const auto& t : texts)
        if (QAbstractButton* b = box.button(t.button))
            b->setText(QString::fromUtf8(t.text));
}
