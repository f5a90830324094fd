// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

// One row of the measured-data table; a cell may be empty.
struct TMeasuredRow {
    std::optional<double> f, v;
    bool operator==(const TMeasuredRow&) const = default;
};

// The table of the measured-data window: one row per contraction, the load
// F [g] in column 0 and the shortening velocity V [cm/s] in column 1. A cell
// may be empty while the user fills the table in. Numbers are shown and typed
// in the regional settings (QLocale()).
class TMeasuredTable : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Text that is not a number under the regional settings is refused and
    // the cell keeps its value; empty text empties the cell.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // An empty row at the end.
    void AddRow();
    // Removes the rows, given in any order.
    void RemoveRows(std::vector<int> rows);
    void Clear();
    void SetPoints(const TMeasuredPoints& points);
    void AppendPoints(const TMeasuredPoints& points);
    // The complete rows; empty rows are skipped. Throws TDataError naming the
    // first row with one value missing.
    TMeasuredPoints Points() const;
    // Every row as it stands, empty cells and rows included (a session file,
    // an undo step).
    const std::vector<TMeasuredRow>& Rows() const { return rows; }
    void SetRows(std::vector<TMeasuredRow> newRows);

private:
    using TRow = TMeasuredRow;
    std::vector<TRow> rows;
};
