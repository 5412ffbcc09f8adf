// The writer of tree files: the exact bytes, the partnership order keys, and a save that never
// destroys the old state before the new one is safely written.
#include "storage/tree_writer.h"

#include "model/media_names.h"
#include "storage/tree_file_format.h"
#include "storage/tree_loader.h"
#include "storage/tree_pair.h"
#include "system/codec.h"
#include "system/system_reasons.h"
#include "tree_file_test_base.h"
#include "tree_fixtures.h"
#include "umask_watch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// The body's lines as the loaders see them: the header cut off, the shift reversed.
std::vector<std::string> bodyLinesOf(const std::string& fileBytes)
{
    size_t start = 0;
    for (int i = 0; i < 4; ++i)
        start = fileBytes.find('\n', start) + 1;
    std::string body = fileBytes.substr(start, fileBytes.size() - start - 2);
    unshiftBody(body);
    std::vector<std::string> lines;
    size_t pos = 0;
    for (size_t crlf; (crlf = body.find("\r\n", pos)) != std::string::npos; pos = crlf + 2)
        lines.push_back(cp1250ToUtf8(body.substr(pos, crlf - pos)));
    EXPECT_EQ(pos, body.size());
    return lines;
}

// Writes `bytes` into the file in place, as another program may, and puts its times back.
void rewriteInPlaceKeepingTimes(const std::string& path, const std::string& bytes)
{
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << bytes;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

ino_t inodeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class TreeWriter : public TreeFileTest {
protected:
    // The small tree with a portrait, a photo and a file, saved and opened again; the working
    // folder then holds what the load put there.
    Clovek* savedAndOpened(Rod& tree, Rod& opened)
    {
        Clovek* shown = buildSmallTree(tree);
        shown->hasPortrait = 1;
        putWorking(photoFileName(0), "photo");
        putWorking(attachedFileName(2, "pdf"), "letter");
        putWorking(portraitFileName(shown->number), "face");
        EXPECT_TRUE(saveTreeFile(tree, shown, env));
        env.previousTreeFile = tree.fileName;
        resetWorkingFolder(env.workingFolder, env.programFolder);
        const LoadReport report = loadCurrentFormat(opened, env);
        EXPECT_TRUE(report.missingMedia.empty() && report.notFetchedMedia.empty());
        return opened.activePerson();
    }
    // The small tree with a photo and a file, saved; the next save of it is one of the same file.
    Clovek* savedOnce(Rod& tree)
    {
        Clovek* shown = buildSmallTree(tree);
        putWorking(photoFileName(0), "photo");
        putWorking(attachedFileName(2, "pdf"), "letter");
        EXPECT_TRUE(saveTreeFile(tree, shown, env));
        env.previousTreeFile = tree.fileName;
        return shown;
    }
};

// A picture nobody changed is carried by a second name of its file at the open and at the save:
// no bytes written. Nothing written into a working copy, by the program or by the desktop's
// program it was handed to, reaches the saved pair but through a save.
TEST_F(TreeWriter, AnUnchangedPictureIsNeverCopiedAndAChangedOneNeverReachesTheSavedFile)
{
    Rod tree(saved("strom.rod")), opened(saved("strom.rod"));
    Clovek* shown = savedAndOpened(tree, opened);
    const std::string photo = saved("strom/") + photoFileName(0);
    const std::string face = saved("strom/") + portraitFileName(shown->number);
    const ino_t letter = inodeOf(saved("strom/soubory/soubor2.pdf"));
    EXPECT_EQ(inodeOf(env.workingFolder + attachedFileName(2, "pdf")), letter);
    EXPECT_EQ(inodeOf(env.workingFolder + photoFileName(0)), inodeOf(photo));

    writeFileAtomic(env.workingFolder + portraitFileName(shown->number), "new face");
    ASSERT_TRUE(separateFile(env.workingFolder + photoFileName(0)));
    std::ofstream(env.workingFolder + photoFileName(0), std::ios::binary) << "painted over";
    EXPECT_EQ(readBytes(photo), "photo");
    EXPECT_EQ(readBytes(face), "face");

    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(inodeOf(saved("strom/soubory/soubor2.pdf")), letter);
    EXPECT_EQ(readBytes(face), "new face");
    EXPECT_EQ(readBytes(photo), "painted over");
    // The desktop's program may still hold the working copy: the saved one is a file of its own.
    std::ofstream(env.workingFolder + photoFileName(0), std::ios::binary) << "painted again";
    EXPECT_EQ(readBytes(photo), "painted over");
}

// The desktop's program keeps the path it was given after the tree is opened again: what it
// then writes in place must not reach the saved tree, which the next open would have named so.
TEST_F(TreeWriter, APathHandedToAnotherProgramNeverBecomesASecondNameOfASavedPicture)
{
    Rod tree(saved("strom.rod")), opened(saved("strom.rod")), again(saved("strom.rod"));
    savedAndOpened(tree, opened);
    const std::string handed = env.workingFolder + photoFileName(0);
    ASSERT_TRUE(separateFile(handed));
    loadCurrentFormat(again, env);
    std::fstream(handed, std::ios::in | std::ios::out | std::ios::binary) << "paint";
    EXPECT_EQ(readBytes(handed), "paint");
    EXPECT_EQ(readBytes(saved("strom/") + photoFileName(0)), "photo");

    // Saved, it is the saved picture's bytes, never its name.
    ASSERT_TRUE(saveTreeFile(again, again.activePerson(), env));
    std::fstream(handed, std::ios::in | std::ios::out | std::ios::binary) << "PAINT";
    EXPECT_EQ(readBytes(saved("strom/") + photoFileName(0)), "paint");
}

// With the working folder on another disk no working copy can be a second name of a stored one;
// an unchanged picture is still stored from the companion folder, so a save with no change
// needs no room for pictures, and a picture added since the open is copied once.
TEST_F(TreeWriter, AnUnchangedPictureIsStoredFromTheCompanionFolderWhateverDiskHoldsTheWorkingCopy)
{
    RefusedLinks otherDisk(EXDEV, env.workingFolder);
    Rod tree(saved("strom.rod")), opened(saved("strom.rod"));
    Clovek* shown = savedAndOpened(tree, opened);
    const std::string photo = saved("strom/") + photoFileName(0);
    const ino_t stored = inodeOf(photo);
    ASSERT_NE(inodeOf(env.workingFolder + photoFileName(0)), stored);
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(inodeOf(photo), stored);
    for (const std::string& name : {attachedFileName(2, "pdf"), portraitFileName(shown->number)})
        EXPECT_EQ(readBytes(saved("strom/") + name), readBytes(env.workingFolder + name)) << name;

    // A changed picture is copied; once saved, it is unchanged again.
    writeFileAtomic(env.workingFolder + photoFileName(0), "retouched");
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    const ino_t retouched = inodeOf(photo);
    EXPECT_NE(retouched, stored);
    EXPECT_EQ(readBytes(photo), "retouched");
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(inodeOf(photo), retouched);
}

// Nothing a program can do to a file makes a save take a stored copy for a working copy it no
// longer equals: a change in place of the same size with its times put back, on the working
// copy or on the stored copy, in the same tick of the disk's clock or later, is stored as the
// working copy holds it.
TEST_F(TreeWriter, AChangeInPlaceWithItsTimesPutBackIsSavedAsTheWorkingCopyHoldsIt)
{
    RefusedLinks otherDisk(EXDEV, env.workingFolder);
    Rod tree(saved("strom.rod")), opened(saved("strom.rod"));
    Clovek* shown = savedAndOpened(tree, opened);
    const std::string working = env.workingFolder + photoFileName(0);
    const std::string photo = saved("strom/") + photoFileName(0);
    ASSERT_EQ(readBytes(photo), "photo");

    rewriteInPlaceKeepingTimes(working, "PHOTO");
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(readBytes(photo), "PHOTO");

    rewriteInPlaceKeepingTimes(photo, "XHOTO");
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(readBytes(photo), "PHOTO");
    // Once saved, an unchanged working copy is a second name of its stored copy again.
    const ino_t stored = inodeOf(photo);
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(inodeOf(photo), stored);
    EXPECT_EQ(readBytes(photo), "PHOTO");
}

// Where the disk's clock ticks seldom, a change in place of the same size within one tick leaves
// both files the versions they were: only their bytes tell, and the save reads them.
TEST_F(TreeWriter, AChangeInPlaceWithinOneTickOfTheDisksClockIsSavedAsTheWorkingCopyHoldsIt)
{
    const FrozenFileTimes oneTick;
    RefusedLinks otherDisk(EXDEV, env.workingFolder);
    Rod tree(saved("strom.rod")), opened(saved("strom.rod"));
    Clovek* shown = savedAndOpened(tree, opened);
    const std::string working = env.workingFolder + photoFileName(0);
    const std::string photo = saved("strom/") + photoFileName(0);
    const ino_t workingFile = inodeOf(working);

    std::fstream(working, std::ios::in | std::ios::out | std::ios::binary) << "PHOTO";
    ASSERT_EQ(inodeOf(working), workingFile);
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(readBytes(photo), "PHOTO");
    std::fstream(photo, std::ios::in | std::ios::out | std::ios::binary) << "XHOTO";
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(readBytes(photo), "PHOTO");
}

// A big scan inserted after the open costs its bytes at the first save only, on the working
// folder's own disk too.
TEST_F(TreeWriter, APictureAddedSinceTheOpenIsCopiedAtItsFirstSaveOnly)
{
    Rod tree(saved("strom.rod")), opened(saved("strom.rod"));
    Clovek* shown = savedAndOpened(tree, opened);
    opened.photoStore.append(std::make_unique<UkFotka>(new Fotka(5)));
    writeFileAtomic(env.workingFolder + photoFileName(5), "scan");
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    const std::string scan = saved("strom/") + photoFileName(5);
    const ino_t stored = inodeOf(scan);
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(inodeOf(scan), stored);
    EXPECT_EQ(readBytes(scan), "scan");
    // Replaced by the program (as every writer of it replaces a file), it is stored anew.
    writeFileAtomic(env.workingFolder + photoFileName(5), "better scan");
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(readBytes(scan), "better scan");
}

TEST_F(TreeWriter, WhereTheDiskRefusesSecondNamesThePicturesAreCopied)
{
    RefusedLinks otherDisk;
    Rod tree(saved("strom.rod")), opened(saved("strom.rod"));
    Clovek* shown = savedAndOpened(tree, opened);
    EXPECT_NE(inodeOf(env.workingFolder + photoFileName(0)), inodeOf(saved("strom/") + photoFileName(0)));
    EXPECT_EQ(readBytes(env.workingFolder + photoFileName(0)), "photo");
    ASSERT_TRUE(saveTreeFile(opened, shown, env));
    EXPECT_EQ(readBytes(saved("strom/") + photoFileName(0)), "photo");
    EXPECT_EQ(readBytes(saved("strom/") + portraitFileName(shown->number)), "face");
}

// The carry makes its copies on a thread per media folder: none of them, nor the save or the
// open around them, may set the process's umask even for a moment, or files made meanwhile and
// ever after are writable by everyone. Every file gets the mode the person's umask gives.
TEST_F(TreeWriter, ThousandsOfCopiedPicturesTakeTheModeOfTheUmaskAndNeverSetIt)
{
    namespace fs = std::filesystem;
    RefusedLinks otherDisk;
    Rod tree(saved("strom.rod")), opened(saved("strom.rod"));
    Clovek* shown = buildSmallTree(tree);
    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext)
        putWorking(portraitFileName(p->number), "face");
    putWorking(photoFileName(0), "photo");
    putWorking(attachedFileName(2, "pdf"), "letter");
    for (int n = 10; n < 1010; ++n) {
        tree.photoStore.append(std::make_unique<UkFotka>(new Fotka(n)));
        putWorking(photoFileName(n), "photo");
        tree.documentStore.append(std::make_unique<UkDokument>(new Dokument(n)));
        putWorking(documentFileName(n), "document");
    }
    for (Clovek* p = tree.firstPerson; p; p = p->chainNext)
        p->hasPortrait = 1;

    const mode_t personsMask = ::umask(077);
    const int writesBefore = umaskWrites;
    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    resetWorkingFolder(env.workingFolder, env.programFolder);
    const LoadReport report = loadCurrentFormat(opened, env);
    EXPECT_TRUE(report.missingMedia.empty() && report.notFetchedMedia.empty());
    ASSERT_TRUE(saveTreeFile(opened, opened.activePerson(), env));
    const int writes = umaskWrites - writesBefore;
    const mode_t after = ::umask(personsMask);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(after, 077u);

    int files = 0;
    std::vector<std::string> wrong;
    for (const std::string& folder : {saved(""), env.workingFolder})
        for (const auto& e : fs::recursive_directory_iterator(folder)) {
            const auto perms = e.symlink_status().permissions();
            files += e.is_regular_file();
            if (perms !=
                (e.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write))
                wrong.push_back(e.path().string());
        }
    EXPECT_GT(files, 2 * 2 * 1000);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " such as " << wrong.front();
}

