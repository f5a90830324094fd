// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the first window does not need, from the module tensigraph-ondemand:
// SVG files and printing. Qt SVG and Qt Print Support would otherwise cost
// every start of the program about 0.5 MiB and a few milliseconds before the
// first window shows. The module is loaded on first use from the folder the
// build or the installation puts it in, relative to the program's own; when
// it cannot be loaded, each call throws TAppError, which says so.

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QWidget;

// Draws a picture of `size` units, `dpi` to the inch, on an SVG document
// titled `title`, written to `device`.
void WriteSvgDocument(QIODevice& device, QSize size, int dpi, const QString& title,
                      const std::function<void(QPaintDevice&)>& draw);

struct TPrinterDeleter {
    void operator()(QPrinter* printer) const;
};
using TPrinterPtr = std::unique_ptr<QPrinter, TPrinterDeleter>;

// Prints a page, or several. `printer` is made at the first print, at the
// printer's own resolution, and kept by the caller for the next, so the
// user's choices stay. `ask` sets it up (the print dialog, or a test's PDF
// file) and returns false to cancel; `draw` puts the pages on it. Throws TFileError(`failure`)
// when the printer fails.
void PrintPage(TPrinterPtr& printer, const std::function<bool(QPrinter&)>& ask,
               const std::function<void(QPagedPaintDevice&)>& draw, const QString& failure);
// The print dialog for `printer`, titled `title`; false when cancelled.
bool AskWithPrintDialog(QPrinter& printer, QWidget* parent, const QString& title);

// The module's file, as the program looks for it.
QString OnDemandModuleFile();
