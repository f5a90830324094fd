// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/printpage.h"

#include "core/huxley.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "core/units.h"
#include "export/vectorfile.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/presentation.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// The window's units of the results; normalized models have none.
struct TResultUnits {
    QString sF, sV, sP;
};

TResultUnits ResultUnitsOf(const TModelInfo* model)
{
    if (!model || model->bNormalized)
        return {};
    const QString space = QStringLiteral(" ");
    return {space + UnitOf(TQuantity::Load), space + UnitOf(TQuantity::Velocity), space + UnitOf(TQuantity::Power)};
}

QString ParametersLine(const TComputation& r)
{
    return QCoreApplication::translate("PrintPage", "Parameters: ") + ParametersText(r);
}

QString ResultsLine(const TCurveRecord& curve, const TModelInfo* model, const QLocale& locale)
{
    const TComputation& r = curve.computation;
    const TResultUnits u = ResultUnitsOf(model);
    const bool normalized = model && model->bNormalized;
    const QString prime = normalized ? QStringLiteral("'") : QString();
    return QCoreApplication::translate(
               "PrintPage", "K = %1;  F%2max = %3%4;  V%2max = %5%6;  P%2max = %7%8 at F%2 = %9%10, V%2 = %11%12")
        .arg(curve.sKText.trimmed(), prime, FormatResult(r.curve.rFMax, locale), u.sF,
             FormatResult(r.curve.rVMax, locale), u.sV, FormatResult(r.power.rPMax, locale), u.sP)
        .arg(FormatResult(r.power.rFAtPMax, locale), u.sF, FormatResult(r.power.rVAtPMax, locale), u.sV);
}

// The fit's results with their uncertainty, one line per quantity, numbers
// with six significant digits as the data window shows them.
QStringList FittedLines(const TCurveRecord& curve, const QLocale& regional)
{
    QLocale locale = regional;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    auto shown = [&](double value) {
        return std::isfinite(value) ? locale.toString(value, 'g', 6) : QStringLiteral("\u2014");
    };
    QStringList lines;
    for (const TFittedValue& v : curve.fitted) {
        const QString value = shown(v.rValue) + (v.sUnit.isEmpty() ? QString() : QLatin1Char(' ') + v.sUnit);
        if (v.bFixed) {
            lines << QCoreApplication::translate("PrintPage", "%1 = %2 (fixed)").arg(v.sName, value);
        } else {
            lines << QCoreApplication::translate("PrintPage", "%1 = %2, standard error %3, 95 % interval %4 to %5")
                         .arg(v.sName, value, shown(v.rSe), shown(v.rLow), shown(v.rHigh));
        }
    }
    return lines;
}

} // namespace

void PrintGraphPage(QPagedPaintDevice& device, const TGraphRecord& record, const QLocale& locale)
{
    QPainter painter(&device);
    const double pageWidth = device.width();
    const double scale = DrawAtPageTop(painter, pageWidth, QSize(record.iWidth, record.iHeight),
                                       [&](TCanvas& canvas) { DrawGraphRecord(canvas, record, locale); });
    const double graphHeight = record.iHeight * scale;

    // The texts below in points, so they keep their size on any printer.
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPointSizeF(10);
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF metrics(plain, &device);
    const double line = metrics.lineSpacing();
    double y = graphHeight + 1.5 * line;
    const QRectF bounds(0, 0, pageWidth, device.height());
    auto write = [&](const QFont& font, const QString& text) {
        painter.setFont(font);
        const QRectF box = painter.boundingRect(QRectF(0, y, pageWidth, bounds.height() - y),
                                                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        y += box.height();
    };
    for (size_t i = 0; i < record.curves.size(); ++i) {
        const TCurveRecord& curve = record.curves[i];
        const TModelInfo* model = &ModelInfo(curve.computation.model);
        const QString title = ModelTitle(*model);
        write(bold,
              record.curves.size() > 1 ? QCoreApplication::translate("PrintPage", "Curve %1: %2").arg(i + 1).arg(title)
                                       : title);
        write(plain,
              model->sEquationTerms.isEmpty() ? model->sEquation
                                              : model->sEquation + QStringLiteral(",   ") + model->sEquationTerms);
        write(plain, ParametersLine(curve.computation));
        write(plain, ResultsLine(curve, model, locale));
        if (const std::optional<THuxleyResults>& huxley = curve.computation.huxley) {
            write(plain,
                  QCoreApplication::translate("PrintPage",
                                              "Vmax = %1 \u00B5m/s (a half-sarcomere), %2 muscle "
                                              "lengths per second (sarcomeres of %3 \u00B5m)")
                      .arg(FormatResult(huxley->rVMax, locale), FormatResult(huxley->rLengthsPerSecond, locale),
                           locale.toString(rHuxleySarcomereLength)));
        }
        if (!curve.fitted.empty()) {
            write(plain,
                  QCoreApplication::translate("PrintPage", "Fitted to %n measured points:", nullptr,
                                              int(curve.measured.aF.size())));
            for (const QString& fitted : FittedLines(curve, locale))
                write(plain, QStringLiteral("    ") + fitted);
        }
        y += 0.6 * line;
    }
}
