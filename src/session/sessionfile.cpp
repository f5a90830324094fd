// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sessionfile.h"

#include "core/files.h"
#include "core/numbers.h"
#include "core/outsidetext.h"
#include "data/fit.h"
#include "data/limits.h"
#include "document/rebuild.h"
#include "experiment/experimentlimits.h"
#include "experiment/isometric.h"
#include "experiment/muscle.h"
#include "experiment/sarcomere.h"
#include "export/savefile.h"
#include "graph/drawrules.h"
#include "session/jsonbounds.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Session", text);
}

// The parameter fields and their keys in the file.
struct TFieldKey {
    TParamField field;
    const char* key;
    int maxLength;
    bool bOptional = false; // added later: a file without it reads as an empty field
};
// The K field shows a computed K, which may take several hundred digits.
constexpr int iMaxShownKLength = 1000;
const TFieldKey aFieldKeys[] = {
    {TParamField::ParamA, "a", iMaxParamTextLength},
    {TParamField::ParamB, "b", iMaxParamTextLength},
    {TParamField::ParamC, "c", iMaxParamTextLength},
    {TParamField::ParamK, "K", iMaxShownKLength},
    {TParamField::Kinetics1, "fApp_c12", iMaxParamTextLength},
    {TParamField::Kinetics2, "c23", iMaxParamTextLength},
    {TParamField::KGApp, "k", iMaxParamTextLength},
    // Huxley's model, added to version 2.
    {TParamField::HuxleyF1, "f1", iMaxParamTextLength, true},
    {TParamField::HuxleyG1, "g1", iMaxParamTextLength, true},
    {TParamField::HuxleyG2, "g2", iMaxParamTextLength, true},
    {TParamField::HuxleyH, "h", iMaxParamTextLength, true},
};

// The experiment's settings and their keys in the file.
struct TSettingKey {
    double TExperimentSetup::*member;
    const char* key;
};
const TSettingKey aSettingKeys[] = {
    {&TExperimentSetup::rMuscleLength, "muscleLength"},
    {&TExperimentSetup::rSeriesStretch, "seriesStretch"},
    {&TExperimentSetup::rMaxShortening, "maxShortening"},
    {&TExperimentSetup::rActivationTime, "activationTime"},
    {&TExperimentSetup::rRelaxationTime, "relaxationTime"},
    {&TExperimentSetup::rTetanus, "tetanus"},
    {&TExperimentSetup::rRecordAfter, "recordAfter"},
    {&TExperimentSetup::rSampleInterval, "sampleInterval"},
    {&TExperimentSetup::rForceNoise, "forceNoise"},
    {&TExperimentSetup::rLengthNoise, "lengthNoise"},
    {&TExperimentSetup::rScatter, "scatter"},
};
// Settings added later: a file without them opens with their defaults.
const TSettingKey aLaterSettingKeys[] = {
    {&TExperimentSetup::rStartLength, "startLength"},
    {&TExperimentSetup::rDelay, "delay"},
    {&TExperimentSetup::rFrequency, "frequency"},
};

// What the JSON of a session may hold before it is parsed: the format nests
// six deep (graph.curves[i].parameters[j].name), its longest lists are the
// measured table and the markers of a fitted curve, and in all it holds at
// most the table and five curves' markers, three values a row, with room for
// the rest. Members it does not know are passed over (the examples carry a
// description) but not kept when they are large.
const TJsonLimits sJsonLimits{
    16,
    iMaxMeasuredPoints,
    (1 + iMaxCurves) * 3 * qsizetype(iMaxMeasuredPoints) + 100000,
    1024 * 1024,
    {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("model"), QStringLiteral("hillFull"),
     QStringLiteral("kinetics2State"), QStringLiteral("fields"), QStringLiteral("curveKind"),
     QStringLiteral("multipleCurves"), QStringLiteral("graph"), QStringLiteral("measured"),
     QStringLiteral("experiment"), QStringLiteral("notes"), QStringLiteral("translatedNotes"),
     QStringLiteral("assignment"), QStringLiteral("legend")},
};

// Other programs' formats for the numbers typed in a file of version 1,
// which did not say whose regional format its texts are in: the text is read
// in the C locale first, then in the reader's own, then with a decimal
// comma (German, French and Spanish numbers read alike).
QList<QLocale> VersionOneFormats(const QLocale& reader)
{
    return {QLocale::c(), reader, QLocale(QLocale::German, QLocale::Germany)};
}

