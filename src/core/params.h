// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The parameter fields of the main window.
enum class TParamField { None, ParamA, ParamB, ParamC, ParamK, Kinetics1, Kinetics2, KGApp };

// The texts typed into the parameter fields, as they stand.
struct TParamTexts {
    QString sParamA, sParamB, sParamC, sParamK;
    QString sKinetics1, sKinetics2, sKGApp;

    // The text of one field; nullptr for None.
    QString* Of(TParamField field);
    QString Text(TParamField field) const;
};

// The first invalid parameter: its message (without the "!" the dialog adds)
// and the field that gets the focus. An empty message means all is well.
struct TParamFailure {
    QString sMessage;
    TParamField field = TParamField::None;
    bool Failed() const { return !sMessage.isEmpty(); }
};

struct THillParams {
    double a = 0.0, b = 0.0, c = 0.0, K = 0.0;
    TParamFailure failure;
};

struct TKineticsParams {
    double fApp = 0.0, k = 0.0;
    double c12 = 0.0, c23 = 0.0; // the 3-state model's rates; fApp is their product
    TParamFailure failure;
};

// Reads a, b and c for "Hill1", K for any other Hill identifier. A field is
// converted only when every field before it passed its check. Throws
// TConversionError for text that is not a number.
THillParams ReadHillParams(const QString& sModel, const TParamTexts& texts, const QLocale& locale = QLocale());

// Reads fApp and k for "Kinetics1"; for any other kinetics identifier both
// transition rates are converted before either is checked and fApp is their
// product. Throws TConversionError for text that is not a number.
TKineticsParams ReadKineticsParams(const QString& sModel, const TParamTexts& texts, const QLocale& locale = QLocale());
