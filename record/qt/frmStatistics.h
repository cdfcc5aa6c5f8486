// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace tessarin {

class RecordSaver;
class TableGate;

// The statistics window: one row a measure, one column a level and the total, as a table a screen
// reader walks cell by cell; "Reset" clears the record once the player confirms.
class frmStatistics final : public QWidget {
    Q_OBJECT
public:
    frmStatistics(RecordSaver& record, TableGate& gate, QWidget* parent);

    // Shows it modeless, brings it forward, with the keyboard on the table.
    void ShowStatistics();
    // Fills the table from the record as it is now.
    void Refresh();

    QTableWidget* Table() const { return table_; }
    QPushButton* ResetButton() const { return reset_; }

private:
    void AskReset();

    RecordSaver& record_;
    TableGate& gate_;
    QTableWidget* table_;
    QPushButton* reset_;
};

}  // namespace tessarin
