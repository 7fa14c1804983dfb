#include "BoardBanners.h"

#include "PlayerWords.h"

#include "BoardCanvas.h"
#include "BoardScene.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

BoardBanners::BoardBanners(Match& match, BoardScene& scene, BoardCanvas& canvas, QObject* parent)
    : QObject(parent), match(match), scene(scene), canvas(canvas)
{
    messagesTimer.setInterval(MessagesMs);
    messagesTimer.setSingleShot(true);
    // Never cut short: a coarse timer may fire up to 5 % early.
    messagesTimer.setTimerType(Qt::PreciseTimer);
    connect(&messagesTimer, &QTimer::timeout, this, &BoardBanners::EndMessages);
}

QFont BoardBanners::Font(int points) const
{
    // Point sizes are meant at 96 pixels per inch.
    QFont font = canvas.font();
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(true);
    return font;
}

void BoardBanners::DrawShadowed(QPainter& painter, int x, int y, const QString& text, const QColor& color)
{
    // A black copy two pixels below and right is the shadow.
    const int ascent = painter.fontMetrics().ascent();
    painter.setPen(Qt::black);
    painter.drawText(x, y + ascent, text);
    painter.setPen(color);
    painter.drawText(x - 2, y - 2 + ascent, text);
}

void BoardBanners::ShowPlayersOut(const std::vector<PlayerOut>& out)
{
    // A repaint asked for earlier must not wipe the lines drawn now.
    canvas.FlushRebuild();
    const int width = canvas.CanvasSize().width();
    const int height = canvas.CanvasSize().height();
    QStringList lines = scene.BannerLines();
    {
        QPainter painter(&canvas.Canvas());
        painter.setFont(Font(32));
        const QFontMetrics fm = painter.fontMetrics();
        // Every line counts 30 pixels after it, the last one too.
        const int total = static_cast<int>(out.size()) * (fm.height() + 30);
        int y = height / 2 - total / 2;
        for (const PlayerOut& player : out) {
            const QString text = player.shutIn ? tr("%1 is shut in!").arg(PlayerName(player.player))
                                               : tr("%1 is smashed!").arg(PlayerName(player.player));
            const int x = width / 2 - fm.horizontalAdvance(text) / 2;
            DrawShadowed(painter, x, y, text, Qt::white);
            y += fm.height() + 30;
            lines << text;
        }
    }
    canvas.update();
    hold = match.Hold();
    messagesTimer.start();
    scene.SetBanner(lines);
}

void BoardBanners::EndMessages()
{
    emit MessagesEnded();
    const Match::HoldId held = hold;
    hold = 0;
    match.Release(held);
}

void BoardBanners::StopMessages()
{
    messagesTimer.stop();
    hold = 0;
}

void BoardBanners::ShowWinner(GameEnd end, int winner)
{
    canvas.FlushRebuild();
    const int width = canvas.CanvasSize().width();
    const int height = canvas.CanvasSize().height();
    QPainter painter(&canvas.Canvas());
    painter.setFont(Font(64));
    // The full board's title may end in a space (the Russian one does),
    // which moves it half a space to the left.
    const QString title = end == GameEnd::BoardFull ? tr("Winner:", "title over the full board") : tr("Winner:");
    const int h = painter.fontMetrics().height();
    int y = height / 3 - h / 2;
    int x = width / 2 - painter.fontMetrics().horizontalAdvance(title) / 2;
    DrawShadowed(painter, x, y, title, QApplication::palette().color(QPalette::Button));

    y += h + 20;
    painter.setFont(Font(54));
    const QString name = tr("%1!", "the winner's name under the title").arg(PlayerName(winner));
    x = width / 2 - painter.fontMetrics().horizontalAdvance(name) / 2;
    DrawShadowed(painter, x, y, name, PlayerColour(winner));
    painter.end();
    canvas.update();
    scene.SetBanner({title, name});
}
