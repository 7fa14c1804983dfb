#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The data folder relative to the program's folder, from the install
// layout (cmake/Install.cmake).
#ifndef OVILANE_DATA_FROM_PROGRAM
#error "OVILANE_DATA_FROM_PROGRAM must name the data folder relative to the program's folder"
#endif

QString DataFolderOf(const QString& programFolder)
{
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/" OVILANE_DATA_FROM_PROGRAM));
    if (QFileInfo(installed).isDir())
        return installed;
    return programFolder;
}

QString ProgramDataFolder()
{
    return DataFolderOf(QCoreApplication::applicationDirPath());
}
