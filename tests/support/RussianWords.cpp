// Every Qt Test program reads the program's words as the Russian design
// gives them: the Russian catalogue is installed as its application starts,
// whatever the locale the test runs under. (The table of locales in
// test_languages runs the program under each locale instead.)

#include "Language.h"

#include <QCoreApplication>

namespace {
void InstallRussian()
{
    static const std::unique_ptr<QTranslator> russian = InstallCatalogue(QLocale(QLocale::Russian, QLocale::Russia));
    if (!russian)
        qFatal("the Russian catalogue is not compiled in");
}
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallRussian)
