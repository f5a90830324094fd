// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/traceexport.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/units.h"
#include "export/export.h"
#include "export/savefile.h"
#include "export/vectorfile.h"
#include "graph/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

namespace {

// lupdate finds the texts by their QT_TRANSLATE_NOOP marks.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Experiment", text);
}

// The chart as a vector picture, drawn by the bitmap's routines.
TVectorPicture ChartPicture(const TTraceChart& chart, const QLocale& locale)
{
    return CanvasPicture(QSize(chart.iWidth, chart.iHeight), Tr(QT_TRANSLATE_NOOP("Experiment", "Tensigraph experiment")),
                         [&chart, &locale](TCanvas& canvas) { DrawTraceChart(canvas, chart, locale); });
}

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

QString PhaseName(TLeverPhase phase)
{
    switch (phase) {
    case TLeverPhase::OnStop:
        return QStringLiteral("on stop");
    case TLeverPhase::Lifted:
        return QStringLiteral("lifted");
    case TLeverPhase::AtTop:
        return QStringLiteral("at top");
    }
    return QString();
}

} // namespace

QByteArray TraceSvg(const TTraceChart& chart, const QLocale& locale)
{
    return BytesWritten([&](QIODevice& device) { WriteSvgPicture(device, ChartPicture(chart, locale)); });
}

QByteArray TracePdf(const TTraceChart& chart, const QLocale& locale)
{
    return BytesWritten([&](QIODevice& device) { WritePdfPicture(device, ChartPicture(chart, locale)); });
}

namespace {

// Writes the table contraction by contraction: a thinned recording is
// simulated again whole, one at a time, so that the memory stays that of one.
void WriteTraceCsv(QIODevice& device, const TTraceChart& chart)
{
    const QString force = chart.bNormalized ? QStringLiteral("F/Fmax") : QStringLiteral("F [g]");
    const QString length = chart.bNormalized ? QStringLiteral("dL/L0") : QStringLiteral("dL [cm]");
    const QString velocity = chart.bNormalized ? QStringLiteral("V/Vmax") : QStringLiteral("V [cm/s]");
    QString text = QStringList{QStringLiteral("contraction"),
                               QStringLiteral("load ") + force,
                               QStringLiteral("latent period [ms]"),
                               velocity,
                               QStringLiteral("SE ") + velocity,
                               QStringLiteral("t [ms]"),
                               force,
                               length,
                               QStringLiteral("lever")}
                       .join(QLatin1Char(','))
        + QLatin1String("\r\n");
    device.write(text.toUtf8());
    for (size_t i = 0; i < chart.contractions.size(); ++i) {
        const TContraction c = WholeRecording(chart.contractions[i]);
        text.clear();
        const QString prefix = QString::number(i + 1) + QLatin1Char(',') + Number(c.rLoad) + QLatin1Char(',')
            + (c.rLatentPeriod ? Number(*c.rLatentPeriod) : QString()) + QLatin1Char(',')
            + (c.velocity ? Number(c.velocity->rVelocity) : QString()) + QLatin1Char(',')
            + (c.velocity ? Number(c.velocity->rSE) : QString()) + QLatin1Char(',');
        for (size_t s = 0; s < c.aTime.size(); ++s) {
            text += prefix + Number(c.aTime[s]) + QLatin1Char(',') + Number(c.aForce[s]) + QLatin1Char(',')
                + Number(c.aShortening[s]) + QLatin1Char(',') + PhaseName(c.aPhase[s]) + QLatin1String("\r\n");
        }
        device.write(text.toUtf8());
    }
}

} // namespace

QByteArray TraceCsv(const TTraceChart& chart)
{
    return BytesWritten([&](QIODevice& device) { WriteTraceCsv(device, chart); });
}

void WriteChartFile(const QString& fileName, const QImage& bitmap, const std::function<TVectorPicture()>& picture,
                    const std::function<void(QIODevice&)>& csv)
{
    const std::optional<TExportFormat> format = FormatOfFileName(fileName);
    if (!format)
        throw TFileError(
            Tr(QT_TRANSLATE_NOOP("Experiment",
                                 "Unable to write file \"%1\": the name must end in .png, .svg, .pdf or .csv"))
                .arg(QDir::toNativeSeparators(fileName)));
    WriteFileSafely(fileName, [&](QIODevice& device) {
        switch (*format) {
        case TExportFormat::Png:
            WritePng(device, bitmap);
            break;
        case TExportFormat::Svg:
            WriteSvgPicture(device, picture());
            break;
        case TExportFormat::Pdf:
            WritePdfPicture(device, picture());
            break;
        case TExportFormat::Csv:
            csv(device);
            break;
        }
    });
}

void WriteTraceChart(const QString& fileName, const TTraceChart& chart, const QImage& bitmap, const QLocale& locale)
{
    WriteChartFile(
        fileName, bitmap, [&] { return ChartPicture(chart, locale); },
        [&](QIODevice& device) { WriteTraceCsv(device, chart); });
}

QString ContractionSummary(const TContraction& c, bool normalized, const QLocale& locale)
{
    const QString space = QStringLiteral(" ");
    const QString fUnit = normalized ? QString() : space + UnitOf(TQuantity::Load);
    const QString vUnit = normalized ? QString() : space + UnitOf(TQuantity::Velocity);
    const QString lUnit = normalized ? QStringLiteral(" L0") : QStringLiteral(" cm");
    const QString load = FormatFixed(c.rLoad, 3, locale) + fUnit;
    if (!c.rLatentPeriod)
        return Tr(QT_TRANSLATE_NOOP("Experiment", "F = %1: not lifted")).arg(load);
    QString velocity = QStringLiteral("\u2013");
    if (c.velocity) {
        velocity = FormatFixed(c.velocity->rVelocity, 4, locale) + QStringLiteral(" \u00B1 ")
            + FormatFixed(c.velocity->rSE, 4, locale) + vUnit;
        if (!c.velocity->bFullyActive)
            velocity += Tr(QT_TRANSLATE_NOOP("Experiment", " (before full activation)"));
    }
    return Tr(QT_TRANSLATE_NOOP("Experiment", "F = %1: latent period %2 ms, V = %3, shortening %4"))
        .arg(load, FormatFixed(*c.rLatentPeriod, 1, locale), velocity, FormatFixed(c.rShortening, 3, locale) + lUnit);
}

void PrintTracePage(QPagedPaintDevice& device, const TTraceChart& chart, const QLocale& locale)
{
    TChartPage page(device, QSize(chart.iWidth, chart.iHeight),
                    [&](TCanvas& canvas) { DrawTraceChart(canvas, chart, locale); });
    for (size_t i = 0; i < chart.contractions.size(); ++i) {
        if (!page.WriteLine(ContractionSummary(chart.contractions[i], chart.bNormalized, locale), TraceColour(i)))
            break;
    }
}
