// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "cli/assigncli.h"
#include "cli/cliparse.h"
#include "cli/fitcli.h"
#include "cli/isometriccli.h"
#include "cli/isotoniccli.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/modelid.h"
#include "core/outsidetext.h"
#include "core/texts.h"
#include "document/document.h"
#include "export/export.h"
#include "graph/graph.h"
#include "graph/render.h"
#include "session/sessionfile.h"
#include "sound/sonify.h"

#include <QCoreApplication>
#include <new>

namespace {

// Messages may echo what came from outside (a parameter text, a file name,
// a line of a file): shown escaped, they cannot steer the terminal.
void Report(QTextStream& err, const QString& message)
{
    err << "tensigraph: " << ShownText(message) << Qt::endl;
}

// The report of a command that ran out of memory.
QString OutOfMemoryMessage()
{
    return QCoreApplication::translate("CommandLine", "not enough memory to finish the command.");
}

// Writes the graph in the format the file name's extension chooses: a
// picture, its points, or its curves as sound, each lasting `seconds`.
int WriteOutput(const QString& fileName, const TGraphRecord& record, const QLocale& locale, QTextStream& err,
                double seconds = rDefaultCurveSeconds)
{
    const std::optional<TExportFormat> format = FormatOfFileName(fileName);
    try {
        if (!format) {
            WriteWavFile(fileName, SonifyGraph(record, seconds));
            return iExitOk;
        }
        const QImage bitmap = *format == TExportFormat::Png ? RenderGraph(record, locale) : QImage();
        WriteGraph(*format, fileName, record, bitmap, locale);
    } catch (const TAppError& error) {
        Report(err, error.Message());
        return iExitFailed;
    } catch (const std::bad_alloc&) {
        Report(err, OutOfMemoryMessage());
        return iExitFailed;
    } catch (const std::exception& error) {
        Report(err, QString::fromLocal8Bit(error.what()));
        return iExitFailed;
    }
    return iExitOk;
}

// A curve as the command line names it: "curve 2 (hill1 a=20 b=1 c=300)".
QString CurveName(const TGraphRecord& record, size_t index)
{
    const TComputation& r = record.curves[index].computation;
    QStringList words{ModelInfo(r.model).sCliName};
    for (const TParamValue& value : r.params)
        words << value.sName + QLatin1Char('=') + value.sText.trimmed();
    return QCoreApplication::translate("CommandLine", "curve %1 (%2)").arg(index + 1).arg(words.join(QLatin1Char(' ')));
}

// A picture never cuts a curve unsaid: with --fit-axes the axes hold every
// curve, as "Fit axes to all curves" does in the window; without it each
// curve beyond the first curve's axes is named on standard error. A CSV file
// holds every point whole, and a sound is no picture.
void FitOrReportAxes(const TCliRequest& request, TDocument& document, QTextStream& err)
{
    if (request.bFitAxes) {
        document.FitAxesToAllCurves();
        return;
    }
    const std::optional<TExportFormat> format = FormatOfFileName(request.sOutput);
    if (!format || *format == TExportFormat::Csv)
        return;
    for (size_t index : CurvesBeyondAxes(document.Graph())) {
        Report(err, QCoreApplication::translate("CommandLine",
                                                "warning: %1 reaches beyond the axes of the first curve and is cut at "
                                                "the frame; --fit-axes draws on axes that hold every curve")
                        .arg(CurveName(document.Graph(), index)));
    }
}

// Computes and draws the requested curves on the document's graph as
// Compute and Draw do in the window; returns the exit status.
int DrawCurves(const TCliRequest& request, TDocument& document, const QLocale& locale, QTextStream& err)
{
    document.SetKind(request.kind);
    document.SetMultCurves(request.curves.size() > 1);
    document.SetLegend(request.legend.value_or(TLegend::K));
    for (size_t i = 0; i < request.curves.size(); ++i) {
        auto report = [&](const QString& message, int status) {
            Report(err, QCoreApplication::translate("CommandLine", "curve %1: %2").arg(i + 1).arg(message));
            return status;
        };
        try {
            const TParamFailure failure = document.ComputeCurve(request.curves[i], locale);
            if (failure.Failed())
                return report(Exclaimed(failure.sMessage), iExitBadCommand);
        } catch (const TConversionError& error) {
            return report(error.Message(), iExitBadCommand);
        } catch (const TAppError& error) {
            return report(error.Message(), iExitFailed);
        }
        document.Draw(locale);
    }
    return iExitOk;
}

int RunUnguarded(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const TCliParse parse = ParseCommandLine(arguments);
    if (parse.action == TCliParse::TAction::Show) {
        out << parse.sText;
        out.flush();
        return iExitOk;
    }
    if (parse.action == TCliParse::TAction::Fail) {
        Report(err, parse.sError);
        err << QCoreApplication::translate("CommandLine", "Try 'tensigraph --help' for more information.") << Qt::endl;
        return iExitBadCommand;
    }
    const TCliRequest& request = parse.request;
    if (!request.sRoster.isEmpty())
        return RunAssignCommand(request, out, err);
    if (!request.sGradeKey.isEmpty())
        return RunGradeCommand(request, out, err);
    // Numbers are read and written with a decimal point whatever the
    // regional settings, so a script makes the same picture everywhere.
    const QLocale locale = QLocale::c();
    // The same document the window shows, with its graph at the density asked
    // for: the window's bitmap at that density.
    TDocument document;
    document.SetGraphSize(GraphSizeForDpi(request.iDpi));
    if (!request.isotonicLoads.empty())
        return RunIsotonicCommand(request, document, out, err);
    if (!request.lengthTension.empty())
        return RunLengthTensionCommand(request, document, out, err);
    if (!request.frequencies.empty())
        return RunStimulateCommand(request, document, out, err);
    if (!request.sFitFile.isEmpty()) {
        // Writing the picture over the data would destroy them: refused
        // before anything is read or written, whatever name leads there.
        if (!request.sOutput.isEmpty() && IsSameFile(request.sOutput, request.sFitFile)) {
            Report(err,
                   QCoreApplication::translate("CommandLine",
                                               "-o: \"%1\" is the data file \"%2\"; choose another output file")
                       .arg(ShownFileName(request.sOutput), ShownFileName(request.sFitFile)));
            return iExitBadCommand;
        }
        document.SetKind(request.kind);
        document.SetLegend(request.legend.value_or(TLegend::K));
        const TFitWeights weights = request.bRelativeWeights ? TFitWeights::Relative : TFitWeights::Equal;
        const int status
            = RunFitCommand(document, request.sFitFile, request.fmax, weights, !request.sOutput.isEmpty(), out, err);
        out.flush();
        if (status != iExitOk || request.sOutput.isEmpty())
            return status;
        return WriteOutput(request.sOutput, document.Graph(), locale, err, request.rSeconds);
    }
    if (!request.sSessionFile.isEmpty()) {
        // A picture written over the session would destroy it: refused
        // before anything is read or written, whatever name leads there.
        if (IsSameFile(request.sOutput, request.sSessionFile)) {
            Report(err,
                   QCoreApplication::translate("CommandLine",
                                               "-o: \"%1\" is the session file \"%2\"; choose another output file")
                       .arg(ShownFileName(request.sOutput), ShownFileName(request.sSessionFile)));
            return iExitBadCommand;
        }
        // The graph as the window shows it at this density; its curves are
        // computed again from their parameters.
        try {
            document.Load(OpenSessionFile(request.sSessionFile, locale), false, locale);
        } catch (const TAppError& error) {
            Report(err, error.Message());
            return iExitFailed;
        }
        if (request.legend)
            document.SetLegend(*request.legend);
        FitOrReportAxes(request, document, err);
        return WriteOutput(request.sOutput, document.Graph(), locale, err, request.rSeconds);
    }
    const int status = DrawCurves(request, document, locale, err);
    if (status != iExitOk)
        return status;
    FitOrReportAxes(request, document, err);
    return WriteOutput(request.sOutput, document.Graph(), locale, err, request.rSeconds);
}

} // namespace

int RunCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Out of memory anywhere (reading, fitting, drawing): a message and
    // status 1 once everything the command held is released, not an abort.
    try {
        return RunUnguarded(arguments, out, err);
    } catch (const std::bad_alloc&) {
        out.flush();
        Report(err, OutOfMemoryMessage());
        return iExitFailed;
    }
}
