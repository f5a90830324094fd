// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QLatin1String>
#include <QString>
#include <functional>

// Writes a file all at once: `write` fills the device, and the file appears
// under its name only when every byte was written. An existing regular file
// is replaced as a whole. A character device such as /dev/null or a
// terminal takes the bytes directly; no other kind of file is written. The
// name is taken byte for byte (see FileNameBytes), also when it is not UTF-8.
//
// The device given to `write` takes each block whole or fails: a write the
// file takes only in part (a full disk, a file-size limit) is continued, and
// when the file takes no more the device fails this and every later write.
// `write` need not check: a failed write fails the whole save even when
// `write` went on or threw something else, and the system's reason is named.
// Throws TFileError ("Unable to <verb> file "<name>": <reason>") and leaves
// whatever stood under the name as it was, byte for byte.
void WriteFileSafely(const QString& fileName, const std::function<void(QIODevice&)>& write,
                     QLatin1String verb = QLatin1String("write"));
