/*
 * Loads the catalogue, then installs it, so the application object must already exist; the caller
 * owns the translator.
 */
#include "QtTranslation.h"

#include <QCoreApplication>

std::unique_ptr<QTranslator> InstallQtRussian(const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
