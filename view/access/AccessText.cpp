#include "AccessText.h"

namespace {
QString Name(int player)
{
    return player >= 1 && player <= PlayerCount ? QString::fromUtf8(PlayerInfo[player].name) : QString();
}

// "Синие" → "синяя", "Красные" → "красная": the colour of one piece.
QString PieceColour(int player)
{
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
    return x >= 1 && x <= letters.size() ? QString(letters[x - 1]) : QString();
}

QString CellLabel(CellPoint c)
{
    return ColumnLetter(c.x) + QString::number(c.y);
}

QString PieceText(uint8_t value)
{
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
            sentences << QStringLiteral("Игра окончена.");
    } else if (match.IsInGame(match.PlayerToMove())) {
        sentences << QStringLiteral("Ходят %1.").arg(Name(match.PlayerToMove()));
    }
    QStringList counts;
    for (int p = 1; p <= PlayerCount; ++p)
        if (match.IsInGame(p))
            counts << QStringLiteral("%1 %2").arg(Name(p)).arg(match.Score(p));
    if (!counts.isEmpty())
        sentences << counts.join(QStringLiteral(", ")) + QLatin1Char('.');
    return sentences.join(QLatin1Char(' '));
}

namespace {
QString Taken(int32_t taken)
{
    return taken > 0 ? QStringLiteral(", взяли %1").arg(taken) : QString();
}
}  // namespace

QString MoveText(const PlayedMove& move)
{
    const QString kind = move.kind == MoveKind::Jump ? QStringLiteral("прыжок") : QStringLiteral("копия");
    return QStringLiteral("%1: %2 %3–%4").arg(Name(move.player), kind, CellLabel(move.move.from), CellLabel(move.move.to)) +
           Taken(move.captures.size());
}

QString MoveBrief(const PlayedMove& move)
{
    return QStringLiteral("%1 %2").arg(Name(move.player), CellLabel(move.move.to)) + Taken(move.captures.size());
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
    return Name(player) + QStringLiteral(": ") + shown;
}

QString DialogPieceName(int player)
{
    return QStringLiteral("Игрок %1, %2").arg(player).arg(Name(player).toLower());
}

QString DialogKindName(int player, PlayerKind kind)
{
    QString what = QStringLiteral("не играет");
    if (kind == PlayerKind::Computer)
        what = QStringLiteral("компьютер");
    else if (kind == PlayerKind::Person)
        what = QStringLiteral("человек");
    return QStringLiteral("Игрок %1: %2").arg(player).arg(what);
}

QString DialogListName(int player)
{
    return QStringLiteral("Поведение игрока %1").arg(player);
}
