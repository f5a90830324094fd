// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <vector>

class QRadioButton;

// The keyboard on one exclusive group of radio buttons. Of the buttons only
// the checked one is a tab stop, whatever checked it. An arrow key on a
// button clicks the next (Right, Down) or previous (Left, Up) visible
// button, round the group, exactly as a mouse click would; the focus then
// stays where the click's handler put it, which Qt's own arrow keys would
// take back to the newly checked button.
class TRadioGroupKeys : public QObject {
public:
    TRadioGroupKeys(std::vector<QRadioButton*> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyTabStops();

    std::vector<QRadioButton*> buttons;
};
