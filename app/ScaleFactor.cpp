// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaleFactor.h"

#include "EarlyCatalogues.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace tessarin {
namespace {

// At a ten-thousandth the main window is under a pixel and never maps; a hundredth keeps well
// clear of that.
constexpr double SmallestScaleFactor = 0.01;

}  // namespace

std::optional<QString> UnusableScaleFactor(const std::optional<QByteArray>& value)
{
    if (!value)
        return std::nullopt;
    bool number = false;
    const double factor = value->toDouble(&number);
    if (!number || (std::isfinite(factor) && factor >= SmallestScaleFactor))
        return std::nullopt;
    const QString line = QCoreApplication::translate(
        "Startup", "tessarin: QT_SCALE_FACTOR is '%1'; it must be a number of 0.01 or more.");
    return line.arg(QString::fromLocal8Bit(*value)) + u'\n';
}

std::optional<int> RejectUnusableScaleFactor()
{
    std::optional<QByteArray> value;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        value = qgetenv("QT_SCALE_FACTOR");
    if (!UnusableScaleFactor(value))
        return std::nullopt;
    // Told again in the desktop's language.
    const EarlyCatalogues catalogues;
    const std::optional<QString> problem = UnusableScaleFactor(value);
    std::fputs(problem->toLocal8Bit().constData(), stderr);
    return 1;
}

}  // namespace tessarin
