#pragma once
// The person's umask, for what the program must give a mode itself (a folder made under a
// scratch name first). A file or folder made in place gets it from the system at its create.
// The umask belongs to the whole process, and the only call that sets it is also the only
// portable one that reads it: a read by setting it to 0 and back, while another thread makes a
// file, leaves that file, or every later one, writable by all. So it is read once, before main
// and before any thread, from the system's status of the process, and never written.
#include <sys/types.h>

// The process's umask as it stood when the program started; the program never changes it.
mode_t processUmask();

// The mode a new folder gets: 0777 less the umask.
mode_t newFolderMode();
