#include "MessageBoxButtons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

void WordButtons(QMessageBox& box)
{
    static const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } texts[] = {
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBoxButtons", "Yes")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MessageBoxButtons", "Cancel")},
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBoxButtons", "OK")},
    };
    for (const auto& t : texts)
        if (QAbstractButton* b = box.button(t.button))
            b->setText(QCoreApplication::translate("MessageBoxButtons", t.text));
}
