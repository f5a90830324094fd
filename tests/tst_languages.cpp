// SPDX-License-Identifier: GPL-3.0-or-later
// The program's words in German, French and Spanish: the language the
// desktop's settings choose, what the windows then say, that every string of
// the sources has a finished translation that keeps its placeholders, that the
// help files keep the English structure, and that every caption fits its
// control in every language.
#include "support/mainwindow.h"
#include "support/testmain.h"
#include "support/named.h"
#include "support/recording_dialogs.h"
#include "core/modelid.h"
#include "document/document.h"
#include "export/export.h"
#include "i18n/language.h"
#include "ui/crossbridge.h"
#include "ui/experiment.h"
#include "ui/help.h"
#include "ui/measured.h"
#include "ui/muscles.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <set>

namespace {

// One message of a .ts file.
struct TTsMessage {
    QString sContext;
    QString sSource;
    QString sTranslation;
    QString sType; // "unfinished", "vanished", "obsolete" or empty
};

// Reads the messages of a .ts file; an empty list when it cannot.
QList<TTsMessage> ReadTs(const QString& fileName)
{
    QList<TTsMessage> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TTsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = TTsMessage{context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.sSource = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")) {
            message.sType = xml.attributes().value(QLatin1String("type")).toString();
            message.sTranslation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    return xml.hasError() ? QList<TTsMessage>() : messages;
}

// Every match of `pattern` in a text, each once.
std::set<QString> MatchesOf(const QString& text, const QRegularExpression& pattern)
{
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// The placeholders %1 to %99 of a text, each once.
std::set<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d{1,2}"));
    return MatchesOf(text, placeholder);
}

// The symbols the windows and files rely on: a translation keeps them, so
// that, say, "Fmax" in a caption can still become "F'max".
std::set<QString> Symbols(const QString& text)
{
    std::set<QString> found;
    static const QRegularExpression symbol(QStringLiteral("\\b(Fmax|Vmax|Pmax|fApp|S[1-3]|c[1-3][1-3]|K|a|b|c)\\b"));
    for (const QRegularExpressionMatch& m : symbol.globalMatch(text)) {
        // a, b and c count only where a parameter is meant, next to a
        // symbol or a relation ("a × b", "Parameter a").
        const QString s = m.captured();
        if (s.size() > 1 || s == QLatin1String("K")
            || text.contains(QRegularExpression(QStringLiteral("(Parameter %1\\b|\\b%1 [×·=])").arg(s))))
            found.insert(s);
    }
    return found;
}

// The headings of a help file: lines underlined with "=" or "-".
int HeadingCount(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int headings = 0;
    static const QRegularExpression rule(QStringLiteral("^(={3,}|-{3,})$"));
    for (qsizetype i = 1; i < lines.size(); ++i)
        headings += rule.match(lines[i]).hasMatch() && !lines[i - 1].trimmed().isEmpty() ? 1 : 0;
    return headings;
}

// A text with the decimal points between digits written as commas.
QString WithDecimalCommas(QString text)
{
    static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return text.replace(point, QStringLiteral(","));
}

// The names S1 to S3 and c11 to c33 the physiology text's subscripts are
// written from.
std::set<QString> SubscriptNames(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("S[1-3]|c[1-3][1-3]"));
    return MatchesOf(text, name);
}

QString ReadUtf8(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What does not fit in a window: a caption wider than its control, a
// control reaching out of its parent, two sibling controls on top of each
// other. Only controls visible in the window's present state count.
QStringList LayoutProblems(QWidget* window)
{
    QStringList problems;
    auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    // The parts of a table or a text view (viewport, headers, scroll bars)
    // are the view's own business.
    auto insideView = [window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return true;
        return false;
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.removeIf(insideView);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        QString text;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap())
                continue;
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            QStyle* style = button->style();
            if (qobject_cast<QRadioButton*>(button))
                room = button->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                    - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            else if (qobject_cast<QCheckBox*>(button))
                room = button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
                    - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            else
                room = button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        }
        text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
        const int needed = w->fontMetrics().horizontalAdvance(text);
        if (!text.isEmpty() && needed > room)
            problems << QStringLiteral("\"%1\" (%2) needs %3 pixels, has %4").arg(text, name(w)).arg(needed).arg(room);
        if (QWidget* parent = w->parentWidget(); parent && !parent->rect().contains(w->geometry()))
            problems << QStringLiteral("%1 reaches out of %2").arg(name(w), name(parent));
    }
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        for (qsizetype j = i + 1; j < widgets.size(); ++j) {
            QWidget* a = widgets[i];
            QWidget* b = widgets[j];
            if (a->parentWidget() != b->parentWidget() || a->isWindow() || b->isWindow() || !a->isVisibleTo(window)
                || !b->isVisibleTo(window))
                continue;
            if (a->geometry().intersects(b->geometry()))
                problems << QStringLiteral("%1 and %2 overlap").arg(name(a), name(b));
        }
    }
    return problems;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void followsTheDesktop();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void everyStringIsTranslated_data();
    void everyStringIsTranslated();
    void helpFilesKeepTheirStructure_data();
    void helpFilesKeepTheirStructure();
    void helpFilesWriteDecimalCommas_data();
    void helpFilesWriteDecimalCommas();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
};