QJsonValue Cell(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Whether a parameter's text, read as `shown`, stands for its value: the
// value itself, or the value as "Use in the model" shows a fitted one.
bool TextShowsValue(double shown, double value)
{
    return shown == value || shown == QLocale::c().toDouble(QLocale::c().toString(value, 'g', iFittedTextDigits));
}

// A parameter's text in the C locale's form: as typed under the writer's
// `locale`, or in the C form where it was typed so (a fit on the command
// line), or else its value.
QString NeutralParamText(const TParamValue& param, const QLocale& locale)
{
    for (const QLocale& format : {locale, QLocale::c()}) {
        const QString neutral = NeutralNumberText(param.sText, format);
        if (!neutral.isEmpty() && TextShowsValue(StrToFloat(neutral, QLocale::c()), param.rValue))
            return neutral;
    }
    return QLocale::c().toString(param.rValue, 'g', QLocale::FloatingPointShortest);
}

QJsonArray PointsArray(const TMeasuredPoints& points)
{
    QJsonArray array;
    for (size_t i = 0; i < points.aF.size() && i < points.aV.size(); ++i)
        array.append(QJsonArray{points.aF[i], points.aV[i]});
    return array;
}

bool IsFreshExperiment(const TExperimentState& e)
{
    return e.contractions.empty() && !e.mystery && e.setup == TExperimentSetup() && !e.lengthTension.muscle
        && !e.frequencies.muscle;
}

QJsonObject SettingsObject(const TExperimentSetup& setup)
{
    QJsonObject settings;
    for (const TSettingKey& key : aSettingKeys)
        settings.insert(QLatin1String(key.key), setup.*key.member);
    for (const TSettingKey& key : aLaterSettingKeys)
        settings.insert(QLatin1String(key.key), setup.*key.member);
    settings.insert(QStringLiteral("seed"), double(setup.seed));
    return settings;
}

QJsonObject MuscleObject(const TModelParams& params)
{
    QJsonArray values;
    for (double v : ParamValuesOf(params))
        values.append(v);
    return QJsonObject{{QStringLiteral("model"), ModelInfo(ModelOf(params)).sIdent},
                       {QStringLiteral("parameters"), values}};
}

// An isometric series by what it ran with alone: its settings where they
// are not the experiment's, its muscle (a mystery muscle by its seed) and
// the lengths or frequencies typed. It is simulated again on opening, which
// gives the same numbers bit for bit.
template <class Series>
QJsonObject SeriesObject(const Series& series, const TExperimentSetup& experimentSetup, const char* valuesKey,
                         const std::vector<double>& values)
{
    QJsonObject object;
    if (!(series.setup == experimentSetup))
        object.insert(QStringLiteral("settings"), SettingsObject(series.setup));
    if (series.mysterySeed)
        object.insert(QStringLiteral("mysterySeed"), double(*series.mysterySeed));
    else
        object.insert(QStringLiteral("muscle"), MuscleObject(*series.muscle));
    QJsonArray list;
    for (double v : values)
        list.append(v);
    object.insert(QLatin1String(valuesKey), list);
    return object;
}

// The experiment: its settings, the muscle (a mystery muscle by its seed
// alone, so its parameters are not in the file), and each contraction's load
// with what was measured; a contraction made under other settings than the
// experiment's last (another frequency, starting length, noise...) carries
// its own. The traces are simulated again on opening, as are the isometric
// series.
QJsonObject ExperimentObject(const TExperimentState& e)
{
    QJsonObject object{{QStringLiteral("settings"), SettingsObject(e.setup)}};
    if (e.mystery) {
        object.insert(QStringLiteral("mystery"),
                      QJsonObject{{QStringLiteral("seed"), double(e.mystery->seed)},
                                  {QStringLiteral("revealed"), e.mystery->bRevealed}});
    } else if (e.params) {
        object.insert(QStringLiteral("muscle"), MuscleObject(*e.params));
    }
    if (e.lengthTension.muscle) {
        std::vector<double> lengths;
        for (const TLengthTensionPoint& p : e.lengthTension.points)
            lengths.push_back(p.rLength);
        object.insert(QStringLiteral("lengthTension"), SeriesObject(e.lengthTension, e.setup, "lengths", lengths));
    }
    if (e.frequencies.muscle) {
        std::vector<double> frequencies;
        for (const TFrequencyResponse& r : e.frequencies.responses)
            frequencies.push_back(r.rFrequency);
        object.insert(QStringLiteral("frequencySeries"),
                      SeriesObject(e.frequencies, e.setup, "frequencies", frequencies));
    }
    QJsonArray contractions;
    for (const TContraction& c : e.contractions) {
        const std::optional<double> velocity = c.velocity ? std::optional(c.velocity->rVelocity) : std::nullopt;
        const std::optional<double> se = c.velocity ? std::optional(c.velocity->rSE) : std::nullopt;
        QJsonObject contraction{{QStringLiteral("load"), c.rLoad},
                                {QStringLiteral("latentPeriod"), Cell(c.rLatentPeriod)},
                                {QStringLiteral("velocity"), Cell(velocity)},
                                {QStringLiteral("se"), Cell(se)},
                                {QStringLiteral("shortening"), c.rShortening}};
        if (!(c.setup == e.setup))
            contraction.insert(QStringLiteral("settings"), SettingsObject(c.setup));
        contractions.append(contraction);
    }
    object.insert(QStringLiteral("contractions"), contractions);
    object.insert(QStringLiteral("handedOver"), qint64(e.handed));
    return object;
}

// ---- Reading ----

[[noreturn]] void Fail(const QString& message)
{
    throw TSessionError(message);
}

QString ShownNumber(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// One JSON value and where it stands in the file ("graph.curves[2].model"),
// with typed access that names the place of a missing or mistyped field.
class TNode {
public:
    TNode(QJsonValue value, QString path) : value(std::move(value)), path(std::move(path)) { }

    TNode Field(const char* key) const
    {
        const QJsonObject object = Object();
        const QString name = QLatin1String(key);
        const QString where = path.isEmpty() ? name : path + QLatin1Char('.') + name;
        if (!object.contains(name))
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "the field \"%1\" is missing")).arg(where));
        return TNode(object.value(name), where);
    }
    bool Has(const char* key) const { return Object().contains(QLatin1String(key)); }
    TNode At(qsizetype index) const { return TNode(Array().at(index), Place(path, index)); }
    static QString Place(const QString& list, qsizetype index) { return QStringLiteral("%1[%2]").arg(list).arg(index); }

    QJsonObject Object() const
    {
        if (!value.isObject())
            Mistyped(Tr(QT_TRANSLATE_NOOP("Session", "an object")));
        return value.toObject();
    }
    QJsonArray Array(qsizetype maxSize = iMaxMeasuredPoints) const
    {
        if (!value.isArray())
            Mistyped(Tr(QT_TRANSLATE_NOOP("Session", "a list")));
        const QJsonArray array = value.toArray();
        if (array.size() > maxSize)
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" holds %2 entries, more than %3"))
                     .arg(path)
                     .arg(array.size())
                     .arg(maxSize));
        return array;
    }
    QString Text(int maxLength) const
    {
        if (!value.isString())
            Mistyped(Tr(QT_TRANSLATE_NOOP("Session", "a text")));
        const QString text = value.toString();
        if (text.size() > maxLength)
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "the text of \"%1\" is longer than %2 characters"))
                     .arg(path)
                     .arg(maxLength));
        return text;
    }
    bool Bool() const
    {
        if (!value.isBool())
            Mistyped(Tr(QT_TRANSLATE_NOOP("Session", "true or false")));
        return value.toBool();
    }
    double Number() const
    {
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            Mistyped(Tr(QT_TRANSLATE_NOOP("Session", "a number")));
        return value.toDouble();
    }
    int Integer(int min, int max) const
    {
        const double number = Number();
        if (number != std::floor(number) || number < min || number > max)
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is not a whole number from %2 to %3"))
                     .arg(path)
                     .arg(min)
                     .arg(max));
        return int(number);
    }
    std::optional<double> NumberOrNull() const
    {
        if (value.isNull())
            return std::nullopt;
        return Number();
    }
    const QString& Path() const { return path; }

