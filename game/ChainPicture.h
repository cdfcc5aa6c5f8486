// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChainCourse.h"
#include "GameEvents.h"

namespace tessarin {

class clsCard;

// The chain as the field shows it: where each end's next card goes, and the move of a played
// card from its hand's picture to its place in the chain.
class ChainPicture {
public:
    ChainPicture() = default;
    // Carries on from ends that already lie so.
    ChainPicture(const EndCourse& left, const EndCourse& right) : left_(left), right_(right) {}

    // Takes the card out of its hand's picture and draws it in the chain on a field `width` by
    // `height`; the first card of a game lies centred on the field.
    void Lay(clsCard& board, const CardPlayed& played, bool first, float width, float height);

    const EndCourse& Course(End end) const { return end == End::Left ? left_ : right_; }

private:
    EndCourse left_;
    EndCourse right_;
};

}  // namespace tessarin
