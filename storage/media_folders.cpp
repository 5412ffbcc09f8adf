#include "storage/media_folders.h"

#include "model/media_names.h"
#include "model/path_utils.h"
#include "model/rod.h"
#include "storage/tree_pair.h"
#include "storage/tree_progress.h"
#include "system/exceptions.h"
#include "system/fileio.h"
#include "system/files.h"
#include "system/system_reasons.h"
#include "system/text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

std::string companionFolderOf(const std::string& treeFile)
{
    const std::string real = savedTreeTarget(treeFile);
    if (extensionOf(real).empty())
        return {};
    return withoutExtension(real) + "/";
}

const char* mediaSubfolderNamed(std::string_view name)
{
    for (const char* sub : mediaSubfolders)
        if (sameText(name, withoutTrailingSlashes(sub)))
            return sub;
    return nullptr;
}

namespace {

// What isStoredMediumName answers, with the copy's number: -1 for a name the program does not
// give, the number otherwise (INT_MAX for one too big to be any record's).
int storedCopyNumber(std::string_view subfolder, std::string_view name)
{
    const char* sub = mediaSubfolderNamed(withoutTrailingSlashes(subfolder));
    if (!sub)
        return -1;
    struct Pattern {
        const char* sub;
        std::string_view stem;
        std::string_view end; // empty: an optional "." and any type
    };
    static constexpr Pattern patterns[] = {{portraitSubfolder, "hlava", ".jpg"},
                                           {photoSubfolder, "foto", ".jpg"},
                                           {documentSubfolder, "dokument", ".jpg"},
                                           {fileSubfolder, "soubor", ""}};
    for (const Pattern& p : patterns) {
        if (std::string_view(p.sub) != sub)
            continue;
        if (name.size() <= p.stem.size() || !sameText(name.substr(0, p.stem.size()), p.stem))
            return -1;
        std::string_view rest = name.substr(p.stem.size());
        const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        if (digits == 0 || (rest[0] == '0' && digits > 1))
            return -1;
        long long number = 0;
        for (char c : rest.substr(0, digits))
            number = std::min<long long>(number * 10 + (c - '0'), INT_MAX);
        rest.remove_prefix(digits);
        const bool ends =
            p.end.empty() ? rest.empty() || (rest[0] == '.' && rest.size() > 1) : sameText(rest, p.end);
        return ends ? static_cast<int>(number) : -1;
    }
    return -1;
}

} // namespace

bool isStoredMediumName(std::string_view subfolder, std::string_view name)
{
    return storedCopyNumber(subfolder, name) >= 0;
}

int forEachStoredCopy(const std::string& companionFolder, std::string& failedAt, const StoredCopyVisit& visit)
{
    namespace fs = std::filesystem;
    // A folder itself, not a link to one. The listing says what each entry is: a look at each
    // of 30,000 pictures was a third of a big tree's open.
    const auto isFolder = [](const fs::directory_entry& entry) {
        std::error_code ec;
        return !entry.is_symlink(ec) && entry.is_directory(ec);
    };
    const std::string companion = withoutTrailingSlashes(companionFolder);
    std::error_code ec;
    for (fs::directory_iterator it(companion, ec), end; !companion.empty() && !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const char* sub = mediaSubfolderNamed(name);
        if (!sub || !isFolder(*it))
            continue;
        const std::string from = joinPath(companion, name);
        std::error_code inner;
        for (fs::directory_iterator child(from, inner); !inner && child != end; child.increment(inner)) {
            const std::string childName = child->path().filename().string();
            const int number = storedCopyNumber(sub, childName);
            if (number < 0 || isFolder(*child))
                continue;
            if (const int err = visit(sub, childName, joinPath(from, childName), number))
                return err;
        }
        if (inner) {
            failedAt = from;
            return inner.value();
        }
    }
    if (ec && ec != std::errc::no_such_file_or_directory) {
        failedAt = companion;
        return ec.value();
    }
    return 0;
}

void holdStoredCopyNumbers(Rod& tree, const std::string& companionFolder, std::vector<std::string>* found)
{
    Rod::FolderNumbers numbers;
    std::string failedAt;
    forEachStoredCopy(companionFolder, failedAt,
                      [&](const char* subfolder, const std::string& name, const std::string&, int number) {
                          if (found)
                              found->push_back(subfolder + name);
                          // By the name: two spellings of one literal need not be one pointer.
                          const std::string_view sub = subfolder;
                          std::vector<int>& held = sub == portraitSubfolder   ? numbers.portraits
                                                   : sub == photoSubfolder    ? numbers.photos
                                                   : sub == documentSubfolder ? numbers.documents
                                                                              : numbers.files;
                          if (number != INT_MAX)
                              held.push_back(number);
                          return 0;
                      });
    tree.holdFolderNumbers(std::move(numbers));
}

void createMediaFolders(const std::string& folder)
{
    // An empty name would put the subfolders into whatever the current folder is.
    if (folder.empty())
        return;
    if (!directoryExists(folder))
        createDir(folder);
    for (const char* sub : mediaSubfolders) {
        const std::string path = joinPath(folder, sub);
        if (!directoryExists(path))
            createDir(path);
    }
}

