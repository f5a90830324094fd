// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radiokeys.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace {

void SetTabStop(QRadioButton* button, bool checked)
{
    // Still focused by a click, as any button is.
    button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

TRadioGroupKeys::TRadioGroupKeys(std::vector<QRadioButton*> group, QObject* parent)
    : QObject(parent), buttons(std::move(group))
{
    ApplyTabStops();
    for (QRadioButton* button : buttons) {
        connect(button, &QRadioButton::toggled, this, [button](bool checked) { SetTabStop(button, checked); });
        button->installEventFilter(this);
    }
}

void TRadioGroupKeys::ApplyTabStops()
{
    for (QRadioButton* button : buttons)
        SetTabStop(button, button->isChecked());
}

bool TRadioGroupKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Qt makes the focused button of a group its one tab stop as it takes
        // the focus: let it, then give the tab stop back to the checked one.
        const bool handled = watched->event(event);
        ApplyTabStops();
        return handled;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    default:
        return false;
    }
    std::vector<QRadioButton*> shown;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(shown),
                 [](QRadioButton* b) { return b->isVisible() && b->isEnabled(); });
    const auto at = std::find(shown.begin(), shown.end(), watched);
    if (at == shown.end())
        return false;
    const int n = static_cast<int>(shown.size());
    QRadioButton* next = shown[((at - shown.begin()) + step + n) % n];
    if (next != *at)
        next->click();
    return true;
}
