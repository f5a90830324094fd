// SPDX-License-Identifier: GPL-3.0-or-later
// The tensigraph-ondemand module: SVG files and printing over Qt SVG and Qt
// Print Support, and the experiment's noise over Boost.Random.
#include "ondemand/moduleapi.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>
#include <boost/random/seed_seq.hpp>

namespace {

void WriteSvg(QIODevice& device, QSize size, int dpi, const QString& title,
              const std::function<void(QPaintDevice&)>& draw)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setResolution(dpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    draw(svg);
}

QPrinter* MakePrinter() { return new QPrinter(QPrinter::HighResolution); }

void DeletePrinter(QPrinter* printer) { delete printer; }

bool AskWithDialog(QPrinter& printer, QWidget* parent, const QString& title)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

QPagedPaintDevice* PageDevice(QPrinter& printer) { return &printer; }

bool Failed(const QPrinter& printer) { return printer.printerState() == QPrinter::Error; }

// Generators whose output Boost fixes on every platform.
struct TNoise {
    boost::random::mt19937 engine;
    boost::random::normal_distribution<double> normal;
};

void* MakeNoise(std::uint64_t seed, int trial)
{
    boost::random::seed_seq seq{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(trial)};
    return new TNoise{boost::random::mt19937(seq), boost::random::normal_distribution<double>()};
}

double NextNoise(void* noise)
{
    auto* n = static_cast<TNoise*>(noise);
    return n->normal(n->engine);
}

void DeleteNoise(void* noise) { delete static_cast<TNoise*>(noise); }

const TOnDemandModule sModule{TENSIGRAPH_VERSION, WriteSvg,  MakePrinter, DeletePrinter, AskWithDialog,
                              PageDevice,         Failed,    MakeNoise,   NextNoise,     DeleteNoise};

} // namespace

extern "C" Q_DECL_EXPORT const TOnDemandModule* tensigraph_ondemand_module() { return &sModule; }