// The wait window's steps, each with the number of files `folder` held when it came.
class WatchedProgress final : public TreeProgress {
public:
    std::string folder;
    std::vector<size_t> seen;
    void advance(int) override { seen.push_back(listFolder(folder).size()); }
    // Whether a step came after each picture: 1, 2, ... `pictures` files.
    bool stepsWithEachOf(size_t pictures) const
    {
        for (size_t k = 1; k <= pictures; ++k)
            if (std::find(seen.begin(), seen.end(), k) == seen.end())
                return false;
        return true;
    }
};

// Where every picture is copied the carry is the whole wait: the window moves as it goes, at
// the save and at the open.
TEST_F(TreeWriter, TheWaitWindowMovesWithEachPictureCarried)
{
    RefusedLinks otherDisk;
    constexpr size_t portraits = 12;
    Rod tree(saved("strom.rod"));
    for (size_t i = 0; i < portraits; ++i) {
        Clovek* p = addPersonTo(tree, "Osoba", "Nováková", 0);
        p->hasPortrait = 1;
        putWorking(portraitFileName(p->number), "face");
    }
    WatchedProgress progress;
    TreeFileEnvironment watched{env.workingFolder, env.programFolder, progress, texts};
    progress.folder = saved("strom.ukladani~/hlavy/");
    ASSERT_TRUE(saveTreeFile(tree, tree.firstPerson, watched));
    EXPECT_TRUE(progress.stepsWithEachOf(portraits));

    progress.seen.clear();
    progress.folder = env.workingFolder + "hlavy/";
    Rod opened(saved("strom.rod"));
    ASSERT_TRUE(loadCurrentFormat(opened, watched).missingMedia.empty());
    EXPECT_TRUE(progress.stepsWithEachOf(portraits));
}

