// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;

// The measured-data table on paper, with its fit: what the window shows, as
// texts already in the regional format, so that the page says what the
// window says.
struct TTablePrint {
    QString sTitle;
    // The table of points: the header (the row number's column first) and
    // one line of cells per row, empty cells as empty texts.
    QStringList asHeader;
    std::vector<QStringList> aRows;
    // The fit, when there is one: a heading, the results table's header and
    // lines (the quantity, its value, standard error, interval and unit),
    // lines of notes under it (correlations, warnings), and the residual
    // plot's caption and points.
    QString sFitTitle;
    QStringList asResultHeader;
    std::vector<QStringList> aResults;
    QStringList asNotes;
    QString sResidualCaption;
    std::vector<double> aLoads, aResiduals;
    QLocale locale; // of the residual plot's labels

    bool HasFit() const { return !aResults.empty(); }
};

// One piece of a printed page, at `rTop` from the top of the printable area,
// `rHeight` high, in the page device's units.
struct TPagePart {
    enum class TKind { Title, Header, Row, FitTitle, ResultHeader, Result, Note, Residuals };
    TKind kind;
    int iIndex = 0; // the row, result or note
    double rTop = 0.0;
    double rHeight = 0.0;
};
using TPagePlan = std::vector<std::vector<TPagePart>>; // the pages, in order

// The heights the plan works with, in the page device's units.
struct TPageSizes {
    double rPage = 0.0;         // of the printable area
    double rTitle = 0.0;        // of the title with the space under it
    double rLine = 0.0;         // of a row, a header, the fit's heading and a result
    double rGap = 0.0;          // between the table and the fit
    double rResiduals = 0.0;    // of the residual plot with its caption
    std::vector<double> aNotes; // of each note, as wrapped to the page's width
};

// Lays the table and its fit out on pages: the title, the header and the
// rows, continued on as many pages as they need with the header repeated at
// the top of each; then the fit's heading with its results, on the next page
// when what is left of this one cannot hold them (on a page too short for
// them they continue under their header repeated), and the notes; then the
// residual plot, on a page of its own when what is left of the last one
// cannot hold it. A header or heading never stands alone at the foot of a
// page. A part taller than a whole page starts a page of its own and runs
// off it.
TPagePlan LayOutTablePages(const TTablePrint& print, const TPageSizes& sizes);

// Draws the pages of LayOutTablePages on `device`, beginning with the page it
// is on, those of its page ranges when it has any (the print dialog's
// choice); the one routine for the printer and for PDF files.
void PrintTablePages(QPagedPaintDevice& device, const TTablePrint& print);

// The same pages as a PDF document on A4 paper, for a file.
void WriteTablePdf(QIODevice& device, const TTablePrint& print);
