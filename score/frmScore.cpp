// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmScore.h"

#include "PictureBox.h"
#include "ScoreTable.h"

#include <QScreen>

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
    move(screen()->availableGeometry().center() - rect().center());
}

void frmScore::ShowScore()
{
    show();
    raise();
    PicScore->update();
}

}  // namespace tessarin