void TestLanguages::initTestCase()
{
    // The words change with the language, the numbers with the regional
    // settings only: these tests hold the numbers to one format.
    QLocale::setDefault(QLocale::c());
}

void TestLanguages::cleanup()
{
    InstallTranslations({});
    QDir::setCurrent(QDir::tempPath());
}

void TestLanguages::choosesTheLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("German of Germany") << QStringList{"de-DE"} << "de";
    QTest::newRow("French of Canada, then English") << QStringList{"fr-CA", "en-US"} << "fr";
    QTest::newRow("Spanish of Mexico as the environment writes it") << QStringList{"es_MX.UTF-8"} << "es";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("Italian, then Spanish") << QStringList{"it-IT", "es-ES"} << "es";
    QTest::newRow("Italian alone falls back to English") << QStringList{"it-IT", "it"} << "";
    QTest::newRow("nothing at all") << QStringList{} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("Swiss German with a modifier") << QStringList{"de_CH@euro"} << "de";
    QTest::newRow("a language whose code begins like one") << QStringList{"deu", "fra", "esp"} << "";
}

void TestLanguages::choosesTheLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(uiLanguages), language);
    QCOMPARE(InstallTranslations(uiLanguages), language);
    QCOMPARE(InstalledLanguage(), language);
}

// Run by CTest with LANGUAGE, LC_ALL, LC_MESSAGES and LANG set, through the
// real system path (Qt reads them once, at start).
void TestLanguages::followsTheDesktop()
{
    if (!qEnvironmentVariableIsSet("TENSI_EXPECTED_LANGUAGE"))
        QSKIP("needs the desktop's settings in the environment (CTest's tst_languages_desktop_*)");
    const QString expected = qEnvironmentVariable("TENSI_EXPECTED_LANGUAGE");
    QCOMPARE(InstallSystemTranslations(), expected == QLatin1String("en") ? QString() : expected);
    QCOMPARE(QLocale::system().decimalPoint(), qEnvironmentVariable("TENSI_EXPECTED_DECIMAL_POINT"));
    QCOMPARE(QCoreApplication::translate("TfMuscles", "&Settings").remove(QLatin1Char('&')),
             qEnvironmentVariable("TENSI_EXPECTED_SETTINGS"));
}

