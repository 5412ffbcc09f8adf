#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// test ends. Tests that touch files work only inside one, so parallel runs never meet.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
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

// Runs `check` where permissions bind: as it is for an ordinary user, else as "nobody" in a
// child process, `folder` given to that user first. Answers what went wrong, "" for nothing.
inline std::string asOrdinaryUser(const std::string& folder, const std::function<std::string()>& check)
{
    if (::geteuid() != 0)
        return check();
    int ends[2];
    if (std::system(("chown -R 65534:65534 " + folder).c_str()) != 0 || ::pipe(ends) != 0)
        return "no ordinary user";
    if (::fork() == 0) {
        const std::string failure =
            ::setgid(65534) == 0 && ::setuid(65534) == 0 ? check() : "no ordinary user";
        const std::string told = failure.empty() ? "." : failure; // "." : passed
        ::_exit(::write(ends[1], told.data(), told.size()) < 0 ? 1 : 0);
    }
    ::close(ends[1]);
    std::string told;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, size_t(n));
    ::close(ends[0]);
    ::wait(nullptr);
    return told == "." ? "" : told.empty() ? "the check died" : told;
}

// Runs `run` in a child process where no new thread can start (an ordinary user's process
// limit set to nothing), for the paths that must then do their work on the calling thread.
// Answers its exit status, or 77 where threads start all the same (nothing to learn there).
inline int withoutNewThreads(const std::function<int()>& run)
{
    const pid_t child = ::fork();
    if (child < 0)
        return 77;
    if (child == 0) {
        // Root is exempt from the limit, an ordinary user is not.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(77);
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_NPROC, &none) != 0)
            ::_exit(77);
        try {
            std::thread([] {}).join();
            ::_exit(77);
        } catch (const std::system_error&) {
        }
        try {
            ::_exit(run());
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
