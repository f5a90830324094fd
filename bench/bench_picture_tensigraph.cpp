// SPDX-License-Identifier: GPL-3.0-or-later
// Start to finished picture: the Hill curve a = 10, b = 1, c = 110 computed
// and drawn (velocity and power) by the headless renderer on the 1165 × 600
// bitmap of the designed 120-dpi screen, and saved as a PNG file, as the
// command line makes it. No window: a QGuiApplication on the offscreen
// platform.
// Usage: bench_picture_tensigraph out.png
#include "core/modelid.h"
#include "graph/render.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QSaveFile>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const TCurveRequest request{TModel::Hill1, {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("110")}};
    const QLocale locale = QLocale::c();
    TGraphRecord record;
    TRecordFailure failure;
    if (!BuildGraphRecord({request}, TCurveKind::VP, GraphSizeForDpi(120), locale, record, failure)) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.sMessage));
        return 1;
    }
    const QImage image = RenderGraph(record, locale);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