TEST_F(TreeWriter, ASmallTreeIsWrittenExactlyAsTheHandMadeFile)
{
    Rod tree(saved("maly_strom.rod"));
    Clovek* shown = buildSmallTree(tree);
    putWorking(photoFileName(0), "photo");
    putWorking(attachedFileName(2, "pdf"), "letter");

    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    const std::string expected = readBytes(KINVELOR_TEST_DATA "/maly_strom.rod");
    const std::string written = readBytes(tree.fileName);
    EXPECT_EQ(written, expected);
    // The "˙" stands as 0x00 and the TAB as 0x0A; the body's line ends as 0x0E 0x0B.
    EXPECT_NE(written.find(std::string("\0lpo", 4)), std::string::npos);
    EXPECT_NE(written.find("Ubc\nvwoju"), std::string::npos);
    EXPECT_EQ(written.substr(written.size() - 6), "\x0E\x0B\x0E\x0B\r\n");

    EXPECT_EQ(readBytes(saved("maly_strom/foto/foto0.jpg")), "photo");
    EXPECT_EQ(readBytes(saved("maly_strom/soubory/soubor2.pdf")), "letter");
    for (const char* sub : mediaSubfolders)
        EXPECT_TRUE(directoryExists(saved("maly_strom/") + sub)) << sub;
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(TreeWriter, EachPartnershipIsWrittenOnceWithItsPlaceInBothLists)
{
    Rod tree;
    Clovek* a = makePerson("A", "X");
    Clovek* b = makePerson("B", "X", 0);
    Clovek* c = makePerson("C", "X", 0);
    for (Clovek* p : {a, b, c})
        tree.addNewPerson(std::unique_ptr<Clovek>(p));
    partnership(b, a, PartnershipType::plain); // a is the second partner here ...
    partnership(a, c, PartnershipType::married); // ... and the first one here: a's list holds (b&a), (a&c)
    static_cast<UkSvatba*>(a->partnerships.first())->orderKey = 7;

    const std::vector<std::string> body = savedStateBody(tree, a->number, wait);
    std::vector<std::string> blocks;
    for (size_t i = 0; i < body.size(); ++i)
        if (body[i] == "<svatba>")
            blocks.push_back(body[i + 2] + "&" + body[i + 4] + " tags " + body[i + 6] + "," + body[i + 8]);
    // Persons go head first (c, b, a): c's partnership is met first.
    EXPECT_EQ(blocks, (std::vector<std::string>{"0&2 tags 1,0", "1&0 tags 0,0"}));
    int keys = 0;
    for (UkSvatba* e : a->partnerships.items<UkSvatba>()) {
        EXPECT_EQ(e->orderKey, keys++);
        EXPECT_EQ(e->partnership->visited, 1);
    }
}

TEST_F(TreeWriter, ALineBreakOrNulInsideATextNeverBreaksTheFile)
{
    Rod tree;
    tree.treeName = "Rod\r\nNováků";
    tree.furtherData = {"a\nb", std::string("c\0d", 3)};
    addPersonTo(tree, "Jan\rJosef", "Novák");
    const std::vector<std::string> lines = bodyLinesOf(savedStateBytes(savedStateBody(tree, 0, wait)));
    EXPECT_EQ(lines[4], "Rod  Nováků");
    auto at = std::find(lines.begin(), lines.end(), "[dalsiUdaje]");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at[1], "2");
    EXPECT_EQ(at[2], "a b");
    EXPECT_EQ(at[3], "c d");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Jan Josef"), lines.end());
    EXPECT_EQ(lines.back(), "");
}

