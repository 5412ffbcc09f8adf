/*
 * Tests how pictures and attached files are named, where their folders lie and how they move.
 * Stored copies are named by number under fixed subfolders, and a file type becomes part of a path
 * only after it is checked. Reset and delete act only inside the program folder and do not follow
 * links. Saving refuses companion folders that would hit program or system folders, and copies
 * move between the working and companion folders. Each test builds its folders in TempFolder
 * directories, so nothing outside them is touched.
 */
#include "storage/media_folders.h"

#include "model/media_names.h"
#include "model/path_utils.h"
#include "storage/tree_progress.h"
#include "system/files.h"
#include "temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// True only when every name in mediaSubfolders exists as a folder below `folder`; each name is
// joined by plain concatenation, so `folder` must already end in a separator.
bool hasAllSubfolders(const std::string& folder)
{
    for (const char* sub : mediaSubfolders) {
        if (!directoryExists(folder + sub))
            return false;
    }
    return true;
}

} // namespace

TEST(MediaNames, StoredCopiesAreNamedByNumber)
{
    // A name is the subfolder, a fixed stem and the number; a photo or portrait of 12 gives
    // "hlavy/hlava12.jpg", and an attached file takes its own type as the extension instead of
    // ".jpg".
    EXPECT_EQ(portraitFileName(12), "hlavy/hlava12.jpg");
    EXPECT_EQ(photoFileName(0), "foto/foto0.jpg");
    EXPECT_EQ(documentFileName(7), "dokumenty/dokument7.jpg");
    EXPECT_EQ(attachedFileName(3, "pdf"), "soubory/soubor3.pdf");
    // The stored name is the attached name without its "soubory/" subfolder.
    EXPECT_EQ(attachedFileStoredName(3, "tar"), "soubor3.tar");
}

TEST(MediaNames, AnUnsafeTypeNeverBecomesPartOfAPath)
{
    // Digits and letters beyond ASCII pass; an empty type, a separator, a leading dot or an
    // embedded NUL fails.
    EXPECT_TRUE(isSafeFileType("pdf"));
    EXPECT_TRUE(isSafeFileType("001"));
    EXPECT_TRUE(isSafeFileType("Výkres"));
    EXPECT_FALSE(isSafeFileType(""));
    EXPECT_FALSE(isSafeFileType("~"));
    EXPECT_FALSE(isSafeFileType("x/../../../etc/passwd"));
    EXPECT_FALSE(isSafeFileType("a\\b"));
    EXPECT_FALSE(isSafeFileType("..pdf"));
    // The length 5 keeps the NUL inside the string; built from a C string it would stop at "pdf"
    // and pass.
    EXPECT_FALSE(isSafeFileType(std::string("pdf\0x", 5)));
    // A refused or empty type drops the extension and its dot altogether rather than joining what
    // was given.
    EXPECT_EQ(attachedFileName(4, "/../../x"), "soubory/soubor4");
    EXPECT_EQ(attachedFileName(4, ""), "soubory/soubor4");
}

TEST(MediaFolders, CompanionFolderIsTheTreeFileWithoutItsExtension)
{
    // Only the last part's extension goes, so dots in folder names stay; a name with no extension
    // gives an empty folder.
    EXPECT_EQ(companionFolderOf("/home/jan/save/strom.rod"), "/home/jan/save/strom/");
    EXPECT_EQ(companionFolderOf("/home/jan.novak/save/strom.v2.rod"), "/home/jan.novak/save/strom.v2/");
    EXPECT_EQ(companionFolderOf("/home/jan.novak/strom"), "");
}

TEST(MediaFolders, ResetEmptiesTheWorkingFolderAndCreatesItsSubfolders)
{
    TempFolder program;
    const std::string working = program / "temp/";
    // The first reset builds the working folder and its subfolders from nothing.
    resetWorkingFolder(working, program.path());
    EXPECT_TRUE(hasAllSubfolders(working));

    program.write("temp/foto/foto1.jpg", "x");
    program.write("temp/loose.txt", "x");
    std::filesystem::create_directory(working + "extra");
    // A second reset clears files in the subfolders, loose files and unknown folders, then makes
    // the subfolders again.
    resetWorkingFolder(working, program.path());
    EXPECT_TRUE(hasAllSubfolders(working));
    EXPECT_FALSE(fileExists(working + "foto/foto1.jpg"));
    EXPECT_FALSE(fileExists(working + "loose.txt"));
    EXPECT_FALSE(directoryExists(working + "extra"));
}

