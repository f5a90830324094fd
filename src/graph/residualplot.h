// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/canvas.h"

#include <QLocale>
#include <vector>

// The residual plot of a fit: each point's velocity residual (measured minus
// fitted) against its load, over a zero line, so that a systematic misfit
// shows as a run of points on one side.
//
// On a drawing of width × height units: a white field inside a black frame
// from (iResidualLeft, iResidualTop) to (width - iResidualRight, height -
// iResidualBottom). Loads run from 0 at the frame's left to the largest load
// at its right; residuals from -R at the bottom to +R at the top, R being
// 1.25 times the largest residual's size (1 when all are 0), so the zero line
// lies half the frame's height (rounded down) below its top. A point at
// (F, r) stands at column left + F / Fmax × (right - left) and row
// zero - r / R × half, each rounded to the nearest whole unit (halves to
// even), as a 7 × 7 square with a white inside and an outline in the
// velocity curve's colour. The zero line is grey; the frame's corners carry
// +R, 0 and -R on the left and the load range below, in `locale`.
inline constexpr int iResidualLeft = 60;
inline constexpr int iResidualRight = 12;
inline constexpr int iResidualTop = 10;
inline constexpr int iResidualBottom = 28;

void DrawResidualPlot(TCanvas& canvas, int width, int height, const std::vector<double>& loads,
                      const std::vector<double>& residuals, const QLocale& locale = QLocale());

// The grey of the zero line.
QColor ResidualZeroColour();
