// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/savefile.h"

#include "core/errors.h"
#include "core/outsidetext.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TFailure {
public:
    TFailure(const QString& fileName, QLatin1String verb) : sFileName(fileName), verb(verb) { }
    [[noreturn]] void operator()(const QString& reason) const
    {
        // One whole sentence for each verb: word order differs by language.
        if (verb == QLatin1String("save"))
            throw TFileError(QCoreApplication::translate("Files", "Unable to save file \"%1\": %2")
                                 .arg(ShownFileName(sFileName), reason));
        if (verb == QLatin1String("write"))
            throw TFileError(QCoreApplication::translate("Files", "Unable to write file \"%1\": %2")
                                 .arg(ShownFileName(sFileName), reason));
        throw TFileError(QCoreApplication::translate("Files", "Unable to %1 file \"%2\": %3")
                             .arg(verb, ShownFileName(sFileName), reason));
    }

private:
    const QString& sFileName;
    QLatin1String verb;
};

// Qt reports some errors without the system's reason ("Unknown error"): the
// device's own string is kept unless it is empty.
QString ReasonOf(const QFileDevice& file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() ? QCoreApplication::translate("Files", "unknown error") : reason;
}

// Closes the descriptor on every way out.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd(fd) { }
    ~TDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// The device the callers write to: each block goes to the descriptor in as
// many system writes as it takes. A write that takes no byte ends the
// device: the reason is kept from errno, and this and every later write
// return -1, so painters and streams that ignore a result still cannot
// leave a gap in the file unnoticed.
class TCheckedWriter : public QIODevice {
public:
    explicit TCheckedWriter(int fd) : fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool Failed() const { return !sReason.isEmpty(); }
    const QString& Reason() const { return sReason; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (Failed())
            return -1;
        qint64 done = 0;
        while (done < length) {
            const ssize_t written = ::write(fd, data + done, size_t(std::min<qint64>(length - done, SSIZE_MAX)));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                sReason = written < 0 ? qt_error_string(errno)
                                      : QCoreApplication::translate("Files", "the file takes no more bytes");
                setErrorString(sReason);
                return -1;
            }
            done += written;
        }
        return length;
    }

private:
    int fd;
    QString sReason;
};

// Runs `write` on a checked device over the descriptor. A failed write is
// the reason the save fails, whatever `write` did after it.
void Fill(int fd, const std::function<void(QIODevice&)>& write, const TFailure& fail)
{
    TCheckedWriter device(fd);
    try {
        write(device);
    } catch (...) {
        if (device.Failed())
            fail(device.Reason());
        throw;
    }
    if (device.Failed())
        fail(device.Reason());
}

// The bytes must be on the disk before the new file replaces the old one: a
// delayed write error (a full disk, a lost server) shows here. File systems
// that cannot sync say so with EINVAL or EROFS; that is no failure.
void Sync(int fd, const TFailure& fail)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EINVAL && errno != EROFS)
        fail(qt_error_string(errno));
}

void WriteThroughSaveFile(QSaveFile& file, const std::function<void(QIODevice&)>& write, const TFailure& fail)
{
    // Unbuffered: the checked device writes to the descriptor itself, and
    // nothing waits in Qt's buffer to be written, unchecked, at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(ReasonOf(file));
    try {
        Fill(file.handle(), write, fail);
        Sync(file.handle(), fail);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
}

// Qt's file functions take a name as UTF-8. A name with other bytes is
// written under a stand-in name in the same folder, reached through the
// folder's descriptor, and renamed to its own bytes once complete.
void WriteUnderOtherBytes(const QByteArray& path, const struct stat* existing,
                          const std::function<void(QIODevice&)>& write, const TFailure& fail)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray base = path.sliced(slash + 1);
    const TDescriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        fail(qt_error_string(errno));
    const QByteArray standIn
        = QByteArray(".tensigraph-") + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QSaveFile file(
        QCoreApplication::translate("Files", "/proc/self/fd/%1/%2").arg(dir.Get()).arg(QString::fromLatin1(standIn)));
    WriteThroughSaveFile(file, write, fail);
    // The old file's permissions, as QSaveFile keeps them for the names it knows.
    if (existing)
        ::fchmod(file.handle(), existing->st_mode & 07777);
    if (!file.commit())
        fail(ReasonOf(file));
    if (::renameat(dir.Get(), standIn.constData(), dir.Get(), base.constData()) != 0) {
        const int error = errno;
        ::unlinkat(dir.Get(), standIn.constData(), 0);
        fail(qt_error_string(error));
    }
}

} // namespace

void WriteFileSafely(const QString& fileName, const std::function<void(QIODevice&)>& write, QLatin1String verb)
{
    const TFailure fail(fileName, verb);
    if (fileName.isEmpty())
        fail(QCoreApplication::translate("Files", "no file name"));
    // A save file would rename its temporary copy over a device or a pipe;
    // those are refused, or, for character devices, written in place.
    struct stat info { };
    const QByteArray path = FileNameBytes(fileName);
    const bool exists = ::stat(path.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode))
            fail(QCoreApplication::translate("Files", "it is a folder"));
        if (!S_ISCHR(info.st_mode))
            fail(QCoreApplication::translate("Files", "it is not a regular file"));
        const TDescriptor device(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (device.Get() < 0)
            fail(qt_error_string(errno));
        Fill(device.Get(), write, fail);
        return;
    }
    if (!IsQtFileName(fileName)) {
        WriteUnderOtherBytes(path, exists ? &info : nullptr, write, fail);
        return;
    }
    QSaveFile file(fileName);
    WriteThroughSaveFile(file, write, fail);
    if (!file.commit())
        fail(ReasonOf(file));
}
