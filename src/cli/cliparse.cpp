// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cliparse.h"

#include "assign/grading.h"
#include "core/modelid.h"
#include "core/outsidetext.h"
#include "core/params.h"
#include "experiment/contraction.h"
#include "experiment/sarcomere.h"
#include "export/export.h"
#include "graph/drawrules.h"
#include "graph/record.h"
#include "sound/sonify.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

QString ModelNames()
{
    QStringList names;
    for (const TModelInfo& model : ModelTable())
        names << model.sCliName;
    return names.join(QStringLiteral(", "));
}

QString ParamNames(const TModelInfo& model)
{
    QStringList names;
    for (const TModelParam& param : model.params)
        names << param.sName;
    return names.join(QStringLiteral(", "));
}

// The place of a parameter in the model table's order; -1 for an unknown name.
qsizetype FindParam(const TModelInfo& model, const QString& name)
{
    for (size_t i = 0; i < model.params.size(); ++i)
        if (model.params[i].sName == name)
            return qsizetype(i);
    return -1;
}

// Why the models given cannot share one graph of the kind: more than five,
// or several with "velocity and power", which draws one curve only. Empty
// when they can.
QString CurveSetProblem(int curves, TCurveKind kind)
{
    if (curves > iMaxCurves)
        return QCoreApplication::translate("CommandLine", "%1 models given; a graph holds one to five curves")
            .arg(curves);
    if (curves > 1 && !KindTakesSeveralCurves(kind)) {
        return QCoreApplication::translate("CommandLine",
                                           "--curve vp draws one model only, and %1 models are given; choose "
                                           "--curve v or --curve p for several curves")
            .arg(curves);
    }
    return QString();
}

// A list of numbers an option takes, comma-separated: which numbers are
// its values, how many it holds, and the messages that say what is wrong.
struct TNumberListRule {
    bool (*isValue)(double);
    // "%1" is the item as given.
    const char* sNotValue;
    // A narrower range, said apart from isValue's (none when null); "%1" is
    // the item without its blanks.
    bool (*inRange)(double) = nullptr;
    const char* sOutside = nullptr;
    size_t iMaxItems = 0;
    const char* sTooMany = nullptr;
};

// The numbers of `text` (C format, blanks around each allowed) as `rule`
// takes them; nothing, with the message of the first item that is not a
// value, or of too many items, in `error`.
std::optional<std::vector<double>> ReadNumberList(const QString& text, const TNumberListRule& rule, QString& error)
{
    std::vector<double> values;
    for (const QString& item : text.split(QLatin1Char(','))) {
        bool isNumber = false;
        const double value = QLocale::c().toDouble(item.trimmed(), &isNumber);
        if (!isNumber || !rule.isValue(value)) {
            error = QCoreApplication::translate("CommandLine", rule.sNotValue).arg(item);
            return std::nullopt;
        }
        if (rule.inRange && !rule.inRange(value)) {
            error = QCoreApplication::translate("CommandLine", rule.sOutside).arg(item.trimmed());
            return std::nullopt;
        }
        values.push_back(value);
    }
    if (values.size() > rule.iMaxItems) {
        error = QCoreApplication::translate("CommandLine", rule.sTooMany);
        return std::nullopt;
    }
    return values;
}

// --isotonic: afterloads, 0 or more.
const TNumberListRule IsotonicLoads{
    .isValue = [](double load) { return std::isfinite(load) && load >= 0; },
    .sNotValue = QT_TRANSLATE_NOOP("CommandLine", "--isotonic: \"%1\" is not a load (a number of 0 or more)"),
    .iMaxItems = 100,
    .sTooMany = QT_TRANSLATE_NOOP("CommandLine", "--isotonic: at most 100 loads")};

// --length-tension: sarcomere lengths the muscle has.
const TNumberListRule SarcomereLengths{
    .isValue = [](double length) { return length > 0; },
    .sNotValue = QT_TRANSLATE_NOOP("CommandLine",
                                   "--length-tension: \"%1\" is not a length (a positive number of micrometres)"),
    .inRange = [](double length) { return length >= rMinSarcomere && length <= rMaxSarcomere; },
    .sOutside = QT_TRANSLATE_NOOP("CommandLine",
                                  "--length-tension: %1 µm lies outside the sarcomere lengths the muscle has, 1.27 "
                                  "to 3.65 µm"),
    .iMaxItems = 100,
    .sTooMany = QT_TRANSLATE_NOOP("CommandLine", "--length-tension: at most 100 lengths")};

