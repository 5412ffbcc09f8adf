#include "system/umask.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// Where the system shows none, the strictest: nothing the program makes is then wider than the
// person's umask.
const mode_t umaskAtStart = [] {
    const long mask = umaskFromStatus();
    return mask >= 0 ? static_cast<mode_t>(mask) : static_cast<mode_t>(077);
}();

} // namespace

mode_t processUmask()
{
    return umaskAtStart;
}

mode_t newFolderMode()
{
    return 0777 & ~processUmask();
}
