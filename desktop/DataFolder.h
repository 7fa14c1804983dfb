#pragma once
// Where the program's own installed data lies: the files that are the same
// on every architecture sit in the prefix's share/ tree, the program in its
// lib/ tree. Found from the program's folder, so a prefix can move.

#include <QString>

// The data folder that belongs to a program in programFolder: the installed
// data folder where the install put one beside it (programFolder/..
// /../share/games/ovilane for lib/games/ovilane), otherwise programFolder
// itself, as in the build tree, where the data lies beside the program.
QString DataFolderOf(const QString& programFolder);

// The same for the running program.
QString ProgramDataFolder();
