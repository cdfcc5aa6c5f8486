// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessarin {

class Random {
public:
    virtual ~Random() = default;
    // Stirs a fresh clock reading into the generator.
    virtual void Randomize() = 0;
    // Uniform in [0, 1).
    virtual double Rnd() = 0;
};

}  // namespace tessarin
