#include "system/fileio.h"

#include "system/exceptions.h"
#include "system/system_reasons.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <utility>

namespace {

constexpr const char* leftoverSuffix = ".tmp~";

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Six letters and digits that no earlier call of this process gave.
std::string uniqueTag()
{
    // Pictures are carried in several threads at once (storage/media_folders.h).
    static std::atomic<unsigned long long> counter = 0;
    unsigned long long n = (static_cast<unsigned long long>(::getpid()) << 32) ^
                           (static_cast<unsigned long long>(::time(nullptr)) << 16) ^ ++counter * 2654435761u;
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string tag(6, 'a');
    for (char& c : tag) {
        c = letters[n % 62];
        n /= 62;
    }
    return tag;
}

struct InjectedFailure {
    bool active = false;
    std::string pathPart;
    int error = 0;
};

InjectedFailure& injectedFailure()
{
    static InjectedFailure failure;
    return failure;
}

// The error a FailingWrites makes a write to `path` end with, or 0.
int injectedErrorFor(const std::string& path)
{
    const InjectedFailure& f = injectedFailure();
    return f.active && path.find(f.pathPart) != std::string::npos ? f.error : 0;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Who may read a temporary file of replaceFile. Nobody the new file will not let read it may
// open it at any moment: whoever opens it while it is still empty keeps reading all that is
// written after. Over an old file it is made for its owner alone, takes the old file's owner and
// group where the system lets this process give them, and only then the old file's permissions
// (`mode`, when given, instead), before a byte is written. A new file gets what a plain create of
// the target gets (0666 less the umask, or the folder's default ACL), and keeps it.
struct TemporaryModes {
    bool replacing = false;
    struct stat old { };
    std::optional<mode_t> given;

    TemporaryModes(const std::string& path, std::optional<mode_t> mode)
    {
        replacing = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
        given = mode        ? std::optional<mode_t>(*mode & 07777)
                : replacing ? std::optional<mode_t>(old.st_mode & 07777)
                            : std::nullopt;
    }
    mode_t atCreate() const { return given ? *given & 0600 : 0666; }
    void give(int fd) const
    {
        if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        // After the owner: a change of owner clears the set-id bits.
        if (given)
            ::fchmod(fd, *given);
    }
};

} // namespace

bool writeToDescriptor(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    return true;
}

bool copyDescriptor(int source, int target)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(source, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!writeToDescriptor(target, std::string_view(buffer, static_cast<size_t>(n))))
            return false;
    }
}

namespace {

// `data` with what `f` still holds appended until `enough` says so or the file ends; `f` is
// closed either way.
std::string readOnAndClose(std::FILE* f, const std::string& path, std::string data,
                           const std::function<bool(const std::string&)>& enough)
{
    char buffer[65536];
    size_t n;
    while (!enough(data) && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed)
        throw EInOutError("Cannot read file \"" + path + "\"", err);
    return data;
}

} // namespace

std::string readFileBytes(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        const int err = errno;
        throw EInOutError("Cannot open file \"" + path + "\": " + systemErrorText(err), err);
    }
    // Read at the size the file has: growing the string step by step touches and copies the
    // whole content several times over, which a tree file of 50 MB feels. A file that grows
    // meanwhile is still read to its end.
    std::string data;
    struct stat info;
    if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        data.resize(static_cast<size_t>(info.st_size));
        data.resize(std::fread(data.data(), 1, data.size(), f));
    }
    return readOnAndClose(f, path, std::move(data), [](const std::string&) { return false; });
}

std::string readFileStart(const std::string& path, const std::function<bool(const std::string&)>& enough)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        const int err = errno;
        throw EInOutError("Cannot open file \"" + path + "\": " + systemErrorText(err), err);
    }
    return readOnAndClose(f, path, std::string(), enough);
}

int openToRead(const std::string& path)
{
    // A pipe opened to read without O_NONBLOCK waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        return fd;
    const int err = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = err;
    return -1;
}

