// Starts the game: the main window first, then the settings dialog, which
// copies the piece pictures out of it.

#include "AccessFactory.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Language.h"
#include "MainWindow.h"
#include "Platform.h"
#include "ScaledArt.h"
#include "SettingsDialog.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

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
    // The pictures for the screen and the window's icon, read by workers
    // while the window is built. (Not before: the first thread to use Qt
    // is Qt's main thread.)
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        PrepareScaledArt(screen->devicePixelRatio());
    std::future<QList<QImage>> iconRead = ReadWindowIconMeanwhile();
    // Every text in the user's language, before the first widget is made.
    const auto catalogue = InstallCatalogue();
    // The layout is measured in Arial; Liberation Sans has the same metrics.
    const QStringList arial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial cyr"), arial);
    QFont::insertSubstitutions(QStringLiteral("Arial Cyr"), arial);
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ovilane.Ovilane"));
    // Before the first widget is asked for on the accessibility bus.
    InstallAccessFactory();

    MainWindow window;
    SettingsDialog settings(window.match, window.CellImages(), &window);
    window.SetSettingsDialog(&settings);
    // Before any window is shown, for the desktop to see it at once.
    app.setWindowIcon(WindowIcon(iconRead));
    window.show();
    return app.exec();
}
