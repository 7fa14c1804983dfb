#pragma once
// The language of what the program writes on the terminal: Russian under a
// Russian locale, English otherwise. The window is Russian whatever it is.

#include <QString>

#include <cstdio>

// LC_ALL, else LC_MESSAGES, else LANG, as the C library reads them.
bool ConsoleInRussian();

// The text in the console's language.
QString Say(const QString& english, const QString& russian);

void Print(std::FILE* stream, const QString& text);
