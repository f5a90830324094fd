// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/savefile.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& reason)
{
    throw TFileError(QStringLiteral("Unable to write file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), reason));
}

// Qt reports some errors without the system's reason ("Unknown error"): the
// device's own string is kept unless it is empty.
QString ReasonOf(const QFileDevice& file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

void WriteAll(QFileDevice& file, const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    write(file);
    if (file.error() != QFileDevice::NoError)
        Fail(fileName, ReasonOf(file));
}

} // namespace

void WriteFileSafely(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    if (fileName.isEmpty())
        Fail(fileName, QStringLiteral("no file name"));
    // A save file would rename its temporary copy over a device or a pipe;
    // those are refused, or, for character devices, written in place.
    struct stat info { };
    const QByteArray path = QFile::encodeName(fileName);
    if (::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode))
            Fail(fileName, QStringLiteral("it is a folder"));
        if (!S_ISCHR(info.st_mode))
            Fail(fileName, QStringLiteral("it is not a regular file"));
        QFile device(fileName);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            Fail(fileName, ReasonOf(device));
        WriteAll(device, fileName, write);
        return;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        Fail(fileName, ReasonOf(file));
    WriteAll(file, fileName, write);
    if (!file.commit())
        Fail(fileName, ReasonOf(file));
}
