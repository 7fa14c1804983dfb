#pragma once
// The window's icon at every installed size: task bars, window lists and
// docks each take their own. Its pictures are decoded by a worker while Qt
// connects to the display, so that the window need not wait for them.

#include <QIcon>
#include <QImage>
#include <QList>

#include <future>

// Starts decoding them; needs no application object.
std::future<QList<QImage>> ReadWindowIconMeanwhile();

// The icon of the pictures read, once the application object stands.
QIcon WindowIcon(std::future<QList<QImage>>& read);
