// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessarin {

// Mouse buttons (1 left, 2 right, 4 middle) and shift state (1 Shift, 2 Ctrl, 4 Alt) are bit sets;
// positions are in the surface's drawing units.
class MouseListener {
public:
    virtual ~MouseListener() = default;
    virtual void SurfaceMouseDown(int button, int shift, float x, float y) = 0;
    virtual void SurfaceMouseMove(int button, int shift, float x, float y) = 0;
    virtual void SurfaceMouseUp(int button, int shift, float x, float y) = 0;
};

}  // namespace tessarin
