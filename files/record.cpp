#include "files/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace vardel::files {

QByteArray toGbk(const QString& text) {
    QStringEncoder encoder("GBK");
    if (!encoder.isValid()) return text.toLocal8Bit();
    return encoder.encode(text);
}

QString fromGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    if (!decoder.isValid()) return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
}

QString composeRecord(const QStringList& fields) {
    QString out;
    for (const QString& f : fields) {
        out += f;
        out += kSeparator;
    }
    out += kSeparator;
    return out;
}

SplitRecord splitRecord(const QString& text, int slotCount) {
    SplitRecord r;
    if (slotCount < 1) {
        r.overflow = true;
        return r;
    }
    r.fields << QString();
    for (QChar c : text) {
        if (c != kSeparator) {
            r.fields.last() += c;
            continue;
        }
        if (r.fields.size() >= slotCount) {
            r.overflow = true;
            return r;
        }
        r.fields << QString();
    }
    return r;
}

QString joinReport(const QStringList& lines) {
    return lines.join(QLatin1Char('\r'));
}

QByteArray reportBytes(const QString& reportText) {
    return toGbk(reportText) + QByteArrayLiteral("\r\n");
}

QString reasonText(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("磁盘空间不足");
        case EFBIG:
            return QStringLiteral("文件超过系统允许的大小");
        case EACCES:
        case EPERM:
            return QStringLiteral("没有访问权限");
        case EROFS:
            return QStringLiteral("文件系统是只读的");
        case ENOENT:
            return QStringLiteral("文件或文件夹不存在");
        case ENOTDIR:
            return QStringLiteral("路径中的文件夹不存在");
        case EISDIR:
            return QStringLiteral("所选的是一个文件夹");
        case EIO:
            return QStringLiteral("磁盘读写出错");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

bool fail(QString* reason, int error) {
    if (reason) *reason = reasonText(error);
    return false;
}

// Writes all of `bytes` to `fd` with plain write calls: nothing sits in a
// buffer that could fail later, when it is too late to keep the old file.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* reason) {
    if (path.isEmpty()) return fail(reason, ENOENT);
    // A link is followed, so that the file it names is replaced, not the link.
    QString target = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(target).isSymLink()) {
        const QString resolved = QFileInfo(target).canonicalFilePath();
        if (!resolved.isEmpty()) target = resolved;
    }
    const QFileInfo info(target);
    if (info.isDir()) return fail(reason, EISDIR);

    // A file the user may not write is kept: the rename would replace it
    // all the same, since only the folder's permission counts for that. A
    // file with no write permission for anyone was made read-only on purpose
    // and is kept even from a user (root) the system would let write it.
    if (struct stat st{};
        ::stat(QFile::encodeName(target).constData(), &st) == 0 &&
        (::access(QFile::encodeName(target).constData(), W_OK) != 0 || (st.st_mode & 0222) == 0)) {
        if (reason) *reason = QStringLiteral("文件是只读的，没有写入权限");
        return false;
    }

    // The temporary file lives in the target's folder, so the rename that
    // replaces the old file stays on one file system and is atomic.
    QByteArray temp = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                        QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(reason, errno);

    // The new file takes the old one's permissions, or the usual ones under
    // the process's umask for a new name (mkstemp makes it private).
    struct stat old {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return fail(reason, error);
    }
    return true;
}

ReadOutcome readRecordFile(const QString& path, qint64 maxBytes) {
    ReadOutcome out;
    if (path.isEmpty()) {
        out.reason = reasonText(ENOENT);
        return out;
    }
    // Opened without blocking, so a named pipe cannot hang the window; what
    // it is, is asked of the open file itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.reason = reasonText(errno);
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.reason = reasonText(errno);
    } else if (S_ISDIR(st.st_mode)) {
        out.reason = reasonText(EISDIR);
    } else if (!S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        out.kind = ReadOutcome::NotARecord;
    } else {
        // Read at most one byte beyond the limit: a file that grew since the
        // look is still refused.
        QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        int error = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = errno;
            if (n <= 0) break;
            got += n;
        }
        if (error != 0) {
            out.reason = reasonText(error);
        } else if (got > maxBytes) {
            out.kind = ReadOutcome::NotARecord;
        } else {
            bytes.truncate(got);
            out.kind = ReadOutcome::Read;
            out.bytes = bytes;
        }
    }
    ::close(fd);
    return out;
}

}  // namespace vardel::files
