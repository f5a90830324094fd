// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/vectorfile.h"

#include "core/errors.h"
#include "graph/canvas.h"
#include "ondemand/ondemand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// The unit of the vector devices: the bitmap's drawing unit at 96 dpi.
constexpr int iVectorDpi = 96;

} // namespace

TVectorPicture CanvasPicture(const QSize& size, const QString& title, std::function<void(TCanvas& canvas)> draw)
{
    return {size, title, [draw = std::move(draw)](QPaintDevice& device) {
                TCanvas canvas(&device);
                draw(canvas);
                canvas.Flush();
            }};
}

void WriteSvgPicture(QIODevice& device, const TVectorPicture& picture)
{
    WriteSvgDocument(device, picture.size, iVectorDpi, picture.title, picture.draw);
}

void WritePdfPicture(QIODevice& device, const TVectorPicture& picture)
{
    QPdfWriter pdf(&device);
    pdf.setResolution(iVectorDpi);
    pdf.setCreator(QStringLiteral("Tensigraph"));
    pdf.setTitle(picture.title);
    const QSizeF inches(double(picture.size.width()) / iVectorDpi, double(picture.size.height()) / iVectorDpi);
    pdf.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    picture.draw(pdf);
}

void WritePng(QIODevice& device, const QImage& bitmap)
{
    // The image is made in memory and then written: libpng reports a device
    // that fails to take its bytes on the standard error output itself, in
    // English, beside our message. A failed write of the bytes fails the
    // save, and WriteFileSafely names the system's reason.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(bitmap))
        throw TAppError(
            QCoreApplication::translate("Export", "Unable to make the PNG image: %1").arg(writer.errorString()));
    device.write(bytes);
}

double DrawAtPageTop(QPainter& painter, double pageWidth, const QSize& size,
                     const std::function<void(TCanvas& canvas)>& draw)
{
    const double scale = size.width() > 0 ? pageWidth / size.width() : 1.0;
    painter.save();
    painter.scale(scale, scale);
    {
        TCanvas canvas(painter);
        draw(canvas);
        canvas.Flush();
    }
    painter.restore();
    return scale;
}

TChartPage::TChartPage(QPagedPaintDevice& device, const QSize& size,
                       const std::function<void(TCanvas& canvas)>& draw)
    : device(device), painter(&device), pageWidth(device.width())
{
    const double scale = DrawAtPageTop(painter, pageWidth, size, draw);
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPointSizeF(10);
    painter.setFont(plain);
    line = QFontMetricsF(plain, &device).lineSpacing();
    y = size.height() * scale + 1.5 * line;
}

bool TChartPage::WriteLine(const QString& text, const QColor& colour)
{
    if (y >= device.height())
        return false;
    painter.setPen(colour);
    painter.drawText(QRectF(0, y, pageWidth, line), Qt::AlignLeft | Qt::AlignTop, text);
    y += line;
    return true;
}

void TChartPage::WriteParagraph(const QString& text)
{
    painter.drawText(QRectF(0, y, pageWidth, device.height() - y), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     text);
    y = device.height();
}

QByteArray BytesWritten(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return bytes;
}
