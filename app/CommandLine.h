#pragma once
// The command line, answered before any window or application object
// exists, so that the usage, the version and the word that there is no
// display all come without one, in the user's language.

#include <QString>

#include <optional>

// The status to end with at once, or nothing when the game should start.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

// The line that says none of the displays Qt will try could be opened.
QString CannotOpenLine(int argc, char* argv[]);
