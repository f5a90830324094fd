// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The languages the program's words are translated into, besides English:
// "de", "fr", "es".
const QStringList& TranslatedLanguages();

// The language of the words for a desktop's list of preferred languages
// (QLocale::system().uiLanguages(), which follows LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG): the first entry that is English or one of the
// translated languages decides; an empty text means English, also when no
// entry matches. Only the words follow it: numbers keep the regional format.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the program's translation and Qt's own (qtbase, from Qt's
// translations folder) for the language chosen from `uiLanguages`, in place
// of any installed before; English installs none. Returns the language
// installed ("" for English). Needs the application object.
QString InstallTranslations(const QStringList& uiLanguages);

// The same for the desktop's languages.
QString InstallSystemTranslations();

// The language installed last ("" for English).
QString InstalledLanguage();

// The help file in the installed language: "de/physio.txt" beside
// "physio.txt" when that file exists, else the English file's name.
QString LocalizedHelpFile(const QString& fileName);
