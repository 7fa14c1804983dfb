#pragma once
// The announcements, at a pace speech can follow: one is said at once,
// what comes while it is being spoken waits and is then said as one line,
// moves in short. Eliminations and the winner are never dropped.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class BoardAccessNews : public QObject {
    Q_OBJECT
public:
    enum class Kind { Move, HandOver, Event };
    struct Item {
        Kind What = Kind::Event;
        QString Full;
        QString Brief;  // within a merged line; the full text when empty
    };

    explicit BoardAccessNews(QObject* parent = nullptr);

    void Post(const Item& item);

    // The time a screen reader's speech takes for the text.
    static int SpeechMs(const QString& text);
    // One line of what waited, in its order.
    static QString Merge(const QList<Item>& items);

signals:
    void Said(const QString& text);

private:
    void Say();

    QList<Item> waiting;
    QTimer speaking;
};
