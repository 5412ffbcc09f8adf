#pragma once
// What this running copy knows of the files of a working folder: for a medium, the companion
// folder whose stored copy of the same name holds exactly the bytes of the working copy, and
// the versions (system/fileio.h) of both files at the moment that was true, as an open fetched
// the one from the other or a save stored it. While both files are still those versions, a
// save stores the medium as a second name of that stored copy: the companion folder being
// replaced lies on the disk of the new one, so an unchanged picture costs a folder entry there
// whether the working folder is on the same disk or another, and whether the picture came from
// the companion folder or was added since the open. The bytes of a save never come from a
// stored copy so known (where no second name can be made the working copy is copied): a file
// system whose times are coarse cannot make another file pass for it.
//
// That holds because nothing the program writes into the working folder writes in place: every
// writer puts a new file in place, which is another version. A working copy handed to another
// program (separateFile, system/fileio.h), which may write into it in place at any time, is
// never known to equal anything.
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
    // A medium (as "foto/foto3.jpg") with what made it equal.
    struct Stored {
        std::string name;
        Equal equal;
    };

    // The one of `workingFolder` (spelled as the program spells it, ending in "/").
    static WorkingCopies& of(const std::string& workingFolder);

    // The working copy of `name` holds the bytes of the stored copy of that name in
    // `companionFolder`, both files being the versions in `equal`. Nothing for a working copy
    // handed to another program.
    void remember(const std::string& name, const std::string& companionFolder, const Equal& equal);
    // The same for each medium a save stored into what is now `companionFolder`.
    void remember(const std::vector<Stored>& stored, const std::string& companionFolder);
    // The companion folder whose stored copy of `name` the working copy, now the version
    // `working`, still equals; empty when none is known. Safe in several threads at once while
    // nothing is remembered or forgotten.
    std::string equalStoredCopyFolder(const std::string& name, const FileVersion& working) const;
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
