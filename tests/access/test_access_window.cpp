// The main window and the settings dialog on the accessibility bus: the
// player display and the score panels named after their players, both
// captions, no clips and no board picture in the tree, and the dialog's named pictures, the
// kind picture's action and the lists that say their player and their value.

#include "../window/WindowHost.h"
#include "AccessProbe.h"
#include "AccessText.h"
#include "BoardClipsShown.h"
#include "ClipControl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

namespace {
QString NameOf(QObject* object)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
    return i ? i->text(QAccessible::Name) : QString();
}
}  // namespace

class TestAccessWindow : public QObject {
    Q_OBJECT

private slots:
    void panelsAndCaptionsAreNamed()
    {
        WindowHost host;
        QVERIFY(host.started);
        QTRY_COMPARE_WITH_TIMEOUT(NameOf(host.form.turnPiece), QStringLiteral("Ходят: Синие"), HangLimit);
        QTRY_COMPARE_WITH_TIMEOUT(NameOf(host.form.scoreLabels[1]), QStringLiteral("Синие: 01"), HangLimit);
        QCOMPARE(NameOf(host.form.scoreLabels[4]), QStringLiteral("Зелёные: 01"));
        QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(host.form.turnCaption);
        QCOMPARE(caption->role(), QAccessible::StaticText);
        QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("Играют"));
        QCOMPARE(NameOf(host.form.scoreCaption), QStringLiteral("Счёт"));
    }

    void theClipsAndTheBoardPictureAreOutOfTheTree()
    {
        WindowHost host;
        QVERIFY(host.started);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&host.form);
        int widgets = 0;
        for (QObject* o : host.form.children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && !w->isWindow() && !qobject_cast<ClipControl*>(w) && w != host.form.boardPicture)
                ++widgets;
        QCOMPARE(window->childCount(), widgets);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child);
            QVERIFY(!qobject_cast<ClipControl*>(child->object()));
            QCOMPARE(window->indexOfChild(child), i);
        }
        QVERIFY(window->indexOfChild(BoardInterface(host.form.boardCanvas)) >= 0);
        QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(host.form.selectionClip)), -1);
        QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(host.form.boardPicture)), -1);
        QVERIFY(QAccessible::queryAccessibleInterface(host.form.boardPicture)->state().invisible);
        QVERIFY(QAccessible::queryAccessibleInterface(host.form.selectionClip)->state().invisible);
        for (ClipControl* clip : ConversionClips(host.form, host.form.selectionClip)) {
            QVERIFY(clip);
            QVERIFY(QAccessible::queryAccessibleInterface(clip)->state().invisible);
        }
    }

    void namesFollowAMoveThroughTheCells()
    {
        WindowHost host;
        QVERIFY(host.started);
        // Blue, the person, steps from (10, 1) to (9, 1); red, a computer, is next.
        PressCell(host.form.boardCanvas, {10, 1});
        PressCell(host.form.boardCanvas, {9, 1});
        QCOMPARE(CellNameOf(host.form.boardCanvas, {9, 1}), QStringLiteral("И1: синяя фишка"));
        // While the computers play the panels are told at their pace; at
        // the person's next turn they say what they show.
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.AwaitsPersonMove() && host.form.match.PlayerToMove() == 1, HangLimit);
        // Told once the events of the hand-over are over.
        QTRY_COMPARE_WITH_TIMEOUT(NameOf(host.form.turnPiece), QStringLiteral("Ходят: Синие"), HangLimit);
        for (int p = 1; p <= PlayerCount; ++p)
            QTRY_COMPARE_WITH_TIMEOUT(NameOf(host.form.scoreLabels[p]),
                ScorePanelName(p, host.form.scoreLabels[p]->text()), HangLimit);
        QTRY_COMPARE_WITH_TIMEOUT(NameOf(host.form.ratedLine), host.form.ratedLine->text(), HangLimit);
        QVERIFY(!host.form.ratedLine->text().isEmpty());
    }

    void theDialogNamesItsPicturesAndLists()
    {
        WindowHost host;
        QVERIFY(host.started);
        host.form.OpenSettings();
        QTRY_VERIFY_WITH_TIMEOUT(host.dialog.isVisible(), HangLimit);
        for (int p = 1; p <= PlayerCount; ++p)
            QCOMPARE(NameOf(host.dialog.findChild<QLabel*>(QStringLiteral("piece%1").arg(p))), DialogPieceName(p));
        QCOMPARE(NameOf(host.dialog.findChild<QLabel*>("piece1")), QStringLiteral("Игрок 1, синие"));
        QCOMPARE(NameOf(host.dialog.findChild<QLabel*>("kind2")), QStringLiteral("Игрок 2: компьютер"));

        // The kind picture's action does what a click does: human, out,
        // computer. The dialog edits its own copy of the settings, which
        // the match takes as it closes.
        const PlayerSlots before = host.form.match.Settings();
        QAccessibleInterface* kind = QAccessible::queryAccessibleInterface(host.dialog.findChild<QLabel*>("kind1"));
        QCOMPARE(kind->role(), QAccessible::Button);
        QCOMPARE(kind->text(QAccessible::Name), QStringLiteral("Игрок 1: человек"));
        QAccessibleActionInterface* action = kind->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(action->localizedActionName(QAccessibleActionInterface::pressAction()), QStringLiteral("Нажать"));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(kind->text(QAccessible::Name), QStringLiteral("Игрок 1: не играет"));
        QCOMPARE(host.form.match.Settings(), before);
        QVERIFY(!host.dialog.findChild<QComboBox*>("behaviour1")->isEnabled());
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(kind->text(QAccessible::Name), QStringLiteral("Игрок 1: компьютер"));
        // An action it does not offer does nothing, nor does its name shown to the user.
        action->doAction(QAccessibleActionInterface::toggleAction());
        action->doAction(QStringLiteral("Нажать"));
        QCOMPARE(kind->text(QAccessible::Name), QStringLiteral("Игрок 1: компьютер"));

        for (int p = 1; p <= PlayerCount; ++p) {
            auto* box = host.dialog.findChild<QComboBox*>(QStringLiteral("behaviour%1").arg(p));
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(list->role(), QAccessible::ComboBox);
            QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Поведение игрока %1").arg(p));
            QCOMPARE(list->text(QAccessible::Value), box->currentText());
            // The caption would be read in place of the name.
            QVERIFY(list->relations(QAccessible::Label).isEmpty());
            // The value is also the list's text, where a reader looks for it.
            QAccessibleTextInterface* text = list->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), box->currentText());
            QCOMPARE(list->childCount(), 1);
            QCOMPARE(list->child(0)->object(), box->view());
        }
        QCOMPARE(NameOf(host.dialog.findChild<QComboBox*>("behaviour2")),
                 QStringLiteral("Поведение игрока 2"));
        host.dialog.ContinueGame();
        QTRY_VERIFY_WITH_TIMEOUT(!host.dialog.isVisible(), HangLimit);
        // Two presses took player 1 from a person to a computer, and nothing else changed.
        PlayerSlots after = before;
        after[1].kind = PlayerKind::Computer;
        QCOMPARE(host.form.match.Settings(), after);
    }
};

QTEST_MAIN(TestAccessWindow)
#include "test_access_window.moc"
