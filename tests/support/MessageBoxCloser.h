#pragma once
// Closes every message box that opens while it lives, and remembers its text.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

struct MessageBoxCloser {
    QStringList texts;
    QTimer timer;
    MessageBoxCloser()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start();
    }
};
