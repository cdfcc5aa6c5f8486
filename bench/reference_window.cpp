// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference window: prints the time from entering main to its first paint and the peak
// memory, then quits; with "ticking" it keeps running instead (prints "ready").
#include "FirstPaintProbe.h"
#include "ProcessFigures.h"
#include "ReferenceWindow.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    const auto entered = std::chrono::steady_clock::now();
    const std::string mode = argc > 1 ? argv[1] : "startup";
    if (mode != "startup" && mode != "ticking") {
        std::fprintf(stderr, "usage: %s [startup | ticking]\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));

    auto* window = new tessarin::bench::ReferenceWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    tessarin::bench::FirstPaintProbe probe(*window, [&] {
        tessarin::bench::PrintStartup(entered);
        if (mode == "startup")
            QCoreApplication::quit();
        else
            std::printf("ready\n");
        std::fflush(stdout);
    });
    window->show();
    return QApplication::exec();
}
