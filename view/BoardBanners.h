#pragma once
// The text drawn over the board: the names of the players out, shown for
// two seconds while they hold the turn, and the winner at the end. Drawn
// into the canvas, they stay until the board is drawn anew.

#include "Match.h"

#include <QObject>
#include <QTimer>

class BoardCanvas;
class BoardScene;
class QColor;
class QFont;
class QPainter;

class BoardBanners : public QObject {
    Q_OBJECT
public:
    BoardBanners(Match& match, BoardScene& scene, BoardCanvas& canvas, QObject* parent = nullptr);

    // "Red is smashed!", "Blue is shut in!", one line each; the turn waits
    // MessagesMs, then the board is drawn anew.
    void ShowPlayersOut(const std::vector<PlayerOut>& out);
    void ShowWinner(GameEnd end, int winner);
    // The messages' time, from their showing until it ends or a fresh game begins.
    bool MessagesShow() const { return messagesTimer.isActive(); }
    void StopMessages();

    static constexpr int MessagesMs = 2000;

signals:
    // The messages' time is over: the board is drawn anew, wiping them.
    void MessagesEnded();

private:
    void EndMessages();
    QFont Font(int points) const;
    static void DrawShadowed(QPainter& painter, int x, int y, const QString& text, const QColor& color);

    Match& match;
    BoardScene& scene;
    BoardCanvas& canvas;
    QTimer messagesTimer;
    Match::HoldId hold = 0;
};