void replaceFile(const std::string& path, const std::function<bool(int fd)>& fill, bool durable,
                 std::optional<mode_t> mode)
{
    if (path.empty() || path.back() == '/')
        throw EInOutError("Cannot write file \"" + path + "\": not a file name");
    // Created with O_EXCL: a link or file already standing there is never opened, another name
    // is tried. The umask is never looked up for it: the system applies it at the create.
    const TemporaryModes modes(path, mode);
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = path + "." + uniqueTag() + leftoverSuffix;
        fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modes.atCreate());
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int err = errno;
        throw EInOutError("Cannot create file \"" + path + "\": " + systemErrorText(err), err);
    }
    // Locked while it is written, through a second descriptor that outlives the first one's
    // close until the rename: whoever clears away what a killed writer left (isReplacementLeftover)
    // tells a living writer's file by its lock and leaves it.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    modes.give(fd);
    bool ok = fill(fd);
    int err = errno;
    if (const int injected = injectedErrorFor(path); ok && injected != 0) {
        ok = false;
        err = injected;
    }
    if (ok && durable && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok)
        ::unlink(tmp.c_str());
    if (held >= 0)
        ::close(held);
    if (!ok)
        throw EInOutError("Cannot write file \"" + path + "\": " + systemErrorText(err), err);
    if (durable)
        syncFolder(folderOf(path));
}

void writeFileAtomic(const std::string& path, const std::string& bytes, bool durable)
{
    replaceFile(
        path, [&](int fd) { return writeToDescriptor(fd, bytes); }, durable);
}

bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

namespace {

bool syncTreeAt(int fd, const FileIds* onDisk)
{
    bool ok = ::fsync(fd) == 0;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode))
        return ok;
    const int listing = ::dup(fd);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        // The entry names its inode: a file the disk holds already costs not even a look.
        if (onDisk && e->d_type == DT_REG && onDisk->contains(FileId{st.st_dev, e->d_ino}))
            continue;
        const int child = ::openat(fd, e->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0)
            continue; // a link: nothing of ours to flush
        ok = syncTreeAt(child, onDisk) && ok;
        ::close(child);
    }
    ::closedir(dir);
    return ok;
}

} // namespace

bool syncFolderTree(const std::string& folder, const FileIds* onDisk)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = syncTreeAt(fd, onDisk);
    ::close(fd);
    return ok;
}

namespace {

std::atomic<bool> timesFrozen = false;

} // namespace

