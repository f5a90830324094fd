// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/tablepage.h"

#include "graph/canvas.h"
#include "graph/residualplot.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using TKind = TPagePart::TKind;

// The residual plot's size in the bitmap's drawing units (1/96 inch): about
// as wide as the window shows it, a little taller.
constexpr int iPlotWidth = 480;
constexpr int iPlotHeight = 180;
constexpr double rDrawingDpi = 96.0;

// The x of each column's left edge and its width, in device units: each
// column as wide as its widest text with room either side, all of them
// narrowed alike when they would not fit the page.
struct TColumns {
    std::vector<double> aLeft, aWidth;
};

TColumns ColumnsFor(const QFontMetricsF& plain, const QFontMetricsF& bold, const QStringList& header,
                    const std::vector<QStringList>& lines, double pageWidth, double pad)
{
    const size_t n = size_t(header.size());
    TColumns columns;
    columns.aWidth.assign(n, 0.0);
    for (size_t c = 0; c < n; ++c)
        columns.aWidth[c] = bold.horizontalAdvance(header[qsizetype(c)]);
    for (const QStringList& line : lines)
        for (size_t c = 0; c < n && c < size_t(line.size()); ++c)
            columns.aWidth[c] = std::max(columns.aWidth[c], plain.horizontalAdvance(line[qsizetype(c)]));
    for (double& width : columns.aWidth)
        width += 2 * pad;
    const double total = std::accumulate(columns.aWidth.begin(), columns.aWidth.end(), 0.0);
    if (total > pageWidth && total > 0)
        for (double& width : columns.aWidth)
            width *= pageWidth / total;
    double left = 0.0;
    for (double width : columns.aWidth) {
        columns.aLeft.push_back(left);
        left += width;
    }
    return columns;
}

} // namespace

TPagePlan LayOutTablePages(const TTablePrint& print, const TPageSizes& sizes)
{
    TPagePlan pages(1);
    double y = 0.0;
    // Puts a part at the foot of the page, or at the top of a new one when
    // the rest of this one cannot hold `needed` (the part and what must stand
    // with it).
    auto place = [&](TKind kind, int index, double height, double needed) {
        if (y + needed > sizes.rPage && !pages.back().empty()) {
            pages.emplace_back();
            y = 0.0;
        }
        pages.back().push_back({kind, index, y, height});
        y += height;
    };
    // Lines under a header of their own, which a new page repeats.
    auto lines = [&](TKind header, TKind kind, size_t count) {
        place(header, 0, sizes.rLine, 2 * sizes.rLine);
        for (size_t i = 0; i < count; ++i) {
            if (y + sizes.rLine > sizes.rPage)
                place(header, 0, sizes.rLine, 2 * sizes.rLine);
            place(kind, int(i), sizes.rLine, sizes.rLine);
        }
    };

    place(TKind::Title, 0, sizes.rTitle, sizes.rTitle);
    lines(TKind::Header, TKind::Row, print.aRows.size());
    if (!print.HasFit())
        return pages;
    y += sizes.rGap;
    // The heading, the header and the results stay together when a page can
    // hold them, else the heading keeps its header and first result.
    const double results = double(2 + print.aResults.size()) * sizes.rLine;
    place(TKind::FitTitle, 0, sizes.rLine, results <= sizes.rPage ? results : 3 * sizes.rLine);
    lines(TKind::ResultHeader, TKind::Result, print.aResults.size());
    for (size_t i = 0; i < sizes.aNotes.size(); ++i)
        place(TKind::Note, int(i), sizes.aNotes[i], sizes.aNotes[i]);
    if (!print.aResiduals.empty()) {
        y += sizes.rGap / 2;
        place(TKind::Residuals, 0, sizes.rResiduals, sizes.rResiduals);
    }
    return pages;
}