TEST_F(TreeWriter, ALivingPersonAndAPlainPartnershipWriteNoDeathOrWeddingData)
{
    Rod tree;
    Clovek* a = makePerson("A", "X");
    Clovek* b = makePerson("B", "X", 0);
    a->death = date("1", "1", "2000");
    tree.addNewPerson(std::unique_ptr<Clovek>(a));
    tree.addNewPerson(std::unique_ptr<Clovek>(b));
    Svatba* s = partnership(a, b, PartnershipType::plain);
    s->place = "Brno";
    const std::vector<std::string> body = savedStateBody(tree, 0, wait);
    for (const char* key : {"[smrtDen]", "[smrtTolerance]", "[obradDen]", "[svatbaMisto]", "[obradTolerance]",
                            "[rozvodRok]", "[dalsiUdaje]", "[identifikator]"})
        EXPECT_EQ(std::count(body.begin(), body.end(), key), key == std::string("[identifikator]") ? 2 : 0)
            << key;
    EXPECT_EQ(std::count(body.begin(), body.end(), "[fotky]"), 1);
}

TEST_F(TreeWriter, AMediumMissingFromTheWorkingFolderNeverBlocksTheSave)
{
    Rod tree(saved("strom.rod"));
    Clovek* shown = buildSmallTree(tree);
    shown->hasPortrait = 1;
    putWorking(photoFileName(0), "photo");
    putWorking(attachedFileName(2, "pdf"), "letter");
    putWorking(portraitFileName(shown->number), "face");
    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    env.previousTreeFile = tree.fileName;

    // The photo and the portrait went from the working folder; the photo's last saved copy
    // stays, the portrait, new since then, is simply gone.
    tree.treeName = "Jiný název";
    std::filesystem::remove(env.workingFolder + photoFileName(0));
    std::filesystem::remove(env.workingFolder + portraitFileName(shown->number));
    std::filesystem::remove(saved("strom/") + portraitFileName(shown->number));
    const SaveResult result = saveTreeFile(tree, shown, env);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.missingMedia,
              (std::vector<std::string>{env.workingFolder + photoFileName(0),
                                        env.workingFolder + portraitFileName(shown->number)}));
    EXPECT_TRUE(script.messages().empty());
    Rod loaded(tree.fileName);
    loadCurrentFormat(loaded, env);
    EXPECT_EQ(loaded.treeName, "Jiný název");
    EXPECT_EQ(readBytes(saved("strom/foto/foto0.jpg")), "photo");
    EXPECT_EQ(readBytes(saved("strom/soubory/soubor2.pdf")), "letter");
    EXPECT_FALSE(fileExists(saved("strom/") + portraitFileName(shown->number)));
    EXPECT_FALSE(directoryExists(saved("strom.ukladani~")));

    // Saved under another name over a tree of its own, it never takes that tree's pictures.
    std::filesystem::create_directories(saved("jiny/foto"));
    std::ofstream(saved("jiny/foto/foto0.jpg")) << "another tree's photo";
    std::filesystem::remove(env.workingFolder + photoFileName(0)); // the load brought it back
    tree.fileName = saved("jiny.rod");
    EXPECT_TRUE(saveTreeFile(tree, shown, env).written);
    EXPECT_FALSE(fileExists(saved("jiny/foto/foto0.jpg")));
}