void TestLanguages::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("physioTitle");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("csvHeader");

    QTest::newRow("English") << QStringList{"en-US"} << QStringList{"&File", "&Edit", "&Model", "&Settings", "&Graph", "&View", "&Help"}
                             << "Invalid parameters"
                             << "Parameter a must be greater than 0!"
                             << "Physiology: Tetanized Tensigraph."
                             << "THE FORCE-VELOCITY RELATION OF SKELETAL MUSCLE"
                             << "Cancel"
                             << "Hill's equation, full form"
                             << "curve,model,kind,parameter 1,";
    QTest::newRow("German") << QStringList{"de-DE"}
                            << QStringList{"&Datei", "&Bearbeiten", "&Modell", "&Einstellungen", "Dia&gramm", "&Ansicht", "&Hilfe"}
                            << "Ungültige Parameter"
                            << "Parameter a muss größer als 0 sein!"
                            << "Physiologie: Tetanisierter Tensigraph."
                            << "DIE KRAFT-GESCHWINDIGKEITS-BEZIEHUNG DES SKELETTMUSKELS"
                            << "Abbrechen"
                            << "Hill-Gleichung, vollständige Form"
                            << "Kurve,Modell,Art,Parameter 1,";
    QTest::newRow("French after Italian")
        << QStringList{"it-IT", "fr-FR"} << QStringList{"&Fichier", "É&dition", "&Modèle", "&Réglages", "&Graphique", "&Affichage", "A&ide"}
        << "Paramètres non valides"
        << "Le paramètre a doit être supérieur à 0\u00a0!"
        << "Physiologie\u00a0: Tensigraph tétanisé."
        << "LA RELATION FORCE-VITESSE DU MUSCLE SQUELETTIQUE"
        << "Annuler"
        << "Équation de Hill, forme complète"
        << "courbe,modèle,type,paramètre 1,";
    QTest::newRow("Spanish") << QStringList{"es-ES"} << QStringList{"&Archivo", "&Edición", "&Modelo", "A&justes", "&Gráfico", "&Ver", "A&yuda"}
                             << "Parámetros no válidos"
                             << "¡El parámetro a debe ser mayor que 0!"
                             << "Fisiología: Tensigraph tetanizado."
                             << "LA RELACIÓN FUERZA-VELOCIDAD DEL MÚSCULO ESQUELÉTICO"
                             << "Cancelar"
                             << "Ecuación de Hill, forma completa"
                             << "curva,modelo,tipo,parámetro 1,";
    QTest::newRow("English before German")
        << QStringList{"en-GB", "de-DE"} << QStringList{"&File", "&Edit", "&Model", "&Settings", "&Graph", "&View", "&Help"}
        << "Invalid parameters"
        << "Parameter a must be greater than 0!"
        << "Physiology: Tetanized Tensigraph."
        << "THE FORCE-VELOCITY RELATION OF SKELETAL MUSCLE"
        << "Cancel"
        << "Hill's equation, full form"
        << "curve,model,kind,parameter 1,";
}

void TestLanguages::windowSpeaksTheLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, menus);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(QString, heading);
    QFETCH(QString, physioTitle);
    QFETCH(QString, cancel);
    QFETCH(QString, title);
    QFETCH(QString, csvHeader);

    InstallTranslations(uiLanguages);
    TRecordingDialogs dialogs;
    TTestMuscles window(&dialogs);
    QStringList titles;
    for (const QAction* menu : window.mMenu->actions())
        titles << menu->text();
    QCOMPARE(titles, menus);

    window.edParamA->setText(QStringLiteral("0"));
    window.edParamB->setText(QStringLiteral("1"));
    window.edParamC->setText(QStringLiteral("110"));
    window.btCompute->click();
    QCOMPARE(dialogs.Captions(), QStringList{caption});
    QCOMPARE(dialogs.Texts(), QStringList{message});

    // The numbers keep the regional format whatever the words.
    window.edParamA->setText(QStringLiteral("10"));
    window.btCompute->click();
    QCOMPARE(window.edFMax->text(), QStringLiteral("100.000"));
    // The model table is made once; its titles follow the language still.
    QCOMPARE(ModelTitle(ModelInfo(TModel::Hill1)), title);
    window.btDraw->click();
    QVERIFY(QString::fromUtf8(GraphCsv(window.GraphRecord())).startsWith(csvHeader));

    // The physiology help of the language, its subscripts written as in
    // English.
    QVERIFY(QDir::setCurrent(QStringLiteral(TENSI_DATA_DIR)));
    TfHelp help;
    window.SetHelpWindow(&help);
    window.mHelpPhysio->trigger();
    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(help.StaticText1->text(), heading);
    const QString text = help.edHelp->toPlainText();
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), physioTitle);
    QVERIFY(text.contains(QStringLiteral("c\u2081\u2082\u00B7c\u2082\u2083")));
    QVERIFY(!text.contains(QStringLiteral("c12")));

    // Qt's own buttons, from Qt's translations.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
}

