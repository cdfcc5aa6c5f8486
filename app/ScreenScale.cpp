// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenScale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

namespace tessarin {
namespace {

// The main window's client area and the playing field's picture, in the program's pixels.
constexpr QSizeF Window(886, 545);
// The picture is counted at four bytes a pixel, and its size in device pixels is this size times
// the ratio, rounded up.
constexpr QSizeF FieldPicture(873, 505);
constexpr double BytesPerPixel = 4;
constexpr double SmallestRatio = 0.01;

// Every line this check prints.
namespace lines {

QString TooSmall(const QString& scale)
{
    return QCoreApplication::translate(
        "Startup", "tessarin: the screens are scaled by %1; the game needs a scale of 0.01 or more.").arg(scale);
}

QString TooLarge(const QString& scale)
{
    return QCoreApplication::translate(
        "Startup", "tessarin: scaled by %1 the window would be larger than every screen; use a smaller QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS.")
        .arg(scale);
}

QString TooMuchMemory(const QString& scale, const QString& needed, const QString& limit)
{
    return QCoreApplication::translate(
        "Startup", "tessarin: scaled by %1 the playing field would need %2 MB, more than half of the %3 MB the program may use.")
        .arg(scale, needed, limit);
}

}  // namespace lines

bool Fits(const QSizeF& window, const QSizeF& screen)
{
    return window.width() <= screen.width() && window.height() <= screen.height();
}

// Physical memory and the limits set on the process, whichever is least.
std::uint64_t MemoryLimit()
{
    // The limit starts as physical memory, pages times page size, and drops to each soft
    // address-space or data limit that is not unlimited.
    std::uint64_t limit = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                          static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE));
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit value{};
        if (getrlimit(resource, &value) == 0 && value.rlim_cur != RLIM_INFINITY)
            limit = std::min<std::uint64_t>(limit, value.rlim_cur);
    }
    return limit;
}

}  // namespace

std::optional<QString> UnusableScreenScale(const std::vector<ScaledScreen>& screens, std::uint64_t memoryLimit)
{
    if (screens.empty())
        return std::nullopt;
    const double ratio = screens.front().ratio;
    // The TooSmall and TooLarge lines quote the first screen's ratio, to four significant digits.
    const QString scale = QString::number(ratio, 'g', 4);
    // This applies only when every screen is below a hundredth; one usable screen is enough.
    if (std::none_of(screens.begin(), screens.end(), [](const ScaledScreen& s) { return s.ratio >= SmallestRatio; }))
        return lines::TooSmall(scale);
    const auto fitsScaled = [](const ScaledScreen& s) { return Fits(Window, s.size); };
    const auto enlarges = [](const ScaledScreen& s) { return s.ratio > 1; };
    // Unscaled, a screen too small for the window is the screen's matter, not the scale's.
    if (std::none_of(screens.begin(), screens.end(), fitsScaled) &&
        std::any_of(screens.begin(), screens.end(), enlarges))
        return lines::TooLarge(scale);
    double largest = 0;
    for (const ScaledScreen& s : screens)
        largest = std::max(largest, s.ratio);
    // The largest ratio is used. Example: at 2 the picture is 1746 x 1010 device pixels, or
    // 7,053,840 bytes. That is shown as 7 MB and refused when the limit is under 14,107,680 bytes.
    const double bytes = std::ceil(FieldPicture.width() * largest) * std::ceil(FieldPicture.height() * largest) *
                         BytesPerPixel;
    if (bytes > static_cast<double>(memoryLimit) / 2) {
        constexpr double MB = 1024.0 * 1024.0;
        // 'g' with 12 digits keeps large counts out of exponent notation. The size needed is
        // rounded up and the limit rounded down.
        return lines::TooMuchMemory(QString::number(largest, 'g', 4), QString::number(std::ceil(bytes / MB), 'g', 12),
                                    QString::number(std::floor(static_cast<double>(memoryLimit) / MB), 'g', 12));
    }
    return std::nullopt;
}

std::optional<int> RejectUnusableScreenScale()
{
    std::vector<ScaledScreen> screens;
    QList<QScreen*> all = QGuiApplication::screens();
    // The primary screen goes first because UnusableScreenScale treats the first screen as the one
    // the windows open on.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        all.removeAll(primary);
        all.prepend(primary);
    }
    for (const QScreen* screen : all)
        screens.push_back({QSizeF(screen->geometry().size()), screen->devicePixelRatio()});
    const std::optional<QString> problem = UnusableScreenScale(screens, MemoryLimit());
    if (!problem)
        return std::nullopt;
    // No catalogues are made here, because main has installed them before calling this.
    std::fputs((*problem + u'\n').toLocal8Bit().constData(), stderr);
    return 1;
}

}  // namespace tessarin
