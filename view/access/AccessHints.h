#pragma once
// What a plain widget of a window stands for on the accessibility bus,
// where Qt's own interface for it cannot say it: a picture that acts on a
// click, a list named after its player, a picture
// that only decorates what another widget says.

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QWidget;

class PressHint : public QObject {
    Q_OBJECT
public:
    PressHint(QObject* owner, std::function<void()> press) : QObject(owner), Press(std::move(press)) {}
    static PressHint* Of(const QWidget* widget);
    std::function<void()> Press;
};

class ListHint : public QObject {
    Q_OBJECT
public:
    ListHint(QComboBox* owner, const QString& name);
    static ListHint* Of(const QWidget* widget);
    QString Name;

private:
    QString told;
};

class DecorationHint : public QObject {
    Q_OBJECT
public:
    explicit DecorationHint(QObject* owner) : QObject(owner) {}
    static DecorationHint* Of(const QWidget* widget);
};

// The picture is a button named by its accessible name, whose action
// "Press" runs press, as a click does.
void SetPressAction(QLabel* picture, std::function<void()> press);
// The picture's new name, told also as a change of its text (see ShownText).
void SetPictureName(QLabel* picture, const QString& name);
// The list is named name; its value is the chosen item.
void SetListName(QComboBox* list, const QString& name);
// The widget is left out of the tree, as the clips are.
void SetDecoration(QWidget* widget);
