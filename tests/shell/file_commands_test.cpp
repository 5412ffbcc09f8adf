// New, Open, Save, Save As, Close and Exit with their questions, the recent files and the
// general tab, as a person uses them.
#include "forms/ano_ne_form.h"
#include "forms/ano_ne_storno_form.h"
#include "forms/hromadne_mazani_form.h"
#include "model/clovek.h"
#include "model/group.h"
#include "model/media.h"
#include "program_fixture.h"
#include "system/fileio.h"

#include <fstream>

using Lines = std::vector<std::string>;

namespace {

// Each test starts at the main window with no tree open. The helpers build trees the way the
// editor would, and treeFile writes a tree file under save/ and returns its path.
struct FileCommands : ProgramTest {
    void SetUp() override
    {
        ProgramTest::SetUp();
        startQuietly();
    }
    // A tree with one person, as the editor leaves it.
    void newTreeWithAPerson()
    {
        user::click(hl().layout().Novy1);
        ASSERT_TRUE(hl().session.tree());
        // The tree takes ownership through the unique_ptr. The raw pointer is kept only as the
        // editor's current person, which makes the tree count as having unsaved work.
        auto* person = new Clovek();
        person->firstName = "Jan";
        hl().session.tree()->addNewPerson(std::unique_ptr<Clovek>(person));
        hl().editor.currentPerson = person;
        // Controls are enabled after the person exists, so the commands behave as they would with
        // a tree that has persons.
        hl().enableControls(true, true);
    }
    std::string treeFile(const std::string& name) { return writeTreeFile(folder() + "save/" + name); }
    ObecneSheet& g() { return hl().layout().obecneSheet; }
};

} // namespace

TEST_F(FileCommands, NewStartsAnEmptyTreeWithTheFocusInItsName)
{
    user::click(hl().layout().NovyBT);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(hl().session.tree()->personCount(), 0);
    EXPECT_EQ(hl().layout().ActiveControl(), &g().nazevED);
    user::type(g().nazevED, "Novákovi");
    // The edit writes into the tree on every keystroke, not only when focus leaves it.
    EXPECT_EQ(hl().session.tree()->treeName, "Novákovi"); // before the edit is left

    // An empty tree is replaced without a question.
    user::click(hl().layout().Novy1);
    // The new empty tree starts with no name, which shows that the old empty tree was replaced
    // rather than kept.
    EXPECT_EQ(hl().session.tree()->treeName, "");
    EXPECT_TRUE(script.windowsShown().empty());
}

TEST_F(FileCommands, FirstSaveOfANewTreeAsksForItsName)
{
    // The tree has no file name yet, so Save shows the save dialog. The queued path becomes the
    // file name and heads the recent list, which makes the first recent menu item visible.
    newTreeWithAPerson();
    script.file(folder() + "save/novakovi.rod");
    user::click(hl().layout().Ulozit1);
    EXPECT_EQ(hl().session.tree()->fileName, folder() + "save/novakovi.rod");
    EXPECT_EQ(hl().settings.recentFiles[0], folder() + "save/novakovi.rod");
    EXPECT_TRUE(hl().layout().soubor1.Visible);
}

