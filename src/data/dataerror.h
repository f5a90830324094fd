// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors.h"

// Measured data that cannot be read, saved or fitted: a line of a file that
// is not a load and a velocity, a table row with a missing value, or points
// that break one of the rules of the fit. The message says which.
class TDataError : public TAppError {
public:
    using TAppError::TAppError;
};
