// Opening and closing a tree as a person does it: from the menu, the recent files and the
// command line; trees too old, damaged or without persons; the window's three states and the
// refill of the page a person turns to.
#include "forms/cekej_form.h"
#include "model/clovek.h"
#include "model/datum.h"
#include "model/media.h"
#include "model/media_names.h"
#include "model/path_utils.h"
#include "model/prev_next.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "program_fixture.h"
#include "shell/scroll.h"
#include "storage/tree_file_format.h"
#include "system/bitmap.h"
#include "system/fileio.h"
#include "system/files.h"
#include "system/jpeg.h"
#include "system/system_reasons.h"

#include <algorithm>
#include <filesystem>

#include <cstdlib>
#include <fstream>
#include <map>
#include <tuple>

using Lines = std::vector<std::string>;

namespace {

struct OpenTree : ProgramTest {
    int waitShown = 0;

    void SetUp() override
    {
        ProgramTest::SetUp();
        startQuietly();
        cekejFORM->OnShow = [this] { ++waitShown; };
    }
    std::string path(const std::string& name) const { return folder() + "save/" + name; }

    // Jan and Marie Novák with their son Karel; Marie is the person shown when it was saved.
    std::string writeFamily(const std::string& name, const Datum& karelBirth = Datum("2", "7", "1950"))
    {
        Rod tree(path(name));
        tree.treeName = "Rod Nováků";
        auto person = [&](const char* first, const char* surname, int sex, const Datum& birth) {
            return addPersonTo(tree, first, surname, sex, birth);
        };
        Clovek* jan = person("Jan", "Novák", 1, Datum("5", "3", "1920"));
        Clovek* marie = person("Marie", "Nováková", 0, Datum("?", "?", "1925"));
        marie->birthSurname = "Dvořáková";
        marie->setFurtherTexts({"Pamětnice", "války"});
        Clovek* karel = person("Karel", "Novák", 1, karelBirth);
        karel->father = jan;
        karel->mother = marie;
        partnership(jan, marie);
        TreeFileEnvironment env = hl().session.fileEnvironment();
        EXPECT_TRUE(saveTreeFile(tree, marie, env));
        return path(name);
    }
    // Six persons, each with a portrait and a photo (small JPEGs, each its own), and a photo of
    // the folder that no record names; saved, then cut in half, so that a lenient read leaves
    // persons out. Answers every picture of the folder by name, with its bytes.
    std::map<std::string, std::string> writeCutTreeWithPictures(const std::string& name, bool cut = true)
    {
        Rod tree(path(name));
        const auto picture = [](int seed) {
            TBitmap bitmap(8, 8);
            for (int i = 0; i < 64; ++i)
                bitmap.setPixel(i % 8, i / 8,
                                Rgba{uint8_t(seed * 40 + i), uint8_t(i * 4), uint8_t(seed * 9)});
            TJPEGImage jpeg;
            jpeg.Assign(bitmap);
            return jpeg.SaveToBytes();
        };
        const std::string working = hl().workingFolder;
        for (int i = 0; i < 6; ++i) {
            Clovek* p = addPersonTo(tree, "Osoba" + std::to_string(i), "Nováková", 0);
            p->hasPortrait = 1;
            writeFileAtomic(working + portraitFileName(p->number), picture(i));
            auto* photo = new Fotka(i);
            tree.photoStore.append(std::make_unique<UkFotka>(photo));
            p->photos.append(std::make_unique<UkFotka>(photo));
            writeFileAtomic(working + photoFileName(i), picture(10 + i));
        }
        TreeFileEnvironment env = hl().session.fileEnvironment();
        EXPECT_TRUE(saveTreeFile(tree, tree.firstPerson, env));
        const std::string companion = withoutExtension(path(name)) + "/";
        writeFileAtomic(companion + photoFileName(6), picture(30));
        std::map<std::string, std::string> pictures;
        for (const char* sub : {"hlavy/", "foto/"})
            for (const std::string& file : listFolder(companion + sub))
                pictures[sub + file] = readFileBytes(companion + sub + file);
        const std::string whole = readFileBytes(path(name));
        if (cut)
            writeFileAtomic(path(name), whole.substr(0, whole.size() / 2));
        return pictures;
    }
    // Whether the folder holds each of the pictures, byte for byte.
    static void expectPictures(const std::string& folder, const std::map<std::string, std::string>& pictures)
    {
        for (const auto& [name, bytes] : pictures) {
            ASSERT_TRUE(exists(folder + name)) << folder + name;
            EXPECT_EQ(readFileBytes(folder + name), bytes) << folder + name;
        }
    }
    // Opens the file as far as it can be read, the person answering Yes.
    void openWhatCanBeRead(const std::string& file)
    {
        script.press("Kinvelor", "anoBT");
        ASSERT_EQ(hl().openTree(file), 0);
        ASSERT_TRUE(hl().session.tree());
        script.clearRecords();
    }
    void closeWithoutSaving()
    {
        script.press("Kinvelor", "neBT");
        user::click(hl().layout().Zavrit1);
        ASSERT_FALSE(hl().session.tree());
    }
    static std::string keptMessage(const std::string& kept)
    {
        return "Poškozený soubor lipoveta zůstal beze změny vedle nového jako kopie se všemi obrázky a "
               "soubory, které jmenuje: " +
               kept;
    }
    // A file with the header of a tree file, the given version line and a body.
    std::string writeRaw(const std::string& name, const std::string& versionLine,
                         const std::string& body = "x")
    {
        std::ofstream(path(name), std::ios::binary) << "Kinvelor - ulozeny stav - nemente!\r\nKinvelor\r\n"
                                                    << versionLine << "\r\n\r\n"
                                                    << body << "\r\n";
        return path(name);
    }
    // A saved tree file's lines before its body, and the body as plain text (the file holds it
    // shifted), to damage by hand and write back.
    struct SavedFile {
        std::string head;
        std::string body;
    };
    static SavedFile bodyOf(const std::string& file)
    {
        const std::string bytes = readFileBytes(file);
        size_t start = 0;
        for (int i = 0; i < 4; ++i)
            start = bytes.find('\n', start) + 1;
        SavedFile saved{bytes.substr(0, start), bytes.substr(start, bytes.size() - start - 2)};
        unshiftBody(saved.body);
        return saved;
    }
    // Gives the bytes written.
    static std::string writeBack(const std::string& file, SavedFile saved)
    {
        shiftBody(saved.body);
        std::string bytes = saved.head + saved.body + "\r\n";
        writeFileAtomic(file, bytes);
        return bytes;
    }
    void expectNoTreeState()
    {
        EXPECT_FALSE(hl().session.tree());
        EXPECT_FALSE(hl().personList.hasView());
        EXPECT_EQ(hl().history, nullptr);
        EXPECT_EQ(hl().personList.currentRow(), nullptr);
        EXPECT_EQ(hl().editor.currentPerson, nullptr);
        EXPECT_FALSE(hl().layout().pages.Visible);
        EXPECT_FALSE(hl().layout().scrolling.Visible);
        EXPECT_FALSE(hl().layout().Zavrit1.Enabled);
        EXPECT_FALSE(hl().layout().Ulozit1.Enabled);
        EXPECT_FALSE(hl().layout().Osoba1.Enabled);
        EXPECT_FALSE(cekejFORM->Visible);
    }
};

} // namespace

