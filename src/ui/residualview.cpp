// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/residualview.h"

#include "graph/canvas.h"
#include "graph/residualplot.h"

#include <QPainter>
#include <utility>

TResidualView::TResidualView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 110);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TResidualView::SetResiduals(std::vector<double> newLoads, std::vector<double> newResiduals)
{
    loads = std::move(newLoads);
    residuals = std::move(newResiduals);
    update();
}

void TResidualView::Clear()
{
    SetResiduals({}, {});
}

void TResidualView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvas canvas(painter);
    DrawResidualPlot(canvas, width(), height(), loads, residuals);
}
