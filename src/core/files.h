// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reads the whole of an outside file, such as a help text or a data file the
// user names. Only an ordinary file of at most maxBytes bytes is read; a named
// pipe, a device, a folder or a socket (after following symbolic links) and a
// larger file are refused before any byte is read, so a read never waits for a
// writer and never runs on without end. Reading also stops one byte past
// maxBytes, so a file that grows while it is read is refused too.
// Throws TFileError: "Unable to open file "<name>": <reason>" when the file
// is missing, refused or cannot be opened, "Unable to read file ..." when the
// reading itself fails. The name is taken byte for byte (FileNameBytes) and
// shown escaped (ShownFileName).
QByteArray ReadRegularFile(const QString& fileName, qint64 maxBytes);

// Whether both names lead to one existing file (after symbolic links; hard
// links are one file too): compared by device and inode, not by name.
bool IsSameFile(const QString& first, const QString& second);
