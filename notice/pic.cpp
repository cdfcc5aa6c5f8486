#include "notice/pic.h"

#include "platform/Clock.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tessarin {

pic::pic(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool),
      Image1(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("X"), this))
{
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(2);
    Image1->setPixmap(QPixmap(QStringLiteral(":/notice/notice.jpg")));
    Image1->setGeometry(0, 0, 1001, 275);
    QFont font(QStringLiteral("Arial"), 9, QFont::Bold);
    Command1->setFont(font);
    Command1->setGeometry(24, 16, 33, 25);
    Command1->raise();
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(Image1->size());
    move(screen()->availableGeometry().center() - rect().center());
}

void ShowNoticeIfDue(const Clock& clock)
{
    if (clock.DayOfMonth() % 5 != 0)
        return;
    pic notice;
    notice.exec();
}

}  // namespace tessarin
