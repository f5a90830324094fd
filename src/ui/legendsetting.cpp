// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legendsetting.h"

#include "document/document.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

namespace {

// lupdate finds the texts by their QT_TRANSLATE_NOOP marks.
QString LegendTr(const char* text)
{
    return QCoreApplication::translate("LegendSetting", text);
}

} // namespace

QMenu* InstallLegendSetting(QMainWindow* main, QMenu* settingsMenu, TDocument* document)
{
    QMenu* menu = settingsMenu->addMenu(LegendTr(QT_TRANSLATE_NOOP("LegendSetting", "&Legend")));
    menu->setObjectName(QStringLiteral("mSettingsLegend"));
    auto* group = new QActionGroup(menu);
    auto entry = [&](const char* text, const char* name, const char* tip, TLegend legend) {
        QAction* action = menu->addAction(LegendTr(text));
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setToolTip(LegendTr(tip));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, document, [document, legend] { document->SetLegend(legend); });
        return action;
    };
    QAction* k = entry(QT_TRANSLATE_NOOP("LegendSetting", "&K values"), "mSettingsLegendK",
                       QT_TRANSLATE_NOOP("LegendSetting", "Each curve of a multiple curves graph is named by its K"),
                       TLegend::K);
    QAction* params = entry(QT_TRANSLATE_NOOP("LegendSetting", "&Model and parameters"), "mSettingsLegendParams",
                            QT_TRANSLATE_NOOP("LegendSetting",
                                              "Each curve of a multiple curves graph is named by its model "
                                              "and parameters"),
                            TLegend::Params);
    menu->setToolTipsVisible(true);
    auto follow = [document, k, params] {
        k->setChecked(document->Legend() == TLegend::K);
        params->setChecked(document->Legend() == TLegend::Params);
    };
    QObject::connect(document, &TDocument::settingsChanged, main, follow);
    follow();
    return menu;
}
