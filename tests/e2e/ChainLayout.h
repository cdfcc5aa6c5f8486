// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>

#include <vector>

namespace tessarin::testing {

// Where a chain card lies and which of its halves is the open end while it is the last card.
struct ChainPlace {
    QRectF rect;
    bool tailFirst;  // the open value is on the left or upper half
};

// The chain's serpentine as a player sees it on the field: 75-pixel steps with a 10-pixel
// zig-zag, turning with a standing card at the field's edges.
class ChainLayout {
public:
    explicit ChainLayout(QSizeF field);

    const ChainPlace& First() const { return first_; }
    // The n-th card added at each end, counting from 1.
    const ChainPlace& Left(int n) const { return left_.at(static_cast<std::size_t>(n - 1)); }
    const ChainPlace& Right(int n) const { return right_.at(static_cast<std::size_t>(n - 1)); }
    int Length() const { return static_cast<int>(left_.size()); }

private:
    ChainPlace first_;
    std::vector<ChainPlace> left_;
    std::vector<ChainPlace> right_;
};

}  // namespace tessarin::testing
