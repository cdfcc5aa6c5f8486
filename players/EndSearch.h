// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SimTable.h"

namespace tessarin {

// The seat's expected points, negated, from here to the end of a deal seen from above, searched to the
// end: the seat takes its best move; another player lays any card that fits, each alike likely,
// where the built-in rule would lay it. Meant for the last few cards, where the tree is small.
double SearchToEnd(const SimTable& table, int seat);

}  // namespace tessarin
