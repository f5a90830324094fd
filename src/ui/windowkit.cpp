// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowkit.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The Chart menu's words, for lupdate, in the context of each window that
// has the menu: German calls the cross-bridge view's chart a "Diagramm" and
// the experiment's an "Aufzeichnung".
[[maybe_unused]] const char* const sChartMenuWords[] = {
    QT_TRANSLATE_NOOP("TfCrossBridge", "&Chart"),
    QT_TRANSLATE_NOOP("TfCrossBridge", "&Copy chart"),
    QT_TRANSLATE_NOOP("TfCrossBridge", "&Save chart as\u2026"),
    QT_TRANSLATE_NOOP("TfCrossBridge", "&Print\u2026"),
    QT_TRANSLATE_NOOP("TfExperiment", "&Chart"),
    QT_TRANSLATE_NOOP("TfExperiment", "&Copy chart"),
    QT_TRANSLATE_NOOP("TfExperiment", "&Save chart as\u2026"),
    QT_TRANSLATE_NOOP("TfExperiment", "&Print\u2026"),
};

} // namespace

void NameObjects(std::initializer_list<TNamedObject> objects)
{
    for (const TNamedObject& named : objects)
        named.object->setObjectName(QLatin1String(named.sName));
}

void ShowInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

QAction* AddWindowEntry(QWidget* main, QMenu* menu, const QString& text, const QString& entryName,
                        const QString& windowName, const std::function<QWidget*()>& make)
{
    QAction* entry = menu->addAction(text);
    entry->setObjectName(entryName);
    QObject::connect(entry, &QAction::triggered, main, [main, windowName, make] {
        QWidget* window = OwnWindow(main, windowName);
        ShowInFront(window ? window : make());
    });
    return entry;
}

QWidget* OwnWindow(const QWidget* main, const QString& windowName)
{
    return main->findChild<QWidget*>(windowName, Qt::FindDirectChildrenOnly);
}

TChartControls AddChartMenu(QWidget* window, QVBoxLayout* layout, const char* context)
{
    auto words = [context](const char* text) { return QCoreApplication::translate(context, text); };
    auto* bar = new QMenuBar(window);
    QMenu* menu = bar->addMenu(words("&Chart"));
    TChartControls controls{};
    controls.acCopy = menu->addAction(words("&Copy chart"));
    controls.acSave = menu->addAction(words("&Save chart as\u2026"));
    controls.acPrint = menu->addAction(words("&Print\u2026"));
    controls.acCopy->setShortcut(QKeySequence::Copy);
    controls.acSave->setShortcut(QKeySequence::SaveAs);
    controls.acPrint->setShortcut(QKeySequence::Print);
    layout->setMenuBar(bar);

    controls.lbMuscle = new QLabel(window);
    controls.lbMuscle->setWordWrap(true);
    layout->addWidget(controls.lbMuscle);
    NameObjects({{controls.acCopy, "acCopy"},
                 {controls.acSave, "acSave"},
                 {controls.acPrint, "acPrint"},
                 {controls.lbMuscle, "lbMuscle"}});
    return controls;
}
