// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace tessarin::testing {

// Answers modal boxes from inside their own event loops: while armed, a zero timer looks for
// the active modal widget and hands it to `answer`, which is to close it. A box still open after
// its answer is rejected.
class ModalAnswerer final : public QObject {
    Q_OBJECT
public:
    // The plain answer: accepts every message box and answers the tail question with `tail`,
    // keeping in `said` each message's text and each question's title.
    explicit ModalAnswerer(QString tail = QStringLiteral("1"));
    explicit ModalAnswerer(std::function<void(QWidget*)> answer);

    void Arm() { timer_.start(); }
    void Disarm() { timer_.stop(); }
    long long Answered() const { return answered_; }

    std::vector<QString> said;

private:
    void Look();

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool answering_ = false;
    long long answered_ = 0;
};

}  // namespace tessarin::testing
