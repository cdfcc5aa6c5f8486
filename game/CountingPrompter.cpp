// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CountingPrompter.h"

namespace tessarin {

void CountingPrompter::MsgBox(std::string_view text)
{
    // The count stays raised while the inner box's event loop runs and drops when Open is
    // destroyed, also if the box throws.
    Open open(*this);
    inner_.MsgBox(text);
}

std::string CountingPrompter::InputBox(std::string_view prompt, std::string_view title,
                                       std::string_view defaultAnswer)
{
    Open open(*this);
    return inner_.InputBox(prompt, title, defaultAnswer);
}

}  // namespace tessarin