private:
    [[noreturn]] void Mistyped(const QString& expected) const
    {
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is not %2")).arg(path, expected));
    }

    QJsonValue value;
    QString path;
};

// The numbers typed into the fields and the curves' parameters, shown in the
// reader's regional form. Version 2 writes them in the C locale's form;
// version 1 wrote them as typed, in the writer's form, which it did not name.
class TTypedNumbers {
public:
    TTypedNumbers(int version, const QLocale& reader) : iVersion(version), reader(reader) { }

    // A field: a number is shown in the reader's form, other text as it is.
    QString Field(const QString& text) const
    {
        if (iVersion >= 2)
            return RegionalNumberText(text, reader);
        for (const QLocale& format : VersionOneFormats(reader)) {
            const QString neutral = NeutralNumberText(text, format);
            if (!neutral.isEmpty())
                return RegionalNumberText(neutral, reader);
        }
        return text;
    }

    // A curve's parameter: its text must stand for its value, which the
    // curve is computed from.
    QString Param(const TNode& textNode, const QString& text, double value) const
    {
        const QList<QLocale> formats = iVersion >= 2 ? QList<QLocale>{QLocale::c()} : VersionOneFormats(reader);
        for (const QLocale& format : formats) {
            const QString neutral = iVersion >= 2 ? text : NeutralNumberText(text, format);
            double shown = 0.0;
            try {
                shown = StrToFloat(neutral, QLocale::c());
            } catch (const TConversionError&) {
                continue;
            }
            if (TextShowsValue(shown, value))
                return RegionalNumberText(neutral, reader);
        }
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is \"%2\", which is not the parameter's value %3"))
                 .arg(textNode.Path(), ShownText(text), ShownNumber(value)));
    }

private:
    int iVersion;
    QLocale reader;
};

TModel ReadModel(const TNode& node)
{
    const QString ident = node.Text(64);
    const std::optional<TModel> model = ModelOfIdent(ident);
    if (!model)
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" names no model: \"%2\"")).arg(node.Path(), ShownText(ident)));
    return *model;
}

TCurveKind ReadKind(const TNode& node)
{
    const QString ident = node.Text(8);
    for (TCurveKind kind : {TCurveKind::V, TCurveKind::P, TCurveKind::VP})
        if (KindIdent(kind) == ident)
            return kind;
    Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is no kind of curve: \"%2\" (V, P or VP)"))
             .arg(node.Path(), ShownText(ident)));
}

// The legend setting by its name in the file.
QString LegendIdent(TLegend legend)
{
    return legend == TLegend::Params ? QStringLiteral("parameters") : QStringLiteral("K");
}

TLegend ReadLegend(const TNode& node)
{
    const QString ident = node.Text(16);
    for (TLegend legend : {TLegend::K, TLegend::Params})
        if (LegendIdent(legend) == ident)
            return legend;
    Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is no legend: \"%2\" (K or parameters)"))
             .arg(node.Path(), ShownText(ident)));
}

// A list of [load, velocity] pairs; either may be null where `empty` allows
// it. The rows are read straight from the list, and a place is named only
// for a row at fault: a table holds up to 100,000 of them.
std::vector<TMeasuredRow> ReadRows(const TNode& node, bool empty)
{
    const QJsonArray rows = node.Array();
    std::vector<TMeasuredRow> read;
    read.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonValue row = rows.at(i);
        const QJsonArray pair = row.toArray();
        if (!row.isArray() || pair.size() != 2) {
            if (!row.isArray())
                node.At(i).Array(); // names the row that is no list
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is not a pair of a load and a velocity"))
                     .arg(TNode::Place(node.Path(), i)));
        }
        std::optional<double> cells[2];
        for (qsizetype j = 0; j < 2; ++j) {
            const QJsonValue cell = pair.at(j);
            if (cell.isDouble() && std::isfinite(cell.toDouble()))
                cells[j] = cell.toDouble();
            else if (!(empty && cell.isNull()))
                node.At(i).At(j).Number(); // names the cell at fault
        }
        read.push_back({cells[0], cells[1]});
    }
    return read;
}

