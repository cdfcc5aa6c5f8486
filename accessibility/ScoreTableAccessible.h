// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include <map>

namespace tessarin {

class frmScore;

// The score window's drawn table as a screen reader reads it: a table named as the window, rows
// by player, the player's name first, then a column by game, each cell "Win", the points or empty,
// with its row's and column's headers. Made when an assistive technology asks for it.
class ScoreTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // For QAccessible::installFactory: the picture of a score window.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    explicit ScoreTableAccessible(QWidget* picture);
    ~ScoreTableAccessible() override;
    ScoreTableAccessible(const ScoreTableAccessible&) = delete;
    ScoreTableAccessible& operator=(const ScoreTableAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectColumn(int column) override;
    bool selectRow(int row) override;
    bool unselectColumn(int column) override;
    bool unselectRow(int row) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The words and figures the window draws; nullptr once it is gone.
    const frmScore* Window() const;
    // A cell by row and game's column, a column's header by row -1, a row's header (the player's
    // name, the table's first column) by column -1.
    QAccessibleInterface* Cell(int row, int column) const;
    QRect CellRect(int row, int column) const;

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

}  // namespace tessarin
