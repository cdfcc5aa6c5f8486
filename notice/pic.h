#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessarin {

// The start-up notice: a borderless window holding one picture and an "X" button that closes it.
class pic final : public QDialog {
    Q_OBJECT
public:
    explicit pic(QWidget* parent = nullptr);

    QLabel* Image1;
    QPushButton* Command1;
};

class Clock;

// Shows the notice modally on days of the month divisible by 5.
void ShowNoticeIfDue(const Clock& clock);

}  // namespace tessarin
