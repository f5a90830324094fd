// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palette.h"

#include "core/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// The field's own background, kept on the field so that a palette change can
// apply it again.
const char* const sFieldBase = "tensiFieldBase";

const QPalette::ColorGroup aGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// A colour as it shows painted over an opaque background.
QColor Over(const QColor& colour, const QColor& background)
{
    const double a = colour.alphaF();
    auto mix = [a](int over, int under) { return qRound(over * a + under * (1.0 - a)); };
    return QColor(mix(colour.red(), background.red()), mix(colour.green(), background.green()),
                  mix(colour.blue(), background.blue()));
}

double Contrast(const QColor& text, const QColor& background)
{
    const QColor opaque = Over(background, Qt::white);
    return ContrastRatio(Over(text, opaque).rgb(), opaque.rgb());
}

// `from` moved k/255 of the way to `to`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, int k)
{
    auto mix = [k](int a, int b) { return a + ((b - a) * k + (b >= a ? 127 : -127)) / 255; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// The first colour on the way from `from` to black that reads on `background`
// at `target`; black when none does. Darker only raises the contrast on a
// background lighter than the colour.
QColor DarkenedTo(const QColor& from, const QColor& background, double target)
{
    for (int k = 0; k <= 255; ++k) {
        const QColor c = Mix(from, Qt::black, k);
        if (Contrast(c, background) >= target)
            return c;
    }
    return Qt::black;
}

// The palest colour on the way from `ink` to `background` that still reads
// at `target`; `ink` itself when that is the most it can do.
QColor PaledTo(const QColor& ink, const QColor& background, double target)
{
    for (int k = 255; k > 0; --k) {
        const QColor c = Mix(ink, background, k);
        if (Contrast(c, background) >= target)
            return c;
    }
    return ink;
}

void Apply(QWidget* field, const QColor& base)
{
    field->setPalette(FieldPalette(QApplication::palette(field), base));
}

// Watches one window for palette changes.
class TPaletteFollower : public QObject {
public:
    explicit TPaletteFollower(QWidget* window) : QObject(window), window(window) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window
            && (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)) {
            for (QWidget* field : window->findChildren<QWidget*>()) {
                const QVariant base = field->property(sFieldBase);
                if (base.isValid())
                    Apply(field, base.value<QColor>());
            }
        }
        return false;
    }

private:
    QWidget* window;
};

} // namespace

QPalette FieldPalette(const QPalette& theme, const QColor& base)
{
    QPalette palette = theme;
    palette.setResolveMask(0);
    for (QPalette::ColorGroup group : aGroups)
        palette.setColor(group, QPalette::Base, base);
    // A theme whose text reads on the field's background keeps all its text
    // colours: they were made for a light background like it.
    const QColor themeText = theme.color(QPalette::Active, QPalette::Text);
    const QColor themeBase = theme.color(QPalette::Active, QPalette::Base);
    if (Contrast(themeText, base) >= rMinTextContrast)
        return palette;

    // Text as far set off as the theme sets its own, within what the field's
    // background allows, and never below the readable minimum.
    const double best = Contrast(Qt::black, base);
    const double target = std::max(rMinTextContrast, std::min(Contrast(themeText, themeBase), best));
    const QColor ink = DarkenedTo(Over(themeBase, Qt::white), base, target);
    for (QPalette::ColorGroup group : aGroups) {
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::PlaceholderText}) {
            if (group != QPalette::Disabled && role == QPalette::Text) {
                palette.setColor(group, role, ink);
                continue;
            }
            // A disabled or placeholder text is set off from the field as
            // the theme sets it off from its own background.
            const double wanted = Contrast(theme.color(group, role), theme.color(group, QPalette::Base));
            palette.setColor(group, role, PaledTo(ink, base, std::min(wanted, Contrast(ink, base))));
        }
    }
    return palette;
}

void SetFieldBase(QWidget* field, const std::optional<QColor>& base)
{
    field->setProperty(sFieldBase, base ? QVariant(*base) : QVariant());
    if (base)
        Apply(field, *base);
    else
        field->setPalette(QPalette());
}

void FollowPaletteChanges(QWidget* window)
{
    window->installEventFilter(new TPaletteFollower(window));
}