// --stimulate: stimulus frequencies.
const TNumberListRule StimulusFrequencies{
    .isValue = [](double frequency) { return frequency > 0 && frequency <= rMaxFrequency; },
    .sNotValue = QT_TRANSLATE_NOOP("CommandLine",
                                   "--stimulate: \"%1\" is not a frequency (a number of Hz above 0 and at most 1000)"),
    .iMaxItems = 100,
    .sTooMany = QT_TRANSLATE_NOOP("CommandLine", "--stimulate: at most 100 frequencies")};

// Reads MODEL NAME=VALUE... groups; returns an error message or nothing.
QString ReadCurves(const QStringList& words, std::vector<TCurveRequest>& curves)
{
    const TModelInfo* model = nullptr;
    std::set<QString> given;
    auto finish = [&]() -> QString {
        if (!model)
            return QString();
        for (const TModelParam& param : model->params) {
            if (!given.count(param.sName)) {
                return QCoreApplication::translate("CommandLine", "curve %1 (%2): parameter %3 is missing; %2 takes %4")
                    .arg(curves.size())
                    .arg(model->sCliName, param.sName, ParamNames(*model));
            }
        }
        return QString();
    };
    for (const QString& word : words) {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals < 0) {
            const QString error = finish();
            if (!error.isEmpty())
                return error;
            model = FindModelByCliName(word);
            if (!model)
                return QCoreApplication::translate("CommandLine", "unknown model \"%1\"; the models are %2")
                    .arg(word, ModelNames());
            curves.push_back({model->id, QStringList(qsizetype(model->params.size()))});
            given.clear();
            continue;
        }
        const QString name = word.left(equals);
        if (!model)
            return QCoreApplication::translate("CommandLine",
                                               "\"%1\" comes before any model; name the model first (%2)")
                .arg(word, ModelNames());
        const qsizetype param = FindParam(*model, name);
        if (param < 0) {
            return QCoreApplication::translate("CommandLine", "curve %1 (%2): unknown parameter \"%3\"; %2 takes %4")
                .arg(curves.size())
                .arg(model->sCliName, name, ParamNames(*model));
        }
        if (!given.insert(name).second) {
            return QCoreApplication::translate("CommandLine", "curve %1 (%2): parameter %3 is given twice")
                .arg(curves.size())
                .arg(model->sCliName, name);
        }
        const QString value = word.mid(equals + 1);
        if (value.size() > iMaxParamTextLength) {
            return QCoreApplication::translate("CommandLine",
                                               "curve %1 (%2): the value of %3 is longer than %4 characters")
                .arg(curves.size())
                .arg(model->sCliName, name)
                .arg(iMaxParamTextLength);
        }
        curves.back().texts[param] = value;
    }
    return finish();
}

// Qt's own options, which QGuiApplication takes out of the arguments: those
// followed by a value, and those alone.
const std::set<QString>& QtValueOptions()
{
    static const std::set<QString> names{QStringLiteral("platform"),
                                         QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),
                                         QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"),
                                         QStringLiteral("qwindowicon"),
                                         QStringLiteral("qwindowtitle"),
                                         QStringLiteral("display"),
                                         QStringLiteral("geometry"),
                                         QStringLiteral("title"),
                                         QStringLiteral("name"),
                                         QStringLiteral("style"),
                                         QStringLiteral("stylesheet"),
                                         QStringLiteral("session"),
                                         QStringLiteral("fn"),
                                         QStringLiteral("font"),
                                         QStringLiteral("bg"),
                                         QStringLiteral("background"),
                                         QStringLiteral("fg"),
                                         QStringLiteral("foreground"),
                                         QStringLiteral("btn"),
                                         QStringLiteral("button"),
                                         QStringLiteral("visual"),
                                         QStringLiteral("im"),
                                         QStringLiteral("inputstyle")};
    return names;
}

