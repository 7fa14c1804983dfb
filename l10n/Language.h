#pragma once
// The program's language: its texts are written in English in the sources
// and shown through the catalogues compiled into it (l10n/ovilane_*.ts),
// chosen by the user's locale as Qt reads it (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG). A locale without a catalogue of its own gets English.

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

// The catalogue for locale's languages, in the order the user prefers them,
// else the English one; null only if no catalogue is compiled in.
std::unique_ptr<QTranslator> LoadCatalogue(const QLocale& locale);

// Loads the catalogue for locale and installs it on the application for as
// long as the result lives.
std::unique_ptr<QTranslator> InstallCatalogue(const QLocale& locale = QLocale::system());

// The text in the user's language before any application object exists
// (the command line is answered first): source as marked with
// QT_TRANSLATE_NOOP(context, source).
QString ConsoleText(const char* context, const char* source);
