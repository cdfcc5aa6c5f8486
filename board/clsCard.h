// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CardEntry.h"
#include "MouseListener.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tessarin {

class CardBoardListener;
class Prompter;
class Surface;

// The card board: draws cards on one surface, remembers each drawn card with its rectangle,
// finds, removes and turns cards over by their values, and turns mouse actions over a card into
// events carrying the card's values.
class clsCard final : private MouseListener {
public:
    // Errors of ShowFace and ShowBack are reported through `prompter`.
    explicit clsCard(Prompter& prompter);
    ~clsCard() override;
    clsCard(const clsCard&) = delete;
    clsCard& operator=(const clsCard&) = delete;

    Surface* hImage() const { return m_hImage; }
    void hImage(Surface* vNewValue);

    std::uint8_t LeftValue() const { return m_LeftValue; }
    void LeftValue(std::uint8_t vNewValue) { m_LeftValue = vNewValue; }
    std::int32_t Orientation() const { return m_Orientation; }
    void Orientation(std::int32_t vNewValue) { m_Orientation = vNewValue; }
    float PosX() const { return m_PosX; }
    void PosX(float vNewValue) { m_PosX = vNewValue; }
    float PosY() const { return m_PosY; }
    void PosY(float vNewValue) { m_PosY = vNewValue; }
    std::uint8_t RightValue() const { return m_RightValue; }
    void RightValue(std::uint8_t vNewValue) { m_RightValue = vNewValue; }

    // Cards are found by their values as drawn: exactly for removing and flipping, either way
    // round for the place and the orientation.
    bool RemoveCard(Card card);
    bool FlipCard(Card card);
    void ShowBack();
    void ShowFace();
    void PosXY(Card card, float& X, float& Y) const;
    void CardOrientation(Card card, std::int32_t& oOrientation) const;

    // The one receiver of the board's events; nullptr for none.
    void SetListener(CardBoardListener* listener) { m_Listener = listener; }

    const std::vector<CardEntry>& Cards() const { return m_Cards; }
    bool CardDown() const { return m_bCardDown; }

private:
    void HandleImageError(std::int16_t ErrNumber, std::string_view description);
    void EraseCard(std::int32_t Orientation, float X, float Y);
    void DrawFrame(std::int32_t Orientation, float X, float Y);
    void DrawLeftPips(std::uint8_t Value, std::int32_t Orientation, float X, float Y);
    void DrawRightPips(std::uint8_t Value, std::int32_t Orientation, float X, float Y);
    void DrawPips(std::uint8_t Value, std::int32_t Orientation, float originX, float originY);
    void DrawBack(std::int32_t Orientation, float X, float Y);
    void DrawEntry(const CardEntry& entry);
    void AddCardEntry(std::int32_t Side);
    std::int16_t CardAtXY(float X, float Y) const;
    template <typename Draw> void Guarded(Draw draw);
    using MouseEvent = void (CardBoardListener::*)(std::int16_t, std::int16_t, Card);
    void Raise(MouseEvent event, int button, int shift, Card values);

    void SurfaceMouseDown(int button, int shift, float x, float y) override;
    void SurfaceMouseMove(int button, int shift, float x, float y) override;
    void SurfaceMouseUp(int button, int shift, float x, float y) override;

    std::uint8_t m_LeftValue = 0;
    std::int32_t m_Orientation = 1;
    float m_PosX = 1.0F;
    float m_PosY = 1.0F;
    std::uint8_t m_RightValue = 0;
    bool m_bCardDown = false;
    std::vector<CardEntry> m_Cards;
    Surface* m_hImage = nullptr;
    Prompter& m_Prompter;
    CardBoardListener* m_Listener = nullptr;
};

}  // namespace tessarin
