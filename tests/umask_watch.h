#pragma once
// Watches how the program sets the modes of files. Counts the calls that set the process's
// umask, for tests that a path never writes it: a moment's 0 while another thread makes a file
// is a race that a test of file modes meets only by luck. Notes each mode given to an open file
// with the one it had until then, which for a new file is the one it was made with: a file
// someone could open in the moment between its create and its own mode keeps being readable to
// them, however short that moment, and a test meets it only this way. The definitions below
// take the place of the C library's umask and fchmod in the whole test program, so one source of
// each program includes this header, no more.
#include <atomic>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

inline std::atomic<int> umaskWrites{0};

extern "C" mode_t umask(mode_t mask) noexcept
{
    umaskWrites.fetch_add(1);
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

// A file's permissions until an fchmod of it.
struct ModeGiven {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t before = 0;
};

inline std::mutex modesGivenLock;
inline std::vector<ModeGiven> modesGiven;

// The widest permissions the file `path` had before any fchmod noted since `from` (an index of
// modesGiven), or 0 when none was noted.
inline mode_t widestModeBeforeItsOwn(const std::string& path, size_t from = 0)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    const std::lock_guard hold(modesGivenLock);
    mode_t widest = 0;
    for (size_t i = from; i < modesGiven.size(); ++i)
        if (modesGiven[i].device == info.st_dev && modesGiven[i].inode == info.st_ino)
            widest |= modesGiven[i].before;
    return widest;
}

extern "C" int fchmod(int fd, mode_t mode) noexcept
{
    struct stat info;
    if (::fstat(fd, &info) == 0) {
        const std::lock_guard hold(modesGivenLock);
        modesGiven.push_back({info.st_dev, info.st_ino, static_cast<mode_t>(info.st_mode & 07777)});
    }
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}