TEST_F(OpenTree, FromTheMenuTheSavedPersonIsShownInASortedList)
{
    const std::string file = writeFamily("novakovi.rod");
    script.file(file);
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(waitShown, 1);
    EXPECT_FALSE(cekejFORM->Visible);

    // By name, ascending: Novák Jan, Novák Karel, Nováková Marie.
    EXPECT_EQ(listed(), (Lines{"Jan", "Karel", "Marie"}));
    ASSERT_TRUE(hl().editor.currentPerson);
    EXPECT_EQ(hl().editor.currentPerson->firstName, "Marie");
    ASSERT_TRUE(hl().personList.currentRow());
    EXPECT_EQ(hl().personList.currentRow()->person, hl().editor.currentPerson);
    EXPECT_EQ(hl().personList.selectedIndex(), 2);
    EXPECT_EQ(hl().personList.visibleRows(), hl().layout().scrolling.Height / 15);
    EXPECT_EQ(hl().history->current(), hl().editor.currentPerson);
    EXPECT_FALSE(hl().editor.showingPerson);

    // The links the file keeps by number are whole again.
    Clovek* karel = hl().personList.rowAt(1)->person;
    ASSERT_TRUE(karel->father);
    EXPECT_TRUE(karel->father->hasChild(karel));
    EXPECT_EQ(karel->identifier, std::to_string(karel->number));

    // The tree state: the person pages, the heading, saving and the person commands.
    EXPECT_EQ(hl().layout().pages.ActivePage(), &hl().layout().zakladniUdaje);
    for (TTabSheet* tab : {&hl().layout().obecne, &hl().layout().zakladniUdaje, &hl().layout().shrnutiOsoby,
                           &hl().layout().statistikaLipovetau})
        EXPECT_TRUE(tab->TabVisible()) << tab->Name;
    EXPECT_TRUE(hl().layout().scrolling.Visible);
    EXPECT_TRUE(hl().layout().nadpisJmenoLB.Visible);
    EXPECT_EQ(hl().layout().nadpisJmenoLB.Caption, "Marie Nováková, 1925");
    EXPECT_EQ(hl().layout().obsahKaretLB.Caption, " (Text)");
    for (TMenuItem* item :
         {&hl().layout().Ulozit1, &hl().layout().UlozitJako1, &hl().layout().Zavrit1, &hl().layout().Vymaz1,
          &hl().layout().Hledej1, &hl().layout().Prehledy1, &hl().layout().Export1})
        EXPECT_TRUE(item->Enabled) << item->Name;
    EXPECT_FALSE(hl().layout().Zpet1.Enabled); // nothing done yet
    EXPECT_FALSE(hl().layout().expRAR.Enabled);
    EXPECT_EQ(hl().settings.recentFiles[0], file);
    // The status bar keeps the last line the load read: a value (the partnership's wedding
    // tolerance), not the key before it.
    EXPECT_EQ(hl().layout().StatusBar1.SimpleText, "0");

    // The painted list shows the active row in bold ("Nováková Marie, 1925 (1)").
    bool boldMarie = false;
    for (const auto& t : hl().layout().scrolling.Canvas.texts())
        if (t.text.rfind("Nováková Marie", 0) == 0)
            boldMarie = t.font.Bold;
    EXPECT_TRUE(boldMarie);
}

