#include "system/umask.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The "Umask:" line of the system's status of this process, or -1 where the system shows none
// (a kernel older than 4.7, or no /proc).
long umaskFromStatus()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The line stands near the top, after the name only; one read holds it.
    char buffer[1024];
    ssize_t n;
    do
        n = ::read(fd, buffer, sizeof buffer - 1);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n <= 0)
        return -1;
    buffer[n] = '\0';
    const char* line = std::strstr(buffer, "\nUmask:");
    if (!line)
        return -1;
    const char* p = line + std::strlen("\nUmask:");
    while (*p == ' ' || *p == '\t')
        ++p;
    long mask = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '7'; ++p)
        mask = mask * 8 + (*p - '0');
    return p == digits || mask > 0777 ? -1 : mask;
}

// Where the system does not show it, the umask the program started with: read before main, when
// no thread runs that a moment's 0 could harm. The program never sets it.
mode_t startingUmask()
{
    if (const long mask = umaskFromStatus(); mask >= 0)
        return static_cast<mode_t>(mask);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

const mode_t umaskAtStart = startingUmask();

} // namespace

mode_t processUmask()
{
    const long mask = umaskFromStatus();
    return mask >= 0 ? static_cast<mode_t>(mask) : umaskAtStart;
}

mode_t newFileMode()
{
    return 0666 & ~processUmask();
}

mode_t newFolderMode()
{
    return 0777 & ~processUmask();
}