// A curve as the file holds it: its model, colour, parameters (their texts
// in the reader's form), measured points and fit. It is computed when the
// graph is built again.
TCurveRecord ReadCurve(const TNode& node, const TTypedNumbers& numbers)
{
    TCurveRecord curve;
    const TModel model = ReadModel(node.Field("model"));
    curve.computation.model = model;
    curve.iCurve = node.Field("colour").Integer(0, iMaxCurves);
    const TModelInfo& info = ModelInfo(model);
    const TNode paramsNode = node.Field("parameters");
    const QJsonArray params = paramsNode.Array();
    if (params.size() != qsizetype(info.params.size()))
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" holds %2 parameters; the model %3 has %4"))
                 .arg(paramsNode.Path())
                 .arg(params.size())
                 .arg(info.sIdent)
                 .arg(info.params.size()));
    std::vector<double> values;
    QStringList texts;
    for (qsizetype i = 0; i < params.size(); ++i) {
        const TNode param = paramsNode.At(i);
        const QString name = param.Field("name").Text(16);
        if (name != info.params[size_t(i)].sName)
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is \"%2\" where the model %3 has \"%4\""))
                     .arg(param.Field("name").Path(), ShownText(name), info.sIdent, info.params[size_t(i)].sName));
        texts << param.Field("text").Text(iMaxShownKLength);
        values.push_back(param.Field("value").Number());
    }
    // The values are checked as the window checks typed ones before their
    // texts are compared with them.
    const TParamFailure failure = CheckParams(ParamsFromValues(model, values));
    if (failure.Failed())
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "the parameters of \"%1\" are refused: %2"))
                 .arg(node.Path(), failure.sMessage));
    for (qsizetype i = 0; i < params.size(); ++i) {
        const TNode text = paramsNode.At(i).Field("text");
        curve.computation.params.push_back(
            {info.params[size_t(i)].sName, numbers.Param(text, texts[i], values[size_t(i)]), values[size_t(i)]});
    }
    for (const TMeasuredRow& row : ReadRows(node.Field("measured"), false)) {
        curve.measured.aF.push_back(*row.f);
        curve.measured.aV.push_back(*row.v);
    }
    // A curve fitted to measured data keeps the fit's values, standard
    // errors and 95 % intervals (absent for other curves).
    if (node.Has("fitted")) {
        const TNode fitted = node.Field("fitted");
        const QJsonArray entries = fitted.Array(qsizetype(aFitQuantities.size()));
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const TNode entry = fitted.At(i);
            TFittedValue v;
            v.sName = entry.Field("name").Text(8);
            if (std::none_of(aFitQuantities.begin(), aFitQuantities.end(),
                             [&](TFitQuantity q) { return FitQuantityName(q) == v.sName; }))
                Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is \"%2\", not a fitted quantity"))
                         .arg(entry.Field("name").Path(), ShownText(v.sName)));
            v.sUnit = entry.Field("unit").Text(16);
            v.rValue = entry.Field("value").Number();
            v.bFixed = entry.Field("fixed").Bool();
            const double nan = std::numeric_limits<double>::quiet_NaN();
            v.rSe = entry.Field("se").NumberOrNull().value_or(nan);
            v.rLow = entry.Field("low").NumberOrNull().value_or(nan);
            v.rHigh = entry.Field("high").NumberOrNull().value_or(nan);
            curve.fitted.push_back(v);
        }
    }
    return curve;
}

// The graph as the file holds it; its curves are computed and checked
// against the Draw rules when it is built again.
void ReadGraph(const TNode& node, TDocumentState& state, int version, const TTypedNumbers& numbers)
{
    TGraphRecord& graph = state.graph;
    graph.kind = ReadKind(node.Field("curveKind"));
    graph.bMultCurves = node.Field("multipleCurves").Bool();
    // Axes scaled to every curve rather than the first: added to version 1,
    // where it is false when absent.
    if (version >= 2 || node.Has("axesHoldAll"))
        graph.bAxesHoldAll = node.Field("axesHoldAll").Bool();
    const TNode curvesNode = node.Field("curves");
    const QJsonArray curves = curvesNode.Array();
    if (curves.size() > iMaxCurves)
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "the graph holds %1 curves; a graph holds one to five"))
                 .arg(curves.size()));
    for (qsizetype i = 0; i < curves.size(); ++i)
        graph.curves.push_back(ReadCurve(curvesNode.At(i), numbers));
    state.iNextCurve = node.Field("nextCurve").Integer(-1, iMaxCurves);
}

// Where the graph breaks the Draw rules, in the file's words.
[[noreturn]] void FailRebuild(const TStateProblem& problem)
{
    const QString curve = QStringLiteral("graph.curves[%1]").arg(problem.iCurve);
    switch (problem.fault) {
    case TStateFault::MultCurvesWithVP:
        Fail(Tr(QT_TRANSLATE_NOOP("Session",
                                  "\"multipleCurves\" is true with velocity and power, which draws one curve only")));
    case TStateFault::GraphMultCurvesWithVP:
        Fail(Tr(QT_TRANSLATE_NOOP("Session",
                                  "\"%1\" has several curves with velocity and power, which draws one curve only"))
                 .arg(QStringLiteral("graph")));
    case TStateFault::TooManyCurves:
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "the graph holds %1 curves; a graph holds one to five"))
                 .arg(problem.iFound));
    case TStateFault::SeveralOnSingleCurve:
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" holds %2 curves on a single-curve graph"))
                 .arg(QStringLiteral("graph"))
                 .arg(problem.iFound));
    case TStateFault::CurvePlace:
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is %2 where the curve's place on the graph gives %3"))
                 .arg(curve + QStringLiteral(".colour"))
                 .arg(problem.iFound)
                 .arg(problem.iExpected));
    case TStateFault::ParamsRefused:
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "the parameters of \"%1\" are refused: %2")).arg(curve, problem.sDetail));
    case TStateFault::NotComputable:
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "the curve \"%1\" cannot be computed: %2")).arg(curve, problem.sDetail));
    case TStateFault::CounterDoesNotFollow:
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is %2, which does not follow the %3 curves on the graph"))
                 .arg(QStringLiteral("graph.nextCurve"))
                 .arg(problem.iFound)
                 .arg(problem.iExpected));
    case TStateFault::CounterOtherSettings:
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" adds to a graph whose settings are not the session's"))
                 .arg(QStringLiteral("graph.nextCurve")));
    case TStateFault::None:
        break;
    }
    Fail(QString());
}

