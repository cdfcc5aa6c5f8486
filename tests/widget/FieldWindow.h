// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tessarin::testing {

// The main window of a known deal (see Start), for the keyboard and the screen reader.
class FieldWindowTest : public ::testing::Test, protected MainWindowFixture {
protected:
    FieldWindowTest() : MainWindowFixture(FixedClock{11, 0, 0}, 5) {}

    static constexpr HandNames Deal{{
        {"25", "06", "33", "14", "46", "01", "55"},
        {"11", "12", "13", "15", "16", "22", "23"},
        {"24", "26", "34", "35", "36", "44", "45"},
        {"00", "02", "03", "04", "05", "56", "66"},
    }};
};

}  // namespace tessarin::testing
