// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppLifetime.h"
#include "Catalogues.h"
#include "CommandLine.h"
#include "DeferredAppIcon.h"
#include "ScaleFactor.h"
#include "ScreenScale.h"
#include "DisplayCheck.h"
#include "frmMain.h"
#include "ClockRandom.h"
#include "SystemClock.h"
#include "Module1.h"
#include "WindowDestroyWatch.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // This runs before any application object exists, so --help and --version need no display.
    if (const auto status = tessarin::AnswerCommandLine(argc, argv))
        return *status;
    // This must run before QApplication, which reads QT_SCALE_FACTOR when it is created.
    if (const auto status = tessarin::RejectUnusableScaleFactor())
        return *status;
    std::vector<std::string> qtArguments = tessarin::ArgumentsForQt(argc, argv);
    // qtArgv points into qtArguments' strings, and QApplication keeps argc and argv while it
    // lives, so both vectors and qtArgc are declared before app.
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    if (const auto status = tessarin::RefuseWithoutDisplay(qtArgc, qtArgv.data()))
        return *status;
    // Declared before app, these are destroyed after it, so they outlive the event loop that uses
    // them.
    tessarin::SystemClock clock;
    tessarin::ClockRandom random(clock);
    tessarin::Module1 module;

    QApplication app(qtArgc, qtArgv.data());
    const QString catalogueFolder = tessarin::Catalogues::ProgramFolder();
    const tessarin::Catalogues catalogues(catalogueFolder, tessarin::Catalogues::DesktopLanguage(catalogueFolder));
    // This runs only once QApplication has removed the options it understood.
    if (const auto status = tessarin::RejectLeftoverArguments())
        return *status;
    if (const auto status = tessarin::RejectUnusableScreenScale())
        return *status;
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    // This is created before the first window, because it names the desktop entry immediately.
    tessarin::DeferredAppIcon icon;
    tessarin::AppLifetime lifetime;
    const tessarin::WindowDestroyWatch destroyWatch;

    auto* window = new tessarin::frmMain(module, clock, random);
    window->show();
    return QApplication::exec();
}
