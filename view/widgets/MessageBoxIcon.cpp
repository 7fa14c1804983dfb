/*
 * Swaps a message box's standard icon for a resource picture that LoadScaledArt fits to the box's
 * own pixel ratio.
 */
#include "MessageBoxIcon.h"

#include "ScaledArt.h"

#include <QMessageBox>

void GiveScaledIcon(QMessageBox& box)
{
    QString name;
    switch (box.icon()) {
    case QMessageBox::Question: name = QStringLiteral(":/images/box_question.png"); break;
    case QMessageBox::Warning: name = QStringLiteral(":/images/box_warning.png"); break;
    case QMessageBox::Critical: name = QStringLiteral(":/images/box_critical.png"); break;
    // Boxes with the Information icon or none stay unchanged.
    default: return;
    }
    box.setIconPixmap(LoadScaledArt(name, box.devicePixelRatioF()));
}
