// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessarin {

// A screen as the toolkit scales it: its size in the program's pixels and how many device
// pixels each of them takes (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS and the screen's own
// resolution together).
struct ScaledScreen {
    QSizeF size;
    double ratio;
};

// A scale the toolkit accepts but the game cannot use, judged once the screens are known and
// before any window: a scale above 1 that makes the window larger than every screen, a playing
// field's picture that would take more than half of the memory the program may use, a scale
// under a hundredth (the window would never map). The one line to end with; nothing when the
// game can start. The first screen is the one the windows open on.
std::optional<QString> UnusableScreenScale(const std::vector<ScaledScreen>& screens, std::uint64_t memoryLimit);

// For main, once the application object exists: prints the line and gives the status 1, if any.
std::optional<int> RejectUnusableScreenScale();

}  // namespace tessarin
