/*
 * Compares the version of the Qt library loaded at run time with a fixed release.
 */
#include "QtFaults.h"

#include <QtGlobal>

QVersionNumber RunningQt()
{
    return QVersionNumber::fromString(QString::fromLatin1(qVersion()));
}

bool FreesFrameCallbackTwice(const QVersionNumber& qt)
{
    // 6.4.3 carries the fix picked from 6.5.
    return qt < QVersionNumber(6, 4, 3);
}
