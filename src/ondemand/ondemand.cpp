// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondemand/ondemand.h"

#include "core/errors.h"
#include "ondemand/moduleloader.h"
#include "ondemand/moduleapi.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const TOnDemandModule& Module()
{
    static const TLoadedModule<TOnDemandModule> loaded
        = LoadModule<TOnDemandModule>(OnDemandModuleFile(), TENSIGRAPH_ONDEMAND_ENTRY, TENSIGRAPH_VERSION);
    if (!loaded.module)
        throw TAppError(QCoreApplication::translate("OnDemand",
                                                    "SVG files and printing are not available: %1. Installing the "
                                                    "program again should mend it.")
                            .arg(loaded.sError));
    return *loaded.module;
}

} // namespace

QString OnDemandModuleFile()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TENSIGRAPH_ONDEMAND_FOLDER
                                                                                   "/tensigraph-ondemand.so"));
}

void WriteSvgDocument(QIODevice& device, QSize size, int dpi, const QString& title,
                      const std::function<void(QPaintDevice&)>& draw)
{
    Module().writeSvg(device, size, dpi, title, draw);
}

void TPrinterDeleter::operator()(QPrinter* printer) const
{
    if (printer)
        Module().deletePrinter(printer);
}

void PrintPage(TPrinterPtr& printer, const std::function<bool(QPrinter&)>& ask,
               const std::function<void(QPagedPaintDevice&)>& draw, const QString& failure)
{
    const TOnDemandModule& module = Module();
    if (!printer)
        printer.reset(module.makePrinter());
    if (!ask(*printer))
        return;
    draw(*module.pageDevice(*printer));
    if (module.failed(*printer))
        throw TFileError(failure);
}

bool AskWithPrintDialog(QPrinter& printer, QWidget* parent, const QString& title)
{
    return Module().askWithDialog(printer, parent, title);
}
