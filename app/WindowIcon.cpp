/*
 * Splits the icon's work between two threads: the worker decodes the PNG resources into QImage,
 * which may be used off the GUI thread, and WindowIcon turns them into pixmaps on the caller's
 * thread.
 */
#include "WindowIcon.h"

#include <QDirIterator>
#include <QPixmap>

std::future<QList<QImage>> ReadWindowIconMeanwhile()
{
    return std::async(std::launch::async, [] {
        QList<QImage> pictures;
        for (QDirIterator it(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QImage picture(it.next());
            // A picture that cannot be decoded is left out; the others still make an icon.
            if (!picture.isNull())
                pictures << picture;
        }
        return pictures;
    });
}

QIcon WindowIcon(std::future<QList<QImage>>& read)
{
    QIcon icon;
    // Blocks until the worker is done and empties the future, so WindowIcon can be called once per
    // read.
    for (const QImage& picture : read.get())
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}
