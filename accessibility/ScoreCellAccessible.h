// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

namespace tessarin {

class ScoreTableAccessible;

// One cell of the score table, or a header: row -1 is a column's header ("Game 3"), column -1 a
// row's header ("Computer2").
class ScoreCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell keeps a reference to its table, and the table deletes every cell it registered when
    // it is destroyed, so the cell does not outlive it.
    ScoreCellAccessible(const ScoreTableAccessible& table, int row, int column)
        : table_(table), row_(row), column_(column)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override;
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // Only the name has text; other text kinds come back empty.
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    // Every cell is read-only; only data cells can be focusable.
    QAccessible::State state() const override;

    int columnExtent() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int rowIndex() const override;
    bool isSelected() const override;
    QAccessibleInterface* table() const override;

private:
    // The table that made the cell, through which it reaches the window, its rectangle and its
    // siblings.
    const ScoreTableAccessible& table_;
    // A player's index into Players, or -1 for a column header.
    int row_;
    // The game's number minus one, or -1 for a row header.
    int column_;
};

}  // namespace tessarin