void resetWorkingFolder(const std::string& workingFolder, const std::string& programFolder)
{
    WorkingCopies::of(workingFolder).forget();
    if (directoryExists(workingFolder))
        deleteFolderTree(workingFolder, programFolder);
    createMediaFolders(workingFolder);
}

namespace {

namespace fs = std::filesystem;

// An absolute, normalised form of a path for comparing places: links in the folders above it
// resolved, "." and ".." folded, no "/" at the end.
fs::path placeOf(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec)
        return {};
    fs::path resolved = fs::weakly_canonical(p, ec);
    if (ec)
        resolved = p;
    resolved = resolved.lexically_normal();
    return fs::path(withoutTrailingSlashes(resolved.string()));
}

// Whether `inner` is `outer` or lies below it.
bool isAtOrBelow(const fs::path& inner, const fs::path& outer)
{
    if (inner.empty() || outer.empty())
        return false;
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// The home folders a companion folder may never be or contain.
std::vector<fs::path> homeFolders()
{
    std::vector<fs::path> homes;
    if (const char* home = std::getenv("HOME"); home && *home)
        homes.push_back(placeOf(home));
    homes.push_back(placeOf("/root"));
    std::error_code ec;
    for (fs::directory_iterator it("/home", ec), end; !ec && it != end; it.increment(ec))
        homes.push_back(placeOf(it->path().string()));
    return homes;
}

} // namespace

std::string companionFolderForSave(const std::string& treeName, const std::string& programFolder,
                                   const std::string& workingFolder)
{
    const std::string treeFile = savedTreeTarget(treeName);
    if (!sameText(extensionOf(treeFile), "rod"))
        return {};
    const std::string base = baseNameOf(treeFile);
    if (base.empty() || base == "." || base == "..")
        return {};
    std::string companion = withoutExtension(treeFile) + "/";
    const fs::path place = placeOf(companion);
    if (place.empty() || place == place.root_path())
        return {};

    for (const fs::path& home : homeFolders())
        if (isAtOrBelow(home, place))
            return {};
    if (!workingFolder.empty() && isAtOrBelow(place, placeOf(workingFolder)))
        return {};
    if (!programFolder.empty()) {
        // Beside the program's own folders a tree is as welcome as anywhere (a portable copy
        // keeps its trees next to itself); whether a folder of that name already standing
        // there may be replaced is decided when the save finds it.
        const fs::path program = placeOf(programFolder);
        if (isAtOrBelow(program, place) || place == program / "save")
            return {};
        for (const char* own : {"data", "temp", "help"})
            if (isAtOrBelow(place, program / own))
                return {};
    }
    return companion;
}

bool copyMedium(const std::string& fromFolder, const std::string& toFolder, const std::string& name,
                bool durable)
{
    return copyFile(joinPath(fromFolder, name), joinPath(toFolder, name), true, durable);
}

namespace {

// A stored copy at `path` that cannot be read, for the system's reason `err`.
[[noreturn]] void throwUnreadable(const std::string& path, int err)
{
    throw EUnreadableMedium("Cannot read file \"" + path + "\": " + systemErrorText(err), err, path,
                            systemReasonText(err));
}

// Something at a stored copy's name that is no file (`mode` as stat gives it).
[[noreturn]] void throwNotAFile(const std::string& path, mode_t mode)
{
    throw EUnreadableMedium("Not a file: \"" + path + "\"", S_ISDIR(mode) ? EISDIR : EINVAL, path,
                            notAFileReasonText(mode));
}

} // namespace