TEST_F(OpenTree, TurningToAPageFillsItFromTheShownPerson)
{
    script.file(writeFamily("novakovi.rod"));
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().editor.currentPerson);

    user::selectTab(hl().layout().pages, hl().layout().shrnutiOsoby);
    const std::string summary = hl().layout().shrnutiSheet.shrnutiOsobyRICH.Lines.Text();
    EXPECT_NE(summary.find("Marie Nováková"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Karel"), std::string::npos) << summary;
    EXPECT_EQ(hl().layout().shrnutiSheet.shrnutiOsobyRICH.Font.Charset, 238);

    // The further texts: shown, and stored when the memo is left.
    TMemo& memo = hl().editor.doplnujiciSheet.doplnujiciTextyMEMO;
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    EXPECT_EQ(memo.Lines.lines(), (Lines{"Pamětnice", "války"}));
    user::type(memo, "Babička ");
    user::selectTab(hl().layout().pages, hl().layout().obecne);
    EXPECT_EQ(hl().layout().obecneSheet.nazevED.Text(), "Rod Nováků");
    EXPECT_EQ(hl().editor.currentPerson->furtherTexts(), (Lines{"Babička Pamětnice", "války"}));

    // A person chosen in the list brings the person pages back and fills them for that person.
    user::click(hl().layout().scrolling, 5, 2); // the first row
    EXPECT_EQ(hl().editor.currentPerson->firstName, "Jan");
    EXPECT_EQ(hl().layout().pages.ActivePage(), &hl().layout().zakladniUdaje);
    EXPECT_EQ(hl().layout().nadpisJmenoLB.Caption, "Jan Novák, 1920");
    EXPECT_EQ(hl().layout().obsahKaretLB.Caption, "");
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    EXPECT_TRUE(memo.Lines.lines().empty());
}

TEST_F(OpenTree, FromTheCommandLineAtStart)
{
    const std::string file = writeFamily("rodina.rod");
    prepareRestart();
    setCommandLine({"/opt/kinvelor/kinvelor", file});
    user::activate(hl().layout());
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(hl().session.tree()->personCount(), 3);
    EXPECT_EQ(hl().editor.currentPerson->firstName, "Marie");
    EXPECT_TRUE(hl().layout().Ulozit1.Enabled);
    EXPECT_TRUE(hl().layout().scrolling.Visible);
    EXPECT_EQ(hl().settings.recentFiles[0], ""); // not a choice of the person's
}

TEST_F(OpenTree, ATreeTooOldIsRefusedWithItsVersion)
{
    script.file(writeRaw("stary.rod", "verze 1.0.05"));
    user::click(hl().layout().Otevrit1);
    EXPECT_EQ(
        script.messageTexts(),
        Lines{"Nahráváte lipoveta uložený v příliš staré verzi (1.0.05). Data do této verze jsou přenosná z "
              "verzí počínaje číslem 1.0.13. Uložte vaše data v některé z těchto novějších verzí, aby se "
              "dále dala přenést do této. Děkuji za pochopení."});
    expectNoTreeState();
    EXPECT_EQ(hl().settings.recentFiles[0], "");

    // 1.0.12 with a "1" where the refusal looks for "0" is not taken for an old version: it goes to
    // the current loader, which finds this body damaged.
    script.clearRecords();
    script.press("Kinvelor", "neBT"); // not to open what can be read
    EXPECT_EQ(hl().openTree(writeRaw("dvanact.rod", "verze 1.1.12")), 1);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(script.messageTexts()[0].rfind("Soubor je poškozený", 0), 0u) << script.messageTexts()[0];
}

TEST_F(OpenTree, AVersionLineThatIsNoVersionIsRefusedBeforeTheWaitWindow)
{
    for (const char* line : {"x", "", "verze 1.0.1x", "verze 1.0. 8"}) {
        script.clearRecords();
        const std::string file = writeRaw("divny.rod", line);
        EXPECT_EQ(hl().openTree(file), 1) << line;
        EXPECT_EQ(script.messageTexts(), Lines{"Soubor je poškozený, lipoveta z něj nelze načíst: " + file})
            << line;
        expectNoTreeState();
    }
    EXPECT_EQ(waitShown, 0);

    // A file of fewer than three lines has no version line at all.
    script.clearRecords();
    std::ofstream(path("kratky.rod")) << "Kinvelor\n";
    EXPECT_EQ(hl().openTree(path("kratky.rod")), 1);
    EXPECT_EQ(script.messageTexts().size(), 1u);
    expectNoTreeState();
}

TEST_F(OpenTree, ADamagedTreeLeavesNoTreeAndNoWaitWindow)
{
    const std::string file = writeFamily("poskozeny.rod");
    std::string bytes = readFileBytes(file);
    writeFileAtomic(file, bytes.substr(0, bytes.size() * 2 / 3));
    script.file(file);
    script.press("Kinvelor", "neBT");
    user::click(hl().layout().Otevrit1);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_TRUE(script.messageTexts()[0].starts_with(
        "Soubor je poškozený, lipoveta z něj nelze načíst: " + file + " (řádek "))
        << script.messageTexts()[0];
    EXPECT_EQ(waitShown, 1);
    expectNoTreeState();
    EXPECT_EQ(hl().settings.recentFiles[0], "");

    // Yes reads the persons up to the cut and says where the reading stopped.
    script.clearRecords();
    script.press("Kinvelor", "anoBT");
    EXPECT_EQ(hl().openTree(file), 0);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_GE(hl().session.tree()->personCount(), 1);
    ASSERT_EQ(script.messageTexts().size(), 2u);
    EXPECT_NE(script.messageTexts()[1].find("zde čtení skončilo, zbytek souboru je vynechán"),
              std::string::npos)
        << script.messageTexts()[1];
    EXPECT_TRUE(hl().layout().Ulozit1.Enabled);
}

// A list given twice in a person's block holds its later lines, as the message says; a store
// given twice keeps both, and the message says that instead. A father's number that names no
// person is left out, and said so.
TEST_F(OpenTree, AListGivenTwiceIsReadAsTheMessageSays)
{
    const std::string file = writeFamily("novakovi.rod");
    SavedFile saved = bodyOf(file);
    std::string& body = saved.body;
    const std::string texts = "[doplnujiciTexty]\r\n2\r\n";
    size_t at = body.find(texts);
    ASSERT_NE(at, std::string::npos);
    at = body.find("\r\n", body.find("\r\n", at + texts.size()) + 2) + 2;
    body.insert(at, texts.substr(0, 19) + "1\r\nVdova\r\n");
    const std::string photos = "[fotky]\r\n0\r\n";
    ASSERT_NE(body.find(photos), std::string::npos);
    body.insert(body.find(photos), photos);
    const size_t father = body.find("[otec]\r\n") + 8;
    body.replace(father, body.find("\r\n", father) - father, "99");
    writeBack(file, saved);

    script.file(file).press("Kinvelor", "anoBT");
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    Clovek* marie = hl().personList.rowAt(2)->person;
    EXPECT_EQ(marie->furtherTexts().toVector(), Lines{"Vdova"});
    ASSERT_EQ(script.messageTexts().size(), 2u);
    const std::string told = script.messageTexts()[1];
    for (const std::string line :
         {"seznam podruhé v obecném bloku [fotky] – přečteny jsou oba seznamy; číslo uvedené v obou je jeden "
          "záznam s pozdějším popisem",
          "klíč podruhé v jednom bloku [doplnujiciTexty] – platí pozdější hodnota",
          "odkaz na osobu, kterou soubor nemá [otec] „99“ – vynechán"})
        EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told;
}

// One flag "2", one line the reader does not know and one key twice: the file is refused with
// the line and what is wrong there, and the person may open what can be read. Nothing of the
// damaged file is lost by that: its first save keeps it beside the new one, and the pictures of
// its folder that have no record stay.
TEST_F(OpenTree, OneBadValueNoLongerLocksThePersonOutOfTheTree)
{
    const std::string file = writeFamily("novakovi.rod");
    SavedFile saved = bodyOf(file);
    std::string& body = saved.body;
    // The file's line of a place in the body: the body's first line is the file's fifth.
    auto lineAt = [&](size_t at) { return 5 + std::count(body.begin(), body.begin() + long(at), '\n'); };
    const std::string janName = "[jmeno]\r\nJan\r\n";
    const size_t jan = body.find(janName) + janName.size();
    body.insert(jan, "[titulPred]\r\nDr.\r\n[titulPred]\r\nIng.\r\n[barvaOci]\r\n");
    const long twice = lineAt(jan) + 2;
    const long unknown = lineAt(jan) + 4;
    const size_t karelLock = body.find("[zamek]\r\n0", body.rfind("<osoba>", body.find("[jmeno]\r\nKarel")));
    body[karelLock + 9] = '2';
    const long flag = lineAt(karelLock) + 1;
    const std::string damaged = writeBack(file, saved);
    // Pictures of the folder that no record names (the damage may have taken it) and a scan of the
    // person's own.
    const std::string companion = path("novakovi/");
    std::filesystem::create_directories(companion + "foto");
    std::filesystem::create_directories(companion + "hlavy");
    std::ofstream(companion + "foto/foto9.jpg") << "jpeg";
    std::ofstream(companion + "hlavy/hlava77.jpg") << "face";
    std::ofstream(companion + "foto/sken.png") << "png";

    const std::string refusal = "Soubor je poškozený, lipoveta z něj nelze načíst: " + file + " (řádek " +
                                std::to_string(flag) + "):\nhodnota příznaku není 1 ani 0 [zamek] „2“";
    // No keeps it closed, as before.
    script.file(file).press("Kinvelor", "neBT");
    user::click(hl().layout().Otevrit1);
    EXPECT_EQ(script.messageTexts(), Lines{refusal});
    EXPECT_EQ(script.windowsShown(), (Lines{"OpenDialogROD", "Kinvelor"}));
    expectNoTreeState();

    // Yes opens it as a lenient reader takes it and names every line read otherwise.
    script.clearRecords();
    script.file(file).press("Kinvelor", "anoBT");
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(listed(), (Lines{"Jan", "Karel", "Marie"}));
    Clovek* janRead = hl().personList.rowAt(0)->person;
    EXPECT_EQ(std::string(janRead->titlesBefore), "Ing.");
    EXPECT_EQ(hl().personList.rowAt(1)->person->lock, 0);
    // The pictures no record names are named once, after what was read otherwise.
    const Lines unrecorded = {"Soubor, který žádný záznam nejmenuje, zůstává ve složce: " + companion +
                              "foto/foto9.jpg\n"
                              "Soubor, který žádný záznam nejmenuje, zůstává ve složce: " +
                              companion + "hlavy/hlava77.jpg"};
    ASSERT_EQ(script.messageTexts().size(), 3u);
    EXPECT_EQ(script.messageTexts()[0], refusal);
    EXPECT_EQ(script.messageTexts()[2], unrecorded[0]);
    const std::string told = script.messageTexts()[1];
    const std::string janIs = ", osoba " + std::to_string(janRead->number) + " Ing. Jan Novák: ";
    const std::string karelIs =
        ", osoba " + std::to_string(hl().personList.rowAt(1)->person->number) + " Karel Novák: ";
    for (const std::string& line :
         {std::string("Osob načteno: 3"),
          "řádek " + std::to_string(twice) + janIs +
              "klíč podruhé v jednom bloku [titulPred] – platí pozdější hodnota",
          "řádek " + std::to_string(unknown) + janIs +
              "řádek, který soubor lipoveta nezná „[barvaOci]“ – vynechán",
          "řádek " + std::to_string(flag) + karelIs +
              "hodnota příznaku není 1 ani 0 [zamek] „2“ – čte se jako nenastavený"})
        EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told << "\n";

    // The first save keeps the damaged file beside the new one and every picture of the folder.
    script.clearRecords();
    user::click(hl().layout().Ulozit1);
    EXPECT_EQ(script.messageTexts(), Lines{keptMessage(path("novakovi.poskozeny.rod"))});
    EXPECT_EQ(readFileBytes(path("novakovi.poskozeny.rod")), damaged);
    for (const char* kept : {"foto/foto9.jpg", "hlavy/hlava77.jpg", "foto/sken.png"})
        EXPECT_TRUE(exists(companion + kept)) << kept;
    // A second save keeps no second copy; the saved file opens whole.
    script.clearRecords();
    user::click(hl().layout().Ulozit1);
    EXPECT_TRUE(script.messageTexts().empty());
    EXPECT_FALSE(exists(path("novakovi.poskozeny2.rod")));
    script.press("Kinvelor", "neBT"); // nothing to save
    user::click(hl().layout().Zavrit1);
    EXPECT_EQ(hl().openTree(file), 0);
    EXPECT_EQ(script.messageTexts(), unrecorded);
    EXPECT_EQ(std::string(hl().personList.rowAt(0)->person->titlesBefore), "Ing.");
}

// The pictures of a damaged file outlive every later save: its first save keeps it with all of
// them as a pair that opens with its pictures, and no new person or photo takes the name of a
// picture its folder holds, also of one whose person or record the damage left out.
TEST_F(OpenTree, NothingADamagedTreeNamesIsLostToALaterSave)
{
    const std::map<std::string, std::string> pictures = writeCutTreeWithPictures("strom.rod");
    const std::string damaged = readFileBytes(path("strom.rod"));
    openWhatCanBeRead(path("strom.rod"));
    Rod& tree = *hl().session.tree();
    std::vector<int> leftOut;
    for (int n = 0; n < 6; ++n)
        if (!tree.findPersonByNumber(n))
            leftOut.push_back(n);
    ASSERT_FALSE(leftOut.empty());
    ASSERT_LT(leftOut.size(), 6u);

    // A new person with a portrait and a new photo take numbers no picture of the folder has.
    Clovek* added = addPerson("Nový", "Novák");
    const int addedNumber = added->number;
    EXPECT_GE(addedNumber, 6);
    added->hasPortrait = 1;
    writeFileAtomic(hl().workingFolder + portraitFileName(addedNumber), "new face");
    writeFileAtomic(folder() + "nova.jpg", pictures.at(photoFileName(0)));
    EXPECT_GE(tree.addPhotoFromJpeg(folder() + "nova.jpg", hl().workingFolder)->number, 7);

    user::click(hl().layout().Ulozit1);
    EXPECT_EQ(script.messageTexts(), Lines{keptMessage(path("strom.poskozeny.rod"))});
    EXPECT_EQ(readFileBytes(path("strom.poskozeny.rod")), damaged);
    expectPictures(path("strom/"), pictures);
    expectPictures(path("strom.poskozeny/"), pictures);

    // Opened again, now whole, and saved by the ordinary rules: the kept pair still holds all.
    closeWithoutSaving();
    script.clearRecords();
    // The pictures no record names now are named, and stay in the folder too.
    ASSERT_EQ(hl().openTree(path("strom.rod")), 0);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_NE(script.messageTexts()[0].find("zůstává ve složce: " + path("strom/") + photoFileName(6)),
              std::string::npos);
    EXPECT_EQ(script.messageTexts()[0].find("nenalezen"), std::string::npos);
    user::click(hl().layout().Ulozit1);
    EXPECT_TRUE(exists(path("strom/") + portraitFileName(addedNumber)));
    expectPictures(path("strom/"), pictures);
    expectPictures(path("strom.poskozeny/"), pictures);

    // The kept pair opens with its pictures: none is missing.
    closeWithoutSaving();
    script.press("Kinvelor", "anoBT");
    ASSERT_EQ(hl().openTree(path("strom.poskozeny.rod")), 0);
    for (const std::string& told : script.messageTexts())
        EXPECT_EQ(told.find("nenalezen"), std::string::npos) << told;
    EXPECT_EQ(hl().session.tree()->personCount(), 6 - int(leftOut.size()));
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 6);
    int portraits = 0;
    for (Clovek* p = hl().session.tree()->firstPerson; p; p = p->chainNext) {
        if (!p->hasPortrait)
            continue;
        ++portraits;
        EXPECT_EQ(readFileBytes(hl().workingFolder + portraitFileName(p->number)),
                  pictures.at(portraitFileName(p->number)));
    }
    EXPECT_GE(portraits, 1);
}

