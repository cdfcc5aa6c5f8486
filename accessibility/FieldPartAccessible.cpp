// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldPartAccessible.h"

#include "FieldAccessible.h"

namespace tessarin {

// A card that has just left its list still answers the event that tells so.
bool FieldPartAccessible::isValid() const
{
    return field_.isValid();
}

QObject* FieldPartAccessible::object() const
{
    return nullptr;
}

QWindow* FieldPartAccessible::window() const
{
    return field_.window();
}

void FieldPartAccessible::setText(QAccessible::Text, const QString&) {}

}  // namespace tessarin