TEST_F(FileCommands, QuestionBeforeNewDecidesTheFateOfTheOpenTree)
{
    // The three answers to the question are tried in turn: cancel, yes with the name dialog
    // cancelled, and no.
    newTreeWithAPerson();
    Rod* first = hl().session.tree();
    // A group is added and the combo filled from it, so that dropping the tree can be seen to
    // reset the combo to the all-persons group alone.
    first->groups.append(std::make_unique<Group>("Rodina"));
    hl().editor.fillGroupsCombo("Rodina");
    script.press("Kinvelor", "stornoBT");
    user::click(hl().layout().Novy1);
    EXPECT_EQ(hl().session.tree(), first);

    // Yes, but the name dialog is cancelled: nothing was saved, so the tree stays.
    script.press("Kinvelor", "anoBT").cancelFile();
    user::click(hl().layout().Novy1);
    EXPECT_EQ(hl().session.tree(), first);
    // The tree still has no file name, which confirms that nothing was written.
    EXPECT_EQ(hl().session.tree()->fileName, "");

    script.press("Kinvelor", "neBT");
    user::click(hl().layout().Novy1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(hl().session.tree()->personCount(), 0);
    // The groups box no longer offers the closed tree's groups.
    EXPECT_EQ(hl().layout().skupinyCB.Items.lines(), (Lines{hl().allPersonsGroupName}));
}

TEST_F(FileCommands, OpeningAnotherTreeAsksAboutUnsavedWork)
{
    // Both files exist before they are opened, so only the question can stop the opens.
    const std::string second = treeFile("druhy.rod");
    const std::string third = treeFile("treti.rod");
    newTreeWithAPerson();
    Rod* first = hl().session.tree();

    script.press("Kinvelor", "stornoBT");
    hl().openTreeFile(second);
    EXPECT_EQ(hl().session.tree(), first);

    // Yes, but the name dialog is cancelled: nothing was saved, so nothing is dropped.
    script.press("Kinvelor", "anoBT").cancelFile();
    hl().openTreeFile(second);
    EXPECT_EQ(hl().session.tree(), first);

    // The answers are consumed in the order the windows appear. The open dialog takes second, the
    // question takes yes, and the save dialog takes prvni.rod.
    script.file(second).press("Kinvelor", "anoBT").file(folder() + "save/prvni.rod");
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(hl().session.tree()->fileName, second);
    EXPECT_EQ(hl().settings.recentFiles[0], second);
    // prvni.rod was saved before second was opened, so it sits one place below second in the
    // recent list.
    EXPECT_EQ(hl().settings.recentFiles[1], folder() + "save/prvni.rod");
    // Traced, the six windows are: the cancelled question; the question answered yes with its save
    // dialog; then the open dialog, the question and the save dialog of the Otevrit1 click.
    EXPECT_EQ(script.windowsShown(),
              (Lines{"Kinvelor", "Kinvelor", "SaveDialogROD", "OpenDialogROD", "Kinvelor", "SaveDialogROD"}));

    // No: the unsaved person is dropped and the third tree opens.
    hl().session.tree()->addNewPerson(std::make_unique<Clovek>());
    script.press("Kinvelor", "neBT");
    hl().openTreeFile(third);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(hl().session.tree()->fileName, third);
    EXPECT_EQ(hl().settings.recentFiles[0], third);
}

TEST_F(FileCommands, RecentFilesFollowTheOpens)
{
    const std::string a = treeFile("a.rod");
    const std::string b = treeFile("b.rod");
    const std::string c = treeFile("c.rod");
    hl().openTreeFile(a);
    for (const std::string& path : {b, c, a}) {
        script.press("Kinvelor", "neBT"); // the open tree has a person: not saved
        hl().openTreeFile(path);
    }
    // Opens of a, b, c, a leave the list most-recent first with no duplicate: a moves back to the
    // front instead of being added twice. The fourth slot stays empty.
    EXPECT_EQ(Lines(hl().settings.recentFiles.begin(), hl().settings.recentFiles.end()),
              (Lines{a, c, b, ""}));
    // Only filled slots are shown: b sits in slot 3 and slot 4 is empty. N14 is visible because at
    // least one entry is filled.
    EXPECT_TRUE(hl().layout().soubor3.Visible);
    EXPECT_FALSE(hl().layout().soubor4.Visible);
    EXPECT_TRUE(hl().layout().N14.Visible);
    // Paths shorter than 30 characters are shown whole. Longer ones keep their first 3 and last 24
    // characters around "...".
    EXPECT_EQ(hl().layout().soubor1.Caption,
              a.size() < 30 ? a : a.substr(0, 3) + "..." + a.substr(a.size() - 24));

    script.press("Kinvelor", "neBT");
    // soubor3 holds b. Opening it moves b to the front of the list.
    user::click(hl().layout().soubor3);
    EXPECT_EQ(hl().session.tree()->fileName, b);
    EXPECT_EQ(hl().settings.recentFiles[0], b);
}

TEST_F(FileCommands, RecentMenuShowsOnlyFilledEntries)
{
    // With every slot empty, every item is hidden, N14 included.
    hl().settings.recentFiles = {"", "", "", ""};
    hl().updateRecentFilesMenu();
    for (TMenuItem* item : {&hl().layout().soubor1, &hl().layout().soubor2, &hl().layout().soubor3,
                            &hl().layout().soubor4, &hl().layout().N14})
        EXPECT_FALSE(item->Visible) << item->Name;
    hl().settings.recentFiles[0] = "/home/jan/rodokmeny/novakovi-1900.rod"; // 37 characters
    hl().settings.recentFiles[1] = "/home/jan/rodokmen/a1.rod"; // 25 characters
    hl().updateRecentFilesMenu();
    // 37 characters is at least 30, so the caption is "/ho" + "..." + the last 24 characters,
    // "okmeny/novakovi-1900.rod".
    EXPECT_EQ(hl().layout().soubor1.Caption, "/ho...okmeny/novakovi-1900.rod");
    EXPECT_EQ(hl().layout().soubor2.Caption, "/home/jan/rodokmen/a1.rod");
    EXPECT_TRUE(hl().layout().N14.Visible);
    EXPECT_FALSE(hl().layout().soubor3.Visible);
}

TEST_F(FileCommands, AMissingFileIsToldAndNothingChanges)
{
    // The recent entry names a file that does not exist.
    hl().settings.recentFiles = {folder() + "save/pryc.rod", "", "", ""};
    hl().updateRecentFilesMenu();
    user::click(hl().layout().soubor1);
    EXPECT_EQ(script.messageTexts(), Lines{"Soubor " + folder() + "save/pryc.rod nenalezen!"});
    // The failed open leaves the missing entry in the recent list and opens no tree.
    EXPECT_EQ(hl().settings.recentFiles[0], folder() + "save/pryc.rod");
    EXPECT_FALSE(hl().session.tree());

    script.clearRecords();
    hl().openTreeFile(folder() + "save/pryc.rod");
    // A direct open of a missing file reports without the path, unlike the recent menu.
    EXPECT_EQ(script.messageTexts(), Lines{"Soubor nenalezen!"});
}

TEST_F(FileCommands, ExitWithoutChangesEndsAtOnce)
{
    // Novy1 makes a tree without persons, which counts as nothing to save, so Exit ends at once.
    user::click(hl().layout().Novy1);
    user::click(hl().layout().Konec1);
    EXPECT_TRUE(Application.Terminated);
    EXPECT_TRUE(script.windowsShown().empty());
}

TEST_F(FileCommands, ExitWhoseSaveDoesNotHappenKeepsTheTreeAndTheWorkingFolder)
{
    newTreeWithAPerson();
    std::filesystem::create_directories(hl().workingFolder + "foto");
    // A file is put in the working folder to show that an exit which does not complete leaves that
    // folder untouched.
    std::ofstream(hl().workingFolder + "foto/foto0.jpg") << "jpeg";
    // The answer is yes, but the name dialog is cancelled, so nothing is saved and the exit is
    // abandoned.
    script.press("Kinvelor", "anoBT").cancelFile();
    user::click(hl().layout().Konec1);
    EXPECT_FALSE(Application.Terminated);
    EXPECT_TRUE(hl().session.tree());
    EXPECT_TRUE(exists(hl().workingFolder + "foto/foto0.jpg"));
}

TEST_F(FileCommands, GeneralTabShowsAndStoresTheTreesTexts)
{
    user::click(hl().layout().Novy1);
    hl().session.tree()->author = "Jan Novák";
    hl().session.tree()->furtherData = {"řádek 1", "řádek 2"};
    // refreshPage copies the tree's texts into the general tab's controls.
    hl().refreshPage();
    EXPECT_EQ(g().autorED.Text(), "Jan Novák");
    EXPECT_EQ(g().dalsiUdajeMEMO.Lines.lines(), (Lines{"řádek 1", "řádek 2"}));

    // Edits store their text in the tree on every keystroke.
    user::type(g().spolupracovaliED, "Eva");
    user::type(g().vytvorenoED, "2023");
    EXPECT_EQ(hl().session.tree()->collaborators, "Eva");
    EXPECT_EQ(hl().session.tree()->createdText, "2023");

    // A memo stores its lines when left, or when the tree is saved or closed.
    user::type(g().dalsiUdajeMEMO, "X");
    EXPECT_EQ(hl().session.tree()->furtherData.size(), 2u);
    // commitMemos copies the memo lines into the tree, giving "Xřádek 1".
    hl().commitMemos();
    EXPECT_EQ(hl().session.tree()->furtherData, (Lines{"Xřádek 1", "řádek 2"}));
    user::type(g().dalsiUdajeMEMO, "Y");
    // Moving the focus to another control leaves the memo, which stores its lines.
    user::focus(g().nazevED);
    EXPECT_EQ(hl().session.tree()->furtherData[0], "XYřádek 1");
}

// A tree emptied of its persons shows its own texts on the general tab that its deletion makes
// active, whichever tree that tab showed last; and a visit to the memo stores nothing.
TEST_F(FileCommands, ATreeEmptiedOfItsPersonsShowsItsOwnTextsAndKeepsThem)
{
    // Each pass builds tree A with a name and memo text, then opens b.rod. A has no persons, so it
    // is replaced without a question. Deleting b's only person must then show b's own empty texts,
    // not A's leftovers.
    for (const bool bulk : {false, true}) {
        SCOPED_TRACE(bulk ? "bulk delete" : "F8");
        user::click(hl().layout().Novy1);
        user::type(g().nazevED, "Strom A");
        user::type(g().dalsiUdajeMEMO, "údaje A");
        hl().openTreeFile(treeFile("b.rod")); // no name, no further data
        if (bulk)
            script.modal("Hromadné mazání", [this](TForm& f) {
                // In the bulk-delete window, all persons are chosen, the confirmation is answered
                // yes, and then OK is clicked.
                user::click(static_cast<ThromadneMazaniFORM&>(f).vseBT);
                script.press("", "anoBT");
                user::click(static_cast<ThromadneMazaniFORM&>(f).OkBT);
            });
        else
            script.press("", "anoBT");
        // Vymaz1 deletes the current person after the queued yes. HromadneMazani1 opens the
        // scripted bulk-delete window.
        user::click(bulk ? hl().layout().HromadneMazani1 : hl().layout().Vymaz1);
        ASSERT_EQ(hl().session.tree()->personCount(), 0);
        EXPECT_EQ(hl().layout().pages.ActivePage(), &hl().layout().obecne);
        EXPECT_EQ(g().nazevED.Text(), "");
        EXPECT_TRUE(g().dalsiUdajeMEMO.Lines.lines().empty());
        // Entering and leaving the memo must not write the shown, empty lines into the tree as its
        // data.
        user::focus(g().dalsiUdajeMEMO);
        user::focus(g().autorED);
        EXPECT_TRUE(hl().session.tree()->furtherData.empty());
    }
}

TEST_F(FileCommands, ASaveThatFailsKeepsTheTreeOpenAtCloseAndAtExit)
{
    newTreeWithAPerson();
    std::filesystem::create_directories(hl().workingFolder + "foto");
    std::ofstream(hl().workingFolder + "foto/foto0.jpg") << "jpeg";
    const std::string nowhere = folder() + "chybi/strom.rod"; // its folder does not exist

    // The path names a folder that does not exist, so the yes-answer's save fails and closing is
    // abandoned.
    script.press("Kinvelor", "anoBT").file(nowhere);
    user::click(hl().layout().Zavrit1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_FALSE(script.messages().empty()); // the writer told what failed
    EXPECT_EQ(hl().session.tree()->fileName, ""); // the next Save asks for a name again

    script.press("Kinvelor", "anoBT").file(nowhere);
    user::click(hl().layout().Konec1);
    EXPECT_FALSE(Application.Terminated);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_TRUE(exists(hl().workingFolder + "foto/foto0.jpg"));
    // Both the working folder's photo and data/active.rdk survive while the exit is abandoned.
    EXPECT_TRUE(exists(folder() + "data/active.rdk"));

    // Saved where it can be, the tree closes and the program ends.
    script.press("Kinvelor", "anoBT").file(folder() + "save/strom.rod");
    user::click(hl().layout().Konec1);
    EXPECT_TRUE(Application.Terminated);
    EXPECT_TRUE(exists(folder() + "save/strom.rod"));
    EXPECT_FALSE(exists(folder() + "data/active.rdk"));
}

TEST_F(FileCommands, SaveAsWritesUnderTheNewNameAndSaveKeepsIt)
{
    newTreeWithAPerson();
    script.file(folder() + "save/prvni.rod");
    user::click(hl().layout().UlozitJakoBT);
    EXPECT_TRUE(exists(folder() + "save/prvni.rod"));
    // Save As writes the tree file and a folder named after it without the extension beside it.
    EXPECT_TRUE(std::filesystem::is_directory(folder() + "save/prvni"));
    user::type(g().nazevED, "Nový název");
    user::click(hl().layout().UlozitBT); // no dialog: the tree has its name
    // Only the first Save As showed a dialog. The later Save wrote under the known name.
    EXPECT_TRUE(script.windowsShown() == Lines{"SaveDialogROD"});
    script.cancelFile();
    // Cancelling Save As keeps the earlier file name.
    user::click(hl().layout().UlozitJako1);
    EXPECT_EQ(hl().session.tree()->fileName, folder() + "save/prvni.rod");

    // Another name of the same file is this copy's own: saved through, with no question.
    std::filesystem::create_symlink("prvni.rod", folder() + "save/odkaz.rod");
    const std::string before = readFileBytes(folder() + "save/prvni.rod");
    user::type(g().nazevED, "Přes odkaz");
    script.file(folder() + "save/odkaz.rod");
    user::click(hl().layout().UlozitJako1);
    EXPECT_EQ(hl().session.tree()->fileName, folder() + "save/odkaz.rod");
    EXPECT_TRUE(script.messageTexts().empty());
    EXPECT_NE(readFileBytes(folder() + "save/prvni.rod"), before);
    EXPECT_FALSE(exists(folder() + "save/odkaz"));
}

TEST_F(FileCommands, AReadOnlyTreeFileStaysAndAnotherNameIsOffered)
{
    namespace fs = std::filesystem;
    newTreeWithAPerson();
    const std::string kept = folder() + "save/strom.rod";
    script.file(kept);
    user::click(hl().layout().Ulozit1);
    ASSERT_TRUE(exists(kept));
    // Every write permission is removed, so the next Save cannot replace the file.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = fs::last_write_time(kept);
    const auto size = fs::file_size(kept);

    user::type(g().nazevED, "Jiný");
    script.press("Kinvelor", "anoBT").file(folder() + "save/kopie.rod");
    user::click(hl().layout().Ulozit1);
    // The question window shows one line: the reason and its path are told before it, whole.
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_NE(script.messageTexts()[0].find(kept), std::string::npos);
    EXPECT_EQ(anoNe->Label1.Caption, "Uložit lipoveta pod jiným jménem?");
    EXPECT_EQ(hl().session.tree()->fileName, folder() + "save/kopie.rod");
    EXPECT_TRUE(exists(folder() + "save/kopie.rod"));
    // The read-only file keeps its time, size and permissions, so nothing touched it.
    EXPECT_EQ(fs::last_write_time(kept), before);
    EXPECT_EQ(fs::file_size(kept), size);
    EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FileCommands, ATreeAnotherRunningCopyHasOpenIsNeitherOpenedNorSavedOver)
{
    const std::string shared = treeFile("spolecny.rod");
    const std::string before = readFileBytes(shared);
    // TreeFileHold stands in for another running copy. Its claim returns held for the first
    // claimer and heldElsewhere for any later one until the holder is destroyed.
    auto otherCopy = std::make_unique<TreeFileHold>();
    ASSERT_EQ(otherCopy->claim(shared), TreeFileHold::Claim::held);

    hl().openTreeFile(shared);
    // The open is refused with a message naming the path, and no tree is opened.
    EXPECT_FALSE(hl().session.tree());
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_NE(script.messageTexts()[0].find("jiná běžící kopie programu"), std::string::npos);
    EXPECT_NE(script.messageTexts()[0].find(shared), std::string::npos);

    newTreeWithAPerson();
    script.file(shared);
    // Save As onto the held file is refused too. The tree keeps no file name, the file's bytes
    // stay, and a second message is given.
    user::click(hl().layout().UlozitJako1);
    EXPECT_EQ(hl().session.tree()->fileName, "");
    EXPECT_EQ(readFileBytes(shared), before);
    EXPECT_EQ(script.messageTexts().size(), 2u);

    // Once that copy has ended the tree is this one's, and now the other is refused.
    otherCopy.reset();
    script.press("Kinvelor", "neBT");
    hl().openTreeFile(shared);
    ASSERT_TRUE(hl().session.tree());
    TreeFileHold third;
    EXPECT_EQ(third.claim(shared), TreeFileHold::Claim::heldElsewhere);
    // While the tree is open this copy holds the file. closeTree releases it, so the third claim
    // then succeeds.
    hl().closeTree();
    EXPECT_EQ(third.claim(shared), TreeFileHold::Claim::held);
}

TEST_F(FileCommands, AHeldTreeIsRefusedBeforeTheOpenOneIsAskedAboutOrDropped)
{
    const std::string shared = treeFile("drzeny.rod");
    auto otherCopy = std::make_unique<TreeFileHold>();
    ASSERT_EQ(otherCopy->claim(shared), TreeFileHold::Claim::held);
    newTreeWithAPerson();
    Rod* work = hl().session.tree();
    hl().settings.addRecentFile(shared);
    hl().updateRecentFilesMenu();

    // "No" would drop the work; it is never asked. Once the other copy has ended, no copy can
    // take the tree while the question is on the screen, nor when it is opened again.
    TreeFileHold late;
    // The check runs while the question is on screen, proving the file is already claimed by this
    // copy before the user answers.
    const auto noWhileHeld = [&](TForm&) {
        EXPECT_EQ(late.claim(shared), TreeFileHold::Claim::heldElsewhere);
        user::click(anoNeStorno->neBT);
    };
    // Queued for both Otevrit1 and soubor1, but neither asks. Each refuses the held file first, so
    // the answer stays unused and two refusal messages appear.
    script.file(shared).modal("Kinvelor", noWhileHeld);
    user::click(hl().layout().Otevrit1);
    user::click(hl().layout().soubor1);
    EXPECT_EQ(hl().session.tree(), work);
    EXPECT_EQ(work->personCount(), 1);
    EXPECT_EQ(script.windowsShown(), (Lines{"OpenDialogROD"}));
    EXPECT_EQ(script.unusedAnswers().size(), 1u);
    ASSERT_EQ(script.messageTexts().size(), 2u);
    EXPECT_NE(script.messageTexts()[1].find("jiná běžící kopie programu"), std::string::npos);

    // Once released, openTreeFile asks about work's person. The queued answer is used there, and
    // the claim check passes inside it.
    otherCopy.reset();
    script.clearRecords();
    script.modal("Kinvelor", noWhileHeld);
    hl().openTreeFile(shared);
    hl().session.tree()->addNewPerson(std::make_unique<Clovek>());
    // soubor1 now names the open file itself. The tree stays open under that name, still claimed
    // by this copy, with no message.
    user::click(hl().layout().soubor1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(hl().session.tree()->fileName, shared);
    EXPECT_EQ(late.claim(shared), TreeFileHold::Claim::heldElsewhere);
    EXPECT_TRUE(script.messageTexts().empty());
    EXPECT_TRUE(script.unusedAnswers().empty());
}

TEST_F(FileCommands, ASaveAsksBeforeReplacingAFileAnotherProgramChanged)
{
    const std::string path = treeFile("zmeneny.rod");
    hl().openTreeFile(path);
    ASSERT_TRUE(hl().session.tree());
    user::click(hl().layout().UlozitBT);
    // The file is as this copy read it, so Save asks nothing.
    EXPECT_TRUE(script.windowsShown().empty());

    // Replacing the file from outside makes the next Save ask before overwriting.
    writeTreeFile(path); // another program puts a file of its own in place
    const std::string theirs = readFileBytes(path);
    hl().session.tree()->treeName = "Naši";
    script.press("Kinvelor", "neBT");
    user::click(hl().layout().UlozitBT);
    // No leaves the other program's bytes in place and keeps the tree open.
    EXPECT_EQ(readFileBytes(path), theirs);
    ASSERT_TRUE(hl().session.tree());

    script.press("Kinvelor", "anoBT");
    user::click(hl().layout().UlozitBT);
    // Yes overwrites the file. The bytes this copy wrote are then its own, so later saves do not
    // ask.
    EXPECT_NE(readFileBytes(path), theirs);
    // What this copy wrote is its own: the next save asks nothing.
    user::click(hl().layout().UlozitBT);
    EXPECT_EQ(script.windowsShown(), (Lines{"Kinvelor", "Kinvelor"}));
    EXPECT_TRUE(script.unusedAnswers().empty());
}

TEST_F(FileCommands, CopiesMissingAtOpenAreNamedThereNotAgainAtEverySave)
{
    const std::string file = folder() + "save/strom.rod";
    {
        Rod tree(file);
        auto* person = new Clovek();
        person->firstName = "Jan";
        // The person is marked with a portrait and the tree gets one photo entry. Removing the
        // tree's companion folder below makes both copies missing at open.
        person->hasPortrait = 1;
        tree.addNewPerson(std::unique_ptr<Clovek>(person));
        tree.photoStore.append(std::make_unique<UkFotka>(new Fotka(0)));
        TreeFileEnvironment env = hl().session.fileEnvironment();
        ASSERT_TRUE(saveTreeFile(tree, person, env));
    }
    std::filesystem::remove_all(folder() + "save/strom");

    hl().openTreeFile(file);
    ASSERT_TRUE(hl().session.tree());
    // Both missing copies are reported together in one message at open.
    EXPECT_EQ(script.messages().size(), 1u); // both copies, in one message
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 1);
    user::click(hl().layout().Ulozit1);
    user::click(hl().layout().Ulozit1);
    // The two saves add no message, and the photo entry is kept, not dropped.
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 1);
}

TEST_F(FileCommands, AFailedSaveSaysWhetherTheFileStayedOrNoneWasMade)
{
    newTreeWithAPerson();
    // The folder does not exist, so the save cannot even create the file.
    const std::string nowhere = folder() + "chybi/strom.rod"; // its folder does not exist
    script.file(nowhere);
    user::click(hl().layout().UlozitJako1);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_TRUE(script.messageTexts()[0].starts_with(
        "Lipoveta se nepodařilo uložit, nic nebylo zapsáno a soubor tohoto jména nevznikl: " + nowhere))
        << script.messageTexts()[0];
    EXPECT_FALSE(exists(nowhere));

    const std::string there = treeFile("strom.rod");
    const std::string before = readFileBytes(there);
    script.clearRecords();
    {
        // FailingWrites, for as long as it exists, makes writes to "strom.rod" fail. The failure
        // therefore happens with the old file already in place.
        FailingWrites full("strom.rod");
        script.file(there);
        user::click(hl().layout().UlozitJako1);
    }
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_TRUE(script.messageTexts()[0].starts_with(
        "Lipoveta se nepodařilo uložit, soubor zůstal, jaký byl: " + there))
        << script.messageTexts()[0];
    // The existing file is left byte for byte as it was.
    EXPECT_EQ(readFileBytes(there), before);
}
