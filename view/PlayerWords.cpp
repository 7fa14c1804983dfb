#include "PlayerWords.h"

#include "GameTypes.h"

#include <QCoreApplication>

namespace {
// Indexed by player number; entry 0 is no player.
const char* const Names[PlayerCount + 1] = {
    "",
    QT_TRANSLATE_NOOP("PlayerWords", "Blue"),
    QT_TRANSLATE_NOOP("PlayerWords", "Red"),
    QT_TRANSLATE_NOOP("PlayerWords", "Purple"),
    QT_TRANSLATE_NOOP("PlayerWords", "Green"),
    QT_TRANSLATE_NOOP("PlayerWords", "Yellow"),
};

const char* const Pieces[PlayerCount + 1] = {
    "",
    QT_TRANSLATE_NOOP("PlayerWords", "blue piece"),
    QT_TRANSLATE_NOOP("PlayerWords", "red piece"),
    QT_TRANSLATE_NOOP("PlayerWords", "purple piece"),
    QT_TRANSLATE_NOOP("PlayerWords", "green piece"),
    QT_TRANSLATE_NOOP("PlayerWords", "yellow piece"),
};
}  // namespace

QString PlayerName(int player)
{
    return player >= 1 && player <= PlayerCount ? QCoreApplication::translate("PlayerWords", Names[player]) : QString();
}

QColor PlayerColour(int player)
{
    const uint32_t color = player >= 1 && player <= PlayerCount ? PlayerColors[player] : 0;
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString PieceName(int player)
{
    return player >= 1 && player <= PlayerCount ? QCoreApplication::translate("PlayerWords", Pieces[player]) : QString();
}
