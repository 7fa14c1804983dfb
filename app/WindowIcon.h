#pragma once
// The window's icon at every installed size: task bars, window lists and
// docks each take their own. Its pictures are decoded by a worker while the
// window is built, so that the window need not wait for them.

#include <QIcon>
#include <QImage>
#include <QList>

#include <future>

// Starts decoding them, once the application object stands.
std::future<QList<QImage>> ReadWindowIconMeanwhile();

// The icon of the pictures read, waiting for the worker if need be.
QIcon WindowIcon(std::future<QList<QImage>>& read);
