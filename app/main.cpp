// Starts the game: the main window first, then the settings dialog, which
// copies the piece pictures out of it.

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Platform.h"
#include "QtTranslation.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    PrepareWindowSystem();
    // The program's name, whatever the file is called: the window class
    // that the desktop entry names.
    QCoreApplication::setApplicationName(QStringLiteral("ovilane"));
    GuardPlatformStart(CannotOpenLine(argc, argv));
    QApplication app(argc, argv);
    EndPlatformGuard();
    const auto qtRussian = InstallQtRussian(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The layout is measured in Arial; Liberation Sans has the same metrics.
    const QStringList arial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial cyr"), arial);
    QFont::insertSubstitutions(QStringLiteral("Arial Cyr"), arial);
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ovilane.Ovilane"));
    // Every installed size: task bars, window lists and docks each take
    // their own.
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        icon.addFile(it.next());
    app.setWindowIcon(icon);

    TForm1 form1;
    TForm2 form2(form1.game, form1.CellImages(), &form1);
    form1.SetSettingsDialog(&form2);
    form1.show();
    return app.exec();
}
