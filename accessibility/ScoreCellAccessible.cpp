// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreCellAccessible.h"

#include "GameTexts.h"
#include "ScoreTableAccessible.h"
#include "frmScore.h"

namespace tessarin {

void* ScoreCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Only the table-cell interface is offered; any other type gives nullptr.
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

bool ScoreCellAccessible::isValid() const
{
    // The cell has no widget of its own, so it is valid exactly as long as its table is.
    return table_.isValid();
}

QObject* ScoreCellAccessible::object() const
{
    return nullptr;
}

QWindow* ScoreCellAccessible::window() const
{
    return table_.window();
}

QAccessibleInterface* ScoreCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* ScoreCellAccessible::parent() const
{
    // The table is held as a const reference, and the interface must return a non-const pointer.
    return const_cast<ScoreTableAccessible*>(&table_);
}

QAccessibleInterface* ScoreCellAccessible::child(int) const
{
    return nullptr;
}

int ScoreCellAccessible::childCount() const
{
    return 0;
}

int ScoreCellAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

// Only the recorded games of the match have a result; the rest stay empty, as drawn.
QString ScoreCellAccessible::text(QAccessible::Text t) const
{
    const frmScore* window = table_.Window();
    // Only the name has text, and after the score window is gone every cell reads empty.
    if (t != QAccessible::Name || window == nullptr)
        return {};
    const ScoreLabels& labels = window->Labels();
    // Row -1 together with column -1 is the corner above the names.
    if (row_ < 0 && column_ < 0)
        return QString::fromStdString(labels.Corner);
    if (row_ < 0)
        return QString::fromStdString(labels.Columns.at(static_cast<std::size_t>(column_)));
    if (column_ < 0)
        return QString::fromStdString(labels.Rows.at(static_cast<std::size_t>(row_)));
    const Module1& match = window->Scores();
    // Column 0 is game 1: e.g. column 2 is game 3, which reads empty while only two games are
    // recorded.
    const int game = column_ + 1;
    if (game > match.RecordedGames())
        return {};
    // row_ indexes Players, in the order the rows are drawn.
    return GameTexts::ScoreCell(match.Score(Players.at(static_cast<std::size_t>(row_)), game));
}

// Writes are ignored, since the cells are read-only.
void ScoreCellAccessible::setText(QAccessible::Text, const QString&) {}

QRect ScoreCellAccessible::rect() const
{
    return table_.CellRect(row_, column_);
}

QAccessible::Role ScoreCellAccessible::role() const
{
    // The corner (row -1, column -1) also reports itself as a column header.
    if (row_ < 0)
        return QAccessible::ColumnHeader;
    return column_ < 0 ? QAccessible::RowHeader : QAccessible::Cell;
}

QAccessible::State ScoreCellAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // Only data cells can take focus, and only while the window exists; focus is found by pointer,
    // which works because the table's Cell hands out one registered interface per coordinate.
    if (row_ >= 0 && column_ >= 0 && table_.Window() != nullptr) {
        state.focusable = true;
        state.focused = table_.focusChild() == this;
    }
    return state;
}

int ScoreCellAccessible::columnExtent() const
{
    return 1;
}

QList<QAccessibleInterface*> ScoreCellAccessible::columnHeaderCells() const
{
    if (row_ < 0)
        return {};
    // A column header has no header of its own; any other cell points at the header above its
    // column.
    return {table_.Cell(-1, column_)};
}

// The names take the table's first column.
int ScoreCellAccessible::columnIndex() const
{
    // A game column reports one more than its game index, e.g. game 1's column 0 gives 1, and the
    // names (column -1) give 0.
    return column_ + 1;
}

int ScoreCellAccessible::rowExtent() const
{
    return 1;
}

// The name heads its own row too: the toolkit's bridge finds a row's header through the row's
// first cell.
QList<QAccessibleInterface*> ScoreCellAccessible::rowHeaderCells() const
{
    if (row_ < 0)
        return {};
    return {table_.Cell(row_, -1)};
}

int ScoreCellAccessible::rowIndex() const
{
    // Column headers report -1, which the table's indexOfChild reads as not being a child.
    return row_;
}

bool ScoreCellAccessible::isSelected() const
{
    return false;
}

QAccessibleInterface* ScoreCellAccessible::table() const
{
    return const_cast<ScoreTableAccessible*>(&table_);
}

}  // namespace tessarin
