// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessarin {

// The start-up notice: a borderless window without a task-bar entry holding one
// picture, Image1, with an "X" button, Command1, over it that closes the window.
class pic final : public QDialog {
    Q_OBJECT
public:
    // Image1's outer size: the 997 x 271 picture inside a 2-pixel fixed single border.
    static constexpr int ImageWidth = 1001;
    static constexpr int ImageHeight = 275;

    explicit pic(QWidget* parent = nullptr);

    QLabel* Image1;
    QPushButton* Command1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Command1_Click();
};

class Clock;

// The start-up step: on days of the month divisible by 5 shows the notice modally and
// returns once it is closed; on other days returns at once. Returns whether it was shown.
bool ShowNoticeIfDue(const Clock& clock);

}  // namespace tessarin
