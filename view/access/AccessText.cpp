/*
 * Builds the Russian phrases for the accessibility bus from game values, keeping no state between
 * calls. Small pieces are combined into larger ones: a column letter into a cell label, and labels
 * and player names into move lines. BoardAccess compares some results with what it told last, so
 * equal input must give equal text.
 */
#include "AccessText.h"

namespace {
QString Name(int player)
{
    // Players count from 1; any other number gives an empty name and never reaches the table.
    return player >= 1 && player <= PlayerCount ? QString::fromUtf8(PlayerInfo[player].Name) : QString();
}

// "Синие" → "синяя", "Красные" → "красная": the colour of one piece.
QString PieceColour(int player)
{
    // A name with neither ending is only put in lower case.
    QString colour = Name(player).toLower();
    if (colour.endsWith(QStringLiteral("ие")))
        colour.replace(colour.size() - 2, 2, QStringLiteral("яя"));
    else if (colour.endsWith(QStringLiteral("ые")))
        colour.replace(colour.size() - 2, 2, QStringLiteral("ая"));
    return colour;
}
}  // namespace

QString ColumnLetter(int x)
{
    static const QString letters = QStringLiteral("АБВГДЕЖЗИК");
    // Column 3 gives "В" and column 10 "К"; 0 or 11 gives an empty string.
    return x >= 1 && x <= letters.size() ? QString(letters[x - 1]) : QString();
}

QString CellLabel(CellPoint c)
{
    return ColumnLetter(c.x) + QString::number(c.y);
}

QString PieceText(uint8_t value)
{
    // Zero, an empty cell, is named here, as is any value above the last player.
    if (value < 1 || value > PlayerCount)
        return QStringLiteral("пусто");
    return PieceColour(value) + QStringLiteral(" фишка");
}

QString CellName(CellPoint c, uint8_t value)
{
    return CellLabel(c) + QStringLiteral(": ") + PieceText(value);
}

QString PlayerName(int player)
{
    return Name(player);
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

QString BoardDescription(const Game& game, const QStringList& banner)
{
    QStringList sentences;
    const QString over = BannerText(banner);
    if (!over.isEmpty())
        sentences << over;
    // Text over the board comes first; the stock sentence for a finished game stands in only when
    // there is none.
    if (game.GameOver) {
        if (over.isEmpty())
            sentences << QStringLiteral("Игра окончена.");
    } else if (game.IsInGame(game.CurrentPlayer)) {
        sentences << QStringLiteral("Ходят %1.").arg(Name(game.CurrentPlayer));
    }
    QStringList counts;
    // Players out of the game are left out, and with nobody in it the whole sentence is dropped.
    for (int p = 1; p <= PlayerCount; ++p)
        if (game.IsInGame(p))
            counts << QStringLiteral("%1 %2").arg(Name(p)).arg(game.GetScore(p));
    if (!counts.isEmpty())
        sentences << counts.join(QStringLiteral(", ")) + QLatin1Char('.');
    return sentences.join(QLatin1Char(' '));
}

namespace {
QString Taken(int32_t taken)
{
    // A move that took nothing adds no words.
    return taken > 0 ? QStringLiteral(", взяли %1").arg(taken) : QString();
}
}  // namespace

QString MoveText(const PlayedMove& move)
{
    // Kind 2 is a jump; any other value is told as a copy.
    const QString kind = move.Kind == 2 ? QStringLiteral("прыжок") : QStringLiteral("копия");
    // All four texts go in with one call, so a percent sign inside one is not taken for a place
    // marker.
    return QStringLiteral("%1: %2 %3–%4").arg(Name(move.Player), kind, CellLabel(move.From), CellLabel(move.To)) +
           Taken(move.Taken);
}

QString MoveBrief(const PlayedMove& move)
{
    return QStringLiteral("%1 %2").arg(Name(move.Player), CellLabel(move.To)) + Taken(move.Taken);
}

QString HandOverText(int player)
{
    return QStringLiteral("Ходят ") + Name(player);
}

QString PressActionName()
{
    return QStringLiteral("Нажать");
}

QString TurnPanelName(int player)
{
    return QStringLiteral("Ходят: ") + Name(player);
}

QString ScorePanelName(int player, const QString& shown)
{
    // The shown text goes in unchanged, so a leading zero as in "07" is kept.
    return Name(player) + QStringLiteral(": ") + shown;
}

QString DialogPieceName(int player)
{
    return QStringLiteral("Игрок %1, %2").arg(player).arg(Name(player).toLower());
}

QString DialogKindName(int player, PlayerKind kind)
{
    // This wording stands for any kind that is neither computer nor human.
    QString what = QStringLiteral("не играет");
    if (kind == pkComputer)
        what = QStringLiteral("компьютер");
    else if (kind == pkHuman)
        what = QStringLiteral("человек");
    return QStringLiteral("Игрок %1: %2").arg(player).arg(what);
}

QString DialogListName(int player)
{
    return QStringLiteral("Поведение игрока %1").arg(player);
}
