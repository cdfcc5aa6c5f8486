// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsCard.h"

#include "CardBoardListener.h"
#include "PipLayout.h"
#include "Prompter.h"
#include "Surface.h"

#include <exception>
#include <string>

namespace tessarin {
namespace {

// The error number Guarded raises when no surface is attached; HandleImageError shows a fixed text
// for it instead of a description.
constexpr std::int16_t NoPictureBox = 10001;

// Thrown only inside Guarded and caught there, so it never leaves ShowFace or ShowBack.
struct ImageError {
    std::int16_t number;
};


}  // namespace

clsCard::clsCard(Prompter& prompter) : m_Prompter(prompter) {}

clsCard::~clsCard()
{
    // Detaches from the surface so that it no longer sends mouse events to this board once it is
    // destroyed.
    hImage(nullptr);
}

void clsCard::hImage(Surface* vNewValue)
{
    // The listener is cleared only when it is this board, so a surface that another listener has
    // taken over keeps that listener.
    if (m_hImage != nullptr && m_hImage->GetMouseListener() == this)
        m_hImage->SetMouseListener(nullptr);
    m_hImage = vNewValue;
    if (m_hImage != nullptr)
        m_hImage->SetMouseListener(this);
}

void clsCard::HandleImageError(std::int16_t ErrNumber, std::string_view description)
{
    // Number 10001 shows the fixed "Err_HandleImageError" text; any other number, including the 0
    // passed for a std::exception, shows the description as given.
    m_Prompter.MsgBox(ErrNumber == NoPictureBox ? std::string_view("Err_HandleImageError") : description);
}

template <typename Draw> void clsCard::Guarded(Draw draw)
{
    try {
        // Without a surface nothing is drawn and no entry is added, since AddCardEntry runs last
        // inside draw.
        if (m_hImage == nullptr)
            throw ImageError{NoPictureBox};
        draw();
    } catch (const ImageError& error) {
        HandleImageError(error.number, {});
    } catch (const std::exception& error) {
        HandleImageError(0, error.what());
    }
}

void clsCard::ShowFace()
{
    Guarded([this] {
        // All three steps read the board's current properties, so callers set LeftValue,
        // RightValue, PosX, PosY and Orientation first.
        DrawFrame(m_Orientation, m_PosX, m_PosY);
        DrawLeftPips(m_LeftValue, m_Orientation, m_PosX, m_PosY);
        DrawRightPips(m_RightValue, m_Orientation, m_PosX, m_PosY);
        // The entry is added only after drawing returns; an exception while drawing leaves the
        // list unchanged.
        AddCardEntry(FaceUp);
    });
}

void clsCard::ShowBack()
{
    Guarded([this] {
        DrawBack(m_Orientation, m_PosX, m_PosY);
        AddCardEntry(FaceDown);
    });
}

void clsCard::DrawFrame(std::int32_t Orientation, float X, float Y)
{
    const CardSize size = SizeOf(Orientation);
    const float right = X + size.Width;
    const float bottom = Y + size.Height;
    Surface& surface = *m_hImage;
    surface.SetDrawWidth(1);
    surface.SetForeColor(colors::Red);
    surface.FilledBox(X, Y, right, bottom, colors::White);
    surface.Line(X, Y, right, Y);
    surface.Line(right, Y, right, bottom);
    surface.Line(right, bottom, X, bottom);
    // The left edge ends one unit above the top edge: a red pixel shows above the top-left corner.
    surface.Line(X, bottom, X, Y - 1);
    // Splits the card into two halves 50 units long: a vertical line across a lying 100-by-40
    // card, a horizontal line across a standing 40-by-100 card.
    if (Orientation == Lying)
        surface.Line(X + 50, bottom, X + 50, Y);
    else
        surface.Line(X, Y + 50, right, Y + 50);
}

void clsCard::DrawLeftPips(std::uint8_t Value, std::int32_t Orientation, float X, float Y)
{
    // The left or top half starts at the card's own corner.
    DrawPips(Value, Orientation, X, Y);
}

void clsCard::DrawRightPips(std::uint8_t Value, std::int32_t Orientation, float X, float Y)
{
    // The right or bottom half starts 50 units on, across for a lying card and down for a standing
    // one; any orientation other than Lying counts as standing.
    if (Orientation == Lying)
        DrawPips(Value, Orientation, X + 50, Y);
    else
        DrawPips(Value, Orientation, X, Y + 50);
}

void clsCard::DrawPips(std::uint8_t Value, std::int32_t Orientation, float originX, float originY)
{
    Surface& surface = *m_hImage;
    surface.SetDrawWidth(1);
    surface.SetForeColor(colors::Red);
    surface.SetFillColor(colors::Red);
    surface.SetFillStyle(FillStyle::Solid);
    // Value 1 gets one large pip of radius 8 and other values radius 5; values above 6 get no pips
    // from PipsOf.
    const float radius = PipRadius(Value);
    for (const Pip& pip : PipsOf(Value, Orientation))
        surface.Circle(originX + pip.U, originY + pip.V, radius, colors::Red);
}

void clsCard::DrawBack(std::int32_t Orientation, float X, float Y)
{
    const CardSize size = SizeOf(Orientation);
    Surface& surface = *m_hImage;
    surface.SetDrawWidth(1);
    surface.SetForeColor(colors::Black);
    surface.FilledBox(X, Y, X + size.Width, Y + size.Height, colors::White);
    surface.SetForeColor(colors::Red);
    // Lines run every 5 units with both edges included: a lying 100-by-40 back gets 21 vertical
    // and 9 horizontal lines.
    for (float dx = 0; dx <= size.Width; dx += 5)
        surface.Line(X + dx, Y, X + dx, Y + size.Height);
    for (float dy = 0; dy <= size.Height; dy += 5)
        surface.Line(X, Y + dy, X + size.Width, Y + dy);
}

void clsCard::DrawEntry(const CardEntry& entry)
{
    // Face-down entries need only the back; face-up entries are redrawn from the values stored in
    // the entry, not from the board's current properties.
    if (entry.Side == FaceDown) {
        DrawBack(entry.Orient, entry.X1, entry.Y1);
        return;
    }
    const Card values = entry.Drawn();
    DrawFrame(entry.Orient, entry.X1, entry.Y1);
    DrawLeftPips(values.Left, entry.Orient, entry.X1, entry.Y1);
    DrawRightPips(values.Right, entry.Orient, entry.X1, entry.Y1);
}

void clsCard::EraseCard(std::int32_t Orientation, float X, float Y)
{
    Surface& surface = *m_hImage;
    surface.SetDrawWidth(2);
    surface.SetForeColor(colors::Black);
    const Color background = surface.BackColor();
    const CardSize size = SizeOf(Orientation);
    // Covers the card's whole rectangle with the surface's background colour.
    surface.FilledBox(X, Y, X + size.Width, Y + size.Height, background);
}

void clsCard::AddCardEntry(std::int32_t Side)
{
    const CardSize size = SizeOf(m_Orientation);
    // The rectangle is the current position plus SizeOf: a lying card at (10, 20) spans (10, 20)
    // to (110, 60). The values pack through CardNumber, so 6 and 5 are stored as 65.
    m_Cards.push_back(CardEntry{m_PosX, m_PosY, m_PosX + size.Width, m_PosY + size.Height,
                                CardNumber({m_LeftValue, m_RightValue}), m_Orientation, Side});
}

bool clsCard::RemoveCard(Card card)
{
    if (m_Cards.empty())
        return false;
    // Without a surface nothing can be erased; leave the list as it was.
    if (m_hImage == nullptr)
        return false;
    // Every entry with exactly these values is erased, not only the first.
    std::vector<CardEntry> kept;
    kept.reserve(m_Cards.size());
    for (const CardEntry& entry : m_Cards) {
        if (entry.Drawn() == card)
            EraseCard(entry.Orient, entry.X1, entry.Y1);
        else
            kept.push_back(entry);
    }
    // Erasing paints background over a whole rectangle, which can cut into overlapping cards, so
    // every remaining entry is redrawn in its original order.
    m_Cards.clear();
    // Returns true only when at least one card is left after the removal, whether or not any entry
    // matched.
    if (kept.empty())
        return false;
    for (const CardEntry& entry : kept) {
        m_Cards.push_back(entry);
        DrawEntry(entry);
    }
    return true;
}

bool clsCard::FlipCard(Card card)
{
    if (m_hImage == nullptr)
        return false;
    for (CardEntry& entry : m_Cards) {
        if (entry.Drawn() != card)
            continue;
        // Every entry with exactly these values is turned over and redrawn.
        entry.Side = entry.Side == FaceDown ? FaceUp : FaceDown;
        DrawEntry(entry);
    }
    return false;
}

void clsCard::PosXY(Card card, float& X, float& Y) const
{
    // Values match either way round; with several matches the last one wins, and X and Y stay
    // unchanged when nothing matches.
    for (const CardEntry& entry : m_Cards) {
        if (entry.Drawn().SameAs(card)) {
            X = entry.X1;
            Y = entry.Y1;
        }
    }
}

void clsCard::CardOrientation(Card card, std::int32_t& oOrientation) const
{
    for (const CardEntry& entry : m_Cards) {
        // As in PosXY, the last match wins and oOrientation is left as it was when nothing
        // matches.
        if (entry.Drawn().SameAs(card))
            oOrientation = entry.Orient;
    }
}

std::int16_t clsCard::CardAtXY(float X, float Y) const
{
    for (const CardEntry& entry : m_Cards) {
        // Bounds are inclusive and the first entry in drawing order wins where rectangles overlap;
        // the result is the packed CardNumber value, or -1 when no card is hit.
        if (entry.X1 <= X && X <= entry.X2 && entry.Y1 <= Y && Y <= entry.Y2)
            return entry.Value;
    }
    return -1;
}

void clsCard::SurfaceMouseDown(int button, int shift, float x, float y)
{
    const std::int16_t hit = CardAtXY(x, y);
    if (hit == -1)
        return;
    // Only a press over a card arms the Click that a later release raises.
    m_bCardDown = true;
    Raise(&CardBoardListener::MouseDown, button, shift, CardOfNumber(hit));
}

void clsCard::SurfaceMouseMove(int button, int shift, float x, float y)
{
    const std::int16_t hit = CardAtXY(x, y);
    if (hit != -1)
        Raise(&CardBoardListener::MouseMove, button, shift, CardOfNumber(hit));
}

void clsCard::SurfaceMouseUp(int button, int shift, float x, float y)
{
    const std::int16_t hit = CardAtXY(x, y);
    if (hit == -1)
        return;
    // The Click carries the card under the release, which need not be the card that was pressed.
    const Card values = CardOfNumber(hit);
    Raise(&CardBoardListener::MouseUp, button, shift, values);
    if (!m_bCardDown)
        return;
    // Cleared before Click is raised, so nothing of this board is touched after the listener
    // returns.
    m_bCardDown = false;
    // Last step: the listener may remove and draw cards, or even release this board.
    if (m_Listener != nullptr)
        m_Listener->Click(values);
}

void clsCard::Raise(MouseEvent event, int button, int shift, Card values)
{
    // The int button and shift are narrowed to std::int16_t for the listener.
    if (m_Listener != nullptr)
        (m_Listener->*event)(static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift), values);
}

}  // namespace tessarin