void TestLanguages::everyStringIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The .ts file brought up to date with the sources (lupdate, in a copy)
// has a finished translation for every string, with the same placeholders,
// symbols and mnemonics as the English.
void TestLanguages::everyStringIsTranslated()
{
    QFETCH(QString, language);
    const QString tsName = QStringLiteral("tensigraph_%1.ts").arg(language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(tsName);
    QVERIFY(QFile::copy(QStringLiteral(TENSI_SOURCE_DIR "/translations/") + tsName, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.start(QStringLiteral(TENSI_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-silent"), QStringLiteral(TENSI_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    const QList<TTsMessage> messages = ReadTs(copy);
    QVERIFY(messages.size() > 100);
    QStringList problems;
    for (const TTsMessage& m : messages) {
        const QString where = m.sContext + QStringLiteral(": \"") + m.sSource + QLatin1Char('"');
        if (!m.sType.isEmpty() || m.sTranslation.isEmpty()) {
            problems << where + QStringLiteral(" has no finished translation");
            continue;
        }
        if (Placeholders(m.sSource) != Placeholders(m.sTranslation))
            problems << where + QStringLiteral(" has other placeholders in \"") + m.sTranslation + '"';
        for (const QString& symbol : Symbols(m.sSource))
            if (!m.sTranslation.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(symbol))))
                problems << where + QStringLiteral(" lost \"%1\" in \"%2\"").arg(symbol, m.sTranslation);
        if (m.sSource.contains(QRegularExpression(QStringLiteral("&[^&]")))
            != m.sTranslation.contains(QRegularExpression(QStringLiteral("&[^&]"))))
            problems << where + QStringLiteral(" and \"") + m.sTranslation + QStringLiteral("\" differ in a mnemonic");
        if (m.sContext == QLatin1String("CsvHeader")
            && m.sTranslation.contains(QRegularExpression(QStringLiteral("[,\"\r\n]"))))
            problems << where + QStringLiteral(": a CSV header word with a comma, quote or line break");
        if (m.sSource.endsWith(QLatin1Char('\n')) != m.sTranslation.endsWith(QLatin1Char('\n')))
            problems << where + QStringLiteral(" and its translation end differently");
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLanguages::helpFilesKeepTheirStructure_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    for (const QString& language : TranslatedLanguages()) {
        for (const QString& file : {QStringLiteral("help.txt"), QStringLiteral("physio.txt")})
            QTest::newRow(qPrintable(language + QLatin1Char('/') + file)) << language << file;
    }
}

void TestLanguages::helpFilesKeepTheirStructure()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    const QString english = ReadUtf8(QStringLiteral(TENSI_DATA_DIR "/") + file);
    const QString translated = ReadUtf8(QStringLiteral(TENSI_DATA_DIR "/") + language + QLatin1Char('/') + file);
    QVERIFY(!english.isEmpty());
    QVERIFY(!translated.isEmpty());
    QCOMPARE(HeadingCount(translated), HeadingCount(english));
    QCOMPARE(SubscriptNames(translated), SubscriptNames(english));
    // The formulas stand as in English, with the decimal commas of the
    // language's prose: each part of a line between wide gaps that holds "="
    // and no word but symbols (a heading's rule aside).
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    static const QRegularExpression symbols(QStringLiteral("Fmax|Vmax|Pmax|fApp|opt|max"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    int formulas = 0;
    for (const QString& line : english.split(QLatin1Char('\n'))) {
        for (const QString& part : line.trimmed().split(gap)) {
            if (part.contains(QLatin1Char('=')) && part.contains(QRegularExpression(QStringLiteral("[^=-]")))
                && !QString(part).remove(symbols).contains(word)) {
                QVERIFY2(translated.contains(WithDecimalCommas(part)), qPrintable(part));
                ++formulas;
            }
        }
    }
    QVERIFY(formulas > 0);
}

void TestLanguages::helpFilesWriteDecimalCommas_data()
{
    helpFilesKeepTheirStructure_data();
}

// German, French and Spanish prose writes 0,25 where English writes 0.25
// ("Fmax 100.000 g" would read as a hundred thousand grams there); a decimal
// point stays only where the program itself takes one: a command line, the
// lines of a CSV file, and the line that shows the two separators side by
// side.
void TestLanguages::helpFilesWriteDecimalCommas()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    const QString text = ReadUtf8(QStringLiteral(TENSI_DATA_DIR "/") + language + QLatin1Char('/') + file);
    QVERIFY(!text.isEmpty());
    static const QRegularExpression decimalPoint(QStringLiteral("\\d+\\.\\d+"));
    static const QRegularExpression csvRow(QStringLiteral("^\\s+\\d+\\s+\\d+\\.\\d+$"));
    QStringList points;
    int commas = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        commas += int(MatchesOf(line, QRegularExpression(QStringLiteral("\\d,\\d"))).size());
        if (line.contains(QLatin1String("tensigraph")) || csvRow.match(line).hasMatch())
            continue;
        for (const QString& number : MatchesOf(line, decimalPoint))
            if (!line.contains(WithDecimalCommas(number)))
                points << QStringLiteral("line %1: %2").arg(i + 1).arg(line.trimmed());
    }
    if (!points.isEmpty())
        QFAIL(qPrintable(points.join(QLatin1Char('\n'))));
    QVERIFY(commas > 10);
}

void TestLanguages::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chartMenu");
    // The Chart menu's title and entries in the windows that have one: the
    // languages name the cross-bridge view's diagram and the experiment's
    // recording apart.
    const std::map<QString, QStringList> chartMenus{
        {"en crossbridge", {"&Chart", "&Copy chart", "&Save chart as\u2026", "&Print\u2026"}},
        {"en experiment", {"&Chart", "&Copy chart", "&Save chart as\u2026", "&Print\u2026"}},
        {"de crossbridge",
         {"&Diagramm", "Diagramm &kopieren", "Diagramm &speichern unter\u2026", "&Drucken\u2026"}},
        {"de experiment",
         {"&Aufzeichnung", "Aufzeichnung &kopieren", "Aufzeichnung &speichern unter\u2026", "&Drucken\u2026"}},
        {"fr crossbridge",
         {"&Graphique", "&Copier le graphique", "&Enregistrer le graphique sous\u2026", "&Imprimer\u2026"}},
        {"fr experiment", {"&Trac\u00E9", "&Copier le trac\u00E9", "&Enregistrer le trac\u00E9 sous\u2026",
                           "&Imprimer\u2026"}},
        {"es crossbridge",
         {"&Gr\u00E1fico", "&Copiar el gr\u00E1fico", "&Guardar el gr\u00E1fico como\u2026", "&Imprimir\u2026"}},
        {"es experiment",
         {"&Registro", "&Copiar el registro", "&Guardar el registro como\u2026", "&Imprimir\u2026"}}};
    for (const QString& language : QStringList{QStringLiteral("en")} + TranslatedLanguages()) {
        for (const QString& window :
             {QStringLiteral("Hill1"), QStringLiteral("Hill2"), QStringLiteral("Kinetics1"), QStringLiteral("Kinetics2"),
              QStringLiteral("Huxley"), QStringLiteral("help"), QStringLiteral("measured"), QStringLiteral("experiment"),
              QStringLiteral("crossbridge")}) {
            const QString row = language + QLatin1Char(' ') + window;
            const auto menu = chartMenus.find(row);
            QTest::newRow(qPrintable(row)) << language << window
                                           << (menu == chartMenus.end() ? QStringList() : menu->second);
        }
    }
}

void TestLanguages::captionsFitTheirControls()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QStringList, chartMenu);
    InstallTranslations({language});
    TRecordingDialogs dialogs;
    TTestMuscles main(&dialogs);
    main.show();
    QWidget* shown = &main;
    std::unique_ptr<TfHelp> help;
    if (window == QLatin1String("help")) {
        help = std::make_unique<TfHelp>();
        help->show();
        shown = help.get();
    } else if (window == QLatin1String("measured")) {
        QAction* entry = Named<QAction>(&main, QStringLiteral("mGraphMeasured"));
        QVERIFY(entry);
        entry->trigger();
        shown = MeasuredWindowOf(&main);
        QVERIFY(shown);
    } else if (window == QLatin1String("experiment")) {
        QAction* entry = Named<QAction>(&main, QStringLiteral("mGraphExperiment"));
        QVERIFY(entry);
        entry->trigger();
        shown = ExperimentWindowOf(&main);
        QVERIFY(shown);
    } else if (window == QLatin1String("crossbridge")) {
        main.Document().SetModel(TModel::Huxley);
        QAction* entry = Named<QAction>(&main, QStringLiteral("mGraphCrossBridge"));
        QVERIFY(entry);
        entry->trigger();
        shown = CrossBridgeWindowOf(&main);
        QVERIFY(shown);
    } else {
        main.Document().SetModel(*ModelOfIdent(window));
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (!chartMenu.isEmpty()) {
        // The Chart menu in the window's own words, with the standard keys.
        const QMenuBar* bar = shown->findChild<QMenuBar*>();
        QVERIFY(bar && bar->actions().size() == 1 && bar->actions()[0]->menu());
        QStringList words{bar->actions()[0]->text()};
        for (const QAction* entry : bar->actions()[0]->menu()->actions())
            words << entry->text();
        QCOMPARE(words, chartMenu);
        const std::pair<const char*, QKeySequence::StandardKey> keys[]
            = {{"acCopy", QKeySequence::Copy}, {"acSave", QKeySequence::SaveAs}, {"acPrint", QKeySequence::Print}};
        for (const auto& [name, key] : keys) {
            const QAction* entry = Named<QAction>(shown, QString::fromLatin1(name));
            QVERIFY2(entry && entry->shortcut() == QKeySequence(key), name);
        }
    }
    const QStringList problems = LayoutProblems(shown);
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
}

TENSI_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
