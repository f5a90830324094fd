// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

// Writes a file all at once: `write` fills the device, and the file appears
// under its name only when everything was written. An existing regular file
// is replaced as a whole. A character device such as /dev/null or a
// terminal takes the bytes directly; no other kind of file is written.
// Throws TFileError ("Unable to write file "<name>": <reason>") and leaves
// whatever stood under the name as it was.
void WriteFileSafely(const QString& fileName, const std::function<void(QIODevice&)>& write);
