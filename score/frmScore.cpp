// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmScore.h"

#include "AccessibleEvents.h"
#include "Module1.h"
#include "PictureBox.h"
#include "ScoreTable.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace tessarin {

frmScore::frmScore(const Module1& module, const ScoreLabels& labels)
    : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      module_(module),
      labels_(labels),
      PicScore(new PictureBox(colors::White, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(labels_.Title));
    setFixedSize(656, 220);
    PicScore->setGeometry(8, 8, 633, 193);
    // The classic dialog font is 8 points; at the toolkit's larger default the headers of the
    // 50-pixel columns run into each other.
    QFont tableFont = PicScore->font();
    tableFont.setPointSize(8);
    PicScore->setFont(tableFont);
    PicScore->SetPaintHook([this] { DrawScoreTable(*PicScore, module_, labels_); });
    PicScore->setFocusPolicy(Qt::StrongFocus);
    PicScore->installEventFilter(this);
    move(screen()->availableGeometry().center() - rect().center());
}

void frmScore::ShowScore()
{
    show();
    raise();
    PicScore->update();
}

void frmScore::TakeKeyboard()
{
    current_ = {0, std::clamp(module_.RecordedGames() - 1, 0, GamesPerMatch - 1)};
    ShowScore();
    activateWindow();
    if (PicScore->hasFocus())
        AnnounceCell();
    else
        PicScore->setFocus(Qt::OtherFocusReason);
}

bool frmScore::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != PicScore)
        return QWidget::eventFilter(watched, event);
    // After the table's own focus event, which follows this one: the cell is what is read.
    if (event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(this, &frmScore::AnnounceCell, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Left: MoveTo(current_.row, current_.column - 1); return true;
    case Qt::Key_Right: MoveTo(current_.row, current_.column + 1); return true;
    case Qt::Key_Up: MoveTo(current_.row - 1, current_.column); return true;
    case Qt::Key_Down: MoveTo(current_.row + 1, current_.column); return true;
    case Qt::Key_Home: MoveTo(current_.row, 0); return true;
    case Qt::Key_End: MoveTo(current_.row, GamesPerMatch - 1); return true;
    case Qt::Key_Escape: close(); return true;
    default: return false;
    }
}

// The edges hold: a screen reader says the cell again.
void frmScore::MoveTo(int row, int column)
{
    current_ = {std::clamp(row, 0, PlayerCount - 1), std::clamp(column, 0, GamesPerMatch - 1)};
    AnnounceCell();
}

// The cell's place among the table's children, as its accessible interface counts them: each row
// begins with the player's name.
void frmScore::AnnounceCell()
{
    if (!AccessibleEvents::Channel().active())
        return;
    QAccessibleEvent event(PicScore, QAccessible::Focus);
    event.setChild(current_.row * (1 + GamesPerMatch) + 1 + current_.column);
    AccessibleEvents::Channel().send(&event);
}

}  // namespace tessarin
