// Starts the game's window as the program does, in the locale it is given,
// and writes every text it shows or says, one per line as KIND<TAB>TEXT:
//   widget   a label's, a button's or a list item's text, a window title
//   access   a name, description, value or action on the accessibility tree
//   box      the quit question's text and buttons
//   news     what the board announces for a copy and a hand-over
// test_languages reads it under each locale of its table.

#include "AccessFactory.h"
#include "AccessText.h"
#include "Language.h"
#include "MainWindow.h"
#include "SettingsDialog.h"
#include "ShadowLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {
void Write(const char* kind, const QString& text)
{
    if (!text.isEmpty())
        std::printf("%s\t%s\n", kind, text.toUtf8().replace('\n', "\\n").constData());
}

void WriteWidgets(const QWidget& window)
{
    Write("widget", window.windowTitle());
    for (const QLabel* label : window.findChildren<QLabel*>())
        Write("widget", label->text());
    for (const ShadowLabel* caption : window.findChildren<ShadowLabel*>())
        Write("widget", caption->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        Write("widget", button->text());
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i)
            Write("widget", list->itemText(i));
}

void WriteAccessible(QAccessibleInterface* node, int depth)
{
    if (!node || depth > 8)
        return;
    for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        Write("access", node->text(t));
    if (QAccessibleActionInterface* actions = node->actionInterface())
        for (const QString& action : actions->actionNames()) {
            Write("access", actions->localizedActionName(action));
            Write("access", actions->localizedActionDescription(action));
        }
    for (int i = 0; i < node->childCount(); ++i)
        WriteAccessible(node->child(i), depth + 1);
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto catalogue = InstallCatalogue();
    InstallAccessFactory();
    MainWindow window;
    SettingsDialog settings(window.match, window.CellImages(), &window);
    window.SetSettingsDialog(&settings);
    window.show();

    PlayedMove copy;
    copy.player = 2;
    copy.move = {{2, 2}, {3, 3}};
    copy.kind = MoveKind::Copy;
    copy.captures.Add({4, 4});
    copy.captures.Add({4, 3});
    Write("news", MoveText(copy));
    Write("news", HandOverText(1));

    // The first turn's statistics lines are shown once the match has begun.
    QTimer::singleShot(1500, [&] {
        WriteWidgets(window);
        WriteAccessible(QAccessible::queryAccessibleInterface(&window), 0);
        settings.show();
        WriteWidgets(settings);
        WriteAccessible(QAccessible::queryAccessibleInterface(&settings), 0);
        settings.hide();
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answer.stop();
                Write("box", box->text());
                for (QAbstractButton* button : box->buttons())
                    Write("box", button->text());
                box->button(QMessageBox::Cancel)->click();
            }
        });
        answer.start();
        window.close();
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
