// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors.h"
#include "document/state.h"
#include "experiment/experimentlimits.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

// A session file (".tensigraph"): the whole of a document as JSON, so that a
// lesson or a fitted data set can be saved and opened again, alike in every
// language. docs/session-format.md describes every member and what changed
// from version 1 to 2. In short: numbers are JSON numbers, written so that
// they read back to the same double; the parameters as typed are texts in
// the C locale's form ("14.35"), shown in the reader's regional form on
// Open; opening computes every curve again through the Draw rules and
// simulates the experiment's contractions again.

inline const QString sSessionFormat = QStringLiteral("Tensigraph session");
// Version 2 writes the typed numbers in the C locale's form and records the
// fields added to version 1 (axesHoldAll, fitted, the experiment); files of
// version 1 are read as they always were.
inline constexpr int iSessionVersion = 2;
// The largest session file read: a full measured table and five curves with
// their measured points take a few megabytes.
inline constexpr qint64 iMaxSessionBytes = 32 * 1024 * 1024;
// The suffix of session files, without the dot.
inline const QString sSessionSuffix = QStringLiteral("tensigraph");

// A session file that cannot be read; the message says what is wrong.
class TSessionError : public TAppError {
public:
    using TAppError::TAppError;
};

// The document as a session file's bytes, its texts typed under `locale`.
// The last results are not kept: they are computed again.
QByteArray WriteSession(const TDocumentState& state, const QLocale& locale = QLocale());

// Reads a session file's bytes into a document's state: the texts in the
// regional form of `locale`, every curve computed again through the Draw
// rules (RebuildGraph, its K legend under `locale`), every contraction
// simulated again. Bounded in time and memory whatever the bytes: a file
// that holds more than any session is refused before it is parsed. Throws
// TSessionError for anything the window could not show as it was saved.
// The most samples a session may have its reader simulate: those of all its
// contractions, and those of each isometric series. The experiment's own
// limit, unless a caller that must stay quick on any bytes (the fuzzer)
// asks for less.
struct TSessionLimits {
    double rMaxSamples = rMaxExperimentSamples;
};
TDocumentState ReadSession(const QByteArray& bytes, const QLocale& locale = QLocale(),
                           const TSessionLimits& limits = TSessionLimits());

// What grading needs of a student's file, read without simulating anything.
struct TSubmission {
    TAssignment assignment;
    std::optional<std::uint64_t> mysterySeed; // the experiment's mystery muscle
};

// Reads the assignment of a session file's bytes. Throws TSessionError for
// bytes that are no session (or of a newer version) and for a session that
// is no assignment or whose assignment is malformed.
TSubmission ReadSubmission(const QByteArray& bytes);

// Saves through WriteFileSafely: the file is written whole or not at all.
// Throws TFileError.
void SaveSessionFile(const QString& fileName, const TDocumentState& state, const QLocale& locale = QLocale());

// Reads a session file through ReadRegularFile. Throws TFileError for a file
// that cannot be read and TSessionError ("Unable to open session "<name>":
// <reason>") for one that is no valid session.
TDocumentState OpenSessionFile(const QString& fileName, const QLocale& locale = QLocale());