std::uint64_t ReadSeed(const TNode& node)
{
    const double seed = node.Number();
    if (seed != std::floor(seed) || seed < 0 || seed > rMaxSeed)
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is not a whole number from 0 to 2^53")).arg(node.Path()));
    return std::uint64_t(seed);
}

TModelParams ReadMuscle(const TNode& node)
{
    const TModel model = ReadModel(node.Field("model"));
    const TNode valuesNode = node.Field("parameters");
    const QJsonArray array = valuesNode.Array();
    const size_t count = ModelInfo(model).params.size();
    if (size_t(array.size()) != count)
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" holds %2 parameters; the model %3 has %4"))
                 .arg(valuesNode.Path())
                 .arg(array.size())
                 .arg(ModelInfo(model).sIdent)
                 .arg(count));
    std::vector<double> values;
    for (qsizetype i = 0; i < array.size(); ++i)
        values.push_back(valuesNode.At(i).Number());
    const TModelParams params = ParamsFromValues(model, values);
    const TParamFailure failure = CheckParams(params);
    if (failure.Failed())
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "the parameters of \"%1\" are refused: %2"))
                 .arg(node.Path(), failure.sMessage));
    return params;
}

// The settings of the experiment or of one contraction. Every setting is
// held to the window's own limits, and a setting out of them is named.
TExperimentSetup ReadSettings(const TNode& settings)
{
    TExperimentSetup setup;
    for (const TSettingKey& key : aSettingKeys)
        setup.*key.member = settings.Field(key.key).Number();
    const QJsonObject given = settings.Object();
    for (const TSettingKey& key : aLaterSettingKeys) {
        if (given.contains(QLatin1String(key.key)))
            setup.*key.member = settings.Field(key.key).Number();
    }
    setup.seed = ReadSeed(settings.Field("seed"));
    const TSetupProblem problem = FindSetupProblem(setup);
    if (!problem.sMessage.isEmpty()) {
        // The setting at fault by its name, whether it came early or late.
        const TSettingKey* key = nullptr;
        for (const TSettingKey& k : aSettingKeys)
            key = k.member == problem.setting ? &k : key;
        for (const TSettingKey& k : aLaterSettingKeys)
            key = k.member == problem.setting ? &k : key;
        const QString field = key ? settings.Field(key->key).Path() : settings.Path();
        const QString value = key ? ShownNumber(setup.*key->member) : QString();
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is refused: %2 (\"%3\" is %4)"))
                 .arg(settings.Path(), problem.sMessage, field, value));
    }
    return setup;
}

// What an isometric series ran with: its settings (the experiment's unless
// it carries its own), its muscle (a mystery muscle by its seed) and its
// lengths or frequencies under `valuesKey`, each held by `check` to what the
// window takes, at most as many as a series holds and within the
// experiment's samples.
struct TSeriesInputs {
    TExperimentSetup setup;
    TModelParams muscle;
    std::optional<std::uint64_t> mysterySeed;
    std::vector<double> values;
};

template <class Check>
TSeriesInputs ReadSeriesInputs(const TNode& node, const TExperimentSetup& experimentSetup, const char* valuesKey,
                               double maxSamples, Check check)
{
    TSeriesInputs in;
    in.setup = node.Has("settings") ? ReadSettings(node.Field("settings")) : experimentSetup;
    if (node.Has("mysterySeed")) {
        in.mysterySeed = ReadSeed(node.Field("mysterySeed"));
        in.muscle = TMystery{*in.mysterySeed, false}.Params();
    } else {
        in.muscle = ReadMuscle(node.Field("muscle"));
    }
    const TNode list = node.Field(valuesKey);
    const QJsonArray array = list.Array(qsizetype(iMaxIsometricSeries));
    in.values.reserve(size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const TNode entry = list.At(i);
        const double value = entry.Number();
        check(entry, value);
        in.values.push_back(value);
    }
    if (double(array.size()) * CountedSamples(in.setup) > maxSamples)
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" holds more samples than %2 in all"))
                 .arg(list.Path())
                 .arg(maxSamples, 0, 'g', 3));
    return in;
}

// The last length–tension series, simulated again from what it ran with.
TLengthTensionSeries ReadLengthTension(const TNode& node, const TExperimentSetup& experimentSetup, double maxSamples)
{
    const TSeriesInputs in = ReadSeriesInputs(node, experimentSetup, "lengths", maxSamples, [](const TNode& entry, double length) {
        if (!(length >= rMinSarcomere && length <= rMaxSarcomere))
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is %2, not a sarcomere length from 1.27 to 3.65 µm"))
                     .arg(entry.Path(), ShownNumber(length)));
    });
    TLengthTensionSeries series = SimulateLengthTensionSeries(in.muscle, in.setup, in.values);
    series.mysterySeed = in.mysterySeed;
    return series;
}

