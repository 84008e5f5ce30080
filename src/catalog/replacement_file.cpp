#include "catalog/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "catalog/hidden_temporary.h"
#include "catalog/target_place.h"

namespace astrivo {

namespace {

// Hidden names tried before giving up when each is taken.
constexpr int kNameAttempts = 100;
// Bytes copied at a time when a file is written in place.
constexpr std::size_t kCopyBytes = 64 * 1024;

// The mode a plain fopen gives a new file under the current umask.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opens the regular file at the name for writing as it stands, without
// truncating it, so that a refusal leaves it intact; anything but a regular
// file (a folder, a device, a pipe, a link put there since) is never
// written. -1 with errno ENOENT when nothing has the name.
int openExisting(int folder, const std::string& name, struct stat& st) {
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Whether the caller may rename a file over the old one: in a sticky folder
// only the file's owner, the folder's owner and root may.
bool mayRenameOver(int folder, const struct stat& old) {
    struct stat st {};
    if (::fstat(folder, &st) != 0) return false;
    const uid_t caller = ::geteuid();
    return (st.st_mode & S_ISVTX) == 0 || caller == 0 || caller == old.st_uid ||
           caller == st.st_uid;
}

// Gives the new file the old one's owner (root only may) and group (its
// owner may, for a group of its own), then its permission bits, which a
// change of owner may have cleared. What the caller may not give stays the
// caller's.
void keepIdentity(int fd, const struct stat& old) {
    const uid_t owner = ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1);
    if (::fchown(fd, owner, old.st_gid) != 0 && owner != static_cast<uid_t>(-1)) {
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    ::fchmod(fd, old.st_mode & 07777);
}

ReplaceFailure creationFailure(int error) {
    if (error == EACCES || error == EPERM || error == EROFS) {
        return ReplaceFailure::FolderNotWritable;
    }
    return ReplaceFailure::NotReplaceable;
}

// Writes all of the bytes at the offset; false when the file system fails.
bool writeAllAt(int fd, const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

}  // namespace

bool ReplacementFile::open(const std::string& target) {
    discard();
    failed_ = false;
    failure_ = ReplaceFailure::None;
    error_ = 0;
    TargetPlace place = findTargetPlace(target);
    folder_ = std::move(place.folderPath);
    if (place.failure != ReplaceFailure::None) {
        failure_ = place.failure;
        error_ = place.failure == ReplaceFailure::UntrustedLink ? 0 : errno;
        return false;
    }
    folderFd_ = std::move(place.folder);
    name_ = std::move(place.name);

    struct stat old {};
    OwnedDescriptor existing(openExisting(folderFd_.get(), name_, old));
    if (!existing.valid() && errno != ENOENT) {
        failure_ = ReplaceFailure::NotReplaceable;
        error_ = errno;
        return false;
    }
    // A new file renamed over the old one would split its hard links, and
    // a sticky folder may refuse the rename: such a file is written in place.
    const bool keepInPlace =
        existing.valid() && (old.st_nlink > 1 || !mayRenameOver(folderFd_.get(), old));
    if (!keepInPlace) {
        if (createBeside()) {
            if (existing.valid()) {
                keepIdentity(fd_.get(), old);
            } else {
                ::fchmod(fd_.get(), newFileMode());
            }
            removeLeftoverTemporaries(folderFd_.get(), temporary_);
            return true;
        }
        error_ = errno;
        failure_ = creationFailure(error_);
        // A folder that takes no new file may still hold a writable file.
        if (!existing.valid() || failure_ != ReplaceFailure::FolderNotWritable) return false;
    }
    if (!createElsewhere()) {
        error_ = errno;
        if (failure_ == ReplaceFailure::None) failure_ = ReplaceFailure::WriteFailed;
        return false;
    }
    failure_ = ReplaceFailure::None;
    error_ = 0;
    inPlace_ = std::move(existing);
    removeLeftoverTemporaries(folderFd_.get(), temporary_);
    return true;
}

bool ReplacementFile::createBeside() {
    // A nameless file is named at commit through its /proc link.
    anonymous_ = false;
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd_.reset(::openat(folderFd_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        anonymous_ = fd_.valid();
    }
    // Without O_TMPFILE in this file system: a hidden name from the start.
    for (int attempt = 0; !fd_.valid() && attempt < kNameAttempts; ++attempt) {
        temporary_ = hiddenTemporaryName();
        fd_.reset(::openat(folderFd_.get(), temporary_.c_str(),
                           O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd_.valid() && errno != EEXIST) break;
    }
    if (!fd_.valid()) {
        const int error = errno;
        temporary_.clear();
        errno = error;
    }
    return fd_.valid();
}

bool ReplacementFile::createElsewhere() {
    const char* given = std::getenv("TMPDIR");
    const std::string folders[] = {given != nullptr && given[0] == '/' ? given : "/tmp", "/tmp"};
    for (const std::string& folder : folders) {
        fd_.reset(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        if (fd_.valid()) return true;
        // Without O_TMPFILE there: a file unnamed as soon as it is made.
        std::string pattern = folder + "/.astrivo-XXXXXX";
        fd_.reset(::mkostemp(pattern.data(), O_CLOEXEC));
        if (fd_.valid()) {
            ::unlink(pattern.c_str());
            return true;
        }
    }
    return false;
}

bool ReplacementFile::write(const char* data, std::size_t size) {
    if (!fd_.valid()) return false;
    while (size > 0 && !failed_) {
        const ssize_t n = ::write(fd_.get(), data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            failure_ = ReplaceFailure::WriteFailed;
            error_ = n < 0 ? errno : 0;
            break;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return !failed_;
}

bool ReplacementFile::nameAnonymousFile() {
    char link[40];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd_.get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = hiddenTemporaryName();
        if (::linkat(AT_FDCWD, link, folderFd_.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool ReplacementFile::renameOverTarget() {
    bool ok = ::fsync(fd_.get()) == 0;
    // A link cannot take the target's name while the target exists: the
    // file gets a hidden name first and is renamed over the target.
    ok = ok && (!anonymous_ || nameAnonymousFile());
    ok = fd_.reset() && ok;
    ok = ok && ::renameat(folderFd_.get(), temporary_.c_str(), folderFd_.get(), name_.c_str()) == 0;
    if (!ok) return false;
    temporary_.clear();
    // The folder's entries to disk, so that the rename survives a power
    // cut. The file is in place already: a failure here changes nothing.
    const OwnedDescriptor folder(
        ::openat(folderFd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
    return true;
}

bool ReplacementFile::copyOverTarget() {
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) return false;
    const off_t size = st.st_size;
    // The room for the new content first, where the file system can give
    // it ahead: a full disk then shows before any old byte is overwritten.
    if (size > 0 && ::fallocate(inPlace_.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        return false;
    }
    const std::unique_ptr<char[]> buffer(new char[kCopyBytes]);
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(fd_.get(), buffer.get(), kCopyBytes, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 ||
            !writeAllAt(inPlace_.get(), buffer.get(), static_cast<std::size_t>(got), at)) {
            return false;
        }
        at += got;
    }
    return ::ftruncate(inPlace_.get(), size) == 0 && ::fsync(inPlace_.get()) == 0 &&
           inPlace_.reset();
}

bool ReplacementFile::commit() {
    if (!fd_.valid()) return false;
    const bool ok = !failed_ && (inPlace_.valid() ? copyOverTarget() : renameOverTarget());
    if (!ok) {
        if (!failed_) error_ = errno;
        failure_ = ReplaceFailure::WriteFailed;
        discard();
        return false;
    }
    discard();
    return true;
}

void ReplacementFile::discard() {
    fd_.reset();
    inPlace_.reset();
    if (!temporary_.empty() && folderFd_.valid())
        ::unlinkat(folderFd_.get(), temporary_.c_str(), 0);
    temporary_.clear();
    folderFd_.reset();
}

}  // namespace astrivo
