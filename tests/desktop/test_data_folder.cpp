// Where the program finds its installed data: in the prefix's share/ tree
// when it runs from an install, wherever that prefix lies, and beside
// itself in the build tree or an install that lacks its data folder.
#include "DataFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    void dataFolderOfTheProgram_data();
    void dataFolderOfTheProgram();
};

void TestDataFolder::dataFolderOfTheProgram_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed") << QStringList{"usr/lib/games/ovilane", "usr/share/games/ovilane"}
                               << "usr/lib/games/ovilane" << "usr/share/games/ovilane";
    QTest::newRow("relocated prefix") << QStringList{"opt/x/lib/games/ovilane", "opt/x/share/games/ovilane"}
                                      << "opt/x/lib/games/ovilane" << "opt/x/share/games/ovilane";
    QTest::newRow("build tree") << QStringList{"build/app"} << "build/app" << "build/app";
    QTest::newRow("install without its data") << QStringList{"usr/lib/games/ovilane"}
                                              << "usr/lib/games/ovilane" << "usr/lib/games/ovilane";
    // The data of another prefix does not count.
    QTest::newRow("data of another prefix") << QStringList{"a/lib/games/ovilane", "b/share/games/ovilane"}
                                            << "a/lib/games/ovilane" << "a/lib/games/ovilane";
}

void TestDataFolder::dataFolderOfTheProgram()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    QCOMPARE(DataFolderOf(root.filePath(program)), root.filePath(expected));
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_data_folder.moc"
