// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modelid.h"

#include "core/texts.h"
#include "core/units.h"

#include <QCoreApplication>

const std::vector<TModelInfo>& ModelTable()
{
    static const std::vector<TModelInfo> table = [] {
        const QString& s1 = sSubscripts[1];
        const QString& s2 = sSubscripts[2];
        const QString& s3 = sSubscripts[3];
        const QString perSecond = PerSecond(1);
        const QString c12 = QStringLiteral("c") + s1 + s2;
        const QString c23 = QStringLiteral("c") + s2 + s3;
        return std::vector<TModelInfo>{
            {TModel::Hill1,
             sHill1,
             QStringLiteral("hill1"),
             QStringLiteral(QT_TRANSLATE_NOOP("Models", "Hill's equation, full form")),
             QStringLiteral("(F + a)(V + b) = c"),
             false,
             {{QStringLiteral("a"), QStringLiteral("a"), UnitOf(TQuantity::Load), TParamField::ParamA},
              {QStringLiteral("b"), QStringLiteral("b"), UnitOf(TQuantity::Velocity), TParamField::ParamB},
              {QStringLiteral("c"), QStringLiteral("c"), UnitOf(TQuantity::HillC), TParamField::ParamC}}},
            {TModel::Hill2,
             sHill2,
             QStringLiteral("hill2"),
             QStringLiteral(QT_TRANSLATE_NOOP("Models", "Hill's equation, normalized form")),
             QStringLiteral("F' = K(1 - V') / (K + V')"),
             true,
             {{QStringLiteral("K"), QStringLiteral("K"), QString(), TParamField::ParamK}}},
            {TModel::Kinetics1,
             sKinetics1,
             QStringLiteral("kinetics1"),
             QStringLiteral(QT_TRANSLATE_NOOP("Models", "Cross-bridge kinetics, 2-state model")),
             QStringLiteral("F' = (1 - V') \u2219 [fApp / (kV' + fApp)]"),
             true,
             {{QStringLiteral("fApp"), QStringLiteral("fApp"), perSecond, TParamField::Kinetics1},
              {QStringLiteral("k"), QStringLiteral("k"), perSecond, TParamField::KGApp}}},
            {TModel::Kinetics2,
             sKinetics2,
             QStringLiteral("kinetics2"),
             QStringLiteral(QT_TRANSLATE_NOOP("Models", "Cross-bridge kinetics, 3-state model")),
             QStringLiteral("F' = (1 - V') \u2219 [") + c12 + c23 + QStringLiteral(" / (kV' + ") + c12 + c23
                 + QStringLiteral(")]"),
             true,
             // fApp = c12 × c23 has the unit s⁻², and so has k beside it.
             {{QStringLiteral("c12"), c12, perSecond, TParamField::Kinetics1},
              {QStringLiteral("c23"), c23, perSecond, TParamField::Kinetics2},
              {QStringLiteral("k"), QStringLiteral("k"), PerSecond(2), TParamField::KGApp}}},
        };
    }();
    return table;
}

QString ModelTitle(const TModelInfo& model)
{
    return QCoreApplication::translate("Models", model.sTitle.toUtf8().constData());
}

const TModelInfo& ModelInfo(TModel model)
{
    // The table lists the models in the enumeration's order.
    return ModelTable()[static_cast<size_t>(model)];
}

std::optional<TModel> ModelOfIdent(const QString& sIdent)
{
    for (const TModelInfo& model : ModelTable())
        if (model.sIdent == sIdent)
            return model.id;
    return std::nullopt;
}

const TModelInfo* FindModelByCliName(const QString& name)
{
    for (const TModelInfo& model : ModelTable())
        if (model.sCliName.compare(name, Qt::CaseInsensitive) == 0)
            return &model;
    return nullptr;
}

bool IsHillFamily(TModel model)
{
    return model == TModel::Hill1 || model == TModel::Hill2;
}

QString KindIdent(TCurveKind kind)
{
    switch (kind) {
    case TCurveKind::V:
        return QStringLiteral("V");
    case TCurveKind::P:
        return QStringLiteral("P");
    case TCurveKind::VP:
        break;
    }
    return QStringLiteral("VP");
}
