#pragma once
// The system's reason for a failed file operation as the person reads it: the program's
// messages are Czech, so the common reasons (no space, no permission, a read-only disk, a name
// too long, nothing there) are too. The one place an error number becomes a text for people.
#include <string>
#include <sys/types.h>

// The reason for `errorNumber` (errno); empty for 0. A reason without a Czech text of its own
// is the system's text with its number.
std::string systemReasonText(int errorNumber);

// Why what stands at a name cannot be read as a file, for its type as stat gives it (st_mode):
// what it is instead (a folder, a pipe, a device, a socket). Empty for a regular file.
std::string notAFileReasonText(mode_t mode);

// The system's own text for `errorNumber`, as failures raised by the file routines carry it.
// Unlike std::strerror, safe on any thread: media are carried and pages written by several.
std::string systemErrorText(int errorNumber);
