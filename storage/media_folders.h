#pragma once
// The two places a tree's media live. While a tree is open every portrait, photo, document and
// attached file is a file in the working folder (program folder + "temp/"); a save stores them
// in the tree's companion folder beside the tree file (its path without the extension) and an
// open fetches them back, each as a second name of the same file where that is safe and the
// disk allows it, else as a copy (storeMedium, fetchMedium). Both folders hold the subfolders
// "hlavy", "foto", "dokumenty" and "soubory" with the names of model/media_names.h.
#include "storage/working_copies.h"
#include "system/exceptions.h"
#include "system/fileio.h"

#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Rod;
class TreeProgress;

// The real tree file's path (savedTreeTarget, storage/tree_pair.h: a link's target) without its
// extension, followed by "/"; empty when the file name has no extension (such a file has no companion folder, and nothing beside it is ever touched).
std::string companionFolderOf(const std::string& treeFile);

// Whether `name` in the media subfolder `subfolder` ("foto/", in any letter case) is a name the
// program gives a stored copy ("foto" + a number without leading zeros + ".jpg", "soubor" + a
// number with any type, in any letter case, as a load accepts them). Anything else in a
// companion folder was put there by someone else.
bool isStoredMediumName(std::string_view subfolder, std::string_view name);
// Hands `visit` each stored copy of the companion folder (not a folder) with the media subfolder
// it lies in ("foto/"), its name, its path and its number (INT_MAX for one too big to be any
// record's), until it answers an error number. A missing companion folder, or none (empty),
// holds none. 0, or that error number, or the one of a folder that could not be listed (named in
// `failedAt`).
using StoredCopyVisit =
    std::function<int(const char* subfolder, const std::string& name, const std::string& path, int number)>;
int forEachStoredCopy(const std::string& companionFolder, std::string& failedAt,
                      const StoredCopyVisit& visit);
// Tells the tree the numbers of the stored copies `companionFolder` holds (Rod::holdFolderNumbers,
// model/rod.h), so that no new person or record takes the name of a file already there. A
// missing folder, or none (empty), holds none. `found`, when given, gets the name of each
// ("hlavy/hlava3.jpg", the subfolder's name as the program spells it).
void holdStoredCopyNumbers(Rod& tree, const std::string& companionFolder,
                           std::vector<std::string>* found = nullptr);
// The media subfolder ("foto/") a folder called `name` is, in any letter case; null for none.
const char* mediaSubfolderNamed(std::string_view name);

// Makes sure `folder` and its four media subfolders exist (the folder's parent must exist).
// Nothing for an empty name.
void createMediaFolders(const std::string& folder);

// Empties the working folder and makes sure it and its four subfolders exist; what was known of
// its files (WorkingCopies) goes with them. The working folder is only ever deleted when it lies
// below the program folder.
void resetWorkingFolder(const std::string& workingFolder, const std::string& programFolder);

// The companion folder a save of `treeFile` may delete and rebuild, or empty when it must not
// touch one. It is the real tree file's path (as for companionFolderOf) without ".rod" (in any letter case), so a file of another
// extension, or one whose name is empty, "." or ".." before it, has none. It must not be or
// contain the root, a home folder or the program folder, be its "save" folder, or be or lie
// inside its "data", "temp" or "help" folder or the working folder. "save.rod" beside the
// "save" folder therefore has none; "strom.rod" beside them has one. A folder already standing
// under the name is replaced only when it is the tree's (TreePairSave, storage/tree_pair.h).
std::string companionFolderForSave(const std::string& treeFile, const std::string& programFolder,
                                   const std::string& workingFolder);

// Copies the medium `name` (relative, e.g. "foto/foto3.jpg") from one media folder to the same
// name in another, replacing an existing copy. False when the source is missing or the copy
// failed.
// `durable` as for copyFile (system/files.h).
bool copyMedium(const std::string& fromFolder, const std::string& toFolder, const std::string& name,
                bool durable = true);

// A stored copy that is there but cannot be read (no permission, a name longer than the
// system allows, a pipe or anything else that is no file).
class EUnreadableMedium : public EInOutError {
public:
    EUnreadableMedium(const std::string& message, int errorCode, std::string file, std::string why)
        : EInOutError(message, errorCode), path(std::move(file)), reason(std::move(why))
    {
    }
    std::string path;
    // The system's reason in Czech (system/system_reasons.h).
    std::string reason;
    // Whether no file's bytes stand there: no file, or a name no file can have.
    bool holdsNoBytes() const
    {
        return ErrorCode == ENAMETOOLONG || ErrorCode == EISDIR || ErrorCode == EINVAL;
    }
};

// Stores the medium `name` of one media folder under the same name in another for a save,
// without waiting for the disk (the save flushes its folder once). A file that another name
// shares is one the program never writes in place, nor hands to another program (separateFile,
// system/fileio.h): a picture unchanged since it was fetched, which gets one more name (its id
// goes to `onDisk`: its bytes are on the disk already). So does every stored copy of a
// companion folder (`fromCompanion`). A file of its own (new, changed, or opened with the
// desktop's program, which may still write into it) is copied, so that nothing written into
// the working copy later reaches the folder, unless `known` names a stored copy that holds its
// bytes (WorkingCopies, storage/working_copies.h), which gets one more name instead. Either
// way the version the file of its own was before it was stored goes to `ownFile`. Where the disk
// has no second names it is copied too. False, with nothing stored, when `fromFolder` holds no
// such file; raises EUnreadableMedium when something is there that cannot be read (a pipe is
// never opened so that it waits), and EInOutError with the system's error number when it cannot
// be stored.
bool storeMedium(const std::string& fromFolder, const std::string& toFolder, const std::string& name,
                 FileId* onDisk = nullptr, bool fromCompanion = false, const WorkingCopies* known = nullptr,
                 FileVersion* ownFile = nullptr);

// Gives the medium `name` of a companion folder its working copy for a load: a second name of
// the stored copy where the disk allows (nothing writes into either in place), a copy where it
// does not, or where a working copy of that path was handed to another program (separateFile,
// system/fileio.h), which may still write into it. A copy whose name differs only in letter
// case ("FOTO3.JPG") is accepted and stored under the proper name. With `equal`, the versions
// of the two files go there when the working copy is a copy of the stored copy of the exact
// name (WorkingCopies, storage/working_copies.h); it is left as it is otherwise. False
// when the companion folder has no such medium, or none that can be read (a pipe or anything
// else that is no file is never given to the working folder); raises EInOutError
// with the system's error number when the working copy cannot be made.
bool fetchMedium(const std::string& companionFolder, const std::string& workingFolder,
                 const std::string& name, WorkingCopies::Equal* equal = nullptr);

// Runs `carry` with each index of `names` (media names such as "foto/foto3.jpg"), the names of
// each media subfolder in a thread of their own: a folder takes its new entries one at a time,
// but the four folders take theirs side by side, and a tree of 30,000 pictures waits a third
// as long. `carry` touches only files and what belongs to its index, and throws nothing. The
// calling thread carries the first folder's names and steps `progress` by 1 for each name
// carried in any thread as it goes, then waits for the others doing the same; `progress` is
// never called from another thread. A folder whose thread cannot be started is carried by the
// calling thread.
void carryBySubfolder(const std::vector<std::string>& names, TreeProgress& progress,
                      const std::function<void(size_t index)>& carry);