bool storeMedium(const std::string& fromFolder, const std::string& toFolder, const std::string& name,
                 FileId* onDisk, bool fromCompanion, const WorkingCopies* known, FileVersion* ownFile)
{
    const std::string from = joinPath(fromFolder, name);
    const std::string to = joinPath(toFolder, name);
    struct stat info;
    if (::stat(from.c_str(), &info) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return false;
        throwUnreadable(from, err);
    }
    if (!S_ISREG(info.st_mode))
        throwNotAFile(from, info.st_mode);
    if (fromCompanion || (info.st_nlink > 1 && !isKeptSeparate(from))) {
        bool linked = false;
        try {
            linked = linkOrCopyFile(from, to, false);
        } catch (const EInOutError&) {
            // Where no second name could be made, a copy that could not read the file is told so.
            if (::access(from.c_str(), R_OK) != 0)
                throwUnreadable(from, errno);
            throw;
        }
        if (linked && onDisk)
            *onDisk = FileId{info.st_dev, info.st_ino};
        return true;
    }
    // A file of its own: a stored copy that holds its bytes takes the place of a copy.
    const FileVersion version = fileVersionOf(info);
    if (known) {
        const auto [storedCopy, storedVersion] = known->storedCopyOf(name, version);
        if (!storedCopy.empty() && sameBytes(from, storedCopy) && addSecondName(storedCopy, to)) {
            if (onDisk)
                *onDisk = storedVersion.id;
            if (ownFile)
                *ownFile = version;
            return true;
        }
    }
    const int source = openToRead(from);
    if (source < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return false;
        // Put there since the look above.
        if (::stat(from.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            throwNotAFile(from, info.st_mode);
        throwUnreadable(from, err);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{source};
    replaceFile(
        to, [source](int fd) { return copyDescriptor(source, fd); }, false);
    if (ownFile)
        *ownFile = version;
    return true;
}

bool fetchMedium(const std::string& companionFolder, const std::string& workingFolder,
                 const std::string& name, WorkingCopies::Equal* equal)
{
    std::string source = joinPath(companionFolder, name);
    // One that cannot be read is told as such by the loader. The exact name is tried first: a
    // look through the folder for another letter case costs far more. A pipe would make whoever
    // opens the working copy (a preview) wait for ever.
    const auto whyUnreadable = [](const std::string& path) {
        struct stat info;
        if (::stat(path.c_str(), &info) != 0)
            return errno;
        if (!S_ISREG(info.st_mode))
            return EINVAL;
        // The owner's own bits decide for the owner, whatever else may: a second look at each
        // of 10,000 pictures was a tenth of a big tree's open.
        if (info.st_uid == ::geteuid())
            return (info.st_mode & S_IRUSR) != 0 ? 0 : EACCES;
        return ::access(path.c_str(), R_OK) == 0 ? 0 : errno;
    };
    if (const int err = whyUnreadable(source)) {
        if (err != ENOENT && err != ENOTDIR)
            return false;
        source = findFileCaseInsensitive(source);
        if (source.empty() || whyUnreadable(source) != 0)
            return false;
    }
    // The working copy is a scratch name of one that the companion folder keeps: syncing it to
    // the disk protects nothing. A save syncs what it stores.
    const std::string working = joinPath(workingFolder, name);
    const bool linked = linkOrCopyFile(source, working, false);
    // A second name is the stored copy itself, which a save gives one more name; only a copy is
    // a file of its own to be noted.
    if (equal && !linked && source == joinPath(companionFolder, name))
        *equal = WorkingCopies::Equal{fileVersionOf(working), fileVersionOf(source)};
    return true;
}

void carryBySubfolder(const std::vector<std::string>& names, TreeProgress& progress,
                      const std::function<void(size_t index)>& carry)
{
    std::vector<std::vector<size_t>> groups;
    std::vector<std::string_view> folders;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string_view folder = std::string_view(names[i]).substr(0, names[i].find('/'));
        auto at = std::find(folders.begin(), folders.end(), folder);
        if (at == folders.end()) {
            folders.push_back(folder);
            groups.emplace_back();
            at = folders.end() - 1;
        }
        groups[size_t(at - folders.begin())].push_back(i);
    }
    // What the other threads carried, read by this thread alone, which steps the wait window by
    // it: the window belongs to the program's thread. Raised a few dozen at a time: a count that
    // every thread writes for each picture travels between them, which showed in a big tree's
    // open. The waiting thread sleeps meanwhile (a wait that spins takes the carrying threads'
    // time on a busy machine), looks at the count as often as the window is painted, and is
    // woken when a thread is done.
    std::atomic<unsigned> carried{0};
    std::mutex wakeLock;
    std::condition_variable wake;
    const auto carryGroup = [&](const std::vector<size_t>& group) {
        unsigned untold = 0;
        for (size_t i : group) {
            carry(i);
            if (++untold == 32) {
                carried.fetch_add(std::exchange(untold, 0), std::memory_order_release);
            }
        }
        carried.fetch_add(untold, std::memory_order_release);
        const std::lock_guard hold(wakeLock);
        wake.notify_one();
    };
    std::vector<const std::vector<size_t>*> here;
    if (!groups.empty())
        here.push_back(&groups[0]);
    std::vector<std::jthread> others;
    others.reserve(groups.size());
    for (size_t g = 1; g < groups.size(); ++g) {
        try {
            others.emplace_back(carryGroup, std::cref(groups[g]));
        } catch (const std::system_error&) {
            // No thread to be had (the system's limit reached): this folder is carried here.
            here.push_back(&groups[g]);
        }
    }
    unsigned told = 0;
    const auto tell = [&] {
        const unsigned now = carried.load(std::memory_order_acquire);
        if (now != told)
            progress.advance(static_cast<int>(now - told));
        told = now;
    };
    size_t carriedHere = 0;
    for (const std::vector<size_t>* group : here)
        for (size_t i : *group) {
            carry(i);
            ++carriedHere;
            progress.advance(1);
            tell();
        }
    const auto byOthers = static_cast<unsigned>(names.size() - carriedHere);
    while (told != byOthers) {
        {
            std::unique_lock hold(wakeLock);
            wake.wait_for(hold, std::chrono::milliseconds(40),
                          [&] { return carried.load(std::memory_order_acquire) == byOthers; });
        }
        tell();
    }
}