// The last twitch-and-tetanus series, simulated again from what it ran with.
TFrequencySeries ReadFrequencySeries(const TNode& node, const TExperimentSetup& experimentSetup, double maxSamples)
{
    const TSeriesInputs in
        = ReadSeriesInputs(node, experimentSetup, "frequencies", maxSamples, [](const TNode& entry, double frequency) {
              if (!(frequency > 0 && frequency <= rMaxFrequency))
                  Fail(Tr(QT_TRANSLATE_NOOP("Session",
                                            "\"%1\" is %2, not a frequency above 0 and at most 1000 Hz"))
                           .arg(entry.Path(), ShownNumber(frequency)));
          });
    TFrequencySeries series;
    try {
        series = SimulateFrequencySeries(in.muscle, in.setup, in.values);
    } catch (const TAppError& error) {
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "the series \"%1\" cannot be simulated: %2"))
                 .arg(node.Path(), error.Message()));
    }
    series.mysterySeed = in.mysterySeed;
    return series;
}

// The experiment, its contractions simulated again from the settings, the
// seed and the loads, as they were made, and its isometric series from
// what they ran with. Sessions written before the series were kept have
// none.
TExperimentState ReadExperiment(const TNode& node, double maxSamples)
{
    TExperimentState e;
    e.setup = ReadSettings(node.Field("settings"));

    if (node.Has("mystery")) {
        const TNode mystery = node.Field("mystery");
        e.mystery = TMystery{ReadSeed(mystery.Field("seed")), mystery.Field("revealed").Bool()};
        e.params = e.mystery->Params();
    } else if (node.Has("muscle")) {
        e.params = ReadMuscle(node.Field("muscle"));
    }

    const TNode contractions = node.Field("contractions");
    // The experiment's own limits, which hold where contractions are made.
    const QJsonArray array = contractions.Array(qsizetype(iMaxExperimentContractions));
    if (!array.isEmpty() && !e.params)
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" has contractions but no muscle")).arg(node.Path()));
    // Each contraction's settings, and the samples of all of them, before
    // any is simulated.
    std::vector<TExperimentSetup> setups;
    double samples = 0;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const TNode c = contractions.At(i);
        setups.push_back(c.Has("settings") ? ReadSettings(c.Field("settings")) : e.setup);
        samples += CountedSamples(setups.back());
    }
    if (samples > maxSamples)
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" holds more samples than %2 in all"))
                 .arg(contractions.Path())
                 .arg(maxSamples, 0, 'g', 3));
    std::vector<double> loads;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const TNode c = contractions.At(i);
        const TNode loadNode = c.Field("load");
        const double load = loadNode.Number();
        if (load < 0)
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is a negative load")).arg(loadNode.Path()));
        // What was measured is in the file for other programs; the figures
        // shown are those of the contraction simulated again.
        for (const char* key : {"latentPeriod", "velocity", "se"})
            c.Field(key).NumberOrNull();
        c.Field("shortening").Number();
        loads.push_back(load);
    }
    e.handed = size_t(node.Field("handedOver").Integer(0, int(array.size())));
    if (node.Has("lengthTension"))
        e.lengthTension = ReadLengthTension(node.Field("lengthTension"), e.setup, maxSamples);
    if (node.Has("frequencySeries"))
        e.frequencies = ReadFrequencySeries(node.Field("frequencySeries"), e.setup, maxSamples);
    if (loads.empty())
        return e;

    // Each contraction depends on its load, its settings and its number alone, so they are
    // simulated on every processor at once; the first that fails is named.
    const TMuscle muscle(*e.params);
    struct TSimulated {
        int iTrial = 0;
        std::optional<TContraction> contraction;
        QString sError;
        bool bOutOfMemory = false;
    };
    std::vector<TSimulated> simulated(loads.size());
    for (size_t i = 0; i < simulated.size(); ++i)
        simulated[i].iTrial = int(i) + 1;
    // In place: a mapped copy would hold every trace twice.
    QtConcurrent::blockingMap(simulated, [&](TSimulated& s) {
        try {
            s.contraction = SimulateContraction(muscle, setups[size_t(s.iTrial - 1)], loads[size_t(s.iTrial - 1)],
                                                s.iTrial);
        } catch (const TAppError& error) {
            s.sError = error.Message();
        } catch (const std::bad_alloc&) {
            s.bOutOfMemory = true;
        }
    });
    for (size_t i = 0; i < simulated.size(); ++i) {
        if (simulated[i].bOutOfMemory)
            throw std::bad_alloc();
        if (!simulated[i].contraction)
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "the contraction \"%1\" cannot be simulated: %2"))
                     .arg(TNode::Place(contractions.Path(), qsizetype(i)), simulated[i].sError));
        e.contractions.push_back(std::move(*simulated[i].contraction));
    }
    return e;
}

// ---- Notes and assignments ----

// The longest student id a session holds: ids name files, and file names
// are short.
constexpr int iMaxStudentLength = 200;
// The languages notes may be translated into: codes such as "de" or "pt_BR".
constexpr int iMaxNoteLanguages = 20;