FileVersion fileVersionOf(const struct stat& info)
{
    if (timesFrozen.load(std::memory_order_relaxed))
        return FileVersion{FileId{info.st_dev, info.st_ino}, info.st_size, 0, 0};
    return FileVersion{FileId{info.st_dev, info.st_ino}, info.st_size,
                       static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                       static_cast<long long>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

FileVersion fileVersionOf(const std::string& path)
{
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return {};
    return fileVersionOf(info);
}

bool sameBytes(const std::string& a, const std::string& b)
{
    const int first = openToRead(a);
    const int second = first < 0 ? -1 : openToRead(b);
    const Descriptor closeFirst{first}, closeSecond{second};
    if (second < 0)
        return false;
    constexpr size_t piece = 65536;
    std::unique_ptr<char[]> bytes(new char[2 * piece]);
    for (;;) {
        size_t got[2] = {0, 0};
        for (int which : {0, 1}) {
            char* into = bytes.get() + which * piece;
            while (got[which] < piece) {
                const ssize_t n = ::read(which == 0 ? first : second, into + got[which], piece - got[which]);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return false;
                if (n == 0)
                    break;
                got[which] += static_cast<size_t>(n);
            }
        }
        if (got[0] != got[1] || std::memcmp(bytes.get(), bytes.get() + piece, got[0]) != 0)
            return false;
        if (got[0] < piece)
            return true;
    }
}

namespace {

struct RefusedLink {
    int error = 0;
    std::string pathPart;
};

RefusedLink& refusedLink()
{
    static RefusedLink refused;
    return refused;
}

// The error a RefusedLinks makes a link from `from` to `path` end with, or 0.
int refusedLinkError(const std::string& from, const std::string& path)
{
    const RefusedLink& r = refusedLink();
    if (r.error == 0 || r.pathPart.empty())
        return r.error;
    const bool touches =
        from.find(r.pathPart) != std::string::npos || path.find(r.pathPart) != std::string::npos;
    return touches ? r.error : 0;
}

// The paths separateFile made files of their own, as one spelling. Looked at from the threads
// that carry pictures, added to by the one that hands a file to another program.
struct KeptSeparate {
    std::mutex lock;
    std::unordered_set<std::string> paths;
    std::atomic<bool> any = false;
};

KeptSeparate& keptSeparate()
{
    static KeptSeparate kept;
    return kept;
}

std::string spellingOf(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

// Makes `path` a second name of `from`: 0, or the system's error number.
int linkInPlace(const std::string& from, const std::string& path)
{
    if (const int refused = refusedLinkError(from, path))
        return refused;
    // A program the file was handed to may still write into it in place.
    if (isKeptSeparate(path))
        return EPERM;
    if (const int injected = injectedErrorFor(path))
        return injected;
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != EEXIST)
        return errno;
    struct stat source, target;
    if (::stat(from.c_str(), &source) == 0 && ::lstat(path.c_str(), &target) == 0 &&
        source.st_dev == target.st_dev && source.st_ino == target.st_ino)
        return 0;
    // Made beside the name and renamed over it, as replaceFile puts a new file in place.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string tmp = path + "." + uniqueTag() + leftoverSuffix;
        if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        if (std::rename(tmp.c_str(), path.c_str()) == 0)
            return 0;
        const int err = errno;
        ::unlink(tmp.c_str());
        return err;
    }
    return EEXIST;
}

} // namespace

bool linkOrCopyFile(const std::string& from, const std::string& path, bool durable)
{
    if (linkInPlace(from, path) == 0) {
        if (durable)
            syncFolder(folderOf(path));
        return true;
    }
    const Descriptor source{openToRead(from)};
    if (source.fd < 0) {
        const int err = errno;
        throw EInOutError("Cannot read file \"" + from + "\": " + systemErrorText(err), err);
    }
    replaceFile(
        path, [&](int fd) { return copyDescriptor(source.fd, fd); }, durable);
    return false;
}

bool addSecondName(const std::string& from, const std::string& path)
{
    if (const int err = linkInPlace(from, path)) {
        errno = err;
        return false;
    }
    return true;
}

bool isKeptSeparate(const std::string& path)
{
    KeptSeparate& kept = keptSeparate();
    if (!kept.any)
        return false;
    const std::string spelling = spellingOf(path);
    const std::lock_guard hold(kept.lock);
    return kept.paths.contains(spelling);
}

bool separateFile(const std::string& path)
{
    // Remembered before anything else: whatever happens to the file now, nothing may become a
    // second name at this path later.
    {
        KeptSeparate& kept = keptSeparate();
        const std::lock_guard hold(kept.lock);
        kept.paths.insert(spellingOf(path));
        kept.any = true;
    }
    const Descriptor source{openToRead(path)};
    struct stat info;
    if (source.fd < 0 || ::fstat(source.fd, &info) != 0 || info.st_nlink <= 1)
        return true;
    try {
        replaceFile(
            path, [&](int fd) { return copyDescriptor(source.fd, fd); }, false);
    } catch (const EInOutError& e) {
        errno = e.ErrorCode != 0 ? e.ErrorCode : EIO;
        return false;
    }
    return true;
}

bool isReplacementLeftover(const std::string& name, const std::string& target)
{
    const size_t suffix = std::strlen(leftoverSuffix);
    if (name.size() != target.size() + 7 + suffix || name.compare(0, target.size(), target) != 0 ||
        name[target.size()] != '.' || name.compare(name.size() - suffix, suffix, leftoverSuffix) != 0)
        return false;
    for (size_t i = target.size() + 1; i < target.size() + 7; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

FailingWrites::FailingWrites(std::string pathPart, int error)
{
    injectedFailure() = InjectedFailure{true, std::move(pathPart), error};
}

FailingWrites::~FailingWrites()
{
    injectedFailure() = InjectedFailure{};
}

FrozenFileTimes::FrozenFileTimes()
{
    timesFrozen = true;
}

FrozenFileTimes::~FrozenFileTimes()
{
    timesFrozen = false;
}

RefusedLinks::RefusedLinks(int error, std::string pathPart)
{
    refusedLink() = RefusedLink{error, std::move(pathPart)};
}

RefusedLinks::~RefusedLinks()
{
    refusedLink() = RefusedLink{};
}
