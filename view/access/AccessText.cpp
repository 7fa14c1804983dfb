#include "AccessText.h"

#include "PlayerWords.h"

#include <QCoreApplication>

QString ColumnLetter(int x)
{
    const QString letters = QCoreApplication::translate("AccessText", "ABCDEFGHIJ", "the board's ten column letters from the left, as the reader expects them");
    return x >= 1 && x <= letters.size() ? QString(letters[x - 1]) : QString();
}

QString CellLabel(CellPoint c)
{
    return ColumnLetter(c.x) + QString::number(c.y);
}

QString PieceText(uint8_t value)
{
    if (value < 1 || value > PlayerCount)
        return QCoreApplication::translate("AccessText", "empty", "a cell without a piece");
    return PieceName(value);
}

QString CellName(CellPoint c, uint8_t value)
{
    return QCoreApplication::translate("AccessText", "%1: %2", "a cell: its place, what it holds").arg(CellLabel(c), PieceText(value));
}

QString BannerText(const QStringList& banner)
{
    QStringList parts;
    // Blank lines are dropped, so "Победили", "" and "Синие!" join with a single space.
    for (const QString& line : banner)
        if (!line.trimmed().isEmpty())
            parts << line.trimmed();
    return parts.join(QLatin1Char(' '));
}

QString BoardDescription(const Match& match, const QStringList& banner)
{
    QStringList sentences;
    const QString over = BannerText(banner);
    if (!over.isEmpty())
        sentences << over;
    if (match.IsOver()) {
        if (over.isEmpty())
            sentences << QCoreApplication::translate("AccessText", "Game over.");
    } else if (match.IsInGame(match.PlayerToMove())) {
        sentences << QCoreApplication::translate("AccessText", "%1 to move.").arg(PlayerName(match.PlayerToMove()));
    }
    QStringList counts;
    for (int p = 1; p <= PlayerCount; ++p)
        if (match.IsInGame(p))
            counts << QCoreApplication::translate("AccessText", "%1 %2", "a player and their number of pieces").arg(PlayerName(p)).arg(match.Score(p));
    if (!counts.isEmpty())
        sentences << counts.join(QStringLiteral(", ")) + QLatin1Char('.');
    return sentences.join(QLatin1Char(' '));
}

namespace {
QString Taken(int32_t taken)
{
    return taken > 0 ? QCoreApplication::translate("AccessText", ", took %1", "after a move: the pieces it turned").arg(taken) : QString();
}
}  // namespace

QString MoveText(const PlayedMove& move)
{
    const QString from = CellLabel(move.move.from);
    const QString to = CellLabel(move.move.to);
    const QString text = move.kind == MoveKind::Jump ? QCoreApplication::translate("AccessText", "%1: jump %2–%3").arg(PlayerName(move.player), from, to)
                                                     : QCoreApplication::translate("AccessText", "%1: copy %2–%3").arg(PlayerName(move.player), from, to);
    return text + Taken(move.captures.size());
}

QString MoveBrief(const PlayedMove& move)
{
    return QCoreApplication::translate("AccessText", "%1 %2", "a player and the cell its move landed on").arg(PlayerName(move.player), CellLabel(move.move.to)) +
           Taken(move.captures.size());
}

QString HandOverText(int player)
{
    return QCoreApplication::translate("AccessText", "%1 to move", "said when a person's turn comes").arg(PlayerName(player));
}

QString PressActionName()
{
    return QCoreApplication::translate("AccessText", "Press", "the action of a cell or a picture, as a click");
}

QString TurnPanelName(int player)
{
    return QCoreApplication::translate("AccessText", "To move: %1").arg(PlayerName(player));
}

QString ScorePanelName(int player, const QString& shown)
{
    return QCoreApplication::translate("AccessText", "%1: %2", "a player's score as the panel shows it").arg(PlayerName(player), shown);
}

QString DialogPieceName(int player)
{
    return QCoreApplication::translate("AccessText", "Player %1, %2", "the player's number and colour").arg(player).arg(PlayerName(player).toLower());
}

QString DialogKindName(int player, PlayerKind kind)
{
    if (kind == PlayerKind::Computer)
        return QCoreApplication::translate("AccessText", "Player %1: computer").arg(player);
    if (kind == PlayerKind::Person)
        return QCoreApplication::translate("AccessText", "Player %1: person").arg(player);
    return QCoreApplication::translate("AccessText", "Player %1: not playing").arg(player);
}

QString DialogListName(int player)
{
    return QCoreApplication::translate("AccessText", "Player %1 behaviour").arg(player);
}
