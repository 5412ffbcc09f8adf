#pragma once
// What this running copy knows of the files of a working folder that are files of their own: for
// a medium whose working copy was copied from a stored copy, or copied into one by a save, the
// companion folder whose stored copy of the same name held the same bytes, and the versions
// (system/fileio.h) of both files as they were then. A save that cannot make a second name of
// the working copy (another disk, or a working copy of its own) looks here before it copies: a
// stored copy known so makes the new one, as a second name on the disk of the new folder, so an
// unchanged picture costs a folder entry there whether the working folder is on the same disk or
// another.
//
// The versions only tell which stored copy to look at, never that its bytes are the working
// copy's. Their times do not hold against a change in place: a program may put the modification
// time back, and the change time, which no program sets, moves only with the file system's
// clock, whose tick is a whole second on some disks; and every version noted here is one the
// program has just written, linked or unlinked, within that tick of the moment it is noted (as
// version-control tools call it, racy). So a save makes the second name only where both files
// are still those versions, their change times included, and hold the same bytes when it reads
// them; where either is not so, it copies the working copy.
//
// A working copy handed to another program (separateFile, system/fileio.h), which may write
// into it in place at any time, is never noted.
#include "system/fileio.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class WorkingCopies {
public:
    // The two files a medium's working copy and its stored copy were.
    struct Equal {
        FileVersion working;
        FileVersion stored;
    };
    // A medium (as "foto/foto3.jpg") that a save stored, with the version its working copy was.
    struct Stored {
        std::string name;
        FileVersion working;
    };

    // The one of `workingFolder` (spelled as the program spells it, ending in "/").
    static WorkingCopies& of(const std::string& workingFolder);

    // The working copy of `name` was made from the stored copy of that name in
    // `companionFolder`, both files being the versions in `equal`. Nothing for a working copy
    // handed to another program.
    void remember(const std::string& name, const std::string& companionFolder, const Equal& equal);
    // The same for each medium a save stored into what is now `companionFolder`, whose stored
    // copies are looked at now, once the save has put the folder in place.
    void remember(const std::vector<Stored>& stored, const std::string& companionFolder);
    // The stored copy that held the bytes of the working copy of `name`, now the version
    // `working`, while both files are still the versions noted: its path, and its version. An
    // empty path when none is known. Its bytes are yet to be compared. Safe in several threads
    // at once while nothing is remembered or forgotten.
    std::pair<std::string, FileVersion> storedCopyOf(const std::string& name,
                                                     const FileVersion& working) const;
    // The working folder was emptied: nothing of it is known.
    void forget();

private:
    explicit WorkingCopies(std::string folder) : folder_(std::move(folder)) { }

    struct Known {
        Equal equal;
        size_t companion = 0; // in companions_
    };
    std::string folder_;
    std::vector<std::string> companions_;
    std::unordered_map<std::string, Known> known_;
};
