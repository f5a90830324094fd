// Start to finished picture: the Hill curve a = 10, b = 1, c = 110 computed
// and drawn (velocity and power) through the main window, off screen at the
// designed 120 dpi, and the 1165 × 600 graph bitmap saved as a PNG file.
// Usage: bench_picture_tensigraph out.png
#include "designed_screen.h"
#include "ui/dialogs.h"
#include "ui/muscles.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    UseDesignedScreen();
    QApplication app(argc, argv);

    TQtDialogs dialogs;
    TfMuscles fMuscles(&dialogs);
    fMuscles.mSettingsCurveVP->trigger();
    fMuscles.edParamA->setText(QStringLiteral("10"));
    fMuscles.edParamB->setText(QStringLiteral("1"));
    fMuscles.edParamC->setText(QStringLiteral("110"));
    fMuscles.btCompute->click();
    fMuscles.btDraw->click();
    if (fMuscles.edPMax->text().isEmpty()) {
        std::fprintf(stderr, "Compute gave no result\n");
        return 1;
    }
    const QImage& bitmap = fMuscles.GraphBitmap();
    if (!bitmap.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