TEST(MediaFolders, ResetNeverDeletesOutsideTheProgramFolder)
{
    TempFolder program;
    TempFolder elsewhere;
    const std::string precious = elsewhere.write("precious.txt", "keep");
    // A working folder outside the program folder is left as it is.
    resetWorkingFolder(elsewhere.path(), program.path());
    EXPECT_TRUE(fileExists(precious));
    // A working folder equal to the program folder is not deleted, but its subfolders are still
    // made in it.
    resetWorkingFolder(program.path(), program.path());
    EXPECT_TRUE(directoryExists(program.path()));
    EXPECT_TRUE(hasAllSubfolders(program.path()));
}

TEST(MediaFolders, AnUnsetWorkingFolderTouchesNothing)
{
    TempFolder cwd;
    const auto before = std::filesystem::current_path();
    // The current folder is moved here so that anything an empty path creates would land in `cwd`;
    // it is restored before the check.
    std::filesystem::current_path(cwd.path());
    resetWorkingFolder("", "");
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
}

TEST(MediaFolders, DeletingAFolderTreeRefusesWhatIsNotBelowItsPlace)
{
    TempFolder root;
    const std::string keep = root.write("keep.txt", "k");
    std::filesystem::create_directories(root / "prog/temp/foto");
    root.write("prog/temp/foto/foto1.jpg", "x");

    // Refused: an empty target, the root, the place itself, a folder above it, and a path that
    // climbs out through "..".
    EXPECT_FALSE(deleteFolderTree("", root.path()));
    EXPECT_FALSE(deleteFolderTree("/", "/"));
    EXPECT_FALSE(deleteFolderTree(root.path(), root / "prog/"));
    EXPECT_FALSE(deleteFolderTree(root / "prog/", root / "prog/"));
    EXPECT_FALSE(deleteFolderTree(root / "prog/temp/../../", root / "prog/"));
    EXPECT_TRUE(fileExists(keep));
    EXPECT_TRUE(fileExists(root / "prog/temp/foto/foto1.jpg"));

    // Only a folder strictly below the place goes, and the place itself remains.
    EXPECT_TRUE(deleteFolderTree(root / "prog/temp/", root / "prog/"));
    EXPECT_FALSE(directoryExists(root / "prog/temp"));
    EXPECT_TRUE(directoryExists(root / "prog"));
}

TEST(MediaFolders, DeletingAFolderTreeDoesNotFollowLinks)
{
    TempFolder root;
    TempFolder outside;
    const std::string precious = outside.write("precious.jpg", "keep");
    std::filesystem::create_directories(root / "prog/temp");
    std::filesystem::create_directory_symlink(outside.path(), root / "prog/temp/link");
    // The link is removed with the tree while the file it points at survives.
    EXPECT_TRUE(deleteFolderTree(root / "prog/temp/", root / "prog/"));
    EXPECT_TRUE(fileExists(precious));
}

TEST(MediaFolders, OnlyATreesOwnFolderMayBeRebuiltBySaving)
{
    TempFolder root;
    const std::string prog = root / "prog/";
    const std::string temp = prog + "temp/";
    std::filesystem::create_directories(prog + "save");
    // The program and working folders are given so that a companion folder landing on them can be
    // refused.
    auto forSave = [&](const std::string& file) { return companionFolderForSave(file, prog, temp); };

    EXPECT_EQ(forSave(prog + "save/strom.rod"), prog + "save/strom/");
    // ".rod" is matched in any letter case, and the stem keeps its own case.
    EXPECT_EQ(forSave(prog + "save/Strom.ROD"), prog + "save/Strom/");
    EXPECT_EQ(forSave(root / "jinde/strom.v2.rod"), root / "jinde/strom.v2/");
    // Not a tree file name, or nothing before ".rod".
    EXPECT_EQ(forSave(prog + "save/strom"), "");
    EXPECT_EQ(forSave(prog + "save/strom.txt"), "");
    EXPECT_EQ(forSave(prog + "save/.rod"), "");
    EXPECT_EQ(forSave(prog + "save/..rod"), "");
    // "save.rod" beside the "save" folder would wipe every saved tree.
    EXPECT_EQ(forSave(prog + "save.rod"), "");
    // Names whose companion would be one of the program's own folders, or a folder inside the
    // working folder, are refused.
    EXPECT_EQ(forSave(prog + "data.rod"), "");
    EXPECT_EQ(forSave(prog + "temp.rod"), "");
    EXPECT_EQ(forSave(prog + "help.rod"), "");
    EXPECT_EQ(forSave(prog + "data/lang.rod"), "");
    EXPECT_EQ(forSave(temp + "foto.rod"), "");
    // ".." is resolved before the check, so climbing into "data" is refused.
    EXPECT_EQ(forSave(prog + "save/../data/x.rod"), "");
    // A folder that holds the program folder.
    EXPECT_EQ(forSave(withoutTrailingSlashes(root.path()) + ".rod"), "");
    EXPECT_EQ(forSave("/.rod"), "");
    EXPECT_EQ(forSave("/home.rod"), "");
    // HOME is checked only when set and longer than "/", which is covered just above.
    const char* home = std::getenv("HOME");
    if (home && std::string(home).size() > 1) {
        EXPECT_EQ(forSave(withoutTrailingSlashes(home) + ".rod"), "");
    }
}

