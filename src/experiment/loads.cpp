// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/loads.h"

#include "core/errors.h"
#include "core/numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

double ReadLoad(const QString& text, const QLocale& locale)
{
    if (text.trimmed().isEmpty())
        throw TAppError(QCoreApplication::translate("Experiment", "Enter a load!"));
    const double load = StrToFloat(text, locale);
    if (load < 0)
        throw TAppError(QCoreApplication::translate("Experiment", "The load must not be negative!"));
    return load;
}

std::vector<double> ReadLoadList(const QString& text, const QLocale& locale)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        throw TAppError(QCoreApplication::translate("Experiment", "Enter a load!"));
    if (parts.size() > iMaxSeriesLoads)
        throw TAppError(
            QCoreApplication::translate("Experiment", "A series holds at most %1 loads!").arg(iMaxSeriesLoads));
    std::vector<double> loads;
    loads.reserve(size_t(parts.size()));
    for (const QString& part : parts)
        loads.push_back(ReadLoad(part, locale));
    return loads;
}
