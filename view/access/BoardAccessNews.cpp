#include "BoardAccessNews.h"

#include "GameTypes.h"

#include <QStringList>

#include <algorithm>

namespace {
// espeak-ng's Russian voice at its default rate speaks about 10 characters
// a second of these lines (2.9 s for "Красные: копия Б2–В3, взяли 2",
// 1.1 s for "Ходят Синие" in Russian), with a pause between two lines.
constexpr int MsPerCharacter = 100;
constexpr int PauseMs = 300;
// Four computers move between two turns of a person.
constexpr qsizetype MovesSaidInShort = PlayerCount - 1;

bool EndsSentence(const QString& text)
{
    return !text.isEmpty() && QStringLiteral(".!?").contains(text.back());
}
}  // namespace

BoardAccessNews::BoardAccessNews(QObject* parent) : QObject(parent)
{
    speaking.setSingleShot(true);
    connect(&speaking, &QTimer::timeout, this, &BoardAccessNews::Say);
}

int BoardAccessNews::SpeechMs(const QString& text)
{
    return static_cast<int>(text.size()) * MsPerCharacter + PauseMs;
}

void BoardAccessNews::Post(const Item& item)
{
    // A turn handed over and played before it was said needs no saying.
    if (item.What == Kind::Move)
        waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                     [](const Item& i) { return i.What == Kind::HandOver; }),
                      waiting.end());
    waiting << item;
    if (!speaking.isActive())
        Say();
}

QString BoardAccessNews::Merge(const QList<Item>& items)
{
    if (items.size() == 1)
        return items.front().Full;
    QStringList parts;
    // Moves each where they landed, up to the computers' moves between two
    // turns of a person; more, and each run of them is only counted, so
    // that no line outgrows what speech says before the next one is due.
    // Counted over the whole line: an elimination between two runs must
    // not let each run pass as short.
    const bool inShort = std::count_if(items.begin(), items.end(),
                                       [](const Item& item) { return item.What == Kind::Move; }) <= MovesSaidInShort;
    for (qsizetype i = 0; i < items.size();) {
        if (items[i].What != Kind::Move) {
            parts << items[i++].Full;
            continue;
        }
        qsizetype end = i;
        while (end < items.size() && items[end].What == Kind::Move)
            ++end;
        if (inShort) {
            for (; i < end; ++i)
                parts << (items[i].Brief.isEmpty() ? items[i].Full : items[i].Brief);
        } else {
            parts << tr("Moves: %1", "more moves than are told one by one").arg(end - i);
            i = end;
        }
    }
    QString line;
    for (const QString& part : parts) {
        if (!line.isEmpty())
            line += EndsSentence(line) ? QStringLiteral(" ") : QStringLiteral(". ");
        line += part;
    }
    return line;
}

void BoardAccessNews::Say()
{
    if (waiting.isEmpty())
        return;
    const QString line = Merge(waiting);
    waiting.clear();
    speaking.start(SpeechMs(line));
    emit Said(line);
}
