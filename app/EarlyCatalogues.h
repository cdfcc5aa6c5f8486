// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Catalogues.h"

#include <QCoreApplication>

namespace tessarin {

// The desktop's catalogues before the application object exists: a bare core application, which
// needs no display, serves them while this lives and is gone before the real one comes.
class EarlyCatalogues {
public:
    EarlyCatalogues();

private:
    int argc_ = 1;
    char name_[9] = "tessarin";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication core_;
    Catalogues catalogues_;
};

}  // namespace tessarin
