// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

class QWidget;

// Fields with a background colour of their own (the cream of the read-only
// fields) under whatever palette the desktop's theme gives. Everything else
// in the program follows the theme untouched.

// The palette for a field painted on `base` under the theme's palette
// `theme`. Only the roles it sets are resolved: the background always; the
// text colours only when the theme's text would not read on `base` (a dark
// theme's light text on cream). The text then takes a dark colour of the
// theme (its own background colour, darkened where that is not enough) at
// the contrast the theme gives its text and at least rMinTextContrast; the
// disabled and placeholder texts keep the contrast the theme gives them on
// its own background. Selected text keeps the theme's highlight pair, which
// is not painted on `base`.
QPalette FieldPalette(const QPalette& theme, const QColor& base);

// Gives the field the background `base` with FieldPalette over the
// application's palette for it; std::nullopt gives the field back to the
// theme.
void SetFieldBase(QWidget* field, const std::optional<QColor>& base);

// Applies SetFieldBase again to every field of `window` that has a background
// of its own whenever the application's palette changes (the desktop may
// switch themes while the program runs).
void FollowPaletteChanges(QWidget* window);
