// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardEventLog.h"
#include "DrawCard.h"
#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "clsCard.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarin::testing {

// A board that draws on a recording surface and logs its events.
class BoardTest : public ::testing::Test {
protected:
    BoardTest()
    {
        board.hImage(&surface);
        board.SetListener(&log);
    }

    void Draw(std::uint8_t left, std::uint8_t right, float x, float y, std::int32_t orientation, bool faceUp = true)
    {
        DrawCard(board, left, right, x, y, orientation, faceUp);
    }

    std::vector<DrawOp> OpsOf(DrawOp::Kind kind) const
    {
        std::vector<DrawOp> found;
        for (const DrawOp& op : surface.Ops())
            if (op.kind == kind)
                found.push_back(op);
        return found;
    }

    RecordingSurface surface;
    ScriptedPrompter prompter;
    clsCard board{prompter};
    BoardEventLog log;
};

}  // namespace tessarin::testing
