// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control, menu or menu entry of a window found by its object name, which
// is its member's name ("edParamA", "btCompute", "mSettingsCurveV").

#include <QMenu>
#include <QWidget>
#include <QtGlobal>

// Whether `object` belongs to `window` itself rather than to another window
// it owns (the measured-data window is a child of the main window). Menus
// are windows of their own to Qt, but their entries belong to the window
// whose menu bar holds them.
inline bool InWindow(const QObject* object, const QWidget* window)
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == window)
            return true;
        const auto* widget = qobject_cast<const QWidget*>(o);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            return false;
    }
    return false;
}

// The object of type T named `name` in `window`; nullptr when there is none
// or the name is empty. Two of that name in one window end the test program:
// names are unique.
template <class T = QWidget> T* Named(const QWidget* window, const QString& name)
{
    T* found = nullptr;
    if (name.isEmpty())
        return found;
    for (T* candidate : window->findChildren<T*>(name)) {
        if (!InWindow(candidate, window))
            continue;
        if (found)
            qFatal("two objects named %s in one window", qPrintable(name));
        found = candidate;
    }
    return found;
}
