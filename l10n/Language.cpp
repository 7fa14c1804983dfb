#include "Language.h"

#include <QCoreApplication>

namespace {
const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CatalogueName = QStringLiteral("ovilane");
}  // namespace

std::unique_ptr<QTranslator> LoadCatalogue(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    // The first of the locale's languages that has a catalogue; English,
    // the sources' language, has one too for its plural forms.
    if (translator->load(locale, CatalogueName, QStringLiteral("_"), CatalogueFolder) ||
        translator->load(CatalogueName + QStringLiteral("_en"), CatalogueFolder))
        return translator;
    return nullptr;
}

std::unique_ptr<QTranslator> InstallCatalogue(const QLocale& locale)
{
    std::unique_ptr<QTranslator> translator = LoadCatalogue(locale);
    if (translator && !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

QString ConsoleText(const char* context, const char* source)
{
    static const std::unique_ptr<QTranslator> console = LoadCatalogue(QLocale::system());
    const QString text = console ? console->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