const std::set<QString>& QtFlagOptions()
{
    static const std::set<QString> names{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                         QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                         QStringLiteral("sync"),    QStringLiteral("testability"),
                                         QStringLiteral("cmap"),    QStringLiteral("qwindowalwaysontop")};
    return names;
}

// The rest of --assign ROSTER.csv --secret WORD --output DIR [LESSON] and
// --grade KEY.csv FILE... [--tolerance PERCENT] [--output FILE].
TCliParse& ParseClassCommand(const QCommandLineParser& parser, bool assigning, const QCommandLineOption& assign,
                             const QCommandLineOption& secret, const QCommandLineOption& grade,
                             const QCommandLineOption& tolerance, const QCommandLineOption& output, TCliParse& result)
{
    TCliRequest& request = result.request;
    const QStringList words = parser.positionalArguments();
    request.sOutput = parser.value(output);
    if (assigning) {
        request.sRoster = parser.value(assign);
        if (request.sRoster.isEmpty()) {
            result.sError = QCoreApplication::translate(
                "CommandLine", "--assign: the name of the roster is empty; name a CSV file with an id column");
            return result;
        }
        if (!parser.isSet(secret) || parser.value(secret).isEmpty()) {
            result.sError = QCoreApplication::translate(
                "CommandLine", "--assign needs --secret WORD: a phrase only you know, which draws the muscles");
            return result;
        }
        // The secret's own bytes, as given (FileNameFromBytes keeps them).
        request.secret = EncodeOutsideText(parser.value(secret));
        if (!parser.isSet(output) || request.sOutput.isEmpty()) {
            result.sError = QCoreApplication::translate(
                "CommandLine", "--assign needs --output DIR: the folder for the students' files and the key");
            return result;
        }
        if (words.size() > 1) {
            result.sError = QCoreApplication::translate(
                                "CommandLine", "--assign takes one lesson session at most: \"%1\" is not wanted")
                                .arg(words[1]);
            return result;
        }
        request.sSessionFile = words.value(0);
        result.action = TCliParse::TAction::Run;
        return result;
    }
    request.sGradeKey = parser.value(grade);
    if (request.sGradeKey.isEmpty()) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--grade: the name of the key is empty; name the key.csv the assignments were made with");
        return result;
    }
    if (words.isEmpty()) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--grade needs the students' files: add them after the options");
        return result;
    }
    request.gradeFiles = words;
    bool isNumber = false;
    request.rTolerancePercent = QLocale::c().toDouble(parser.value(tolerance).trimmed(), &isNumber);
    if (!isNumber || !std::isfinite(request.rTolerancePercent) || request.rTolerancePercent < 0
        || request.rTolerancePercent > rMaxTolerancePercent) {
        result.sError = QCoreApplication::translate("CommandLine", "--tolerance: \"%1\" is not a number from 0 to %2")
                            .arg(parser.value(tolerance))
                            .arg(rMaxTolerancePercent);
        return result;
    }
    result.action = TCliParse::TAction::Run;
    return result;
}

} // namespace

bool WantsCommandLine(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString word = arguments[i];
        if (!word.startsWith(QLatin1Char('-')))
            return true;
        word.remove(0, word.startsWith(QLatin1String("--")) ? 2 : 1);
        if (word.startsWith(QLatin1String("qmljsdebugger=")) || word.startsWith(QLatin1String("style=")))
            continue;
        if (QtFlagOptions().count(word))
            continue;
        if (QtValueOptions().count(word)) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

QString SessionFileArgument(const QStringList& arguments)
{
    QStringList words;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString word = arguments[i];
        if (!word.startsWith(QLatin1Char('-'))) {
            words << word;
            continue;
        }
        word.remove(0, word.startsWith(QLatin1String("--")) ? 2 : 1);
        if (word.startsWith(QLatin1String("qmljsdebugger=")) || word.startsWith(QLatin1String("style="))
            || QtFlagOptions().count(word))
            continue;
        if (QtValueOptions().count(word)) {
            ++i;
            continue;
        }
        return QString();
    }
    if (words.size() == 1 && words[0].endsWith(QLatin1String(".tensigraph"), Qt::CaseInsensitive))
        return words[0];
    return QString();
}

