// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmScore.h"

#include "AccessibleEvents.h"
#include "Module1.h"
#include "PictureBox.h"
#include "ScoreTable.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tessarin {
namespace {

// The classic dialog font is 8 points beside the toolkit's 9-point default; a larger desktop font
// enlarges it in proportion.
constexpr qreal ClassicPoints = 8;
constexpr qreal DefaultDesktopPoints = 9;

QFont TableFont(QFont font)
{
    const qreal desktop = font.pointSizeF();
    font.setPointSizeF(desktop > DefaultDesktopPoints ? ClassicPoints * desktop / DefaultDesktopPoints
                                                      : ClassicPoints);
    return font;
}

float WidestOf(const QFontMetricsF& metrics, const std::string& text, float widest)
{
    return std::max(widest, static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text))));
}

ScoreLayout LayoutFor(const QFontMetricsF& metrics, const ScoreLabels& labels)
{
    float names = WidestOf(metrics, labels.Corner, 0);
    for (const std::string& name : labels.Rows)
        names = WidestOf(metrics, name, names);
    // A cell holds " " and the points left, two digits at most.
    float cells = WidestOf(metrics, labels.Win, WidestOf(metrics, " 88", 0));
    for (int game = 1; game < GamesPerMatch; ++game)
        cells = WidestOf(metrics, labels.Columns.at(game - 1), cells);
    return ScoreLayout::Fitting(names, cells, static_cast<float>(metrics.height()));
}

}  // namespace

frmScore::frmScore(const Module1& module, const ScoreLabels& labels)
    : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      module_(module),
      labels_(labels),
      PicScore(new PictureBox(colors::White, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(labels_.Title));
    // The picture's drawing area plus its border; the window keeps the classic margins around it.
    constexpr int MarginsAcross = 23;
    constexpr int MarginsDown = 27;
    constexpr int Border = 2 * PictureBox::BorderWidth;
    // Some room too for a window manager's frame, not known before the window is shown.
    constexpr int Frame = 16;
    const int room = screen()->availableGeometry().width() - MarginsAcross - Border - Frame;
    // A table wider than the screen would hide its last games: its font gives way first.
    QFont font = TableFont(QApplication::font());
    int width = 0;
    for (;;) {
        const QFontMetricsF metrics(font);
        layout_ = LayoutFor(metrics, labels_);
        const QString lastColumn = QString::fromStdString(labels_.Columns.back());
        const auto lastHeader = static_cast<float>(metrics.horizontalAdvance(lastColumn));
        width = static_cast<int>(std::ceil(layout_.Width(lastHeader)));
        if (width <= room || font.pointSizeF() <= 1)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    PicScore->setFont(font);
    const int height = static_cast<int>(std::ceil(layout_.Height()));
    PicScore->setGeometry(8, 8, width + Border, height + Border);
    setFixedSize(width + Border + MarginsAcross, height + Border + MarginsDown);
    PicScore->SetPaintHook([this] { DrawScoreTable(*PicScore, module_, labels_, layout_); });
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