// One changed digit in a photo's record leaves a person's link naming no record: the file is
// damaged, and opened on Yes no save deletes the photo whose record the damage took.
TEST_F(OpenTree, ALinkToARecordTheFileDoesNotHoldIsDamage)
{
    const std::map<std::string, std::string> pictures = writeCutTreeWithPictures("strom.rod", false);
    SavedFile saved = bodyOf(path("strom.rod"));
    size_t at = saved.body.find("[fotky]\r\n6\r\n") + 12;
    for (int line = 0; line < 8; ++line) // the third record's number
        at = saved.body.find("\r\n", at) + 2;
    ASSERT_EQ(saved.body.substr(at, 3), "2\r\n");
    saved.body[at] = '7';
    writeBack(path("strom.rod"), saved);
    script.press("Kinvelor", "neBT");
    EXPECT_EQ(hl().openTree(path("strom.rod")), 1);
    ASSERT_FALSE(script.messageTexts().empty());
    EXPECT_NE(script.messageTexts()[0].find("odkaz na záznam, který soubor nemá [foto] „2“"),
              std::string::npos)
        << script.messageTexts()[0];
    openWhatCanBeRead(path("strom.rod"));
    for (int save = 0; save < 2; ++save)
        user::click(hl().layout().Ulozit1);
    expectPictures(path("strom/"), pictures);
    expectPictures(path("strom.poskozeny/"), pictures);
}

