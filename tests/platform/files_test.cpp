/*
 * Tests the file helpers against a scratch folder that TempFolder provides. The "/" operator
 * builds paths inside that folder, and write creates a file and returns its path. The tests cover:
 * existence checks that follow links, creating one folder level at a time, copying with and
 * without overwrite, refusing to copy a file onto itself, deleting only files, sorted listing with
 * case-insensitive wildcard filters, recursive deletion that neither follows links nor accepts
 * root-like paths, small path-string helpers, and case-insensitive lookup of a file's real name.
 */
#include "system/fileio.h"
#include "system/files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(Files, ExistenceTellsFilesFromFolders)
{
    TempFolder t;
    const std::string file = t.write("a.txt", "x");
    fs::create_directory(t / "sub");
    // A link to a file counts as the file. A link to nothing counts as nothing, and a folder is
    // not a file.
    fs::create_symlink(file, t / "link");
    fs::create_symlink(t / "gone", t / "dangling");
    EXPECT_TRUE(fileExists(file));
    EXPECT_TRUE(fileExists(t / "link"));
    EXPECT_FALSE(fileExists(t / "dangling"));
    EXPECT_FALSE(fileExists(t / "sub"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_TRUE(directoryExists(t / "sub"));
    // A trailing slash still names the folder.
    EXPECT_TRUE(directoryExists(t / "sub/"));
    EXPECT_FALSE(directoryExists(file));
}

TEST(Files, CreateDirMakesOneLevelOnly)
{
    TempFolder t;
    EXPECT_TRUE(createDir(t / "one"));
    EXPECT_FALSE(createDir(t / "one")); // already there
    // The parent "two" is missing, so this fails without creating the parent.
    EXPECT_FALSE(createDir(t / "two/three"));
    EXPECT_FALSE(directoryExists(t / "two"));
}

TEST(Files, CopyOverwritesOnlyWhenAskedAndReportsFailure)
{
    TempFolder t;
    const std::string a = t.write("a", "new"), b = t.write("b", "old");
    // With overwrite turned off, an existing target is left as it was.
    EXPECT_FALSE(copyFile(a, b, false));
    EXPECT_EQ(readFileBytes(b), "old");
    EXPECT_TRUE(copyFile(a, b));
    EXPECT_EQ(readFileBytes(b), "new");
    EXPECT_TRUE(copyFile(a, t / "c"));
    EXPECT_EQ(readFileBytes(t / "c"), "new");
    EXPECT_FALSE(copyFile(t / "missing", t / "d"));
    EXPECT_FALSE(fs::exists(t / "d"));
    // A copy into a missing folder fails and leaves no temporary file behind.
    EXPECT_FALSE(copyFile(a, t / "nofolder/x"));
    EXPECT_FALSE(fs::exists(t / "nofolder/x.tmp~"));
}

TEST(Files, CopyOntoItselfKeepsTheFile)
{
    TempFolder t;
    const std::string a = t.write("a", "keep");
    fs::create_symlink(a, t / "alias");
    // A copy onto itself is refused, whether the target is named directly or through a link. The
    // content stays, and the link stays a link.
    EXPECT_FALSE(copyFile(a, a));
    EXPECT_FALSE(copyFile(a, t / "alias"));
    EXPECT_EQ(readFileBytes(a), "keep");
    EXPECT_TRUE(fs::is_symlink(t / "alias"));
}

TEST(Files, DeleteFileNeverDeletesFolders)
{
    TempFolder t;
    const std::string a = t.write("a", "x");
    fs::create_directory(t / "sub");
    EXPECT_TRUE(deleteFile(a));
    // Deleting the file a second time fails because it is already gone.
    EXPECT_FALSE(deleteFile(a));
    EXPECT_FALSE(deleteFile(t / "sub"));
    EXPECT_TRUE(directoryExists(t / "sub"));
}

TEST(Files, ListingIsSortedFilteredCaseInsensitivelyAndByKind)
{
    TempFolder t;
    t.write("cestina.lan", "");
    t.write("English.LAN", "");
    t.write("Žluť.lan", "");
    t.write("notes.txt", "");
    t.write("lan", "");
    fs::create_directory(t / "dir.lan");
    // Matching ignores case, the folder and the dotless "lan" are left out, and the names come out
    // in byte order: "E" before "c" before the multibyte "Ž".
    EXPECT_EQ(listFolder(t.path(), "*.lan"),
              (std::vector<std::string>{"English.LAN", "cestina.lan", "Žluť.lan"}));
    EXPECT_EQ(listFolder(t.path(), "*.lan", ListKind::Folders), std::vector<std::string>{"dir.lan"});
    // "All" lists the five files and the folder: 6 entries.
    EXPECT_EQ(listFolder(t.path(), "*", ListKind::All).size(), 6u);
    // Each "?" matches one character, so Ž and ť count as one each. "Žluť" has four characters;
    // "English" and "cestina" have seven.
    EXPECT_EQ(listFolder(t.path(), "????.lan"), std::vector<std::string>{"Žluť.lan"});
    // A missing folder and an empty path both list nothing.
    EXPECT_TRUE(listFolder(t / "missing").empty());
    EXPECT_TRUE(listFolder("").empty());
}

TEST(Files, FilterPatterns)
{
    EXPECT_TRUE(matchesFilter("ŽLUŤ.LAN", "žluť.*"));
    EXPECT_TRUE(matchesFilter("foto12.jpg", "foto*.jpg"));
    EXPECT_TRUE(matchesFilter("a.b.c", "*.c"));
    EXPECT_TRUE(matchesFilter("čtyři", "?tyři"));
    // "?" matches exactly one character, and a pattern has to cover the whole name.
    EXPECT_FALSE(matchesFilter("ab", "?"));
    EXPECT_FALSE(matchesFilter("x.lan.bak", "*.lan"));
    EXPECT_TRUE(matchesFilter("", "*"));
    // An empty name matches "*", which can match nothing, but not "?", which needs one character.
    EXPECT_FALSE(matchesFilter("", "?"));
}

TEST(Files, DeleteFolderTreeRemovesEverythingBelow)
{
    TempFolder t;
    fs::create_directories(t / "tree/a/b/c");
    t.write("tree/a/b/c/f", "1");
    t.write("tree/top", "2");
    EXPECT_TRUE(deleteFolderTree(t / "tree/"));
    EXPECT_FALSE(fs::exists(t / "tree"));
    // A tree that is already gone counts as deleted.
    EXPECT_TRUE(deleteFolderTree(t / "tree")); // nothing there is fine
}

// A save carries a read-only folder of the person's as it is, and the next save deletes the
// copy: the folders the owner made read-only or closed go with everything in them.
TEST(Files, DeleteFolderTreeOpensTheOwnersReadOnlyFoldersFirst)
{
    TempFolder t;
    fs::create_directories(t / "tree/ctena/hluboko");
    t.write("tree/ctena/hluboko/f", "1");
    t.write("tree/ctena/g", "2");
    fs::create_directories(t / "tree/zavrena");
    t.write("tree/zavrena/h", "3");
    // The lambda returns an empty string on success and a description of the failure otherwise.
    const std::string failure = asOrdinaryUser(t.path(), [&]() -> std::string {
        // Makes the deep folder and its parent read-only, and closes zavrena completely.
        fs::permissions(t / "tree/ctena/hluboko", fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(t / "tree/ctena", fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(t / "tree/zavrena", fs::perms::none);
        if (!deleteFolderTree(t / "tree"))
            return "deleteFolderTree answered false";
        return fs::exists(t / "tree") ? "the tree is still there" : "";
    });
    EXPECT_EQ(failure, "");
}

TEST(Files, DeleteFolderTreeNeverFollowsLinks)
{
    TempFolder t;
    fs::create_directories(t / "outside/deep");
    const std::string precious = t.write("outside/deep/precious", "keep");
    fs::create_directory(t / "tree");
    fs::create_directory_symlink(t / "outside", t / "tree/linkdir");
    fs::create_symlink(precious, t / "tree/linkfile");
    // The links inside the tree are removed as links. symlink_status checks the path itself rather
    // than what a link points at.
    EXPECT_TRUE(deleteFolderTree(t / "tree"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(t / "tree")));
    EXPECT_EQ(readFileBytes(precious), "keep");

    fs::create_directory_symlink(t / "outside", t / "toplink");
    // A link given as the tree, even with a trailing slash, is removed by itself; the folder it
    // points at stays.
    EXPECT_TRUE(deleteFolderTree(t / "toplink/"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(t / "toplink")));
    EXPECT_EQ(readFileBytes(precious), "keep");
}

TEST(Files, DeleteFolderTreeRefusesDangerousPaths)
{
    TempFolder t;
    fs::create_directories(t / "a/b");
    const std::string keep = t.write("a/keep", "x");
    // The empty path, the root, the current folder and any path containing ".." are refused.
    for (const std::string& bad : {std::string(), std::string("/"), std::string("///"), std::string("."),
                                   std::string("./"), t / "a/b/..", t / "a/../a", std::string("../x")})
        EXPECT_FALSE(deleteFolderTree(bad)) << bad;
    EXPECT_TRUE(fileExists(keep));
}

TEST(Files, TrailingSlashesGoButTheRootStays)
{
    // Trailing slashes are trimmed, but a path made only of slashes keeps one as the root.
    EXPECT_EQ(withoutTrailingSlashes("/prog/temp///"), "/prog/temp");
    EXPECT_EQ(withoutTrailingSlashes("temp"), "temp");
    EXPECT_EQ(withoutTrailingSlashes("///"), "/");
    EXPECT_EQ(withoutTrailingSlashes(""), "");
}

TEST(Files, JoinPathUsesOneSlash)
{
    // A slash at the end of the first part and another at the start of the second collapse to one.
    // An empty first part adds no slash.
    EXPECT_EQ(joinPath("a", "b"), "a/b");
    EXPECT_EQ(joinPath("a/", "b"), "a/b");
    EXPECT_EQ(joinPath("a/", "/b"), "a/b");
    EXPECT_EQ(joinPath("", "b"), "b");
    EXPECT_EQ(joinPath("/", "b"), "/b");
}

TEST(Files, CaseInsensitiveFallbackFindsTheRealName)
{
    TempFolder t;
    fs::create_directories(t / "Foto");
    const std::string real = t.write("Foto/foto5.jpg", "x");
    EXPECT_EQ(findFileCaseInsensitive(real), real);
    EXPECT_EQ(findFileCaseInsensitive(t / "Foto/FOTO5.JPG"), real);
    // Case differences in the folder's name are resolved as well as in the file's.
    EXPECT_EQ(findFileCaseInsensitive(t / "FOTO/Foto5.jpg"), real);
    EXPECT_EQ(findFileCaseInsensitive(t / "foto/foto6.jpg"), "");
    // A folder found this way does not count, so the answer is empty, as it is for a missing name
    // or an empty path.
    EXPECT_EQ(findFileCaseInsensitive(t / "FOTO"), ""); // a folder is not a file
    EXPECT_EQ(findFileCaseInsensitive(""), "");
}