// The notes, their translations and the assignment, each only when there is
// one: a session without them reads as before in every version.
void WriteNotesAndAssignment(const TDocumentState& state, QJsonObject& root)
{
    if (!state.notes.isEmpty())
        root.insert(QStringLiteral("notes"), state.notes);
    if (!state.translatedNotes.isEmpty()) {
        QJsonObject translated;
        for (auto i = state.translatedNotes.cbegin(); i != state.translatedNotes.cend(); ++i)
            translated.insert(i.key(), i.value());
        root.insert(QStringLiteral("translatedNotes"), translated);
    }
    if (const std::optional<TAssignment>& assignment = state.assignment) {
        QJsonObject object{{QStringLiteral("student"), assignment->sStudent}};
        if (const std::optional<TAnswers>& answers = assignment->answers)
            object.insert(QStringLiteral("answers"),
                          QJsonObject{{QStringLiteral("Fmax"), answers->rFMax},
                                      {QStringLiteral("Vmax"), answers->rVMax},
                                      {QStringLiteral("K"), answers->rK}});
        root.insert(QStringLiteral("assignment"), object);
    }
}

TAssignment ReadAssignment(const TNode& node)
{
    TAssignment assignment;
    const TNode student = node.Field("student");
    assignment.sStudent = student.Text(iMaxStudentLength);
    if (assignment.sStudent.isEmpty())
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is empty")).arg(student.Path()));
    if (node.Has("answers")) {
        const TNode answers = node.Field("answers");
        auto positive = [](const TNode& value) {
            const double number = value.Number();
            if (!(number > 0))
                Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" is not a number above 0")).arg(value.Path()));
            return number;
        };
        assignment.answers
            = TAnswers{positive(answers.Field("Fmax")), positive(answers.Field("Vmax")), positive(answers.Field("K"))};
    }
    return assignment;
}

void ReadNotesAndAssignment(const TNode& root, TDocumentState& state)
{
    if (root.Has("notes"))
        state.notes = root.Field("notes").Text(iMaxNotesLength);
    if (root.Has("translatedNotes")) {
        const TNode translated = root.Field("translatedNotes");
        const QJsonObject languages = translated.Object();
        if (languages.size() > iMaxNoteLanguages)
            Fail(Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" holds %2 entries, more than %3"))
                     .arg(translated.Path())
                     .arg(languages.size())
                     .arg(iMaxNoteLanguages));
        for (const QString& language : languages.keys()) {
            const TNode text(languages.value(language), translated.Path() + QLatin1Char('.') + language);
            state.translatedNotes.insert(language, text.Text(iMaxNotesLength));
        }
    }
    if (root.Has("assignment")) {
        state.assignment = ReadAssignment(root.Field("assignment"));
        // The student's muscle is the experiment's mystery muscle, hidden.
        if (!state.experiment.mystery || state.experiment.mystery->bRevealed)
            Fail(
                Tr(QT_TRANSLATE_NOOP("Session", "\"assignment\" needs the experiment's mystery muscle, not revealed")));
    }
}

// The file's bytes as one JSON object, read only once they keep the limits
// of a session.
QJsonObject ParseJson(const QByteArray& bytes)
{
    const QString wide = WideEncodingOf(bytes);
    if (!wide.isEmpty())
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "it is in %1; save it as UTF-8")).arg(wide));
    const QString broken = BrokenJsonLimit(bytes, sJsonLimits);
    if (!broken.isEmpty())
        Fail(broken);
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(Tr(QT_TRANSLATE_NOOP("Session",
                                  "this is no session file: its JSON breaks off or is malformed at character %1 (%2)"))
                 .arg(error.offset)
                 .arg(error.errorString()));
    if (!json.isObject())
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "this is no session file: it holds no JSON object")));
    return json.object();
}

// The format version of a session, once it names this program's format and
// a version this program reads.
int ReadVersion(const QJsonObject& object, const TNode& root)
{
    if (object.value(QStringLiteral("format")) != QJsonValue(sSessionFormat))
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "this is no session file: its \"format\" is not \"%1\""))
                 .arg(sSessionFormat));
    const TNode versionNode = root.Field("version");
    const double number = versionNode.Number();
    if (number > iSessionVersion)
        Fail(Tr(QT_TRANSLATE_NOOP(
                    "Session", "it was made by a newer Tensigraph (session format version %1; this version reads %2)"))
                 .arg(number)
                 .arg(iSessionVersion));
    return versionNode.Integer(1, iSessionVersion);
}

} // namespace

