// SPDX-License-Identifier: GPL-3.0-or-later
#include "crossbridge/bridgeexport.h"

#include "core/errors.h"
#include "core/modelid.h"
#include "core/numbers.h"
#include "export/savefile.h"
#include "export/vectorfile.h"
#include "graph/canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace {

QString BridgeText(const char* text)
{
    return QCoreApplication::translate("CrossBridge", text);
}

TVectorPicture ChartPicture(const TBridgeChart& chart, const QLocale& locale)
{
    return CanvasPicture(QSize(chart.iWidth, chart.iHeight),
                         BridgeText(QT_TRANSLATE_NOOP("CrossBridge", "Tensigraph cross-bridge view")),
                         [&chart, &locale](TCanvas& canvas) { DrawBridgeChart(canvas, chart, locale); });
}

// A parameter as the window shows a setting: up to six significant digits.
QString Shown(double value, const QLocale& regional)
{
    QLocale locale = regional;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

} // namespace

void WriteBridgeChart(const QString& fileName, const TBridgeChart& chart, const QImage& bitmap, const QLocale& locale)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") && suffix != QLatin1String("pdf"))
        throw TFileError(
            BridgeText(QT_TRANSLATE_NOOP("CrossBridge",
                                         "Unable to write file \"%1\": the name must end in .png, .svg or .pdf"))
                .arg(QDir::toNativeSeparators(fileName)));
    WriteFileSafely(fileName, [&](QIODevice& device) {
        if (suffix == QLatin1String("png"))
            WritePng(device, bitmap);
        else if (suffix == QLatin1String("svg"))
            WriteSvgPicture(device, ChartPicture(chart, locale));
        else
            WritePdfPicture(device, ChartPicture(chart, locale));
    });
}

QString BridgeParametersLine(const TBridgeChart& chart, const QLocale& locale)
{
    const TModelInfo& info = ModelInfo(TModel::Huxley);
    const double values[] = {chart.f1, chart.g1, chart.g2, chart.h};
    QStringList parts;
    for (size_t i = 0; i < info.params.size() && i < std::size(values); ++i)
        parts << info.params[i].sDisplay + QStringLiteral(" = ") + Shown(values[i], locale) + QLatin1Char(' ')
                + info.params[i].sUnit;
    return BridgeText(QT_TRANSLATE_NOOP("CrossBridge", "%1: %2; Vmax = %3 \u00B5m/s"))
        .arg(ModelTitle(info), parts.join(QStringLiteral(", ")), FormatFixed(chart.rVMax, 3, locale));
}

void PrintBridgePage(QPagedPaintDevice& device, const TBridgeChart& chart, const QLocale& locale)
{
    TChartPage page(device, QSize(chart.iWidth, chart.iHeight),
                    [&](TCanvas& canvas) { DrawBridgeChart(canvas, chart, locale); });
    page.WriteParagraph(BridgeParametersLine(chart, locale));
}
