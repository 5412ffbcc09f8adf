/*
 * Answers file-system questions and copies, deletes, lists and looks up files with plain return
 * values instead of exceptions. components splits paths into "/" parts, and both the tree-wipe
 * guard and findFileCaseInsensitive walk those parts. listFolder feeds caseInsensitiveEntry, and
 * its byte-sorted order decides which of several case variants wins. deleteFolderTree checks a
 * path with safeToWipe before removeTreeAt descends through descriptors opened relative to their
 * parent, never following links. copyFile hands the writing to replaceFile and turns only its
 * EInOutError into false.
 */
#include "system/files.h"

#include "system/exceptions.h"
#include "system/fileio.h"
#include "system/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses stat, which follows links, so a link answers by its target's type; an empty path is refused
// before any system call.
bool statIs(const std::string& path, mode_t type)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

// The entries of an open folder, without "." and "..".
std::vector<std::string> entryNames(DIR* dir)
{
    std::vector<std::string> names;
    // readdir gives entries in whatever order the file system keeps; listFolder sorts them
    // afterwards.
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name != "." && name != "..")
            names.push_back(std::move(name));
    }
    return names;
}

// fstatat with flags 0 follows links, so a link to a regular file counts as a file; an entry that
// vanished or cannot be examined is left out. ListKind::All makes no system call.
bool kindMatches(int dirFd, const std::string& name, ListKind kind)
{
    if (kind == ListKind::All)
        return true;
    struct stat st;
    if (::fstatat(dirFd, name.c_str(), &st, 0) != 0)
        return false;
    return kind == ListKind::Files ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
}

// "*" and "?" over characters, with backtracking to the last "*" only (linear in practice).
bool globMatch(const std::u32string& s, const std::u32string& p)
{
    // star remembers where the last "*" stood and mark how much of s it has taken so far; on a
    // mismatch the "*" takes one more character. Example "a*b" against "axb": "a" matches, "*"
    // sets star 1 and mark 1, "b" fails on "x", so si becomes 2 and "b" matches "b".
    size_t si = 0, pi = 0, star = std::u32string::npos, mark = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == s[si])) {
            ++si;
            ++pi;
        } else if (pi < p.size() && p[pi] == U'*') {
            star = pi++;
            mark = si;
        } else if (star != std::u32string::npos) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc" matches "abc*".
    while (pi < p.size() && p[pi] == U'*')
        ++pi;
    return pi == p.size();
}

std::vector<std::string> components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Running until start passes size lets the last component end at the string's end; empty
    // pieces between doubled slashes are skipped, so "/a//b/" gives "a" and "b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A path deleteFolderTree may wipe: not empty, not the root, nothing that climbs with "..",
// and not a path made only of "." (the current folder).
bool safeToWipe(const std::string& path)
{
    const std::vector<std::string> parts = components(path);
    if (std::find(parts.begin(), parts.end(), "..") != parts.end())
        return false;
    // The root and slash-only paths have no components, so any_of is false for them as well.
    return std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p != "."; });
}

