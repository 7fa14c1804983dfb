#pragma once
// Qt's own texts (its dialogs' buttons and menus) in Russian whatever the
// system's locale, since the interface is Russian by design.

#include <QString>
#include <QTranslator>

#include <memory>

// Installs qtbase_ru from folder on the application for as long as the
// result lives; null where the file is missing or unreadable.
std::unique_ptr<QTranslator> InstallQtRussian(const QString& folder);
