#pragma once
// Counts the calls that set the process's umask, for tests that a path never writes it: a
// moment's 0 while another thread makes a file is a race that a test of file modes meets only
// by luck. The definition below takes the place of the C library's umask in the whole test
// program, so one source of each program includes this header, no more.
#include <atomic>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

inline std::atomic<int> umaskWrites{0};

extern "C" mode_t umask(mode_t mask) noexcept
{
    umaskWrites.fetch_add(1);
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}