QByteArray WriteSession(const TDocumentState& state, const QLocale& locale)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), sSessionFormat);
    root.insert(QStringLiteral("version"), iSessionVersion);
    root.insert(QStringLiteral("model"), ModelInfo(state.model).sIdent);
    root.insert(QStringLiteral("hillFull"), state.bHillFull);
    root.insert(QStringLiteral("kinetics2State"), state.bKinetics2);
    // The fields in the C locale's form wherever they hold a number, so that
    // the file reads alike in every language; other text as typed.
    QJsonObject fields;
    for (const TFieldKey& key : aFieldKeys) {
        const QString text = state.texts.Text(key.field);
        const QString neutral = NeutralNumberText(text, locale);
        fields.insert(QLatin1String(key.key), neutral.isEmpty() ? text : neutral);
    }
    root.insert(QStringLiteral("fields"), fields);
    root.insert(QStringLiteral("curveKind"), KindIdent(state.kind));
    root.insert(QStringLiteral("multipleCurves"), state.bMultCurves);
    root.insert(QStringLiteral("legend"), LegendIdent(state.graph.legend));

    QJsonObject graph;
    graph.insert(QStringLiteral("curveKind"), KindIdent(state.graph.kind));
    graph.insert(QStringLiteral("multipleCurves"), state.graph.bMultCurves);
    graph.insert(QStringLiteral("nextCurve"), state.iNextCurve);
    graph.insert(QStringLiteral("axesHoldAll"), state.graph.bAxesHoldAll);
    QJsonArray curves;
    for (const TCurveRecord& curve : state.graph.curves) {
        QJsonObject c;
        c.insert(QStringLiteral("model"), ModelInfo(curve.computation.model).sIdent);
        c.insert(QStringLiteral("colour"), curve.iCurve);
        QJsonArray params;
        for (const TParamValue& param : curve.computation.params)
            params.append(QJsonObject{{QStringLiteral("name"), param.sName},
                                      {QStringLiteral("text"), NeutralParamText(param, locale)},
                                      {QStringLiteral("value"), param.rValue}});
        c.insert(QStringLiteral("parameters"), params);
        c.insert(QStringLiteral("measured"), PointsArray(curve.measured));
        if (!curve.fitted.empty()) {
            QJsonArray fitted;
            for (const TFittedValue& v : curve.fitted) {
                auto number = [](double x) { return std::isfinite(x) ? QJsonValue(x) : QJsonValue(QJsonValue::Null); };
                fitted.append(QJsonObject{{QStringLiteral("name"), v.sName},
                                          {QStringLiteral("unit"), v.sUnit},
                                          {QStringLiteral("value"), v.rValue},
                                          {QStringLiteral("se"), number(v.rSe)},
                                          {QStringLiteral("low"), number(v.rLow)},
                                          {QStringLiteral("high"), number(v.rHigh)},
                                          {QStringLiteral("fixed"), v.bFixed}});
            }
            c.insert(QStringLiteral("fitted"), fitted);
        }
        curves.append(c);
    }
    graph.insert(QStringLiteral("curves"), curves);
    root.insert(QStringLiteral("graph"), graph);

    QJsonArray rows;
    for (const TMeasuredRow& row : state.measured)
        rows.append(QJsonArray{Cell(row.f), Cell(row.v)});
    root.insert(QStringLiteral("measured"), rows);
    // A session without an experiment has no such member.
    if (!IsFreshExperiment(state.experiment))
        root.insert(QStringLiteral("experiment"), ExperimentObject(state.experiment));
    WriteNotesAndAssignment(state, root);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TDocumentState ReadSession(const QByteArray& bytes, const QLocale& locale, const TSessionLimits& limits)
{
    const QJsonObject object = ParseJson(bytes);
    const TNode root(object, QString());
    const int version = ReadVersion(object, root);
    const TTypedNumbers numbers(version, locale);

    TDocumentState state;
    state.model = ReadModel(root.Field("model"));
    state.bHillFull = root.Field("hillFull").Bool();
    state.bKinetics2 = root.Field("kinetics2State").Bool();
    // The model is always the variant last chosen in its family.
    if ((state.model == TModel::Hill1 && !state.bHillFull) || (state.model == TModel::Hill2 && state.bHillFull)
        || (state.model == TModel::Kinetics1 && !state.bKinetics2)
        || (state.model == TModel::Kinetics2 && state.bKinetics2))
        Fail(Tr(
            QT_TRANSLATE_NOOP("Session", "\"model\" is not the variant \"hillFull\" or \"kinetics2State\" chooses")));
    const TNode fields = root.Field("fields");
    for (const TFieldKey& key : aFieldKeys) {
        if (key.bOptional && !fields.Has(key.key))
            continue;
        *state.texts.Of(key.field) = numbers.Field(fields.Field(key.key).Text(key.maxLength));
    }
    state.kind = ReadKind(root.Field("curveKind"));
    state.bMultCurves = root.Field("multipleCurves").Bool();

    ReadGraph(root.Field("graph"), state, version, numbers);
    // Added without a new version: older files have the K legend.
    if (root.Has("legend"))
        state.graph.legend = ReadLegend(root.Field("legend"));
    state.measured = ReadRows(root.Field("measured"), true);
    // Optional: absent until the experiment is used.
    if (root.Has("experiment"))
        state.experiment = ReadExperiment(root.Field("experiment"), limits.rMaxSamples);
    ReadNotesAndAssignment(root, state);

    // The curves are computed and laid out by the Draw rules, as the
    // document's Load does: a file whose graph no Draw could have made is
    // refused here, with its place in the file.
    const TStateProblem problem = RebuildGraph(state, locale);
    if (problem.Failed())
        FailRebuild(problem);
    return state;
}

TSubmission ReadSubmission(const QByteArray& bytes)
{
    const QJsonObject object = ParseJson(bytes);
    const TNode root(object, QString());
    ReadVersion(object, root);
    if (!root.Has("assignment"))
        Fail(Tr(QT_TRANSLATE_NOOP("Session", "it is no assignment: it names no student")));
    TSubmission submission;
    submission.assignment = ReadAssignment(root.Field("assignment"));
    if (root.Has("experiment") && root.Field("experiment").Has("mystery"))
        submission.mysterySeed = ReadSeed(root.Field("experiment").Field("mystery").Field("seed"));
    return submission;
}

void SaveSessionFile(const QString& fileName, const TDocumentState& state, const QLocale& locale)
{
    const QByteArray bytes = WriteSession(state, locale);
    WriteFileSafely(
        fileName, [&](QIODevice& device) { device.write(bytes); }, QLatin1String("save"));
}

TDocumentState OpenSessionFile(const QString& fileName, const QLocale& locale)
{
    const QByteArray bytes = ReadRegularFile(fileName, iMaxSessionBytes);
    try {
        return ReadSession(bytes, locale);
    } catch (const TSessionError& error) {
        throw TSessionError(Tr(QT_TRANSLATE_NOOP("Session", "Unable to open session \"%1\": %2"))
                                .arg(ShownFileName(fileName), error.Message()));
    }
}
