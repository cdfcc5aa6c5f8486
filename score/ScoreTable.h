// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessarin {

class Surface;
struct Module1;

// Draws the match's table of results, the recorded games of the current match filled in.
void DrawScoreTable(Surface& surface, const Module1& module);

}  // namespace tessarin
