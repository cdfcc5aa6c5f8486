// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPrompter.h"

#include "WindowDestroyWatch.h"

#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

namespace tessarin {
namespace {

const QString Caption = QStringLiteral("Tessarin");

QString FromUtf8(std::string_view text)
{
    // A label breaks lines at "\n"; a stray "\r" would show as a glyph.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace(QStringLiteral("\r\n"),
                                                                                        QStringLiteral("\n"));
}

// A prompt wider than the screen, at a large desktop font, wraps its lines rather than leave it.
void FitToScreen(QInputDialog& dialog)
{
    const QScreen* screen = dialog.screen();
    auto* label = dialog.findChild<QLabel*>();
    if (screen == nullptr || label == nullptr)
        return;
    // Some room for a window manager's frame, not known before the box is shown.
    constexpr int Frame = 16;
    const int room = screen->availableGeometry().width() - Frame;
    if (dialog.sizeHint().width() <= room)
        return;
    label->setWordWrap(true);
    const QMargins margins = dialog.layout() != nullptr ? dialog.layout()->contentsMargins() : QMargins();
    label->setMaximumWidth(room - margins.left() - margins.right());
    dialog.setMaximumWidth(room);
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent) : parent_(parent) {}

void QtPrompter::MsgBox(std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, Caption, FromUtf8(text), QMessageBox::Ok, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    Run(box);
}

std::string QtPrompter::InputBox(std::string_view prompt, std::string_view title, std::string_view defaultAnswer)
{
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(FromUtf8(title));
    dialog.setLabelText(FromUtf8(prompt));
    dialog.setTextValue(FromUtf8(defaultAnswer));
    FitToScreen(dialog);
    if (Run(dialog) != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

int QtPrompter::Run(QDialog& box)
{
    if (parent_ != nullptr && WindowDestroyWatch::Lost(*parent_))
        return QDialog::Rejected;
    return box.exec();
}

}  // namespace tessarin
