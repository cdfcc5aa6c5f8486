// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace tessarin::testing {

ModalAnswerer::ModalAnswerer(QString tail)
    : ModalAnswerer([this, tail = std::move(tail)](QWidget* box) {
          if (auto* message = qobject_cast<QMessageBox*>(box)) {
              said.push_back(message->text());
              message->accept();
          } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
              said.push_back(input->windowTitle());
              input->setTextValue(tail);
              input->accept();
          }
      })
{
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
{
    // A zero interval fires on each pass of whatever event loop is running, including a modal
    // box's own exec loop, which is how the answer gets in.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Look);
}

void ModalAnswerer::Look()
{
    QWidget* box = QApplication::activeModalWidget();
    // answering_ keeps a nested event loop run inside the answer from answering again.
    if (box == nullptr || answering_)
        return;
    answering_ = true;
    ++answered_;
    // The QPointer goes null if the answer deletes the box, so the check below never touches a
    // destroyed widget.
    QPointer<QWidget> open(box);
    answer_(box);
    if (auto* dialog = qobject_cast<QDialog*>(open.data()); dialog != nullptr && dialog->isVisible())
        dialog->reject();
    answering_ = false;
}

}  // namespace tessarin::testing
