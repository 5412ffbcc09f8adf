#pragma once
// Whole-file reads and the one way the program replaces a file.
//
// Every file the program writes (tree files, settings, language files, copies of media,
// exports) goes through replaceFile: the new content is written to a temporary file made with
// O_EXCL beside the target (so it is never a link and never a file someone else made), given
// the old file's mode (and owner and group where the system permits) before a byte is written,
// and never readable by anyone the new file will not let read it, flushed to the disk, renamed
// over the target, and the folder is flushed too. A crash, a kill or a full disk therefore
// leaves the old file or the new one, never a cut one, and never writes through a link that
// stands where the target or the temporary file would be.
#include <cerrno>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unordered_set>

// The bytes of a file. Raises EInOutError when it cannot be opened or read.
std::string readFileBytes(const std::string& path);
// The bytes of a file from its start, read a piece at a time until `enough` says what was read
// so far will do, or to the file's end: a few header lines of a file of hundreds of megabytes
// cost no more than the lines. Raises EInOutError as readFileBytes does.
std::string readFileStart(const std::string& path, const std::function<bool(const std::string&)>& enough);

// The bytes a temporary name of replaceFile adds to the target's name (so a name longer than
// the system's limit less these cannot be written).
inline constexpr size_t replacementNameExtra = 12;

// Writes what `fill` writes into the descriptor it is given to a new temporary file beside
// `path`, then puts it in the target's place. A link standing at `path` is replaced, not
// followed. `fill` answers false (errno set) when it failed. `durable` waits until the disk
// holds the data (the file and the folder entry); files rewritten hundreds of times in a row
// whose loss costs nothing but defaults (the language file on a first start), and the media
// copies of a save that flushes its folder once at the end, skip that wait. Raises EInOutError
// and leaves the old file untouched on failure. `mode`, when given, is the new file's
// permissions instead of the old file's (or, for a new file, a plain create's).
void replaceFile(const std::string& path, const std::function<bool(int fd)>& fill, bool durable = true,
                 std::optional<mode_t> mode = std::nullopt);

// Opens the regular file `path` to read, without ever waiting as the open of a pipe does: -1
// (errno set) when it cannot be opened or is no regular file (EISDIR for a folder, else EINVAL).
int openToRead(const std::string& path);

// Writes all of `bytes` to the descriptor; false (errno set) when a write failed.
bool writeToDescriptor(int fd, std::string_view bytes);
// Everything `source` still holds, from where it stands, written on into `target`; false at the
// first failed read or write (errno tells why).
bool copyDescriptor(int source, int target);

// replaceFile with the given bytes.
void writeFileAtomic(const std::string& path, const std::string& bytes, bool durable = true);

// Flushes the folder's entries (created, renamed or deleted names) to the disk. False when the
// folder cannot be opened or flushed.
bool syncFolder(const std::string& folder);

// The file a name leads to, whatever its name: its device and inode.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};
struct FileIdHash {
    size_t operator()(const FileId& id) const noexcept
    {
        return std::hash<unsigned long long>()(static_cast<unsigned long long>(id.inode) * 31u + id.device);
    }
};
using FileIds = std::unordered_set<FileId, FileIdHash>;

// One version of a file: which file it is, its size, its modification time, which any program
// may set, and its change time, which the system sets at every change of the file (its bytes,
// its names, its times) and no program can set. Within one tick of the file system's clock (a
// whole second on some) a change need not move either time.
struct FileVersion {
    FileId id;
    off_t size = -1; // -1: no such file
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool exists() const { return size >= 0; }
    bool operator==(const FileVersion&) const = default;
};
// The version of the file `path` leads to; none (size -1) when it cannot be looked at.
FileVersion fileVersionOf(const std::string& path);
// The same of a file looked at already.
FileVersion fileVersionOf(const struct stat& info);
// Whether the regular files `a` and `b` hold the same bytes; false when either cannot be read.
bool sameBytes(const std::string& a, const std::string& b);

// Flushes every file and folder below `folder`, and the folder itself, to the disk: one pass
// over a folder of many copies made without waiting, each folder once. The files of `onDisk`
// are second names of files whose bytes the disk already holds: only their folders' entries
// need the flush. False when something could not be flushed.
bool syncFolderTree(const std::string& folder, const FileIds* onDisk = nullptr);

// Puts at `path` a second name (a hard link) of the regular file `from` (a link standing at
// `from` is followed), replacing what stands at `path` by a rename: no file is ever written,
// and nothing that reads `path` meanwhile sees it missing. Where the file system refuses a
// second name (another file system, one that has none, a file of another owner, too many names)
// the bytes are copied through replaceFile instead (`durable` as there). True for a second name,
// false for a copy. Raises EInOutError with the system's error number when neither could be
// made (ENOENT when `from` is missing; nothing is left at `path` that was not there).
bool linkOrCopyFile(const std::string& from, const std::string& path, bool durable = false);

// Puts at `path` a second name of the regular file `from` as linkOrCopyFile does, but never a
// copy: false (errno set) where the file system refuses the second name, nothing changed.
bool addSecondName(const std::string& from, const std::string& path);

// Makes the file at `path` one of its own when another name shares it (linkOrCopyFile): its
// bytes are copied into a new file put in its place, so that whatever then writes into the file
// in place changes no other name. Nothing for a file with no other name. False (errno set) when
// the copy could not be made; the file is then as it was. The path stays one of its own for as
// long as this running copy lives, whatever is put there later: a program it was handed to may
// still write into it, so linkOrCopyFile copies to it and never gives it a second name.
bool separateFile(const std::string& path);
// Whether separateFile was ever asked for `path` (spelled the same, up to "." and "//").
bool isKeptSeparate(const std::string& path);

// Whether `name` is the kind of temporary name replaceFile uses for a target called `target`
// (the target's name, a dot, six letters or digits, ".tmp~"): a kill can leave one behind. One
// that a living writer is still writing is locked (isFileLocked, system/file_lock.h).
bool isReplacementLeftover(const std::string& name, const std::string& target);

// For tests of what a full or failing disk does: while one stands, every replaceFile (and so
// every copyFile and writeFileAtomic) whose target path contains `pathPart` fails with `error`
// once its bytes are written, exactly as a write the disk refused: the temporary file is
// removed, the old file stays, and EInOutError names the target and the system's reason. An
// empty `pathPart` fails every write. One at a time; the next write after it is gone succeeds.
// A second name linkOrCopyFile would put at such a path fails with `error` too, as a disk that
// has no room for the name.
class FailingWrites {
public:
    explicit FailingWrites(std::string pathPart, int error = ENOSPC);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

// For tests of a disk whose clock ticks seldom (a whole second, two on some): while one stands,
// fileVersionOf sees every time as one tick, so that a change of a file's bytes in place that
// keeps its size is told by nothing but the bytes themselves.
class FrozenFileTimes {
public:
    FrozenFileTimes();
    ~FrozenFileTimes();
    FrozenFileTimes(const FrozenFileTimes&) = delete;
    FrozenFileTimes& operator=(const FrozenFileTimes&) = delete;
};

// For tests of a file system that has no second names: while one stands, every link that
// linkOrCopyFile tries is refused with `error` (EXDEV: another file system), so it copies. With
// `pathPart`, only a link from or to a path that contains it is refused: a folder on a disk of
// its own.
class RefusedLinks {
public:
    explicit RefusedLinks(int error = EXDEV, std::string pathPart = {});
    ~RefusedLinks();
    RefusedLinks(const RefusedLinks&) = delete;
    RefusedLinks& operator=(const RefusedLinks&) = delete;
};