// A picture that cannot be read is as good as a missing one, whatever the reason: a record whose
// name is longer than the system allows, a pipe at a picture's name in the working folder or in
// the tree's folder (never opened so that the save waits). Each is named with its reason, its
// last saved copy stays, and everything else is saved.
TEST_F(TreeWriter, APictureThatCannotBeReadIsNamedWithItsReasonAndTheSaveGoesOn)
{
    Rod tree(saved("strom.rod"));
    Clovek* shown = savedOnce(tree);

    auto* longType = new Soubor(5);
    longType->type = std::string(248, 't');
    tree.fileStore.append(std::make_unique<UkSoubor>(longType));
    tree.photoStore.append(std::make_unique<UkFotka>(new Fotka(7)));
    tree.documentStore.append(std::make_unique<UkDokument>(new Dokument(3)));
    putWorking(documentFileName(3), "scan");
    std::filesystem::remove(env.workingFolder + photoFileName(0));
    ASSERT_EQ(::mkfifo((env.workingFolder + photoFileName(0)).c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((saved("strom/") + photoFileName(7)).c_str(), 0600), 0);
    tree.treeName = "Jiný název";

    const SaveResult result = saveTreeFile(tree, shown, env);
    ASSERT_TRUE(result.written) << result.error;
    std::vector<std::string> named;
    for (const UnreadableMedium& m : result.unreadableMedia)
        named.push_back(m.name + " " + m.path + " (" + m.reason + ")");
    const std::string pipe = " (je to roura, ne soubor)";
    EXPECT_EQ(named, (std::vector<std::string>{
                         photoFileName(0) + " " + env.workingFolder + photoFileName(0) + pipe,
                         photoFileName(7) + " " + saved("strom/") + photoFileName(7) + pipe,
                         longType->storedPath() + " " + env.workingFolder + longType->storedPath() + " (" +
                             systemReasonText(ENAMETOOLONG) + ")"}));
    EXPECT_TRUE(result.missingMedia.empty());
    Rod loaded(tree.fileName);
    loadCurrentFormat(loaded, env);
    EXPECT_EQ(loaded.treeName, "Jiný název");
    EXPECT_EQ(loaded.fileStore.count(), 2);
    EXPECT_EQ(loaded.photoStore.count(), 2);
    EXPECT_EQ(readBytes(saved("strom/foto/foto0.jpg")), "photo");
    EXPECT_EQ(readBytes(saved("strom/soubory/soubor2.pdf")), "letter");
    EXPECT_EQ(readBytes(saved("strom/") + documentFileName(3)), "scan");

    // Where permissions bind: a working copy nobody may read keeps the last saved one.
    writeFileAtomic(env.workingFolder + photoFileName(0), "retouched");
    ::chmod((env.workingFolder + photoFileName(0)).c_str(), 0);
    EXPECT_EQ(asOrdinaryUser(root.path(),
                             [&]() -> std::string {
                                 const SaveResult r = saveTreeFile(loaded, loaded.activePerson(), env);
                                 if (!r.written)
                                     return "not saved: " + r.error;
                                 std::string told;
                                 for (const UnreadableMedium& m : r.unreadableMedia)
                                     told += m.name + " (" + m.reason + ") ";
                                 if (told.find(photoFileName(0) + " (" + systemReasonText(EACCES) + ")") ==
                                     std::string::npos)
                                     return "named: " + told;
                                 return readBytes(saved("strom/foto/foto0.jpg")) == "photo" ? ""
                                                                                            : "photo lost";
                             }),
              "");
}

TEST_F(TreeWriter, AFileThatCannotBeWrittenIsAnsweredAndTheOldPairStays)
{
    Rod tree(saved("strom.rod"));
    Clovek* shown = buildSmallTree(tree);
    putWorking(photoFileName(0), "photo");
    putWorking(attachedFileName(2, "pdf"), "letter");
    std::filesystem::create_directories(saved("strom/foto"));
    std::ofstream(saved("strom/foto/foto5.jpg")) << "older";
    // A folder in the file's place: the rename over it fails.
    std::filesystem::create_directories(saved("strom.rod"));

    const SaveResult result = saveTreeFile(tree, shown, env);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(readBytes(saved("strom/foto/foto5.jpg")), "older");
    EXPECT_FALSE(fileExists(saved("strom/foto/foto0.jpg")));
    EXPECT_FALSE(directoryExists(saved("strom.ukladani~")));
    EXPECT_FALSE(directoryExists(saved("strom.puvodni~")));
    EXPECT_EQ(listFolder(saved(""), "strom.rod.*", ListKind::All), std::vector<std::string>{});

    // A name the system takes, but not with the save's temporary ending: refused with why.
    tree.fileName = saved(std::string(245, 'd') + ".rod");
    const SaveResult tooLong = saveTreeFile(tree, shown, env);
    EXPECT_FALSE(tooLong.written);
    EXPECT_EQ(tooLong.failedPath, tree.fileName);
    EXPECT_EQ(tooLong.reason, systemReasonText(ENAMETOOLONG));
    EXPECT_EQ(listFolder(saved(""), "ddd*", ListKind::All), std::vector<std::string>{});
}

TEST_F(TreeWriter, ATreeNamedLikeTheSaveFolderNeverWipesTheSavedTrees)
{
    std::ofstream(saved("jiny.rod")) << "other";
    Rod tree(root / "prog/save.rod");
    Clovek* shown = buildSmallTree(tree);
    const SaveResult result = saveTreeFile(tree, shown, env);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.unsuitableName);
    EXPECT_EQ(readBytes(saved("jiny.rod")), "other");
    EXPECT_FALSE(fileExists(root / "prog/save.rod"));
}

