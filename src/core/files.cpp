// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files.h"

#include "core/errors.h"
#include "core/outsidetext.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowOpenError(const QString& fileName, const QString& reason)
{
    throw TFileError(
        QCoreApplication::translate("Files", "Unable to open file \"%1\": %2").arg(ShownFileName(fileName), reason));
}

[[noreturn]] void ThrowReadError(const QString& fileName, const QString& reason)
{
    throw TFileError(
        QCoreApplication::translate("Files", "Unable to read file \"%1\": %2").arg(ShownFileName(fileName), reason));
}

QString SizeText(qint64 bytes)
{
    constexpr qint64 kib = 1024;
    constexpr qint64 mib = 1024 * kib;
    if (bytes >= mib && bytes % mib == 0)
        return QCoreApplication::translate("Files", "%1 MiB").arg(bytes / mib);
    if (bytes >= kib && bytes % kib == 0)
        return QCoreApplication::translate("Files", "%1 KiB").arg(bytes / kib);
    return QCoreApplication::translate("Files", "%1 bytes").arg(bytes);
}

// Why a file of this kind is refused; empty for an ordinary file.
QString KindRefusal(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Files", "Is a named pipe (FIFO), not an ordinary file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Files", "Is a device, not an ordinary file");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Files", "Is a folder, not an ordinary file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("Files", "Is a socket, not an ordinary file");
    return QCoreApplication::translate("Files", "Is not an ordinary file");
}

QString TooLarge(qint64 maxBytes)
{
    return QCoreApplication::translate("Files", "File too large (more than %1)").arg(SizeText(maxBytes));
}

void CheckStatus(const QString& fileName, const struct stat& status, qint64 maxBytes)
{
    const QString refusal = KindRefusal(status.st_mode);
    if (!refusal.isEmpty())
        ThrowOpenError(fileName, refusal);
    if (status.st_size > maxBytes)
        ThrowOpenError(fileName, TooLarge(maxBytes));
}

// Closes the descriptor on every way out, the thrown errors included.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd(fd) { }
    ~TFileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

} // namespace

QByteArray ReadRegularFile(const QString& fileName, qint64 maxBytes)
{
    // One byte beyond the limit is read to see whether the file goes past it.
    maxBytes = std::clamp<qint64>(maxBytes, 0, std::numeric_limits<qint64>::max() - 1);
    const QByteArray path = FileNameBytes(fileName);

    // The kind and size are checked before opening: opening a device may
    // itself have effects, and opening a named pipe may wait for a writer.
    struct stat status { };
    if (::stat(path.constData(), &status) != 0)
        ThrowOpenError(fileName, qt_error_string(errno));
    CheckStatus(fileName, status, maxBytes);

    // The name may have been pointed elsewhere since; O_NONBLOCK keeps even
    // that open from waiting, and the descriptor is checked once more.
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        ThrowOpenError(fileName, qt_error_string(errno));
    const TFileDescriptor file(fd);
    if (::fstat(file.Get(), &status) != 0)
        ThrowOpenError(fileName, qt_error_string(errno));
    CheckStatus(fileName, status, maxBytes);

    // The size found above is a first guess only: the file may grow or
    // shrink while it is read, and some system files report a size of 0.
    const qint64 limit = maxBytes + 1;
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(status.st_size + 1, limit)), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() >= limit)
                break;
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(limit, 2 * bytes.size() + 4096)));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowReadError(fileName, qt_error_string(errno));
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        ThrowOpenError(fileName, TooLarge(maxBytes));
    bytes.truncate(static_cast<qsizetype>(filled));
    return bytes;
}

bool IsSameFile(const QString& first, const QString& second)
{
    struct stat a { };
    struct stat b { };
    return ::stat(FileNameBytes(first).constData(), &a) == 0 && ::stat(FileNameBytes(second).constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
