// The toolkit faults the game works round end with the Qt releases that fix
// them: each gate is on for the releases with the fault and off from the fix.

#include "QtFaults.h"

#include <QLibraryInfo>
#include <QtTest>

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void runningQtIsTheLibraries();
    void frameCallbackFault_data();
    void frameCallbackFault();
};

// The gates ask the Qt that runs, not the headers the program was built with.
void TestDesktop::runningQtIsTheLibraries()
{
    QCOMPARE(RunningQt(), QLibraryInfo::version());
}

void TestDesktop::frameCallbackFault_data()
{
    QTest::addColumn<QString>("qt");
    QTest::addColumn<bool>("fault");
    QTest::newRow("6.4.0") << "6.4.0" << true;
    QTest::newRow("6.4.2, Debian 12's") << "6.4.2" << true;
    QTest::newRow("6.4 without a patch number") << "6.4" << true;
    QTest::newRow("6.4.3, the fix picked") << "6.4.3" << false;
    QTest::newRow("6.5.0, the fix") << "6.5.0" << false;
    QTest::newRow("6.10.1, two digits") << "6.10.1" << false;
}

void TestDesktop::frameCallbackFault()
{
    QFETCH(QString, qt);
    QFETCH(bool, fault);
    QCOMPARE(FreesFrameCallbackTwice(QVersionNumber::fromString(qt)), fault);
}

QTEST_GUILESS_MAIN(TestDesktop)
#include "test_desktop.moc"