// A person renumbered in the file (its portrait left under the old number) and a photo record
// renumbered with its one link: the pictures no record names are the only copies of something.
// The open names each once; every save keeps them, a Save As too; a portrait the person removes
// still goes with the save.
TEST_F(OpenTree, APictureNoRecordNamesIsNamedAtTheOpenAndKeptByEverySave)
{
    const std::map<std::string, std::string> pictures = writeCutTreeWithPictures("strom.rod", false);
    SavedFile saved = bodyOf(path("strom.rod"));
    size_t at = saved.body.find("[cislo]\r\n") + 9;
    const size_t end = saved.body.find("\r\n", at);
    const std::string renumbered = saved.body.substr(at, end - at);
    saved.body.replace(at, end - at, "5000");
    at = saved.body.find("[fotky]\r\n6\r\n") + 12;
    for (int line = 0; line < 12; ++line) // the fourth record's number
        at = saved.body.find("\r\n", at) + 2;
    ASSERT_EQ(saved.body.substr(at, 3), "3\r\n");
    saved.body.replace(at, 1, "300");
    at = saved.body.find("[foto]\r\n1\r\n3\r\n");
    ASSERT_NE(at, std::string::npos);
    saved.body.replace(at, 14, "[foto]\r\n1\r\n300\r\n");
    writeBack(path("strom.rod"), saved);

    ASSERT_EQ(hl().openTree(path("strom.rod")), 0);
    const Lines unrecorded = {photoFileName(3), photoFileName(6), portraitFileName(std::stoi(renumbered))};
    std::string told =
        path("strom/foto/foto300.jpg nenalezen!\n") + path("strom/hlavy/hlava5000.jpg nenalezen!");
    for (const std::string& name : unrecorded)
        told += "\nSoubor, který žádný záznam nejmenuje, zůstává ve složce: " + path("strom/") + name;
    EXPECT_EQ(script.messageTexts(), Lines{told});
    script.clearRecords();

    Clovek* removed = hl().session.tree()->findPersonByNumber(std::stoi(renumbered) == 0 ? 1 : 0);
    ASSERT_TRUE(removed && removed->hasPortrait);
    removed->hasPortrait = 0;
    for (int save = 0; save < 2; ++save)
        user::click(hl().layout().Ulozit1);
    EXPECT_TRUE(script.messageTexts().empty());
    EXPECT_FALSE(exists(path("strom/") + portraitFileName(removed->number)));
    script.file(path("jiny.rod"));
    user::click(hl().layout().UlozitJako1);
    EXPECT_TRUE(script.messageTexts().empty());
    for (const std::string& name : unrecorded)
        for (const char* folderName : {"strom/", "jiny/"}) {
            ASSERT_TRUE(exists(path(folderName) + name)) << folderName << name;
            EXPECT_EQ(readFileBytes(path(folderName) + name), pictures.at(name)) << folderName << name;
        }
}

// A Save As onto the damaged file through ".." or a link replaces the same file: it is kept first.
TEST_F(OpenTree, ADamagedFileReachedByAnotherNameIsKeptBeforeItIsReplaced)
{
    const std::string file = writeFamily("strom.rod");
    const std::string whole = readFileBytes(file);
    const std::string damaged = whole.substr(0, whole.size() * 2 / 3);
    std::filesystem::create_symlink("strom.rod", path("odkaz.rod"));
    int round = 0;
    for (const std::string& other : {folder() + "save/../save/strom.rod", path("odkaz.rod")}) {
        // Each round damaged otherwise: the same bytes would be kept once.
        const std::string damagedNow = damaged.substr(0, damaged.size() - size_t(round));
        writeFileAtomic(file, damagedNow);
        openWhatCanBeRead(file);
        script.file(other);
        user::click(hl().layout().UlozitJako1);
        const std::string kept = path(round++ == 0 ? "strom.poskozeny.rod" : "strom.poskozeny2.rod");
        ASSERT_EQ(script.messageTexts().size(), 1u) << other;
        EXPECT_TRUE(script.messageTexts()[0].ends_with(fileNameOf(kept))) << script.messageTexts()[0];
        EXPECT_EQ(readFileBytes(kept), damagedNow) << other;
        EXPECT_NE(readFileBytes(file), damagedNow) << other;
        EXPECT_TRUE(std::filesystem::is_directory(withoutExtension(kept))) << other;
        closeWithoutSaving();
    }
    // A sync tool puts the same bytes in its place as a new file: asked, the save keeps that.
    const std::string damagedLast = damaged.substr(0, damaged.size() - 2);
    writeFileAtomic(file, damagedLast);
    openWhatCanBeRead(file);
    writeFileAtomic(file, damagedLast);
    script.press("Kinvelor", "anoBT");
    user::click(hl().layout().Ulozit1);
    EXPECT_EQ(script.messageTexts(), Lines{keptMessage(path("strom.poskozeny3.rod"))});
    EXPECT_EQ(readFileBytes(path("strom.poskozeny3.rod")), damagedLast);
    closeWithoutSaving();
    // A name without an extension is refused at once as any such name, with nothing kept.
    writeFileAtomic(path("rodina"), damaged);
    openWhatCanBeRead(path("rodina"));
    user::click(hl().layout().Ulozit1);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_NE(script.messageTexts()[0].find("Pod tímto jménem nelze lipoveta uložit"), std::string::npos);
    EXPECT_EQ(readFileBytes(path("rodina")), damaged);
    EXPECT_FALSE(exists(path("rodina.poskozeny.rod")));
}

