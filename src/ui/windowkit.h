// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window of the program does alike: names its controls, runs its
// commands through the error guard, and is opened from a menu of the main
// window.

#include "ui/dialogs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QAction;
class QLabel;
class QMenu;
class QVBoxLayout;
class QWidget;

// An object and the name of the member that holds it: TENSI_NAMED(btFit) is
// {btFit, "btFit"}.
struct TNamedObject {
    QObject* object;
    const char* sName;
};
#define TENSI_NAMED(member) TNamedObject{member, #member}

// Names each object after its member, so that tests and tools find it by
// that name.
void NameObjects(std::initializer_list<TNamedObject> objects);

// Runs `handler` of `window` as one command: an error that ends it is shown
// in a dialog of `dialogs` and the window carries on.
template <class Window> void RunCommand(TDialogs& dialogs, Window* window, void (Window::*handler)())
{
    RunGuarded(dialogs, window, [window, handler] { (window->*handler)(); });
}

// The same each time `sender` sends `signal`.
template <class Sender, class Signal, class Window>
void ConnectCommand(Sender* sender, Signal signal, Window* window, TDialogs* dialogs, void (Window::*handler)())
{
    QObject::connect(sender, signal, window, [window, dialogs, handler] { RunCommand(*dialogs, window, handler); });
}

// Shows the window, raises it above the others and gives it the focus.
void ShowInFront(QWidget* window);

// Adds the entry `text`, named `entryName`, to the end of `menu`: the first
// time it is chosen `make` makes a window of `main`'s own, which names itself
// `windowName`, and each time that window comes to the front.
QAction* AddWindowEntry(QWidget* main, QMenu* menu, const QString& text, const QString& entryName,
                        const QString& windowName, const std::function<QWidget*()>& make);

// The window of `main` named `windowName`; nullptr until it is first made.
QWidget* OwnWindow(const QWidget* main, const QString& windowName);
template <class Window> Window* OwnWindow(const QWidget* main, const QString& windowName)
{
    return dynamic_cast<Window*>(OwnWindow(main, windowName));
}

// The Chart menu of a window that shows a chart, and the label of the muscle
// under it.
struct TChartControls {
    QAction* acCopy;
    QAction* acSave;
    QAction* acPrint;
    QLabel* lbMuscle;

    // The menu's entries, for the chart's own context menu too.
    QList<QAction*> Actions() const { return {acCopy, acSave, acPrint}; }
};

// Puts a menu bar at the top of `layout`, the layout of `window`, with the
// menu "&Chart": "&Copy chart", "&Save chart as…" and "&Print…" with the
// standard shortcuts of Copy, Save As and Print, named acCopy, acSave and
// acPrint; and adds to the layout an empty label that wraps its words, named
// lbMuscle. The texts are translated in the window's own words (`Window`'s
// context), as its tr() would: the languages name a diagram and a recording
// apart.
TChartControls AddChartMenu(QWidget* window, QVBoxLayout* layout, const char* context);
template <class Window> TChartControls AddChartMenu(Window* window, QVBoxLayout* layout)
{
    return AddChartMenu(window, layout, Window::staticMetaObject.className());
}
