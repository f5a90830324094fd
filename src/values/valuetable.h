// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QModelIndexList>
#include <vector>

// The curves of a graph as a table, for reading with a screen reader or
// copying: each curve's load, velocity and power at every twentieth of its
// Fmax (the curve's own points 0, 50, 100, ... 950 of its 1000), at Fmax
// itself, where the velocity is 0, and at the load of maximum power, each
// row in the order of the loads.

// What a row stands for besides its load.
enum class TValueRowKind { Step, MaxVelocity, MaxPower, MaxLoad };

struct TValueRow {
    size_t iRecordIndex = 0; // the curve's place in the record
    TValueRowKind kind = TValueRowKind::Step;
    double rF = 0.0;
    double rV = 0.0;
    double rP = 0.0;
};

// The rows of every curve, curve after curve in the record's order.
std::vector<TValueRow> ValueRows(const TGraphRecord& record);

// How many of a curve's points lie between two rows.
inline constexpr int iValueRowPoints = 50;

// The table model over those rows. Columns: the curve (its legend line,
// "K = 0.100" or its model and parameters, whole, on a multiple-curve graph
// only), the load, the velocity, the
// power and a note naming the maxima. The display is the regional format
// with the readout's decimals; Qt::UserRole holds each number as computed.
class TCurveValuesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TCurveValuesModel(QObject* parent = nullptr);

    enum class TColumn { Curve, Load, Velocity, Power, Note };

    void SetRecord(const TGraphRecord& record, const QLocale& locale = QLocale());
    const std::vector<TValueRow>& Rows() const { return rows; }
    // The model's column of a kind; -1 when the table has none (the curve
    // column of a single-curve graph).
    int ColumnOf(TColumn column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The cells as text, tab between columns and a line per row, headers
    // first: the rows and columns that hold one of `cells`, or the whole
    // table when `cells` is empty. Numbers as displayed.
    QString Text(const QModelIndexList& cells = {}) const;

private:
    QString Cell(int row, TColumn column) const;

    TGraphRecord graph;
    std::vector<TValueRow> rows;
    std::vector<TColumn> columns;
    QLocale locale;
};
