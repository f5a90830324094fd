// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

// The residual plot of the last fit in the measured-data window, drawn by
// DrawResidualPlot at the widget's size; empty (a bare frame) without a fit.
class TResidualView : public QWidget {
    Q_OBJECT

public:
    explicit TResidualView(QWidget* parent);

    void SetResiduals(std::vector<double> loads, std::vector<double> residuals);
    void Clear();
    const std::vector<double>& Residuals() const { return residuals; }

    QSize sizeHint() const override { return {320, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> loads;
    std::vector<double> residuals;
};
