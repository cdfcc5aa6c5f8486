// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreTableAccessible.h"

#include "PictureBox.h"
#include "ScoreCellAccessible.h"
#include "frmScore.h"

namespace tessarin {
namespace {

// Where DrawScoreTable puts the first line and the names, in the picture's pixels.
constexpr int HeaderTop = 10;
// Row headers span from this edge to the layout's first game column.
constexpr int NamesLeft = 10;

}  // namespace

// Only a PictureBox that is its frmScore parent's own Picture() gets a table; any other object
// gets nullptr, so Qt falls back to its other factories.
QAccessibleInterface* ScoreTableAccessible::Factory(const QString&, QObject* object)
{
    auto* picture = dynamic_cast<PictureBox*>(object);
    auto* window = picture != nullptr ? dynamic_cast<frmScore*>(picture->parentWidget()) : nullptr;
    return window != nullptr && &window->Picture() == picture ? new ScoreTableAccessible(picture) : nullptr;
}

ScoreTableAccessible::ScoreTableAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Table) {}

ScoreTableAccessible::~ScoreTableAccessible()
{
    // Each cell that Cell created was registered with Qt and holds a reference to this table, so
    // all of them are deleted with it.
    for (const auto& [key, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

void* ScoreTableAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::Role ScoreTableAccessible::role() const
{
    return QAccessible::Table;
}

QString ScoreTableAccessible::text(QAccessible::Text t) const
{
    const frmScore* window = Window();
    if (t == QAccessible::Name && window != nullptr)
        return QString::fromStdString(window->Labels().Title);
    return {};
}

int ScoreTableAccessible::childCount() const
{
    // The children are the rows by all table columns, names included; the column headers are not
    // children.
    return rowCount() * columnCount();
}

QAccessibleInterface* ScoreTableAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // With C table columns, index C + 1 gives row 1, table column 1, which cellAt turns into
    // Cell(1, 0): the second player's first game.
    return cellAt(index / columnCount(), index % columnCount());
}

int ScoreTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const ScoreCellAccessible*>(child);
    // This undoes child(): columnIndex already adds 1 for the names column, and column headers
    // (row -1) are not children.
    if (cell == nullptr || cell->rowIndex() < 0)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* ScoreTableAccessible::childAt(int x, int y) const
{
    // A linear scan that rebuilds each cell's rectangle in screen coordinates, returning the first
    // one that contains the point.
    for (int index = 0; index < childCount(); ++index) {
        if (child(index)->rect().contains(x, y))
            return child(index);
    }
    return nullptr;
}

QAccessibleInterface* ScoreTableAccessible::focusChild() const
{
    const frmScore* window = Window();
    // A cell has focus only while the drawn picture holds the keyboard focus; then it is the
    // window's current cell.
    if (window == nullptr || !window->Picture().hasFocus())
        return nullptr;
    const frmScore::Cell current = window->CurrentCell();
    return Cell(current.row, current.column);
}

QAccessibleInterface* ScoreTableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* ScoreTableAccessible::summary() const
{
    return nullptr;
}

// The player's name is the first cell of each row, as drawn, so that a screen reader reading a row
// it comes to says whose it is.
QAccessibleInterface* ScoreTableAccessible::cellAt(int row, int column) const
{
    // cellAt counts the names as table column 0, while Cell uses -1 for them, e.g. cellAt(2, 0) is
    // Cell(2, -1), the third player's name.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return Cell(row, column - 1);
}

int ScoreTableAccessible::columnCount() const
{
    // The names column plus one column per game of a match.
    return 1 + GamesPerMatch;
}

int ScoreTableAccessible::rowCount() const
{
    return PlayerCount;
}

QString ScoreTableAccessible::columnDescription(int column) const
{
    // Column 0's description comes from Cell(-1, -1), the corner label.
    return column >= 0 && column < columnCount() ? Cell(-1, column - 1)->text(QAccessible::Name) : QString();
}

QString ScoreTableAccessible::rowDescription(int row) const
{
    return row >= 0 && row < rowCount() ? Cell(row, -1)->text(QAccessible::Name) : QString();
}

// Nothing in the score table can be selected, so every selection query reports none and every
// request to change the selection is refused.
int ScoreTableAccessible::selectedCellCount() const
{
    return 0;
}

int ScoreTableAccessible::selectedColumnCount() const
{
    return 0;
}

int ScoreTableAccessible::selectedRowCount() const
{
    return 0;
}

QList<QAccessibleInterface*> ScoreTableAccessible::selectedCells() const
{
    return {};
}

QList<int> ScoreTableAccessible::selectedColumns() const
{
    return {};
}

QList<int> ScoreTableAccessible::selectedRows() const
{
    return {};
}

bool ScoreTableAccessible::isColumnSelected(int) const
{
    return false;
}

bool ScoreTableAccessible::isRowSelected(int) const
{
    return false;
}

bool ScoreTableAccessible::selectColumn(int)
{
    return false;
}

bool ScoreTableAccessible::selectRow(int)
{
    return false;
}

bool ScoreTableAccessible::unselectColumn(int)
{
    return false;
}

bool ScoreTableAccessible::unselectRow(int)
{
    return false;
}

// Table changes are ignored: cells read the window's figures again on each call.
void ScoreTableAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

const frmScore* ScoreTableAccessible::Window() const
{
    const QWidget* picture = widget();
    // nullptr once the picture is gone or its parent is not a score window.
    return picture != nullptr ? dynamic_cast<const frmScore*>(picture->parentWidget()) : nullptr;
}

QAccessibleInterface* ScoreTableAccessible::Cell(int row, int column) const
{
    // operator[] inserts id 0 for a new coordinate, and 0 means not yet registered, so each
    // coordinate is registered once and later calls return the same interface.
    QAccessible::Id& id = cells_[{row, column}];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new ScoreCellAccessible(*this, row, column));
    return QAccessible::accessibleInterface(id);
}

QRect ScoreTableAccessible::CellRect(int row, int column) const
{
    const QWidget* picture = widget();
    const frmScore* window = Window();
    if (picture == nullptr || window == nullptr)
        return {};
    const ScoreLayout& layout = window->Layout();
    // The layout's figures are cut to whole pixels.
    const auto firstColumn = static_cast<int>(layout.FirstColumn);
    const auto columnWidth = static_cast<int>(layout.ColumnWidth);
    const auto rowTop = static_cast<int>(layout.HeaderBottom);
    const auto rowHeight = static_cast<int>(layout.RowHeight);
    // e.g. FirstColumn 120 and ColumnWidth 50: column 2 starts at 120 + 2 × 50 = 220 and is 50
    // wide, and the names span 10 to 120.
    const int left = column < 0 ? NamesLeft : firstColumn + column * columnWidth;
    const int width = column < 0 ? firstColumn - NamesLeft : columnWidth;
    // The header row runs from HeaderTop to HeaderBottom; player rows stack below it.
    const int top = row < 0 ? HeaderTop : rowTop + row * rowHeight;
    const int height = row < 0 ? rowTop - HeaderTop : rowHeight;
    // Rectangles are measured inside the picture's border, then moved to screen coordinates, which
    // accessibility rectangles use.
    const QPoint origin = picture->mapToGlobal(QPoint(PictureBox::BorderWidth, PictureBox::BorderWidth));
    return QRect(left, top, width, height).translated(origin);
}

}  // namespace tessarin