TEST(MediaFolders, MediaTravelBetweenWorkingAndCompanionFolders)
{
    TempFolder root;
    const std::string working = root / "prog/temp/";
    std::filesystem::create_directories(root / "prog");
    resetWorkingFolder(working, root / "prog/");
    root.write("prog/temp/" + portraitFileName(5), "face");
    const std::string companion = root / "strom/";
    createMediaFolders(companion);

    EXPECT_TRUE(copyMedium(working, companion, portraitFileName(5)));
    // Only portrait 5 exists in the working folder, so copying photo 1 finds no source and fails.
    EXPECT_FALSE(copyMedium(working, companion, photoFileName(1)));
    EXPECT_TRUE(fileExists(companion + "hlavy/hlava5.jpg"));

    // Emptying the working folder makes the fetch come from the companion folder alone.
    resetWorkingFolder(working, root / "prog/");
    EXPECT_TRUE(fetchMedium(companion, working, portraitFileName(5)));
    EXPECT_TRUE(fileExists(working + "hlavy/hlava5.jpg"));
    EXPECT_FALSE(fetchMedium(companion, working, photoFileName(1)));

    // A copy its owner may not read, and a pipe, which nothing may open so that it waits, are
    // not fetched: the open names them.
    root.write("strom/" + photoFileName(2), "photo");
    ::chmod((companion + photoFileName(2)).c_str(), 0);
    ::mkfifo((companion + photoFileName(3)).c_str(), 0600);
    // Mode 0 stops only a reader without elevated rights, so the fetches run through
    // asOrdinaryUser. An empty result means both were refused; otherwise the text names the one
    // that got through.
    EXPECT_EQ(asOrdinaryUser(root.path(),
                             [&]() -> std::string {
                                 if (fetchMedium(companion, working, photoFileName(2)))
                                     return "fetched a copy its owner may not read";
                                 return fetchMedium(companion, working, photoFileName(3)) ? "fetched a pipe"
                                                                                          : "";
                             }),
              "");
}

TEST(MediaFolders, AStoredCopyWithOtherLetterCaseIsStillFound)
{
    TempFolder root;
    const std::string working = root / "prog/temp/";
    std::filesystem::create_directories(root / "prog");
    resetWorkingFolder(working, root / "prog/");
    std::filesystem::create_directories(root / "strom/FOTO");
    // The folder and file are stored in upper case; the fetch asks in lower case and writes the
    // working copy under the lower-case name.
    root.write("strom/FOTO/Foto3.JPG", "pic");
    EXPECT_TRUE(fetchMedium(root / "strom/", working, photoFileName(3)));
    EXPECT_TRUE(fileExists(working + "foto/foto3.jpg"));
}

// Where the system gives no more threads, every folder's pictures are carried all the same, on
// the calling thread, and the wait window still steps once for each.
TEST(MediaFolders, AFolderWhoseThreadCannotStartIsCarriedByTheCallingThread)
{
    // The returned status tells the result: 0 means every name was carried once and the steps came
    // to six, 1 means not.
    const int status = withoutNewThreads([] {
        struct Steps final : TreeProgress {
            int taken = 0;
            void advance(int step) override { taken += step; }
        } steps;
        // Six names across four subfolders, two of them holding two names each.
        const std::vector<std::string> names = {photoFileName(0),    portraitFileName(0),
                                                documentFileName(0), attachedFileName(0, "pdf"),
                                                photoFileName(1),    portraitFileName(1)};
        std::vector<int> carried(names.size(), 0);
        carryBySubfolder(names, steps, [&](size_t i) { ++carried[i]; });
        const bool each = std::all_of(carried.begin(), carried.end(), [](int n) { return n == 1; });
        return each && steps.taken == int(names.size()) ? 0 : 1;
    });
    // Status 77 means new threads could not be withheld here, so the test is skipped rather than
    // failed.
    if (status == 77)
        GTEST_SKIP() << "the system here starts threads beyond the user's limit";
    EXPECT_EQ(status, 0);
}
