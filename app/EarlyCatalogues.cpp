// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EarlyCatalogues.h"

namespace tessarin {

EarlyCatalogues::EarlyCatalogues()
    : core_(argc_, argv_),
      catalogues_(Catalogues::ProgramFolder(), Catalogues::DesktopLanguage(Catalogues::ProgramFolder()))
{
}

}  // namespace tessarin