// A damaged file whose save keeps failing after the keep (a full disk, a kill) is opened again and
// again: the pair that already holds its bytes is the keep, and no other eats the room left.
TEST_F(OpenTree, ADamagedFileWhoseSaveKeepsFailingIsKeptOnce)
{
    const std::string file = writeFamily("strom.rod");
    const std::string whole = readFileBytes(file);
    const std::string damaged = whole.substr(0, whole.size() * 2 / 3);
    writeFileAtomic(file, damaged);
    for (int open = 0; open < 3; ++open) {
        openWhatCanBeRead(file);
        {
            FailingWrites full("strom.rod");
            user::click(hl().layout().Ulozit1);
        }
        ASSERT_EQ(script.messageTexts().size(), 1u) << open;
        EXPECT_TRUE(script.messageTexts()[0].ends_with(keptMessage(path("strom.poskozeny.rod"))))
            << script.messageTexts()[0];
        closeWithoutSaving();
    }
    EXPECT_EQ(readFileBytes(file), damaged);
    EXPECT_EQ(readFileBytes(path("strom.poskozeny.rod")), damaged);
    EXPECT_EQ(listFolder(path(""), "strom.poskozeny*", ListKind::All),
              (Lines{"strom.poskozeny", "strom.poskozeny.rod"}));
}

// A kept copy that cannot be made refuses that save with its reason, and the next save tries
// again; a damaged file that is gone has nothing to keep, and the save goes on saying so.
TEST_F(OpenTree, AKeptCopyThatFailsRefusesOnlyThatSaveAndAGoneFileNone)
{
    const std::string file = writeFamily("strom.rod");
    const std::string whole = readFileBytes(file);
    const std::string damaged = whole.substr(0, whole.size() * 2 / 3);
    writeFileAtomic(file, damaged);
    openWhatCanBeRead(file);
    {
        FailingWrites full("strom.poskozeny.rod");
        user::click(hl().layout().Ulozit1);
    }
    EXPECT_EQ(script.messageTexts(),
              Lines{"Lipoveta nebyl uložen: kopii poškozeného souboru, který by nahradil, se nepodařilo "
                    "uschovat: " +
                    file + "\n" + systemReasonText(ENOSPC)});
    EXPECT_EQ(readFileBytes(file), damaged);
    EXPECT_FALSE(exists(path("strom.poskozeny.rod")));
    EXPECT_FALSE(exists(path("strom.poskozeny")));
    // A save that fails once the copy is kept names the copy in its refusal.
    script.clearRecords();
    {
        FailingWrites full("strom.rod");
        user::click(hl().layout().Ulozit1);
    }
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_TRUE(script.messageTexts()[0].ends_with(keptMessage(path("strom.poskozeny.rod"))));
    EXPECT_EQ(readFileBytes(path("strom.poskozeny.rod")), damaged);
    EXPECT_EQ(readFileBytes(file), damaged);
    closeWithoutSaving();

    writeFileAtomic(file, damaged);
    openWhatCanBeRead(file);
    std::filesystem::remove(file);
    user::click(hl().layout().Ulozit1);
    EXPECT_EQ(script.messageTexts(),
              Lines{"Poškozený soubor lipoveta, ze kterého byl načten, už na disku není, jeho kopie proto "
                    "nevznikla: " +
                    file});
    EXPECT_FALSE(exists(path("strom.poskozeny2.rod")));
    script.clearRecords();
    user::click(hl().layout().Ulozit1);
    EXPECT_TRUE(script.messageTexts().empty());
    closeWithoutSaving();
    EXPECT_EQ(hl().openTree(file), 0);
    EXPECT_TRUE(script.messageTexts().empty());
    ASSERT_TRUE(hl().session.tree());
    EXPECT_GE(hl().session.tree()->personCount(), 1);
}

TEST_F(OpenTree, ATreeWithoutPersonsOpensAsAnEmptyTree)
{
    Rod empty(path("prazdny.rod"));
    empty.treeName = "Zatím nic";
    TreeFileEnvironment env = hl().session.fileEnvironment();
    ASSERT_TRUE(saveTreeFile(empty, nullptr, env));

    script.file(path("prazdny.rod"));
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(hl().editor.currentPerson, nullptr);
    EXPECT_EQ(hl().personList.currentRow(), nullptr);
    EXPECT_EQ(hl().personList.rowCount(), 0);
    // The state of a tree without persons: the general and statistics tabs, closing and adding
    // a person; no list, no saving.
    EXPECT_TRUE(hl().layout().pages.Visible);
    EXPECT_EQ(hl().layout().pages.ActivePage(), &hl().layout().obecne);
    EXPECT_EQ(hl().layout().obecneSheet.nazevED.Text(), "Zatím nic");
    EXPECT_FALSE(hl().layout().zakladniUdaje.TabVisible());
    EXPECT_TRUE(hl().layout().statistikaLipovetau.TabVisible());
    EXPECT_FALSE(hl().layout().scrolling.Visible);
    EXPECT_FALSE(hl().layout().Ulozit1.Enabled);
    EXPECT_FALSE(hl().layout().UlozitBT.Enabled);
    EXPECT_TRUE(hl().layout().Zavrit1.Enabled);
    EXPECT_TRUE(hl().layout().Osoba1.Enabled);
    EXPECT_FALSE(hl().layout().nadpisJmenoLB.Visible);

    // The same from the command line, and closing asks nothing.
    user::click(hl().layout().Zavrit1);
    EXPECT_TRUE(script.windowsShown() == Lines{"OpenDialogROD"});
    EXPECT_EQ(hl().openTree(path("prazdny.rod")), 0);
    EXPECT_FALSE(hl().layout().Ulozit1.Enabled);
    EXPECT_FALSE(hl().layout().scrolling.Visible);
}