TEST_F(TreeWriter, APrivateTreeFileStaysPrivateAfterASave)
{
    Rod tree(saved("soukromy.rod"));
    Clovek* shown = buildSmallTree(tree);
    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    std::filesystem::permissions(tree.fileName,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    tree.treeName = "Jiný";
    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    EXPECT_EQ(std::filesystem::status(tree.fileName).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Whoever opens the temporary file of a save while it is still empty reads all that is then
// written into it. A private tree, and the copy a damaged one is kept as, are private from their
// create on, whatever the umask would give a new file.
TEST_F(TreeWriter, APrivateTreeIsReadableByNoOneElseAtAnyMomentOfItsSave)
{
    // The permissions of the temporary tree file each time the save steps while writing it.
    class TemporaryFileWatch final : public TreeProgress {
    public:
        std::string folder;
        mode_t seen = 0;
        void advance(int) override
        {
            for (const std::string& name : listFolder(folder, "soukromy.rod.*", ListKind::All)) {
                struct stat info;
                if (::stat((folder + name).c_str(), &info) == 0)
                    seen |= info.st_mode & 07777;
            }
        }
    } watch;
    watch.folder = saved("");
    TreeFileEnvironment watched{env.workingFolder, env.programFolder, watch, texts};
    const struct Umask {
        mode_t persons = ::umask(022);
        ~Umask() { ::umask(persons); }
    } umask;

    Rod tree(saved("soukromy.rod"));
    Clovek* shown = buildSmallTree(tree);
    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    ASSERT_EQ(::chmod(tree.fileName.c_str(), 0600), 0);
    const size_t before = modesGiven.size();
    tree.treeName = "Jiný";
    ASSERT_TRUE(saveTreeFile(tree, shown, watched));
    EXPECT_EQ(watch.seen, 0600u);
    EXPECT_EQ(widestModeBeforeItsOwn(tree.fileName, before) & ~0600u, 0u);
    EXPECT_EQ(std::filesystem::status(tree.fileName).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::string kept = keepDamagedTreeFile(tree.fileName);
    EXPECT_EQ(widestModeBeforeItsOwn(kept, before) & ~0600u, 0u);
    EXPECT_EQ(std::filesystem::status(kept).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(TreeWriter, AFolderOfTheUsersUnderTheCompanionsNameIsNeverReplaced)
{
    namespace fs = std::filesystem;
    Rod tree(saved("Dokumenty.rod"));
    Clovek* shown = buildSmallTree(tree);
    putWorking(photoFileName(0), "photo");
    fs::create_directories(saved("Dokumenty/foto"));
    std::ofstream(saved("Dokumenty/smlouva.pdf")) << "keep";
    std::ofstream(saved("Dokumenty/foto/dovolena.jpg")) << "keep too";

    const SaveResult result = saveTreeFile(tree, shown, env);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.foreignFolder);
    EXPECT_EQ(result.failedPath, saved("Dokumenty"));
    EXPECT_EQ(readBytes(saved("Dokumenty/smlouva.pdf")), "keep");
    EXPECT_EQ(readBytes(saved("Dokumenty/foto/dovolena.jpg")), "keep too");
    EXPECT_EQ(listFolder(saved(""), "*", ListKind::All), std::vector<std::string>{"Dokumenty"});

    // A folder an earlier save made, even one copied from Windows in capitals, is the tree's.
    fs::remove(saved("Dokumenty/smlouva.pdf"));
    fs::rename(saved("Dokumenty/foto"), saved("Dokumenty/FOTO"));
    fs::create_directories(saved("Dokumenty/hlavy"));
    EXPECT_TRUE(saveTreeFile(tree, shown, env).written);
    EXPECT_EQ(readBytes(saved("Dokumenty/foto/foto0.jpg")), "photo");

    // Beside a portable copy's executable a tree saves, but never over the program file.
    tree.fileName = root / "prog/strom.rod";
    EXPECT_TRUE(saveTreeFile(tree, shown, env).written);
    EXPECT_EQ(readBytes(root / "prog/strom/foto/foto0.jpg"), "photo");
    std::ofstream(root / "prog/kinvelor") << "program";
    tree.fileName = root / "prog/kinvelor.rod";
    EXPECT_TRUE(saveTreeFile(tree, shown, env).foreignFolder);
    EXPECT_EQ(readBytes(root / "prog/kinvelor"), "program");
    EXPECT_FALSE(fs::exists(root / "prog/kinvelor.rod"));
}

TEST_F(TreeWriter, AFullDiskFailsTheWholeSaveAndKeepsTheOnlyCopyOfAPicture)
{
    Rod tree(saved("strom.rod"));
    Clovek* shown = savedOnce(tree);
    const std::string oldFile = readBytes(tree.fileName);
    tree.treeName = "Jiný název";

    // A new photo that does not fit, then one the working folder lost whose only copy is the
    // stored one: neither is "missing", the save stops and tells which file and why.
    putWorking(photoFileName(0), "a new, big photo");
    for (bool inWorkingFolder : {true, false}) {
        if (!inWorkingFolder)
            std::filesystem::remove(env.workingFolder + photoFileName(0));
        FailingWrites full("/foto/foto0.jpg");
        const SaveResult result = saveTreeFile(tree, shown, env);
        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.missingMedia.empty());
        EXPECT_EQ(result.failedPath, saved("strom/foto/foto0.jpg"));
        EXPECT_EQ(result.reason, systemReasonText(ENOSPC));
    }
    // The tree file itself, or the folder's last write: the folder being built is never named.
    for (const char* part : {"strom.rod", "ulozeni.rdk"}) {
        FailingWrites full(part);
        const SaveResult result = saveTreeFile(tree, shown, env);
        EXPECT_FALSE(result.written) << part;
        EXPECT_NE(result.error.find(std::strerror(ENOSPC)), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find("ukladani~"), std::string::npos) << result.error;
    }
    EXPECT_EQ(readBytes(tree.fileName), oldFile);
    EXPECT_EQ(readBytes(saved("strom/foto/foto0.jpg")), "photo");
    EXPECT_EQ(readBytes(saved("strom/soubory/soubor2.pdf")), "letter");
    EXPECT_EQ(listFolder(saved(""), "*", ListKind::All), (std::vector<std::string>{"strom", "strom.rod"}));
}

TEST_F(TreeWriter, ASaveThroughALinkWritesWhereItLeadsAndAReadOnlyFileIsRefused)
{
    namespace fs = std::filesystem;
    fs::create_directories(root / "jinde");
    const std::string real = root / "jinde/strom.rod";
    Rod tree(real);
    Clovek* shown = buildSmallTree(tree);
    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    fs::create_symlink("../../jinde/strom.rod", saved("strom.rod"));
    tree.fileName = saved("strom.rod");
    tree.treeName = "Přes odkaz";
    ASSERT_TRUE(saveTreeFile(tree, shown, env));
    EXPECT_TRUE(fs::is_symlink(saved("strom.rod")));
    Rod loaded(real);
    loadCurrentFormat(loaded, env);
    EXPECT_EQ(loaded.treeName, "Přes odkaz");
    EXPECT_EQ(listFolder(root / "jinde", "*", ListKind::All),
              (std::vector<std::string>{"strom", "strom.rod"}));

    fs::permissions(real, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readBytes(real);
    tree.treeName = "Jen pro čtení";
    for (const std::string& name : {saved("strom.rod"), real}) {
        tree.fileName = name;
        const SaveResult result = saveTreeFile(tree, shown, env);
        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.readOnly);
        EXPECT_EQ(result.failedPath, name);
    }
    EXPECT_EQ(readBytes(real), before);
    EXPECT_TRUE(fs::is_symlink(saved("strom.rod")));
}

TEST(TreeFileBytes, LinesAreEncodedAsTheWholeBodyWouldBe)
{
    // A character cut off at a line's end, line breaks and a NUL inside a line, a Czech letter
    // at the very end: each line stays one line, a broken character becomes "?".
    const std::string bytes = savedStateBytes({"a\xC5", std::string("\rb\0c\n", 5), "ž"});
    std::string body = "a?\r\n b c \r\n\x9E\r\n";
    shiftBody(body);
    const std::string header = std::string(savedStateTitle) + "\r\n" + std::string(savedStateNote) + "\r\n" +
                               std::string(savedStateVersion) + "\r\n\r\n";
    EXPECT_EQ(bytes, header + body + "\r\n");
}
