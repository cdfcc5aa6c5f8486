// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceWindow.h"

#include "PictureBox.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tessarin::bench {
namespace {

constexpr Color FieldBackColor = 0xF0F0F0;

void AddLabel(const QString& caption, int x, int y, QWidget* parent)
{
    // The parent owns the label, so it goes with the client widget; with no layout, adjustSize
    // fits it to its caption.
    auto* label = new QLabel(caption, parent);
    label->move(x, y);
    label->adjustSize();
}

}  // namespace

ReferenceWindow::ReferenceWindow() : field_(new PictureBox(FieldBackColor))
{
    setWindowTitle(QStringLiteral("Tessarin"));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    // Reparented onto the client widget, which then owns the field.
    field_->setParent(client);
    // Placed by hand at 8,8 and sized 873 x 505, as the bench's other fields are.
    field_->setGeometry(8, 8, 873, 505);
    // The game clears its field before the deal, which makes the backing image.
    field_->Clear();
    AddLabel(QStringLiteral("RightTail:"), 336, 520, client);
    AddLabel(QStringLiteral("LeftTail:"), 192, 520, client);
    AddLabel(QStringLiteral("Status"), 8, 520, client);
    auto* pass = new QPushButton(QStringLiteral("Pass"), client);
    pass->setGeometry(528, 520, 81, 25);

    QMenu* game = menuBar()->addMenu(QStringLiteral("Game"));
    // New gets its F2 shortcut but no handler; Exit is the only action connected to anything.
    game->addAction(QStringLiteral("New"))->setShortcut(Qt::Key_F2);
    game->addSeparator();
    connect(game->addAction(QStringLiteral("Exit")), &QAction::triggered, this, &QWidget::close);
    menuBar()->addAction(QStringLiteral("Score"));

    // Its timeout is connected to nothing: the timer only ticks once a second, costing what a
    // running timer costs.
    auto* timer = new QTimer(this);
    timer->setInterval(1000);
    timer->start();

    // The menu bar's height is added so that the area below it stays 886 x 545.
    resize(886, 545 + menuBar()->sizeHint().height());
    // Centres the window in the screen's available area.
    move(screen()->availableGeometry().center() - rect().center());
}

}  // namespace tessarin::bench
