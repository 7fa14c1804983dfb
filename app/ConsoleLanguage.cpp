/*
 * Chooses the console's language from the environment anew at each call, and writes text as UTF-8.
 */
#include "ConsoleLanguage.h"

#include <QByteArray>
#include <QtGlobal>

bool ConsoleInRussian()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        // An empty variable counts as unset; LC_ALL=C before LANG=ru_RU.UTF-8 gives English.
        if (!value.isEmpty())
            return value.startsWith("ru");
    }
    return false;
}

QString Say(const QString& english, const QString& russian)
{
    return ConsoleInRussian() ? russian : english;
}

void Print(std::FILE* stream, const QString& text)
{
    // Qt writes UTF-8 on every Unix; so does this.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
