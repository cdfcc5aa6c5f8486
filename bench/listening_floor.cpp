// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of listening: what a plain Qt window of the game's kind costs while a screen reader
// follows it. A list of 7 text items in a row (the arrows walk it as they walk the hand), three
// labels changing once a second, a button.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Listening floor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Listening floor"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Listening floor"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);

    auto* hand = new QListWidget(client);
    hand->setAccessibleName(QStringLiteral("Your hand"));
    hand->setFlow(QListView::LeftToRight);
    for (const char* card : {"0:0", "1:3", "2:5", "3:3", "4:6", "5:6", "6:6"})
        hand->addItem(QString::fromLatin1(card));
    hand->setCurrentRow(0);
    layout->addWidget(hand);

    std::array<QLabel*, 3> labels{};
    for (QLabel*& label : labels) {
        label = new QLabel(client);
        layout->addWidget(label);
    }
    layout->addWidget(new QPushButton(QStringLiteral("Pass"), client));

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        labels.at(0)->setText(QStringLiteral("Status: Computer%1").arg(ticks % 3 + 1));
        labels.at(1)->setText(QStringLiteral("LeftTail: %1").arg(ticks % 7));
        labels.at(2)->setText(QStringLiteral("RightTail: %1").arg((ticks + 3) % 7));
    });
    timer.start(1000);

    window.resize(886, 545);
    window.show();
    hand->setFocus();
    return QApplication::exec();
}