TEST_F(OpenTree, ClosingWithAndWithoutSaving)
{
    const std::string file = writeFamily("novakovi.rod");
    script.file(file);
    user::click(hl().layout().Otevrit1);
    std::filesystem::create_directories(hl().workingFolder + "foto");
    std::ofstream(hl().workingFolder + "foto/foto9.jpg") << "jpeg";

    // No: the change is lost, the tree and everything of it is gone.
    user::type(hl().layout().obecneSheet.nazevED, "Změněno"); // the general tab is not active: typed anyway
    script.press("Kinvelor", "neBT");
    user::click(hl().layout().ZavritBT);
    expectNoTreeState();
    EXPECT_FALSE(exists(hl().workingFolder + "foto/foto9.jpg"));
    EXPECT_TRUE(exists(hl().workingFolder + "foto"));

    // Yes: saved under its name first, with the person shown then as the active one.
    script.file(file);
    user::click(hl().layout().Otevrit1);
    EXPECT_EQ(hl().session.tree()->treeName, "Rod Nováků");
    user::click(hl().layout().scrolling, 5, 17); // Karel
    user::selectTab(hl().layout().pages, hl().layout().obecne);
    user::type(hl().layout().obecneSheet.nazevED, "Nový ");
    script.press("Kinvelor", "anoBT");
    user::click(hl().layout().Zavrit1);
    expectNoTreeState();
    EXPECT_EQ(hl().openTree(file), 0);
    EXPECT_EQ(hl().session.tree()->treeName, "Nový Rod Nováků");
    EXPECT_EQ(hl().editor.currentPerson->firstName, "Karel");

    // Cancel keeps everything.
    Polozka* row = hl().personList.currentRow();
    script.press("Kinvelor", "stornoBT");
    user::click(hl().layout().Zavrit1);
    EXPECT_TRUE(hl().session.tree());
    EXPECT_EQ(hl().personList.currentRow(), row);
}

TEST_F(OpenTree, ClosingWithoutATreeStillResetsTheWindow)
{
    std::filesystem::create_directories(hl().workingFolder + "soubory");
    std::ofstream(hl().workingFolder + "soubory/zbytek.txt") << "x";
    hl().closeTree();
    expectNoTreeState();
    EXPECT_FALSE(exists(hl().workingFolder + "soubory/zbytek.txt"));
}

TEST_F(OpenTree, NewTreeHasItsListAndHistoryButNoPersons)
{
    script.file(writeFamily("novakovi.rod"));
    user::click(hl().layout().Otevrit1);
    script.press("Kinvelor", "neBT");
    user::click(hl().layout().NovyBT);
    ASSERT_TRUE(hl().session.tree());
    ASSERT_TRUE(hl().personList.hasView());
    EXPECT_EQ(hl().personList.rowCount(), 0);
    ASSERT_TRUE(hl().history);
    EXPECT_EQ(hl().history->count(), 0);
    EXPECT_EQ(hl().personList.currentRow(), nullptr);
    EXPECT_EQ(hl().editor.currentPerson, nullptr);
    EXPECT_FALSE(hl().layout().Ulozit1.Enabled);
    EXPECT_TRUE(hl().layout().NovaOsobaBT.Enabled);
    EXPECT_FALSE(hl().layout().zakladniUdaje.TabVisible());
    EXPECT_TRUE(hl().layout().obecne.TabVisible());

    // A new view in place of one already shown: the scroll bar it resets paints no freed view.
    for (int i = 0; i < 100; ++i)
        hl().session.tree()->addNewPerson(std::make_unique<Clovek>());
    hl().personList.fill();
    hl().layout().scrollingBar.setPosition(20);
    hl().personList.makeView();
    EXPECT_EQ(hl().personList.rowCount(), 0);
}

TEST_F(OpenTree, ADayThatDoesNotExistNeverStopsAPageFill)
{
    // 31 April, as an old file or an import may hold it.
    script.file(writeFamily("duben.rod", Datum("31", "4", "1950")));
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    user::click(hl().layout().scrolling, 5, 17); // Karel
    ASSERT_EQ(hl().editor.currentPerson->firstName, "Karel");
    user::selectTab(hl().layout().pages, hl().layout().shrnutiOsoby);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_FALSE(hl().editor.showingPerson);
    const std::string summary = hl().layout().shrnutiSheet.shrnutiOsobyRICH.Lines.Text();
    EXPECT_NE(summary.find("Karel Novák"), std::string::npos) << summary;
    EXPECT_NE(summary.find('?'), std::string::npos) << summary;
}

TEST_F(OpenTree, AYearThatIsNoNumberNeverStopsAPageFill)
{
    script.file(writeFamily("novakovi.rod"));
    user::click(hl().layout().Otevrit1);
    // A birth day that is not a number at all cannot be reckoned with.
    hl().editor.currentPerson->birth = Datum("1", "2", "19x0");
    hl().editor.currentPerson->death = Datum("1", "2", "1990");
    user::selectTab(hl().layout().pages, hl().layout().shrnutiOsoby);
    EXPECT_FALSE(hl().editor.showingPerson);
    EXPECT_TRUE(hl().session.tree());
    EXPECT_EQ(script.messageTexts(), Lines{});
}

// A birth year "19x5" among siblings, as a file of an older version may hold it: the tree opens
// whole, the person is named once, and a save writes the part back as it was.
TEST_F(OpenTree, ADatePartThatIsNoNumberOpensTheTreeWholeAndIsKept)
{
    {
        Rod tree(path("sourozenci.rod"));
        Clovek* jan = addPersonTo(tree, "Jan", "Novák", 1, Datum("5", "3", "1920"));
        Clovek* marie = addPersonTo(tree, "Marie", "Nováková", 0, Datum("?", "?", "1925"));
        for (const char* year : {"1950", "19x5", "1948"}) {
            Clovek* child = addPersonTo(tree, year, "Novák", 1, Datum("1", "1", year));
            child->father = jan;
            child->mother = marie;
        }
        partnership(jan, marie);
        TreeFileEnvironment env = hl().session.fileEnvironment();
        ASSERT_TRUE(saveTreeFile(tree, jan, env));
    }
    script.file(path("sourozenci.rod"));
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(script.messageTexts(),
              Lines{"Data těchto osob mají část, která není číslo. Zůstala, jak byla uložena, a při řazení a "
                    "porovnávání se berou jako neznámá:\n19x5 Novák"});
    Clovek* jan = hl().session.tree()->findPersonByNumber(0);
    ASSERT_EQ(jan->children.count(), 3);
    EXPECT_EQ(hl().session.tree()->findPersonByNumber(3)->siblings().count(), 2);
    user::click(hl().layout().Ulozit1);
    std::string body = readFileBytes(path("sourozenci.rod"));
    body = body.substr(body.find("\r\n\r\n") + 4);
    unshiftBody(body);
    EXPECT_NE(body.find("[narozRok]\r\n19x5\r\n"), std::string::npos);
}

