#include "settings/file_io.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

int errorNumberFor(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
        case ENOTDIR:
            return err::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return err::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
            return err::DiskFull;
        case EIO:
            return err::DeviceIo;
        case ENOMEM:
            return err::OutOfMemory;
        default:
            return err::PathFileAccess;
    }
}

// Closes on every way out, so that no failure leaks a descriptor.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }

    // Closes now and gives the result, because a failed close can mean lost data.
    int close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

bool writeAll(int fd, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

// Opens a new file in the target's folder under a name no other file has.
int createTemporaryBeside(const QByteArray& target, QByteArray& temporaryName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName =
            target + ".tmp-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt);
        int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The standard description names the file too, since the box has no other place for it.
RuntimeError pathError(int number, const QString& path) {
    return RuntimeError(number,
                        QStringLiteral("%1（%2）")
                            .arg(standardErrorDescription(number), QDir::toNativeSeparators(path)));
}

}  // namespace

RuntimeError fileError(int errnoValue, const QString& path) {
    return pathError(errorNumberFor(errnoValue), path);
}

QByteArray readFileBytes(const QString& path, qsizetype maxBytes) {
    QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a named pipe in the file's place cannot stop the program.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        int error = errno;
        if (error == ENOENT && QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
            throw pathError(err::FileNotFound, path);
        }
        throw fileError(error, path);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        throw fileError(errno, path);
    }
    if (!S_ISREG(info.st_mode)) {
        throw fileError(EISDIR, path);
    }
    QByteArray bytes;
    bytes.resize(qsizetype(std::min<off_t>(info.st_size, maxBytes)));
    qsizetype done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw fileError(errno, path);
        }
        if (n == 0) {
            break;  // the file shrank while being read
        }
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

void replaceFileAtomically(const QString& path, QByteArrayView bytes) {
    QFileInfo info(path);
    QString targetPath = path;
    if (info.isSymLink()) {
        targetPath = info.canonicalFilePath();
        if (targetPath.isEmpty()) {
            targetPath = info.symLinkTarget();  // a link to a file not yet there
        }
    }
    QByteArray target = QFile::encodeName(targetPath);

    QByteArray temporary;
    Descriptor fd(createTemporaryBeside(target, temporary));
    if (fd.get() < 0) {
        throw fileError(errno, path);
    }
    auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return fileError(error, path);
    };
    struct stat old {};
    // Best effort: a file that cannot take the old bits still holds the settings.
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd.get(), old.st_mode & 07777);
    }
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        int error = errno;
        fd.close();
        throw fail(error);
    }
    if (fd.close() != 0) {
        throw fail(errno);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        throw fail(errno);
    }
    // The rename itself reaches the disk only with its folder.
    Descriptor folder(::open(QFile::encodeName(QFileInfo(targetPath).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
}
