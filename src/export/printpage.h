// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/record.h"

#include <QLocale>
#include <QPagedPaintDevice>

// One printed page, as a teacher hands it out: the graph as a vector, as wide
// as the page's printable area, and under it, for each curve, the model, its
// equation, the parameters as typed and the results. Numbers are written in
// `locale`'s format, as the window shows them.
void PrintGraphPage(QPagedPaintDevice& device, const TGraphRecord& record, const QLocale& locale);