void PrintTablePages(QPagedPaintDevice& device, const TTablePrint& print)
{
    QPainter painter(&device);
    const double width = device.width();

    // The texts in points, so they keep their size on any printer.
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPointSizeF(10);
    QFont bold = plain;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(14);
    const QFontMetricsF plainMetrics(plain, &device), boldMetrics(bold, &device);
    const double line = 1.4 * plainMetrics.lineSpacing();
    const double pad = plainMetrics.horizontalAdvance(QStringLiteral("  "));
    const int wrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    auto wrappedHeight
        = [&](const QString& text) { return plainMetrics.boundingRect(QRectF(0, 0, width, 1e9), wrap, text).height(); };

    // The residual plot at its size on the bitmap, narrowed to the page.
    const double plotScale = std::min(device.logicalDpiX() / rDrawingDpi, width / iPlotWidth);
    const double captionHeight = print.sResidualCaption.isEmpty() ? 0.0 : wrappedHeight(print.sResidualCaption);

    TPageSizes sizes;
    sizes.rPage = device.height();
    sizes.rTitle
        = QFontMetricsF(title, &device).boundingRect(QRectF(0, 0, width, 1e9), wrap, print.sTitle).height() + line;
    sizes.rLine = line;
    sizes.rGap = line;
    sizes.rResiduals = captionHeight + iPlotHeight * plotScale;
    for (const QString& note : print.asNotes)
        sizes.aNotes.push_back(wrappedHeight(note) + 0.3 * line);

    const TColumns points = ColumnsFor(plainMetrics, boldMetrics, print.asHeader, print.aRows, width, pad);
    const TColumns results = ColumnsFor(plainMetrics, boldMetrics, print.asResultHeader, print.aResults, width, pad);
    // The quantity's name and its unit stand on the left of their cells, the
    // interval in the middle, numbers on the right.
    auto resultAlignment = [&](size_t column) -> Qt::Alignment {
        if (column == 0 || column + 1 == results.aLeft.size())
            return Qt::AlignLeft;
        return column + 2 == results.aLeft.size() ? Qt::AlignHCenter : Qt::AlignRight;
    };
    auto drawCells = [&](const TColumns& columns, const QStringList& cells, double top,
                         const std::function<Qt::Alignment(size_t)>& alignment) {
        for (size_t c = 0; c < columns.aLeft.size() && c < size_t(cells.size()); ++c)
            painter.drawText(QRectF(columns.aLeft[c] + pad, top, columns.aWidth[c] - 2 * pad, line),
                             alignment(c) | Qt::AlignVCenter, cells[qsizetype(c)]);
    };
    auto right = [](size_t) -> Qt::Alignment { return Qt::AlignRight; };
    auto rule = [&](const TColumns& columns, double y) {
        const double end = columns.aLeft.empty() ? 0.0 : columns.aLeft.back() + columns.aWidth.back();
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(QPointF(0, y), QPointF(end, y));
    };

    // The pages the print dialog chose, or all of them.
    const QPageRanges chosen = device.pageRanges();
    const TPagePlan plan = LayOutTablePages(print, sizes);
    bool first = true;
    for (size_t page = 0; page < plan.size(); ++page) {
        if (!chosen.isEmpty() && !chosen.contains(int(page) + 1))
            continue;
        if (!first)
            device.newPage();
        first = false;
        for (const TPagePart& part : plan[page]) {
            const double top = part.rTop;
            switch (part.kind) {
            case TKind::Title:
                painter.setFont(title);
                painter.drawText(QRectF(0, top, width, part.rHeight), wrap, print.sTitle);
                break;
            case TKind::Header:
                painter.setFont(bold);
                drawCells(points, print.asHeader, top, right);
                rule(points, top + line);
                break;
            case TKind::Row:
                painter.setFont(plain);
                drawCells(points, print.aRows[size_t(part.iIndex)], top, right);
                break;
            case TKind::FitTitle:
                painter.setFont(bold);
                painter.drawText(QRectF(0, top, width, line), Qt::AlignLeft | Qt::AlignVCenter, print.sFitTitle);
                break;
            case TKind::ResultHeader:
                painter.setFont(bold);
                drawCells(results, print.asResultHeader, top, resultAlignment);
                rule(results, top + line);
                break;
            case TKind::Result:
                painter.setFont(plain);
                drawCells(results, print.aResults[size_t(part.iIndex)], top, resultAlignment);
                break;
            case TKind::Note:
                painter.setFont(plain);
                painter.drawText(QRectF(0, top, width, part.rHeight), wrap, print.asNotes[part.iIndex]);
                break;
            case TKind::Residuals: {
                painter.setFont(plain);
                painter.drawText(QRectF(0, top, width, captionHeight), wrap, print.sResidualCaption);
                painter.save();
                painter.translate(0, top + captionHeight);
                painter.scale(plotScale, plotScale);
                {
                    TCanvas canvas(painter);
                    DrawResidualPlot(canvas, iPlotWidth, iPlotHeight, print.aLoads, print.aResiduals, print.locale);
                }
                painter.restore();
                break;
            }
            }
        }
    }
}

void WriteTablePdf(QIODevice& device, const TTablePrint& print)
{
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Tensigraph"));
    pdf.setTitle(print.sTitle);
    // The paper of the regional settings: Letter where inches are used.
    const bool letter = print.locale.measurementSystem() == QLocale::ImperialUSSystem;
    pdf.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    PrintTablePages(pdf, print);
}
