// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace tessarin::testing {

// Answers modal boxes from inside their own event loops: while armed, a zero timer looks for
// the active modal widget and hands it to `answer`, which is to close it. A box still open after
// its answer is rejected.
class ModalAnswerer final : public QObject {
    Q_OBJECT
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer);

    void Arm() { timer_.start(); }
    void Disarm() { timer_.stop(); }
    long long Answered() const { return answered_; }

private:
    void Look();

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool answering_ = false;
    long long answered_ = 0;
};

}  // namespace tessarin::testing
