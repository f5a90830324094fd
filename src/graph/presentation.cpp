// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/presentation.h"

#include "core/modelid.h"
#include "graph/canvas.h"
#include "graph/graph.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int iBaseWidth = 932;
constexpr int iBaseHeight = 480;
constexpr int iLineHeight = 20;

int LegendHeight(const TGraphRecord& record)
{
    return record.curves.empty() ? 0 : 10 + iLineHeight * int(record.curves.size());
}

} // namespace

QString ParametersText(const TComputation& r)
{
    const TModelInfo& model = ModelInfo(r.model);
    QStringList parts;
    for (const TParamValue& value : r.params) {
        QString name = value.sName;
        QString unit;
        for (const TModelParam& param : model.params) {
            if (param.sName == value.sName) {
                name = param.sDisplay;
                unit = param.sUnit;
            }
        }
        parts << name + QStringLiteral(" = ") + value.sText.trimmed()
                + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    }
    return parts.join(QStringLiteral(", "));
}

QString CurveLegend(const TCurveRecord& curve)
{
    QString text
        = ModelTitle(ModelInfo(curve.computation.model)) + QStringLiteral(": ") + ParametersText(curve.computation);
    if (!curve.measured.aF.empty())
        text += QLatin1Char(' ') + QCoreApplication::translate("Presentation", "(fit)");
    return text;
}

TPresentationLayout LayOutPresentation(const TGraphRecord& record, const QSizeF& size, bool titled)
{
    TPresentationLayout layout;
    layout.iTitleHeight = titled ? 30 : 0;
    const int extra = layout.iTitleHeight + LegendHeight(record);
    const double width = std::max(1.0, size.width());
    const double height = std::max(1.0, size.height());
    layout.rScale = std::min(width / iBaseWidth, height / (iBaseHeight + extra));
    layout.graph = record;
    // The legend under the graph names each curve's model and parameters, so
    // the graph keeps its K lines whatever the window's legend shows.
    layout.graph.legend = TLegend::K;
    layout.graph.iWidth = std::max(iBaseWidth, int(std::floor(width / layout.rScale)));
    layout.graph.iHeight = std::max(iBaseHeight, int(std::floor(height / layout.rScale)) - extra);
    layout.graph.iUnit = 1;
    LayOutGraph(layout.graph);
    layout.iLegendTop = layout.iTitleHeight + layout.graph.iHeight + 10;
    return layout;
}

void PaintPresentation(QPainter& painter, const QSizeF& size, const TGraphRecord& record, const QString& title,
                       const QLocale& locale)
{
    const QString trimmed = title.trimmed();
    const TPresentationLayout layout = LayOutPresentation(record, size, !trimmed.isEmpty());
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.scale(layout.rScale, layout.rScale);
    {
        TCanvas canvas(painter);
        canvas.SetFontBold(true);
        canvas.SetFontColor(Qt::black);
        if (!trimmed.isEmpty()) {
            const int width = QFontMetrics(TCanvas::DefaultFont(), painter.device()).horizontalAdvance(trimmed);
            canvas.TextOutBefore(std::max(6, (layout.graph.iWidth - width) / 2), 6, trimmed, layout.graph.iWidth);
        }
        canvas.SetFontBold(false);
        canvas.Flush();
    }
    painter.translate(0, layout.iTitleHeight);
    {
        TCanvas canvas(painter);
        DrawGraphRecord(canvas, layout.graph, locale);
        canvas.Flush();
    }
    painter.translate(0, -layout.iTitleHeight);
    {
        TCanvas canvas(painter);
        int y = layout.iLegendTop;
        for (const TCurveRecord& curve : record.curves) {
            canvas.SetFontColor(record.kind == TCurveKind::P ? PowerColour(curve.iCurve)
                                                             : VelocityColour(curve.iCurve));
            canvas.TextOutBefore(65, y, CurveLegend(curve), layout.graph.iWidth - 6);
            y += iLineHeight;
        }
        canvas.Flush();
    }
    painter.restore();
}
