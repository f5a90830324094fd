// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The translators in use, kept for as long as they are installed.
struct TInstalled {
    QString sLanguage;
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

const QStringList& TranslatedLanguages()
{
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages) {
        // "de", "de-AT", "de_DE.UTF-8", "fr_CA@euro": the language is the
        // part before the first separator.
        QString language = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        language = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en"))
            return QString();
        if (TranslatedLanguages().contains(language))
            return language;
    }
    return QString();
}

QString InstallTranslations(const QStringList& uiLanguages)
{
    TInstalled& installed = Installed();
    Remove(installed.ours);
    Remove(installed.qt);
    installed.sLanguage = ChooseLanguage(uiLanguages);
    if (installed.sLanguage.isEmpty())
        return QString();

    auto ours = std::make_unique<QTranslator>();
    if (ours->load(QStringLiteral(":/i18n/tensigraph_") + installed.sLanguage)) {
        QCoreApplication::installTranslator(ours.get());
        installed.ours = std::move(ours);
    }
    // Qt's own words: the buttons of message boxes, the file and print
    // dialogs, the command line's "Usage:".
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + installed.sLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
    return installed.sLanguage;
}

QString InstallSystemTranslations()
{
    return InstallTranslations(QLocale::system().uiLanguages());
}

QString InstalledLanguage()
{
    return Installed().sLanguage;
}

QString LocalizedHelpFile(const QString& fileName)
{
    const QString language = InstalledLanguage();
    if (language.isEmpty())
        return fileName;
    const QFileInfo english(fileName);
    const QString folder = english.path() == QLatin1String(".") ? QString() : english.path() + QLatin1Char('/');
    const QString translated = folder + language + QLatin1Char('/') + english.fileName();
    return QFileInfo::exists(translated) ? translated : fileName;
}
