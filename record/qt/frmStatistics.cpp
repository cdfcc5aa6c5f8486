// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmStatistics.h"

#include "RecordSaver.h"
#include "RecordTexts.h"
#include "TableGate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace tessarin {
namespace {

// The table's row count, matching RecordTexts::Measure and Cell, rows 0 to 8.
constexpr int Measures = 9;

// The levels the game offers, weakest first, then any other the record holds.
std::vector<std::string> LevelsShown(const Statistics& statistics)
{
    // The three known levels come first, in this fixed order, and only when the record holds them.
    // For example, a record holding "expert" and "custom" gives {"expert", "custom"}, and the
    // table then has three columns with Total.
    std::vector<std::string> levels;
    for (const char* known : {"standard", "good", "expert"}) {
        if (statistics.Levels.contains(known))
            levels.emplace_back(known);
    }
    // Other levels follow in the order the record's container iterates them.
    for (const auto& [level, tally] : statistics.Levels) {
        if (level != "standard" && level != "good" && level != "expert")
            levels.push_back(level);
    }
    return levels;
}

QString Cell(const Tally& tally, int row)
{
    // Numbers are formatted in the default locale, with its digit grouping. The cast chooses
    // QLocale's unsigned overload.
    const QLocale locale;
    switch (row) {
    case 0: return locale.toString(static_cast<qulonglong>(tally.Matches));
    case 1: return locale.toString(static_cast<qulonglong>(tally.MatchesWon));
    case 2: return locale.toString(static_cast<qulonglong>(tally.Games));
    case 3: return locale.toString(static_cast<qulonglong>(tally.Won));
    case 4: return locale.toString(static_cast<qulonglong>(tally.Lost));
    case 5: return locale.toString(static_cast<qulonglong>(tally.Blocked));
    case 6: {
        // A tally with no points per game leaves the cell blank; otherwise it is shown with one
        // decimal, such as 12.5.
        const std::optional<double> perGame = tally.PointsPerGame();
        return perGame ? locale.toString(*perGame, 'f', 1) : QString();
    }
    case 7: return locale.toString(static_cast<qulonglong>(tally.BestRun));
    default: return locale.toString(static_cast<qulonglong>(tally.CurrentRun));
    }
}

}  // namespace

// The table and button are children of this widget, so Qt deletes them with it. Qt::Window makes
// it a top-level window even though it has a parent.
frmStatistics::frmStatistics(RecordSaver& record, TableGate& gate, QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), gate_(gate), table_(new QTableWidget(this)),
      reset_(new QPushButton(RecordTexts::Reset(), this))
{
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(RecordTexts::StatisticsTitle());
    table_->setAccessibleName(RecordTexts::StatisticsTitle());
    // The table is read-only and one cell is selected at a time, so the keyboard and a screen
    // reader move cell by cell.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(reset_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    connect(reset_, &QPushButton::clicked, this, &frmStatistics::AskReset);
    // The table is filled before the window is first shown.
    Refresh();
    resize(480, 300);
}

void frmStatistics::ShowStatistics()
{
    // The record is read again on every show, so a window left open shows the latest tallies.
    Refresh();
    // Without a window manager nothing places it: over the middle of the main window.
    if (!isVisible() && parentWidget() != nullptr)
        move(parentWidget()->window()->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    table_->setFocus(Qt::OtherFocusReason);
}

void frmStatistics::Refresh()
{
    // Every call rebuilds every header and item. setItem replaces and deletes the item already in
    // a cell, so repeated refreshes do not pile items up.
    const Statistics& statistics = record_.Shown();
    const std::vector<std::string> levels = LevelsShown(statistics);
    const int columns = static_cast<int>(levels.size()) + 1;
    table_->setRowCount(Measures);
    table_->setColumnCount(columns);
    QStringList headers;
    for (const std::string& level : levels)
        headers << RecordTexts::LevelName(level);
    headers << RecordTexts::Total();
    table_->setHorizontalHeaderLabels(headers);
    QStringList rows;
    for (int row = 0; row < Measures; ++row)
        rows << RecordTexts::Measure(row);
    table_->setVerticalHeaderLabels(rows);
    for (int column = 0; column < columns; ++column) {
        // The last column is the total. Every other column's level name came from this same map in
        // LevelsShown, so at() finds it.
        const Tally& tally =
            column < columns - 1 ? statistics.Levels.at(levels.at(static_cast<std::size_t>(column))) : statistics.Total;
        for (int row = 0; row < Measures; ++row) {
            auto* item = new QTableWidgetItem(Cell(tally, row));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    // A cell that is still current is kept across refreshes. When there is none, as on the first
    // fill or after columns were dropped, focus goes to the top-left cell.
    if (table_->currentItem() == nullptr)
        table_->setCurrentCell(0, 0);
}

void frmStatistics::AskReset()
{
    // The box runs its own loop: the table waits behind the gate until it is answered.
    gate_.Admit([this] {
        // No is the default button, so pressing Enter without choosing leaves the record as it is.
        // Only Yes clears it.
        const auto answer = QMessageBox::question(this, QStringLiteral("Tessarin"), RecordTexts::ResetQuestion(),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            record_.Reset();
    });
}

}  // namespace tessarin