TEST_F(OpenTree, AnOldFormatTreeOpensThroughTheOlderLoader)
{
    Lines lines{
        "Kinvelor - ulozeny stav - nemente!", "", "verze 1.0.15", "", "Rod Dvořáků", "cokoli", "<=start>"};
    for (const auto& [number, first, father] :
         {std::tuple{"1", "Václav", ""}, std::tuple{"2", "Josef", "1"}}) {
        lines.push_back("<osoba>");
        for (const auto& [tag, value] : {std::pair{"cislo", number}, std::pair{"jmeno", first},
                                         std::pair{"prijm", "Dvořák"}, std::pair{"otec", father}})
            if (*value)
                lines.insert(lines.end(),
                             {std::string("<") + tag + ">", value, std::string("</") + tag + ">"});
        lines.push_back("</osoba>");
    }
    lines.push_back("</osoby>");
    writeCp1250Lines(path("stary.rod"), lines);

    script.file(path("stary.rod"));
    user::click(hl().layout().Otevrit1);
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(script.messageTexts(), Lines{});
    EXPECT_EQ(hl().session.tree()->treeName, "Rod Dvořáků");
    EXPECT_EQ(listed(), (Lines{"Josef", "Václav"}));
    Clovek* josef = hl().personList.firstRow()->person;
    ASSERT_TRUE(josef->father);
    EXPECT_TRUE(josef->father->hasChild(josef));
    EXPECT_TRUE(hl().editor.currentPerson);
    EXPECT_TRUE(hl().layout().Ulozit1.Enabled);
    EXPECT_EQ(waitShown, 1);
    EXPECT_FALSE(cekejFORM->Visible);
}

// The tree the window picture of the GUI smoke test shows: written where KINVELOR_GUI_TREE
// names (by the smoke test's set-up), otherwise into the test's own folder; either way it must
// open as the family it holds.
TEST_F(OpenTree, AFamilyForTheWindowPicture)
{
    const char* wanted = std::getenv("KINVELOR_GUI_TREE");
    const std::string file = wanted && *wanted ? std::string(wanted) : path("rodina.rod");
    {
        Rod tree(file);
        tree.treeName = "Rod Dvořáků z Kolína";
        tree.author = "Jana Dvořáková";
        tree.createdText = "15.6.2023";
        tree.furtherData = {"Sepsáno podle matrik farnosti Kolín."};
        struct Row {
            const char* first;
            const char* surname;
            int sex;
            Datum birth;
        };
        const Row rows[] = {
            {"Václav", "Dvořák", 1, Datum("12", "3", "1881")},
            {"Anna", "Dvořáková", 0, Datum("2", "11", "1885")},
            {"Josef", "Dvořák", 1, Datum("24", "6", "1907")},
            {"Marie", "Dvořáková", 0, Datum("?", "?", "1910")},
            {"Božena", "Dvořáková", 0, Datum("8", "1", "1912")},
            {"Ludmila", "Dvořáková", 0, Datum("30", "9", "1909")},
            {"Jiří", "Dvořák", 1, Datum("17", "5", "1936")},
            {"Věra", "Dvořáková", 0, Datum("3", "2", "1939")},
            {"Karel", "Šťastný", 1, Datum("?", "7", "1934")},
            {"Eliška", "Šťastná", 0, Datum("21", "8", "1960")},
        };
        std::vector<Clovek*> p;
        for (const Row& r : rows) {
            p.push_back(makePerson(r.first, r.surname, r.sex, r.birth));
            tree.addNewPerson(std::unique_ptr<Clovek>(p.back()));
        }
        p[1]->birthSurname = "Horáková";
        p[5]->birthSurname = "Novotná";
        auto marry = [](Clovek* a, Clovek* b) { partnership(a, b, PartnershipType::married); };
        marry(p[0], p[1]);
        marry(p[2], p[5]);
        marry(p[8], p[7]);
        for (int child : {2, 3, 4}) {
            p[child]->father = p[0];
            p[child]->mother = p[1];
        }
        for (int child : {6, 7}) {
            p[child]->father = p[2];
            p[child]->mother = p[5];
        }
        p[9]->father = p[8];
        p[9]->mother = p[7];
        p[2]->setFurtherTexts({"Kovář v Kolíně."});
        TreeFileEnvironment env = hl().session.fileEnvironment();
        ASSERT_TRUE(saveTreeFile(tree, p[2], env));
    }
    EXPECT_EQ(hl().openTree(file), 0);
    EXPECT_EQ(hl().session.tree()->personCount(), 10);
    EXPECT_EQ(hl().editor.currentPerson->firstName, "Josef");
    EXPECT_EQ(script.messageTexts(), Lines{});
}

TEST_F(OpenTree, AFillThatFailsGivesTheFlagBack)
{
    EXPECT_THROW(
        {
            PersonEditor::ShowingPerson showing(hl().editor);
            EXPECT_TRUE(hl().editor.showingPerson);
            throw EConvertError("'3x' is not a valid integer value");
        },
        EConvertError);
    EXPECT_FALSE(hl().editor.showingPerson);
    {
        // Nested: the inner fill leaves the flag as the outer one set it.
        PersonEditor::ShowingPerson outer(hl().editor);
        {
            PersonEditor::ShowingPerson inner(hl().editor);
        }
        EXPECT_TRUE(hl().editor.showingPerson);
    }
    EXPECT_FALSE(hl().editor.showingPerson);
}

TEST_F(OpenTree, TheBirthSurnameBoxRenamesTheHeadingAndThePage)
{
    script.file(writeFamily("novakovi.rod"));
    user::click(hl().layout().Otevrit1);
    user::selectTab(hl().layout().pages, hl().layout().shrnutiOsoby);
    user::click(hl().layout().zobrazitRodne);
    EXPECT_EQ(hl().layout().nadpisJmenoLB.Caption, "Marie Dvořáková, 1925");
    EXPECT_EQ(hl().layout().shrnutiSheet.shrnutiOsobyRICH.Lines[0], "Marie Dvořáková");
    user::click(hl().layout().zobrazitRodne);
    EXPECT_EQ(hl().layout().nadpisJmenoLB.Caption, "Marie Nováková, 1925");
}
