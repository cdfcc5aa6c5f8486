// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

namespace tessarin {

// The one channel of the program's accessibility events: to the toolkit's bridge, or to a test
// that listens on a platform without accessibility.
struct AccessibleEvents {
    bool (*active)() = &QAccessible::isActive;
    void (*send)(QAccessibleEvent*) = &QAccessible::updateAccessibility;

    static AccessibleEvents& Channel()
    {
        static AccessibleEvents channel;
        return channel;
    }
};

}  // namespace tessarin