// Removes `name` in the folder `parentFd`; a link or a file is unlinked, a folder is emptied
// through a descriptor opened without following links, so nothing outside is ever reached.
bool removeTreeAt(int parentFd, const std::string& name)
{
    struct stat st;
    // A name that is already gone counts as removed.
    if (::fstatat(parentFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(parentFd, name.c_str(), 0) == 0 || errno == ENOENT;
    // A folder made read-only (by the person, or carried so by a save) is opened to its owner
    // first: nothing in it could be removed otherwise.
    if ((st.st_mode & S_IRWXU) != S_IRWXU && st.st_uid == ::geteuid())
        ::fchmodat(parentFd, name.c_str(), (st.st_mode & 07777) | S_IRWXU, 0);
    // O_NOFOLLOW makes the open fail if the entry became a link after the fstatat; its children
    // are then not visited and the final unlinkat gives the answer.
    int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        if (DIR* dir = ::fdopendir(fd)) {
            // Each child's result is ignored so that one failure does not stop the rest; the final
            // rmdir tells whether anything is left.
            for (const std::string& child : entryNames(dir))
                removeTreeAt(::dirfd(dir), child);
            ::closedir(dir);
        } else {
            ::close(fd);
        }
    }
    // ENOENT counts as success, as when the folder was removed by another process in between.
    return ::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

// The name in `folder` equal to `name` but for letter case, first in byte order; or empty.
std::string caseInsensitiveEntry(const std::string& folder, const std::string& name, ListKind kind)
{
    // An empty folder means the current one. listFolder sorts, so the first entry sameText accepts
    // is the first in byte order.
    for (const std::string& entry : listFolder(folder.empty() ? "." : folder, "*", kind))
        if (sameText(entry, name))
            return entry;
    return {};
}

} // namespace

bool fileExists(const std::string& path)
{
    return statIs(path, S_IFREG);
}

bool directoryExists(const std::string& path)
{
    return statIs(path, S_IFDIR);
}

bool createDir(const std::string& path)
{
    return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

bool copyFile(const std::string& from, const std::string& to, bool overwrite, bool durable)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status does not follow links, so with overwrite false even a dangling link at the
    // target refuses the copy.
    if (!fileExists(from) || directoryExists(to) || (!overwrite && fs::exists(fs::symlink_status(to, ec))))
        return false;
    // Catches one file reached by two paths; with the error_code form a missing target simply
    // answers false.
    if (fs::equivalent(from, to, ec))
        return false;
    const int source = openToRead(from);
    if (source < 0)
        return false;
    // Only EInOutError becomes false; the source descriptor is closed on both paths.
    try {
        replaceFile(
            to, [source](int fd) { return copyDescriptor(source, fd); }, durable);
    } catch (const EInOutError&) {
        ::close(source);
        return false;
    }
    ::close(source);
    return true;
}

std::string freeNameWithSuffix(const std::string& path, const std::string& suffix)
{
    std::error_code ec;
    std::string name = path + suffix;
    // exists follows links, so is_symlink also catches a dangling one. Example: "a.jpg" with
    // ".bak" tries "a.jpg.bak", then "a.jpg.bak2", then "a.jpg.bak3".
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::is_symlink(name, ec); ++n)
        name = path + suffix + std::to_string(n);
    return name;
}

bool deleteFile(const std::string& path)
{
    struct stat st;
    // lstat examines the entry itself, so a link to a folder is unlinked while a real folder is
    // refused.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(path.c_str()) == 0;
}

bool matchesFilter(const std::string& name, const std::string& filter)
{
    return globMatch(toU32(lowerCase(name)), toU32(lowerCase(filter)));
}

std::vector<std::string> listFolder(const std::string& folder, const std::string& filter, ListKind kind)
{
    std::vector<std::string> result;
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir)
        return result;
    for (const std::string& name : entryNames(dir))
        if (matchesFilter(name, filter) && kindMatches(::dirfd(dir), name, kind))
            result.push_back(name);
    ::closedir(dir);
    // Sorted as std::string, that is by bytes, so the same folder lists in the same order on any
    // machine.
    std::sort(result.begin(), result.end());
    return result;
}

bool deleteFolderTree(const std::string& folder)
{
    // Checked before trailing slashes are dropped; "/" and "//" have no components and are
    // refused.
    if (!safeToWipe(folder))
        return false;
    return removeTreeAt(AT_FDCWD, withoutTrailingSlashes(folder));
}

std::string withoutTrailingSlashes(std::string_view path)
{
    size_t end = path.size();
    // "a//" gives "a", "///" gives "/", and an empty path stays empty.
    while (end > 0 && path[end - 1] == '/')
        --end;
    if (end == 0 && !path.empty())
        return "/";
    return std::string(path.substr(0, end));
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    // Leading slashes of name are dropped only when folder is not empty: joinPath("dir/", "/x")
    // gives "dir/x", joinPath("", "/x") gives "/x".
    size_t skip = name.find_first_not_of('/');
    const std::string tail = skip == std::string::npos ? std::string() : name.substr(skip);
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + tail : folder + "/" + tail;
}

std::string findFileCaseInsensitive(const std::string& path)
{
    if (fileExists(path))
        return path;
    const std::vector<std::string> parts = components(path);
    // An absolute path starts from "/" so that joinPath yields "/usr" rather than "usr"; a
    // relative one starts empty, which caseInsensitiveEntry reads as the current folder.
    std::string found = !path.empty() && path[0] == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::string candidate = joinPath(found, parts[i]);
        // Every component but the last must be a folder. Example: "Foto/A.JPG" with only
        // "foto/a.jpg" on disk: "Foto" is no folder, so "foto" is found among the folders;
        // "foto/A.JPG" is no file, so "a.jpg" is found among its files.
        if (!(last ? fileExists(candidate) : directoryExists(candidate))) {
            std::string real =
                caseInsensitiveEntry(found, parts[i], last ? ListKind::Files : ListKind::Folders);
            if (real.empty())
                return {};
            candidate = joinPath(found, real);
        }
        found = candidate;
    }
    // An empty or slash-only path has no components and answers empty.
    return parts.empty() ? std::string() : found;
}
