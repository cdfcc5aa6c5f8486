// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmMain.h"

#include "notice/pic.h"
#include "platform/qt/PictureBox.h"
#include "score/frmScore.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tessarin {
namespace {

// The classic button face, the field's ground.
constexpr Color FieldBackColor = 0xF0F0F0;

// The parent widget owns the label, and it is sized to fit its first caption.
QLabel* AutoSizedLabel(const QString& caption, int x, int y, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void SetCaption(QLabel* label, std::string_view caption)
{
    // Passes the size explicitly because a string_view need not end in a null. The label is
    // resized again so a longer caption is not clipped.
    label->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    label->adjustSize();
}

}  // namespace

// Members are built in declaration order, so PicField exists before table_ is given *PicField.
frmMain::frmMain(Module1& module, const Clock& clock, Random& random)
    : PicField(new PictureBox(FieldBackColor)),
      module_(module),
      prompter_(this),
      table_(*this, prompter_, *PicField, module, random)
{
    // Qt deletes the window when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tessarin"));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    PicField->setParent(client);
    // The bottom row sits at y 520, 7 pixels below the field's lower edge at 8 + 505.
    PicField->setGeometry(8, 8, 873, 505);
    rTail = AutoSizedLabel(QStringLiteral("RightTail:"), 336, 520, client);
    lTail = AutoSizedLabel(QStringLiteral("LeftTail:"), 192, 520, client);
    lStatus = AutoSizedLabel(QStringLiteral("Status"), 8, 520, client);
    cmdPass = new QPushButton(QStringLiteral("Pass"), client);
    cmdPass->setGeometry(528, 520, 81, 25);
    setTabOrder(PicField, cmdPass);

    QMenu* mnGame = menuBar()->addMenu(QStringLiteral("Game"));
    mnNew = mnGame->addAction(QStringLiteral("New"));
    mnNew->setShortcut(Qt::Key_F2);
    mnGame->addSeparator();
    mnExit = mnGame->addAction(QStringLiteral("Exit"));
    mnScore = menuBar()->addAction(QStringLiteral("Score"));

    Timer1 = new QTimer(this);
    // The one-second tick drives Timer1_Timer. The timer is only started through SetTimerEnabled.
    Timer1->setInterval(1000);

    // The menu, button and timer reach the game only through the table's handlers.
    connect(mnNew, &QAction::triggered, this, [this] { table_.mnNew_Click(); });
    connect(mnExit, &QAction::triggered, this, &QWidget::close);
    connect(mnScore, &QAction::triggered, this, &frmMain::mnScore_Click);
    connect(cmdPass, &QPushButton::clicked, this, [this] { table_.cmdPass_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { table_.Timer1_Timer(); });

    // 545 is the bottom row's y of 520 plus the button's height of 25. The menu bar's height is
    // added on top.
    resize(886, 545 + menuBar()->sizeHint().height());
    move(screen()->availableGeometry().center() - rect().center());

    // Startup runs last, after every control and connection exists, so any caption, button or
    // timer call it makes finds its widget.
    ShowNoticeIfDue(clock);
    table_.Startup();
}

frmMain::~frmMain() = default;

void frmMain::SetStatusCaption(std::string_view caption)
{
    SetCaption(lStatus, caption);
}

void frmMain::SetLeftTailCaption(std::string_view caption)
{
    SetCaption(lTail, caption);
}

void frmMain::SetRightTailCaption(std::string_view caption)
{
    SetCaption(rTail, caption);
}

void frmMain::SetPassEnabled(bool enabled)
{
    cmdPass->setEnabled(enabled);
}

// Disabling stops the timer at once.
void frmMain::SetTimerEnabled(bool enabled)
{
    // Enabling a running timer keeps its rhythm.
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void frmMain::ShowScore()
{
    frmScore::ShowScore(module_);
}

void frmMain::mnScore_Click()
{
    // A score request while ModalOpen holds is dropped, not deferred.
    if (table_.ModalOpen())
        return;
    ShowScore();
}

}  // namespace tessarin
