// One interaction through the real window: Compute followed by Draw, for each
// model and curve kind, on the designed 1165 × 600 bitmap, and the window's
// image repainted as the user would see it. Next to each model, its floor:
// the same arithmetic and one bare 1000-segment polyline on a bitmap of the
// same size.
#include "designed_screen.h"
#include "core/models.h"
#include "ui/dialogs.h"
#include "ui/graphview.h"
#include "ui/muscles.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// Counts the messages instead of showing them: a Compute that fails would
// otherwise wait for a click that never comes.
class TCountingDialogs : public TDialogs {
public:
    QMessageBox::StandardButton MessageDlg(QWidget*, const QString&, const QString&, TMsgDlgType,
                                           QMessageBox::StandardButtons) override
    {
        ++iMessages;
        return QMessageBox::Ok;
    }
    int iMessages = 0;
};

struct TModelCase {
    const char* model;
    // The radio button of the variant and the fields with their texts.
    std::function<void(TfMuscles&)> select;
    // The floor's arithmetic: the same curve straight from the model routine.
    std::function<TForceVelocity()> curve;
};

const TModelCase modelCases[] = {
    {"Hill1",
     [](TfMuscles& w) {
         w.mModelHill->trigger();
         w.rbHillFull->click();
         w.edParamA->setText(QStringLiteral("10"));
         w.edParamB->setText(QStringLiteral("1"));
         w.edParamC->setText(QStringLiteral("110"));
     },
     [] { return HillCurve(QStringLiteral("Hill1"), 10, 1, 110, 0); }},
    {"Hill2",
     [](TfMuscles& w) {
         w.mModelHill->trigger();
         w.rbHillNorm->click();
         w.edParamK->setText(QStringLiteral("0.25"));
     },
     [] { return HillCurve(QStringLiteral("Hill2"), 0, 0, 0, 0.25); }},
    {"Kinetics1",
     [](TfMuscles& w) {
         w.mModelKinetic->trigger();
         w.rbKinetics2->click();
         w.edKinetics1->setText(QStringLiteral("2"));
         w.edKGApp->setText(QStringLiteral("8"));
     },
     [] { return KineticsCurve(2, 8); }},
    {"Kinetics2",
     [](TfMuscles& w) {
         w.mModelKinetic->trigger();
         w.rbKinetics3->click();
         w.edKinetics1->setText(QStringLiteral("2"));
         w.edKinetics2->setText(QStringLiteral("3"));
         w.edKGApp->setText(QStringLiteral("4"));
     },
     [] { return KineticsCurve(2 * 3, 4); }},
};

const char* const kinds[] = {"V", "P", "VP"};

TCountingDialogs* dialogs = nullptr;
TfMuscles* window = nullptr;

QAction* KindAction(int kind)
{
    QAction* actions[] = {window->mSettingsCurveV, window->mSettingsCurveP, window->mSettingsCurveVP};
    return actions[kind];
}

// Compute and Draw as the buttons run them (through the error guard, which
// also hands the bitmap to the view), then the view repainted at once.
void BM_ComputeDraw(benchmark::State& state, const TModelCase& c, int kind)
{
    c.select(*window);
    KindAction(kind)->trigger();
    if (window->State().sModel != QLatin1String(c.model) || !KindAction(kind)->isChecked()) {
        state.SkipWithError("the window did not take the model or the curve kind");
        return;
    }
    const int messagesBefore = dialogs->iMessages;
    for (auto _ : state) {
        window->btCompute->click();
        window->btDraw->click();
        window->imGraph->repaint();
    }
    if (dialogs->iMessages != messagesBefore || window->edFMax->text().isEmpty())
        state.SkipWithError("Compute failed");
    state.counters["bitmap_width"] = window->State().iImageWidth;
    state.counters["bitmap_height"] = window->State().iImageHeight;
}

// The floor: the model's curve and its power, and 1000 segments through the
// curve's points drawn on a bitmap as large as the graph's.
void BM_Floor(benchmark::State& state, const TModelCase& c)
{
    QImage bitmap(window->State().iImageWidth, window->State().iImageHeight, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPolygon line(iCurvePoints + 1);
    for (auto _ : state) {
        const TForceVelocity curve = c.curve();
        const TPower power = PowerCurve(curve.aF, curve.aV);
        benchmark::DoNotOptimize(power.rPMax);
        const double xScale = (bitmap.width() - 165) / curve.rFMax;
        const double yScale = (bitmap.height() - 100) / curve.rVMax;
        for (int i = 0; i < iCurvePoints; ++i)
            line[i] = QPoint(65 + int(curve.aF[i] * xScale), bitmap.height() - 35 - int(curve.aV[i] * yScale));
        line[iCurvePoints] = QPoint(65 + int(curve.rFMax * xScale), bitmap.height() - 35);
        QPainter painter(&bitmap);
        painter.setPen(Qt::blue);
        painter.drawPolyline(line);
    }
    state.counters["bitmap_width"] = bitmap.width();
    state.counters["bitmap_height"] = bitmap.height();
}

} // namespace

int main(int argc, char** argv)
{
    UseDesignedScreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    TCountingDialogs countingDialogs;
    TfMuscles fMuscles(&countingDialogs);
    fMuscles.show();
    dialogs = &countingDialogs;
    window = &fMuscles;

    for (const TModelCase& c : modelCases) {
        for (int kind = 0; kind < 3; ++kind)
            benchmark::RegisterBenchmark((std::string("ComputeDraw/") + c.model + "/" + kinds[kind]).c_str(),
                                         BM_ComputeDraw, c, kind)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Floor/") + c.model).c_str(), BM_Floor, c)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