TCliParse ParseCommandLine(const QStringList& arguments)
{
    TCliParse result;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Draws force-velocity and power curves of a tetanized muscle into a PNG, SVG or PDF file, "
        "writes their points to a CSV file, or plays them into a WAV file. Without options the window "
        "opens."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption curve(QStringLiteral("curve"),
                                   QCoreApplication::translate("CommandLine", "The curve to draw: v (velocity), p (power) or vp (both, one model "
                                                  "only). Default: vp."),
                                   QStringLiteral("v|p|vp"), QStringLiteral("vp"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 QCoreApplication::translate("CommandLine", "The screen density to draw for, %1 to %2. Default: 96 (932 x 480 "
                                                "pixels); 120 gives 1165 x 600.")
                                     .arg(iMinDpi)
                                     .arg(iMaxDpi),
                                 QStringLiteral("N"), QStringLiteral("96"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QCoreApplication::translate("CommandLine", "The file to write; its extension (.png, .svg, .pdf, .csv or "
                                                   ".wav) chooses the format. A .wav file holds the curves as "
                                                   "sound: each sweeps its loads from 0 to Fmax, the pitch "
                                                   "rising from 220 Hz at 0 to 880 Hz at the top of the value "
                                                   "axis, with a click at maximum power."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption fit(QStringLiteral("fit"),
                                 QCoreApplication::translate("CommandLine", "Fit Hill's equation to the measured loads and velocities in a CSV "
                                                "file and print a, b, c, Fmax, Vmax, K and Pmax, each with its "
                                                "standard error and the ends of its 95 % confidence interval (a "
                                                "fixed Fmax with its value alone), then sd, R2 and n, one per line, "
                                                "with a dash (-) for a value that cannot be computed (the errors, "
                                                "intervals and sd when there are only as many points as unknowns); "
                                                "with --output also draw the fitted curve with the points."),
                                 QStringLiteral("DATA.csv"));
    const QCommandLineOption fmax(QStringLiteral("fmax"),
                                  QCoreApplication::translate("CommandLine", "With --fit: the separately measured isometric force; only a and b "
                                                 "are fitted, and c = (Fmax + a) b."),
                                  QStringLiteral("F"));
    const QCommandLineOption isotonic(
        QStringLiteral("isotonic"),
        QCoreApplication::translate("CommandLine",
                                    "Simulate afterloaded isotonic contractions of one model against these loads "
                                    "(commas between them, decimal points) and print one line per load: the load, "
                                    "the velocity, its standard error and the latent period in ms, separated by "
                                    "tabs, a dash (-) where a figure does not exist; with --output also write the "
                                    "chart of force and shortening (PNG, SVG, PDF) or every sample (CSV)."),
        QStringLiteral("L1,L2,..."));
    const QCommandLineOption noise(QStringLiteral("noise"),
                                   QCoreApplication::translate("CommandLine",
                                                               "With --isotonic: the standard deviation of the "
                                                               "noise on the recorded length, in micrometres (a "
                                                               "fraction of the muscle length for hill2, the "
                                                               "kinetics models and huxley). Default: 0."),
                                   QStringLiteral("SD"), QStringLiteral("0"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QCoreApplication::translate("CommandLine",
                                                              "With --isotonic: the seed of the noise, a whole "
                                                              "number. Default: 1."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption lengthTension(
        QStringLiteral("length-tension"),
        QCoreApplication::translate("CommandLine",
                                    "Simulate isometric tetani of one model at these sarcomere lengths in "
                                    "micrometres (commas between them, decimal points, 1.27 to 3.65) and print one "
                                    "line per length: the length and the active, passive and total force as "
                                    "fractions of the isometric force on the plateau, separated by tabs."),
        QStringLiteral("L1,L2,..."));
    const QCommandLineOption startLength(QStringLiteral("start-length"),
                                         QCoreApplication::translate("CommandLine",
                                                                     "With --isotonic: the sarcomere length at rest in "
                                                                     "micrometres, 1.27 to 3.65. Default: 2.2."),
                                         QStringLiteral("L"));
    const QCommandLineOption stimulate(
        QStringLiteral("stimulate"),
        QCoreApplication::translate("CommandLine",
                                    "Simulate isometric contractions of one model stimulated at these frequencies "
                                    "in Hz (commas between them, decimal points, above 0 and at most 1000; 1 Hz "
                                    "and below is a single pulse, a twitch) for 1 s, and print one line per "
                                    "frequency: the frequency and the peak force as a fraction of the tetanic "
                                    "force, separated by tabs."),
        QStringLiteral("F1,F2,..."));
    const QCommandLineOption weights(QStringLiteral("weights"),
                                     QCoreApplication::translate("CommandLine", "With --fit: equal (every velocity measured "
                                                    "with the same error, the default) or relative (errors "
                                                    "proportional to the velocity: weights 1/V^2)."),
                                     QStringLiteral("W"), QStringLiteral("equal"));
    const QCommandLineOption assign(
        QStringLiteral("assign"),
        QCoreApplication::translate("CommandLine",
                                    "Make a class's assignments: for each student of the roster (a CSV file whose "
                                    "first row names the columns: id, and optionally name) a session named from "
                                    "the id with a mystery muscle of its own, and key.csv with each student's "
                                    "muscle (id, name, seed, a, b, c, Fmax, Vmax, K), all in the folder given "
                                    "with --output. A session file given after the options is the lesson: its "
                                    "notes and experiment settings go to every student."),
        QStringLiteral("ROSTER.csv"));
    const QCommandLineOption secret(
        QStringLiteral("secret"),
        QCoreApplication::translate("CommandLine",
                                    "With --assign: the phrase each student's mystery muscle is drawn from, "
                                    "together with the student's id. The same roster and secret make the same "
                                    "files again. Other users of this computer may see it in the list of running "
                                    "programs."),
        QStringLiteral("WORD"));
    const QCommandLineOption grade(
        QStringLiteral("grade"),
        QCoreApplication::translate("CommandLine",
                                    "Grade the students' assignment files given after the options against the "
                                    "key: a CSV line per file with the student, the answer and the true value "
                                    "of Fmax, Vmax and K, and the result (pass, fail or no answer), on standard "
                                    "output or into the file given with --output."),
        QStringLiteral("KEY.csv"));
    const QCommandLineOption tolerance(QStringLiteral("tolerance"),
                                       QCoreApplication::translate("CommandLine",
                                                                   "With --grade: how far each answer may lie "
                                                                   "from the true value, in percent of it. "
                                                                   "Default: 5."),
                                       QStringLiteral("PERCENT"), QString::number(rDefaultTolerancePercent));
    const QCommandLineOption fitAxes(
        QStringLiteral("fit-axes"),
        QCoreApplication::translate("CommandLine",
                                    "Scale the axes to hold every curve. Without it the first curve fixes the axes "
                                    "and a later curve that reaches beyond them is cut at the frame, with a warning "
                                    "naming it."));
    const QCommandLineOption legend(
        QStringLiteral("legend"),
        QCoreApplication::translate("CommandLine",
                                    "What the legend line of each curve of a multiple-curve graph names: k (its K, "
                                    "the default) or params (its model and parameters, which tell apart curves of "
                                    "the same K). A session's graph has the session's legend unless it is given."),
        QStringLiteral("k|params"));
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QCoreApplication::translate("CommandLine",
                                                                 "With --output FILE.wav: how long each curve "
                                                                 "sounds, %1 to %2 seconds. Default: %3.")
                                         .arg(rMinCurveSeconds)
                                         .arg(rMaxCurveSeconds)
                                         .arg(rDefaultCurveSeconds),
                                     QStringLiteral("S"), QString::number(rDefaultCurveSeconds));
    parser.addOption(curve);
    parser.addOption(fitAxes);
    parser.addOption(legend);
    parser.addOption(dpi);
    parser.addOption(seconds);
    parser.addOption(output);
    parser.addOption(fit);
    parser.addOption(fmax);
    parser.addOption(isotonic);
    parser.addOption(noise);
    parser.addOption(seed);
    parser.addOption(lengthTension);
    parser.addOption(startLength);
    parser.addOption(stimulate);
    parser.addOption(weights);
    parser.addOption(assign);
    parser.addOption(secret);
    parser.addOption(grade);
    parser.addOption(tolerance);
    parser.addPositionalArgument(
        QStringLiteral("MODEL"),
        QCoreApplication::translate("CommandLine",
                                    "hill1, hill2, kinetics1, kinetics2 or huxley (any case); one to "
                                    "five models, each followed by its parameters by their names in the "
                                    "window, with a decimal point: a=, b=, c= (hill1); K= (hill2); "
                                    "fApp=, k= (kinetics1); c12=, c23=, k= (kinetics2); f1=, g1=, g2= "
                                    "in 1/s and h= in nm (huxley)."),
        QCoreApplication::translate("CommandLine", "MODEL NAME=VALUE... [MODEL NAME=VALUE...]..."));

    if (!parser.parse(arguments)) {
        result.sError = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = TCliParse::TAction::Show;
        result.sText = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = TCliParse::TAction::Show;
        result.sText
            = QCoreApplication::translate("CommandLine", "tensigraph %1\n").arg(QStringLiteral(TENSIGRAPH_VERSION));
        return result;
    }

    TCliRequest& request = result.request;
    const QString kind = parser.value(curve).toLower();
    if (kind == QLatin1String("v"))
        request.kind = TCurveKind::V;
    else if (kind == QLatin1String("p"))
        request.kind = TCurveKind::P;
    else if (kind == QLatin1String("vp"))
        request.kind = TCurveKind::VP;
    else {
        result.sError
            = QCoreApplication::translate("CommandLine", "--curve: \"%1\" is not v, p or vp").arg(parser.value(curve));
        return result;
    }

    bool ok = false;
    request.iDpi = parser.value(dpi).toInt(&ok);
    if (!ok || request.iDpi < iMinDpi || request.iDpi > iMaxDpi) {
        result.sError = QCoreApplication::translate("CommandLine", "--dpi: \"%1\" is not a whole number from %2 to %3")
                            .arg(parser.value(dpi))
                            .arg(iMinDpi)
                            .arg(iMaxDpi);
        return result;
    }

    for (const QCommandLineOption* once : {&output, &fit, &fmax, &weights, &isotonic, &noise, &seed, &seconds,
                                           &lengthTension, &startLength, &stimulate, &assign, &secret, &grade,
                                           &tolerance, &legend}) {
        const QStringList values = parser.values(*once);
        if (values.size() > 1) {
            result.sError = QCoreApplication::translate("CommandLine", "--%1 is given %2 times; give it once")
                                .arg(once->names().last())
                                .arg(values.size());
            return result;
        }
    }
    if (parser.isSet(secret) && !parser.isSet(assign)) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--secret needs --assign ROSTER.csv: it draws the students' mystery muscles");
        return result;
    }
    if (parser.isSet(tolerance) && !parser.isSet(grade)) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--tolerance needs --grade KEY.csv: it sets how far an answer may lie from the truth");
        return result;
    }
    if (parser.isSet(assign) || parser.isSet(grade)) {
        // Making and grading assignments draw nothing.
        const QCommandLineOption* mode = parser.isSet(assign) ? &assign : &grade;
        for (const QCommandLineOption* other :
             {&assign, &grade, &fit, &fmax, &weights, &isotonic, &noise, &seed, &seconds, &lengthTension, &startLength,
              &stimulate, &fitAxes, &legend, &curve, &dpi}) {
            if (other != mode && parser.isSet(*other)) {
                result.sError = QCoreApplication::translate("CommandLine", "--%1 and --%2 cannot go together")
                                    .arg(mode->names().last(), other->names().last());
                return result;
            }
        }
        return ParseClassCommand(parser, mode == &assign, assign, secret, grade, tolerance, output, result);
    }
    const bool fitting = parser.isSet(fit);
    if (parser.isSet(fmax) && !fitting) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--fmax needs --fit DATA.csv: it fixes Fmax in the fit of measured data");
        return result;
    }
    if (parser.isSet(weights) && !fitting) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--weights needs --fit DATA.csv: it weighs the points of the fit of measured data");
        return result;
    }
    if (fitting) {
        request.sFitFile = parser.value(fit);
        if (request.sFitFile.isEmpty()) {
            result.sError = QCoreApplication::translate(
                "CommandLine", "--fit: the name of the data file is empty; name a CSV file of loads and velocities");
            return result;
        }
        const QString weighting = parser.value(weights).toLower();
        if (weighting != QLatin1String("equal") && weighting != QLatin1String("relative")) {
            result.sError = QCoreApplication::translate("CommandLine", "--weights: \"%1\" is not equal or relative")
                                .arg(parser.value(weights));
            return result;
        }
        request.bRelativeWeights = weighting == QLatin1String("relative");
        if (parser.isSet(fmax)) {
            bool isNumber = false;
            const double value = QLocale::c().toDouble(parser.value(fmax).trimmed(), &isNumber);
            if (!isNumber || !std::isfinite(value)) {
                result.sError = QCoreApplication::translate("CommandLine", "--fmax: \"%1\" is not a number")
                                    .arg(parser.value(fmax));
                return result;
            }
            request.fmax = value;
        }
    }

    const bool series = parser.isSet(isotonic);
    if ((parser.isSet(noise) || parser.isSet(seed)) && !series) {
        result.sError = QCoreApplication::translate("CommandLine",
                                                    "--noise and --seed need --isotonic L1,L2,...: they set the "
                                                    "noise of the simulated experiment");
        return result;
    }
    if (series && parser.isSet(fitAxes)) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--fit-axes scales the axes of curves; the chart of --isotonic has its own");
        return result;
    }
    request.bFitAxes = parser.isSet(fitAxes);
    if (parser.isSet(legend)) {
        if (series) {
            result.sError = QCoreApplication::translate(
                "CommandLine", "--legend names the curves of a graph; the chart of --isotonic has its own");
            return result;
        }
        const QString named = parser.value(legend).toLower();
        if (named == QLatin1String("k")) {
            request.legend = TLegend::K;
        } else if (named == QLatin1String("params")) {
            request.legend = TLegend::Params;
        } else {
            result.sError = QCoreApplication::translate("CommandLine", "--legend: \"%1\" is not k or params")
                                .arg(parser.value(legend));
            return result;
        }
    }
    if (series && fitting) {
        result.sError = QCoreApplication::translate("CommandLine", "--isotonic and --fit cannot go together");
        return result;
    }
    if (series) {
        const std::optional<std::vector<double>> loads
            = ReadNumberList(parser.value(isotonic), IsotonicLoads, result.sError);
        if (!loads)
            return result;
        request.isotonicLoads = *loads;
        bool isNumber = false;
        request.rNoise = QLocale::c().toDouble(parser.value(noise).trimmed(), &isNumber);
        if (!isNumber || !std::isfinite(request.rNoise) || request.rNoise < 0) {
            result.sError = QCoreApplication::translate("CommandLine", "--noise: \"%1\" is not a number of 0 or more")
                                .arg(parser.value(noise));
            return result;
        }
        request.seed = parser.value(seed).trimmed().toULongLong(&isNumber);
        if (!isNumber) {
            result.sError = QCoreApplication::translate("CommandLine", "--seed: \"%1\" is not a whole number")
                                .arg(parser.value(seed));
            return result;
        }
    }

    if (parser.isSet(startLength)) {
        if (!series) {
            result.sError = QCoreApplication::translate(
                "CommandLine", "--start-length needs --isotonic L1,L2,...: it sets where the contractions begin");
            return result;
        }
        bool isNumber = false;
        const double value = QLocale::c().toDouble(parser.value(startLength).trimmed(), &isNumber);
        if (!isNumber || !(value > rMinSarcomere) || !(value < rMaxSarcomere)) {
            result.sError = QCoreApplication::translate("CommandLine",
                                                        "--start-length: \"%1\" is not a sarcomere length (a "
                                                        "number of micrometres above 1.27 and below 3.65)")
                                .arg(parser.value(startLength));
            return result;
        }
        request.startLength = value;
    }
    const bool isometric = parser.isSet(lengthTension);
    const bool stimulating = parser.isSet(stimulate);
    if (int(series) + int(isometric) + int(stimulating) + int(fitting) > 1) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--isotonic, --length-tension, --stimulate and --fit cannot go together; give one");
        return result;
    }
    if (isometric) {
        const std::optional<std::vector<double>> lengths
            = ReadNumberList(parser.value(lengthTension), SarcomereLengths, result.sError);
        if (!lengths)
            return result;
        request.lengthTension = *lengths;
    }
    if (stimulating) {
        const std::optional<std::vector<double>> frequencies
            = ReadNumberList(parser.value(stimulate), StimulusFrequencies, result.sError);
        if (!frequencies)
            return result;
        request.frequencies = *frequencies;
    }

    if ((isometric || stimulating) && parser.isSet(output)) {
        result.sError = QCoreApplication::translate("CommandLine", "--output does not go with %1: it prints its figures")
                            .arg(isometric ? QStringLiteral("--length-tension") : QStringLiteral("--stimulate"));
        return result;
    }
    if (!parser.isSet(output) && !fitting && !series && !isometric && !stimulating) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "--output FILE is missing: name the file to write (.png, .svg, .pdf, .csv or .wav)");
        return result;
    }
    request.sOutput = parser.value(output);
    const bool sound = parser.isSet(output) && QFileInfo(request.sOutput).suffix().toLower() == QLatin1String("wav");
    if (parser.isSet(output) && !FormatOfFileName(request.sOutput) && !sound) {
        result.sError = QCoreApplication::translate("CommandLine",
                                                    "--output: \"%1\" does not end in .png, .svg, .pdf, .csv or .wav")
                            .arg(request.sOutput);
        return result;
    }
    if (sound && series) {
        result.sError = QCoreApplication::translate("CommandLine",
                                                    "--isotonic writes no sound: its --output is a picture or a CSV file");
        return result;
    }
    if (parser.isSet(seconds)) {
        if (!sound) {
            result.sError = QCoreApplication::translate(
                "CommandLine", "--seconds needs --output FILE.wav: it sets how long each curve sounds");
            return result;
        }
        bool isNumber = false;
        request.rSeconds = QLocale::c().toDouble(parser.value(seconds).trimmed(), &isNumber);
        if (!isNumber || !(request.rSeconds >= rMinCurveSeconds && request.rSeconds <= rMaxCurveSeconds)) {
            result.sError = QCoreApplication::translate("CommandLine", "--seconds: \"%1\" is not a number from %2 to %3")
                                .arg(parser.value(seconds))
                                .arg(rMinCurveSeconds)
                                .arg(rMaxCurveSeconds);
            return result;
        }
    }

    const QStringList words = parser.positionalArguments();
    if (fitting) {
        if (!words.isEmpty()) {
            result.sError
                = QCoreApplication::translate("CommandLine", "--fit draws the fitted curve alone: \"%1\" is not wanted")
                      .arg(words.first());
            return result;
        }
        result.action = TCliParse::TAction::Run;
        return result;
    }
    if (words.isEmpty()) {
        result.sError = QCoreApplication::translate(
            "CommandLine", "no model given: add MODEL NAME=VALUE..., e.g. hill1 a=10 b=1 c=110");
        return result;
    }
    // A saved session draws its own graph.
    if (words.size() == 1 && words[0].endsWith(QLatin1String(".tensigraph"), Qt::CaseInsensitive)) {
        request.sSessionFile = words[0];
        result.action = TCliParse::TAction::Run;
        return result;
    }
    const QString error = ReadCurves(words, request.curves);
    if (!error.isEmpty()) {
        result.sError = error;
        return result;
    }
    if (series || isometric || stimulating) {
        if (request.curves.size() != 1) {
            const QString option = series ? QStringLiteral("--isotonic")
                : isometric             ? QStringLiteral("--length-tension")
                                        : QStringLiteral("--stimulate");
            result.sError = QCoreApplication::translate("CommandLine", "%1 takes one model, not %2")
                                .arg(option)
                                .arg(request.curves.size());
            return result;
        }
        result.action = TCliParse::TAction::Run;
        return result;
    }
    result.sError = CurveSetProblem(int(request.curves.size()), request.kind);
    if (!result.sError.isEmpty())
        return result;
    result.action = TCliParse::TAction::Run;
    return result;
}
