// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// An error that ends the current command and is reported to the user by the
// application-wide error dialog; the window then carries on.
class TAppError : public std::runtime_error {
public:
    explicit TAppError(const QString& message) : std::runtime_error(message.toStdString()), sMessage(message) { }
    const QString& Message() const { return sMessage; }

private:
    QString sMessage;
};

// Text typed into a parameter field that is not a finite number.
class TConversionError : public TAppError {
public:
    using TAppError::TAppError;
};

// A computation whose result cannot be represented (overflow, underflow to
// zero, or an invalid operation).
class TFloatError : public TAppError {
public:
    using TAppError::TAppError;
};

// A help file that cannot be opened or read.
class TFileError : public TAppError {
public:
    using TAppError::TAppError;
};
