// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/valuetable.h"

#include "core/numbers.h"
#include "graph/graph.h"
#include "graph/readout.h"

#include <algorithm>
#include <set>

std::vector<TValueRow> ValueRows(const TGraphRecord& record)
{
    std::vector<TValueRow> rows;
    for (size_t i = 0; i < record.curves.size(); ++i) {
        const TComputation& r = record.curves[i].computation;
        const TValues& aF = r.curve.aF;
        const size_t n = aF.size();
        if (n == 0 || r.curve.aV.size() != n || r.power.aP.size() != n)
            continue;
        std::vector<TValueRow> curve;
        for (size_t k = 0; k < n; k += iValueRowPoints)
            curve.push_back({i, k == 0 ? TValueRowKind::MaxVelocity : TValueRowKind::Step, aF[k], r.curve.aV[k],
                             r.power.aP[k]});
        // Fmax is the load the muscle holds without shortening: velocity and
        // power are 0 there.
        curve.push_back({i, TValueRowKind::MaxLoad, r.curve.rFMax, 0.0, 0.0});
        if (r.power.rPMax > 0.0) {
            const TValueRow pmax{i, TValueRowKind::MaxPower, r.power.rFAtPMax, r.power.rVAtPMax, r.power.rPMax};
            // After the rows of lower or equal load.
            const auto at = std::upper_bound(curve.begin(), curve.end(), pmax.rF,
                                             [](double load, const TValueRow& row) { return load < row.rF; });
            curve.insert(at, pmax);
        }
        rows.insert(rows.end(), curve.begin(), curve.end());
    }
    return rows;
}

TCurveValuesModel::TCurveValuesModel(QObject* parent) : QAbstractTableModel(parent) { }

void TCurveValuesModel::SetRecord(const TGraphRecord& record, const QLocale& newLocale)
{
    beginResetModel();
    graph = record;
    locale = newLocale;
    rows = ValueRows(graph);
    columns.clear();
    if (graph.bMultCurves)
        columns.push_back(TColumn::Curve);
    columns.insert(columns.end(), {TColumn::Load, TColumn::Velocity, TColumn::Power, TColumn::Note});
    endResetModel();
}

int TCurveValuesModel::ColumnOf(TColumn column) const
{
    const auto at = std::find(columns.begin(), columns.end(), column);
    return at == columns.end() ? -1 : int(at - columns.begin());
}

int TCurveValuesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int TCurveValuesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

QString TCurveValuesModel::Cell(int row, TColumn column) const
{
    const TValueRow& v = rows[size_t(row)];
    const TCurveRecord& curve = graph.curves[v.iRecordIndex];
    const int decimals = ReadoutNamesOf(curve.computation.model).iDecimals;
    switch (column) {
    case TColumn::Curve:
        return LegendLine(graph, curve);
    case TColumn::Load:
        return FormatFixed(v.rF, decimals, locale);
    case TColumn::Velocity:
        return FormatFixed(v.rV, decimals, locale);
    case TColumn::Power:
        return FormatFixed(v.rP, decimals, locale);
    case TColumn::Note:
        switch (v.kind) {
        case TValueRowKind::MaxVelocity:
            return tr("maximum velocity");
        case TValueRowKind::MaxPower:
            return tr("maximum power");
        case TValueRowKind::MaxLoad:
            return tr("maximum load");
        case TValueRowKind::Step:
            break;
        }
        break;
    }
    return QString();
}

QVariant TCurveValuesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows.size()) || index.column() >= int(columns.size()))
        return QVariant();
    const TColumn column = columns[size_t(index.column())];
    const bool number = column == TColumn::Load || column == TColumn::Velocity || column == TColumn::Power;
    switch (role) {
    case Qt::DisplayRole:
        return Cell(index.row(), column);
    case Qt::UserRole: {
        const TValueRow& v = rows[size_t(index.row())];
        if (column == TColumn::Load)
            return v.rF;
        if (column == TColumn::Velocity)
            return v.rV;
        if (column == TColumn::Power)
            return v.rP;
        return QVariant();
    }
    case Qt::TextAlignmentRole:
        return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant TCurveValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= int(columns.size()))
        return QVariant();
    // Named as the readout names them: F, V, P with units for the full
    // equation, F′, V′, P′ for the normalized models.
    const TReadoutNames names = ReadoutNamesOf(graph.IsEmpty() ? TModel::Hill1 : graph.curves.front().computation.model);
    auto titled = [](const QString& name, const QString& unit) {
        return unit.isEmpty() ? name : name + QStringLiteral(" [") + unit + QLatin1Char(']');
    };
    switch (columns[size_t(section)]) {
    case TColumn::Curve:
        return tr("Curve");
    case TColumn::Load:
        return tr("Load %1").arg(titled(names.sLoad, names.sLoadUnit));
    case TColumn::Velocity:
        return tr("Velocity %1").arg(titled(names.sVelocity, names.sVelocityUnit));
    case TColumn::Power:
        return tr("Power %1").arg(titled(names.sPower, names.sPowerUnit));
    case TColumn::Note:
        return tr("Note");
    }
    return QVariant();
}

QString TCurveValuesModel::Text(const QModelIndexList& cells) const
{
    std::set<int> rowSet;
    std::set<int> columnSet;
    for (const QModelIndex& index : cells) {
        if (index.isValid() && index.model() == this) {
            rowSet.insert(index.row());
            columnSet.insert(index.column());
        }
    }
    if (rowSet.empty()) {
        for (int r = 0; r < rowCount(); ++r)
            rowSet.insert(r);
        for (int c = 0; c < columnCount(); ++c)
            columnSet.insert(c);
    }
    QStringList lines;
    QStringList header;
    for (const int c : columnSet)
        header << headerData(c, Qt::Horizontal).toString();
    lines << header.join(QLatin1Char('\t'));
    for (const int r : rowSet) {
        QStringList line;
        for (const int c : columnSet)
            line << Cell(r, columns[size_t(c)]);
        lines << line.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
