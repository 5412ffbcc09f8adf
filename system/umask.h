#pragma once
// The modes new files and folders get from the person's umask. The umask belongs to the whole
// process, and the only call that sets it is also the only portable one that reads it: a read
// by setting it to 0 and back, while another thread makes a file or does the same, leaves that
// file, or every later one, writable by all. So it is read here without ever being written.
#include <sys/types.h>

// The process's umask as it stands now.
mode_t processUmask();

// The mode a new file gets: 0666 less the umask.
mode_t newFileMode();
// The mode a new folder gets: 0777 less the umask.
mode_t newFolderMode();
