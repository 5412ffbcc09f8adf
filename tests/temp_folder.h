#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// test ends. Tests that touch files work only inside one, so parallel runs never meet.
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv_test_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern + "/";
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

    // Writes `bytes` to a file below the folder and gives its full path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path_ + name, std::ios::binary) << bytes;
        return path_ + name;
    }

private:
    std::string path_;
};

// A file the system will not let anyone (root too) delete or change while this lives: its
// immutable flag, cleared again at the end wherever the file has moved. `made` is false where the
// file system or the user cannot set it.
class ImmutableFile {
public:
    explicit ImmutableFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        made = fd_ >= 0 && setFlag(true);
    }
    ~ImmutableFile()
    {
        if (made)
            setFlag(false);
        if (fd_ >= 0)
            ::close(fd_);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool made = false;

private:
    bool setFlag(bool on)
    {
        int flags = 0;
        if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int fd_ = -1;
};

// Runs `check` where permissions bind: as it is when the tests run as an ordinary user, else in
// a child process as the user "nobody", to whom `folder` is given first. The check answers what
// went wrong ("" for nothing); so does this, or "no ordinary user" when none can be taken.
inline std::string asOrdinaryUser(const std::string& folder, const std::function<std::string()>& check)
{
    if (::geteuid() != 0)
        return check();
    constexpr uid_t nobody = 65534;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (::lchown(it->path().c_str(), nobody, nobody) != 0)
            return "no ordinary user";
    if (::chown(folder.c_str(), nobody, nobody) != 0)
        return "no ordinary user";
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no ordinary user";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string failure = "no ordinary user";
        if (::setgid(nobody) == 0 && ::setuid(nobody) == 0)
            failure = check();
        if (!failure.empty() && ::write(pipeEnds[1], failure.data(), failure.size()) < 0)
            ::_exit(2);
        ::_exit(failure.empty() ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string told;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : told.empty() ? "the check died" : told;
}
