#include "settings/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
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

// The new file is "<target>.tmp-<process id>-<attempt>".
QByteArray temporaryPrefix(const QByteArray& target) { return target + ".tmp-"; }

// Opens a new file in the target's folder under a name no other file has.
int createTemporaryBeside(const QByteArray& target, QByteArray& temporaryName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = temporaryPrefix(target) + QByteArray::number(::getpid()) + "-" +
                        QByteArray::number(attempt);
        int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// A save older than this is not going on any more: one takes milliseconds.
constexpr time_t StaleTemporaryAge = 5 * 60;

// The process id in a name after our temporary prefix ("<pid>-<attempt>"), or 0 for a name
// that is not ours.
pid_t temporaryOwner(const char* rest) {
    pid_t pid = 0;
    const char* c = rest;
    for (; *c >= '0' && *c <= '9'; ++c) {
        if (pid > 99999999) {
            return 0;
        }
        pid = pid * 10 + (*c - '0');
    }
    if (c == rest || *c != '-' || c[1] == '\0') {
        return 0;
    }
    for (++c; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return 0;
        }
    }
    return pid;
}

// Removes what saves of this file that were stopped half-way (the program killed, the power
// gone) left beside it: only regular files under our own temporary name for this file whose
// process is gone or which are too old to belong to a save still going on. Best effort; a
// file that cannot be removed is no reason not to save.
void removeStaleTemporaries(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folderName =
        slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    const QByteArray prefix = temporaryPrefix(slash < 0 ? target : target.mid(slash + 1));
    DIR* folder = ::opendir(folderName.constData());
    if (folder == nullptr) {
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0) {
            continue;
        }
        const pid_t owner = temporaryOwner(entry->d_name + prefix.size());
        if (owner <= 0) {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        const bool ownerGone = owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH;
        if (ownerGone || now - info.st_mtime > StaleTemporaryAge) {
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

// Whether the user has marked the file read-only. Replacing it would go round that mark,
// since only the folder's permission decides a rename. Root passes every access check, yet a
// file with no write bit is still meant to stay as it is, so its bits decide there.
bool markedReadOnly(const QByteArray& target, const struct stat& info) {
    if (::geteuid() == 0) {
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    }
    return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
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

bool mayReplace(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // Nothing there, or a link to a file not yet there; a path that cannot be looked at
        // fails the save with its own error.
        return true;
    }
    return S_ISREG(info.st_mode);
}

void replaceFileAtomically(const QString& path, QByteArrayView bytes) {
    if (!mayReplace(path)) {
        throw pathError(err::PathFileAccess, path);
    }
    QFileInfo info(path);
    QString targetPath = path;
    if (info.isSymLink()) {
        targetPath = info.canonicalFilePath();
        if (targetPath.isEmpty()) {
            targetPath = info.symLinkTarget();  // a link to a file not yet there
        }
    }
    QByteArray target = QFile::encodeName(targetPath);

    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && markedReadOnly(target, old)) {
        throw fileError(EACCES, path);
    }
    removeStaleTemporaries(target);

    QByteArray temporary;
    Descriptor fd(createTemporaryBeside(target, temporary));
    if (fd.get() < 0) {
        throw fileError(errno, path);
    }
    auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return fileError(error, path);
    };
    // Best effort: the new file takes the old one's owner, group and bits where the system
    // lets us (only root may give a file away; a user may pick among their own groups), and a
    // file that cannot take them still holds the settings. The owner goes first because a
    // change of owner clears set-id bits.
    if (replacing) {
        if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0 &&
            ::fchown(fd.get(), uid_t(-1), old.st_gid) != 0) {
            // Neither could be given: the file keeps our own owner and group.
        }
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
