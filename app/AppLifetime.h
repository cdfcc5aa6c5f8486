// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSet>

namespace tessarin {

// Ends the program when the last of its main and score windows has closed. Qt's own rule does
// not count a parentless tool window, and the score window is one that may outlive the main one.
class AppLifetime final : public QObject {
    Q_OBJECT
public:
    AppLifetime();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Forget(QObject* window);

    QSet<QObject*> open_;
};

}  // namespace tessarin
