// The photo, document and file tabs, their pools and the portrait as a person uses them: media
// inserted, named, sorted, opened, saved elsewhere, shared through the pool and removed, with the
// counts and the copies in the working folder checked after each step.
#include "forms/vyber_fotek_form.h"
#include "forms/vyber_souboru_form.h"
#include "person_editor_fixture.h"
#include "system/process.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

// Fixture for the media tabs. insertPhoto gives a path to the file dialog and then presses the
// insert button. photo(i) unwraps Jan's i-th photo link into the photo record shared with the
// store and other persons.
struct MediaTabs : PersonEditorTest {
    FotkySheet& f() { return hl().editor.fotkySheet; }
    DoplnujiciSheet& s() { return hl().editor.doplnujiciSheet; }
    void insertPhoto(const std::string& path)
    {
        script.file(path);
        user::click(f().vlozNoveFotoBT);
    }
    Fotka* photo(int i) { return static_cast<UkFotka*>(jan->photos.at(i))->record; }
};

TEST_F(MediaTabs, InsertedPhotosAreStoredNumberedAndPreviewedToFit)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    // With no photos, the name edit and the delete button are disabled and no image shows.
    EXPECT_TRUE(lines(f().seznamFotoLIST).empty());
    EXPECT_FALSE(f().nazevFotoED.Enabled);
    EXPECT_FALSE(f().vymazFotoBT.Enabled);
    EXPECT_FALSE(f().fotoIMG.Visible);

    insertPhoto(picture("svatba.jpg", 1200, 900));
    insertPhoto(picture("dum.BMP", 300, 200)); // capitals are a BMP too
    ASSERT_EQ(jan->photos.count(), 2);
    // Copies are numbered in insertion order, and the BMP's copy is also named foto1.jpg.
    EXPECT_TRUE(fileExists(working("foto/foto0.jpg")));
    EXPECT_TRUE(fileExists(working("foto/foto1.jpg")));
    // The last inserted photo becomes current, and its copy's name is shown.
    EXPECT_EQ(hl().editor.currentPhoto, photo(1));
    EXPECT_EQ(f().nazevSouboruFotoED.Text(), "foto1.jpg");
    // A 300×200 picture fits the preview, so it is shown at its own size.
    EXPECT_EQ(f().fotoIMG.Picture.Width(), 300);
    EXPECT_EQ(f().fotoIMG.Picture.Height(), 200);
    EXPECT_EQ(photo(0)->refCount, 2); // the store and Jan
    // Once Jan has photos, the tab-content label names them.
    EXPECT_EQ(hl().layout().obsahKaretLB.Caption.find("Fotky") != std::string::npos, true);

    user::pick(f().seznamFotoLIST, 0);
    // The 1200×900 photo is scaled to a width of 570, and its height follows the ratio: 900 × 570
    // / 1200 = 427.5, shown as 427.
    EXPECT_EQ(f().fotoIMG.Picture.Width(), 570);
    EXPECT_EQ(f().fotoIMG.Picture.Height(), 427);

    // Showing another person drops the current photo; coming back takes the first again.
    hl().editor.showPersonOfStep(eva);
    // Showing another person clears the current photo rather than keeping Jan's.
    EXPECT_EQ(hl().editor.currentPhoto, nullptr);
    hl().editor.showPersonOfStep(jan);
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    EXPECT_EQ(f().seznamFotoLIST.ItemIndex(), 0);
}

TEST_F(MediaTabs, ADamagedOrUnknownPictureRegistersNothing)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    // A text file named .jpg is reported with exactly one message.
    insertPhoto(textFile("rozbita.jpg", "toto není obrázek"));
    EXPECT_EQ(script.messageTexts().size(), 1u);
    insertPhoto(picture("obrazek.jpg", 10, 10));
    // Clearing the records means the check below sees only the messages of the PNG attempt.
    script.clearRecords();
    script.file(textFile("obrazek.png", "x"));
    user::click(f().vlozNoveFotoBT);
    // A .png file is passed over without any message, and nothing is added.
    EXPECT_TRUE(script.messageTexts().empty());
    EXPECT_EQ(jan->photos.count(), 1);
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 1);
    EXPECT_EQ(photo(0)->number, 0); // the failed insert took no number
}

TEST_F(MediaTabs, TypingANameOrYearReSortsOnlyInItsOwnOrder)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        insertPhoto(picture(name, 4, 4));
    // Every keystroke re-sorts by name; the nameless photos stay on top.
    for (const char* name : {"Cesta", "Babička", "Dům"}) {
        user::pick(f().seznamFotoLIST, 0);
        user::type(f().nazevFotoED, name);
    }
    // Each line is the name followed by the empty year, hence the trailing space. The photo named
    // last, "Dům", sorts third and stays selected.
    EXPECT_EQ(lines(f().seznamFotoLIST), (std::vector<std::string>{"Babička ", "Cesta ", "Dům "}));
    EXPECT_EQ(f().seznamFotoLIST.ItemIndex(), 2);

    // Switches the list to the year order.
    user::pick(f().seradFotoRADIO, 1);
    user::pick(f().seznamFotoLIST, 2); // Dům
    user::type(f().rokFotoED, "1920");
    // Photos without a year come after those with one, and the typed photo stays selected at its
    // new place.
    EXPECT_EQ(lines(f().seznamFotoLIST), (std::vector<std::string>{"1920 Dům", " Babička", " Cesta"}));
    EXPECT_EQ(f().seznamFotoLIST.ItemIndex(), 0);
    user::pick(f().seznamFotoLIST, 2);
    // "18" sorts before "1920", so Cesta moves to the top and stays selected.
    user::type(f().rokFotoED, "18");
    EXPECT_EQ(lines(f().seznamFotoLIST), (std::vector<std::string>{"18 Cesta", "1920 Dům", " Babička"}));
    EXPECT_EQ(f().seznamFotoLIST.ItemIndex(), 0);
    user::select(f().nazevFotoED, 5);
    user::type(f().nazevFotoED, "!"); // the name in the year order only rewrites its line
    EXPECT_EQ(lines(f().seznamFotoLIST), (std::vector<std::string>{"18 Cesta!", "1920 Dům", " Babička"}));

    user::type(f().komentarFotoMEMO, "Léto");
    user::focus(f().nazevFotoED);
    // Leaving the comment memo writes its lines into the current photo.
    EXPECT_EQ(hl().editor.currentPhoto->comment.lines(), (std::vector<std::string>{"Léto"}));
    EXPECT_EQ(steps(), 0); // media edits are never undo steps
    // The comment is changed behind the memo's back; entering and leaving the memo without typing
    // must not overwrite it.
    hl().editor.currentPhoto->comment.Add("1920"); // not what the memo shows
    user::focus(f().komentarFotoMEMO);
    user::focus(f().nazevFotoED);
    EXPECT_EQ(hl().editor.currentPhoto->comment.lines(), (std::vector<std::string>{"Léto", "1920"}));
}

TEST_F(MediaTabs, RemovingFromThePersonKeepsThePhotoInTheTreeAndItsCopy)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    insertPhoto(picture("a.jpg", 4, 4));
    insertPhoto(picture("b.jpg", 4, 4));
    Fotka* kept = photo(0);
    // Eva is linked to photo 0 directly, which raises its reference count.
    eva->photos.append(std::make_unique<UkFotka>(kept));

    user::pick(f().seznamFotoLIST, 0);
    // Pressing Esc on the delete question removes nothing from Jan or the store.
    script.modal("", [](TForm& w) { user::pressKey(w, VK_ESCAPE); });
    user::click(f().vymazFotoBT); // Esc removes nothing
    EXPECT_EQ(jan->photos.count(), 2);
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 2);
    // The question counts two persons using the photo, Jan and Eva; OdstranBT removes it from Jan
    // only.
    script.modal("", [](TForm& w) {
        EXPECT_EQ(dynamic_cast<TVymazFotoFORM&>(w).infoLB.Caption,
                  "Počet osob, které mají přiřazenu tuto fotografii: 2");
        user::click(dynamic_cast<TVymazFotoFORM&>(w).OdstranBT);
    });
    user::click(f().vymazFotoBT);
    EXPECT_EQ(jan->photos.count(), 1);
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 2);
    EXPECT_EQ(kept->refCount, 2); // the store and Eva

    // VymazBT deletes the second photo from the whole tree. The store keeps photo 0, and both
    // copies stay in the working folder.
    script.press("", "VymazBT");
    user::click(f().vymazFotoBT); // the other photo, from the whole tree
    EXPECT_EQ(jan->photos.count(), 0);
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 1);
    EXPECT_EQ(hl().session.tree()->findPhoto(0), kept);
    EXPECT_TRUE(fileExists(working("foto/foto0.jpg")));
    EXPECT_TRUE(fileExists(working("foto/foto1.jpg")));
    // Jan has no photos left, so the delete button is disabled.
    EXPECT_FALSE(f().vymazFotoBT.Enabled);
}

TEST_F(MediaTabs, ThePoolLinksUnlinksAndDeletesForEveryPerson)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    script.clearRecords();
    // An empty pool is refused with a message, and the pool dialog does not open.
    user::click(f().priradVlozeneFotoBT);
    EXPECT_EQ(script.messageTexts(),
              (std::vector<std::string>{"V lipovetau zatím nejsou vloženy žádné fotografie ani obrázky!"}));
    insertPhoto(picture("a.jpg", 4, 4));
    insertPhoto(picture("b.jpg", 4, 4));
    // The name is set on the record directly, so the pool lists it by name while the nameless
    // photo shows its file name.
    hl().editor.currentPhoto->name = "Zahrada";
    hl().editor.showPersonOfStep(eva);
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);

    // Eva takes photo 1 from the pool.
    script.modal("", [](TForm& w) {
        auto& pool = dynamic_cast<TvyberFotekFORM&>(w);
        EXPECT_EQ(pool.jmenoOsobyLB.Caption, "Dvořáková Eva, ? (1)");
        EXPECT_EQ(pool.fotkyLIST.Items.lines(), (std::vector<std::string>{"foto0.jpg", "Zahrada "}));
        EXPECT_TRUE(pool.osobyFotkyLIST.Items.lines().empty());
        // Until a photo is picked, its users are not listed and it cannot be given to the person.
        EXPECT_FALSE(pool.KOsobeBT.Enabled);
        user::pick(pool.fotkyLIST, 1);
        // Picking a photo lists the persons already using it.
        EXPECT_EQ(pool.osobyFotkyLIST.Items.lines(), (std::vector<std::string>{"Novák Jan, ? (0)"}));
        EXPECT_TRUE(pool.KOsobeBT.Enabled);
        user::click(pool.KOsobeBT);
        EXPECT_EQ(pool.fotkyOsobyLIST.Items.lines(), (std::vector<std::string>{"Zahrada "}));
        EXPECT_FALSE(pool.KOsobeBT.Enabled);
        EXPECT_EQ(pool.osobyFotkyLIST.Items.lines(),
                  (std::vector<std::string>{"Dvořáková Eva, ? (1)", "Novák Jan, ? (0)"}));
        user::click(pool.zpetBT);
    });
    // Queues a yes for the question asked after the pool dialog closes.
    script.press("", "anoBT");
    user::click(f().priradVlozeneFotoBT);
    Fotka* garden = hl().session.tree()->findPhoto(1);
    ASSERT_TRUE(garden);
    EXPECT_TRUE(eva->hasPhoto(garden));
    // Three references: the store, Jan and Eva.
    EXPECT_EQ(garden->refCount, 3);
    EXPECT_EQ(lines(f().seznamFotoLIST), (std::vector<std::string>{"Zahrada "}));

    // Unlinked from Eva, then deleted from the tree with the number of its users asked.
    script.modal("", [this](TForm& w) {
        auto& pool = dynamic_cast<TvyberFotekFORM&>(w);
        user::pick(pool.fotkyOsobyLIST, 0);
        // Picking in the person's list also selects the same photo in the whole pool.
        EXPECT_EQ(pool.fotkyLIST.ItemIndex(), 1);
        user::click(pool.OdOsobyBT);
        // After the unlink, only Jan still uses the photo, as the message counts.
        EXPECT_EQ(script.messageTexts().back(), "Počet osob, které ještě používají tuto fotografii: 1");
        EXPECT_EQ(pool.osobyFotkyLIST.Items.lines(), (std::vector<std::string>{"Novák Jan, ? (0)"}));
        user::pick(pool.fotkyLIST, 1);
        user::click(pool.smazBT);
        EXPECT_EQ(pool.fotkyLIST.Items.lines(), (std::vector<std::string>{"foto0.jpg"})); // no blank line
        EXPECT_TRUE(pool.osobyFotkyLIST.Items.lines().empty());
        user::click(pool.zpetBT);
    });
    // Two yeses are queued for the questions that follow this round.
    script.press("", "anoBT").press("", "anoBT");
    user::click(f().priradVlozeneFotoBT);
    EXPECT_EQ(jan->photos.count(), 1);
    EXPECT_EQ(eva->photos.count(), 0);
    EXPECT_EQ(hl().session.tree()->photoStore.count(), 1);
    // The deleted photo's copy stays in the working folder.
    EXPECT_TRUE(fileExists(working("foto/foto1.jpg")));
}

TEST_F(MediaTabs, FilesAreCopiedByTypeOpenedSavedAndAFailedCopyIsToldAndNotRegistered)
{
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    // The folder's name holds a dot, but the readme inside has no extension, so its copy below is
    // soubor0 with no extension.
    std::filesystem::create_directories(outside.path() + "v1.2");
    const std::string readme = textFile("v1.2/readme", "čti mě");
    script.file(readme);
    user::click(s().vlozNovySouborBT);
    script.file(textFile("smlouva.PDF", "%PDF"));
    user::click(s().vlozNovySouborBT);
    ASSERT_EQ(jan->files.count(), 2);
    EXPECT_TRUE(fileExists(working("soubory/soubor0")));
    // The extension is kept as written, capitals included.
    EXPECT_TRUE(fileExists(working("soubory/soubor1.PDF")));
    EXPECT_EQ(s().typSouborED.Text(), "PDF");

    // Inserting a file that does not exist is reported with its path, and the store keeps its two
    // files.
    script.file(outside.path() + "zmizel.txt");
    user::click(s().vlozNovySouborBT);
    EXPECT_EQ(script.messageTexts().back(), "Soubor se nepodařilo vložit: " + outside.path() + "zmizel.txt");
    EXPECT_EQ(hl().session.tree()->fileStore.count(), 2);

    const std::string copy = outside.path() + "kopie.pdf";
    script.file(copy);
    // The current file, the PDF, is written to the chosen path with its content unchanged.
    user::click(s().ulozNaDiskSouborBT);
    EXPECT_EQ(readCp1250Lines(copy), (std::vector<std::string>{"%PDF"}));

    const std::string opened = outside.path() + "opened.txt";
    // The shell opener is replaced by an sh script that writes the path it is given into a marker
    // file; "sh" fills $0, so the path arrives as $1.
    setShellOpener({"/bin/sh", "-c", "printf %s \"$1\" > '" + opened + "'", "sh"});
    user::doubleClickLine(s().seznamSouborLIST, 0);
    setShellOpener({});
    // Waits up to 200 × 10 ms for the marker, then 50 ms more so the write can finish before
    // reading.
    for (int i = 0; i < 200 && !fileExists(opened); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(opened);
    std::string path;
    std::getline(in, path);
    EXPECT_EQ(path, working("soubory/soubor0")); // sorted by type, the empty type comes first
}

// A viewer writes into the picture it was given in place, now or after the tree was opened
// again: the saved tree never changes but through a save.
TEST_F(MediaTabs, WhatTheViewerWritesNeverReachesTheSavedTree)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    insertPhoto(picture("a.jpg", 8, 8));
    // Saving as media.rod stores the copies under save/media, as the path below shows.
    const std::string path = folder() + "save/media.rod";
    script.file(path);
    user::click(hl().layout().UlozitJako1);
    const std::string stored = folder() + "save/media/foto/foto0.jpg";
    const std::string bytes = readFileBytes(stored);
    // Answers no to the question asked on closing, then reopens the tree. openTree must return 0.
    script.press("", "neBT");
    user::click(hl().layout().Zavrit1);
    ASSERT_EQ(hl().openTree(path), 0);

    const std::string done = outside.path() + "painted";
    // The opener script overwrites the start of the file it is given in place ("1<>" opens it for
    // reading and writing without truncating), then creates the marker.
    setShellOpener({"/bin/sh", "-c", "printf paint 1<> \"$1\" && : > '" + done + "'", "sh"});
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    user::click(f().otevriFotoVProhlizeciBT);
    setShellOpener({});
    for (int i = 0; i < 500 && !fileExists(done); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fileExists(done));
    // The saved copy still has its bytes, so the viewer wrote into another file.
    EXPECT_EQ(readFileBytes(stored), bytes);

    script.press("", "neBT");
    user::click(hl().layout().Zavrit1);
    ASSERT_EQ(hl().openTree(path), 0);
    // A write straight into the working copy after reopening must not reach the saved copy either.
    std::fstream(working("foto/foto0.jpg"), std::ios::in | std::ios::out | std::ios::binary) << "PAINT";
    EXPECT_EQ(readFileBytes(stored), bytes);
}

TEST_F(MediaTabs, FilesSortThreeWaysAndTheFilePoolHasNoPreview)
{
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    const char* names[][3] = {
        {"b.txt", "Zápis", "1950"}, {"a.pdf", "Smlouva", "1890"}, {"c.odt", "Alba", ""}};
    for (auto& n : names) {
        script.file(textFile(n[0], "x"));
        user::click(s().vlozNovySouborBT);
        user::replaceText(s().nazevSouborED, n[1]);
        user::replaceText(s().rokSouborED, n[2]);
    }
    // New files are appended; typing in the type order only rewrites the lines.
    EXPECT_EQ(lines(s().seznamSouborLIST),
              (std::vector<std::string>{"txt - Zápis 1950", "pdf - Smlouva 1890", "odt - Alba "}));
    // The list's lines after the person picks the sort order `way`.
    auto sortedBy = [&](int way) {
        user::pick(s().seradSouborRADIO, way);
        return lines(s().seznamSouborLIST);
    };
    // Name order shows name, year and the type in brackets; Alba's empty year leaves two spaces.
    EXPECT_EQ(sortedBy(0),
              (std::vector<std::string>{"Alba  (odt)", "Smlouva 1890 (pdf)", "Zápis 1950 (txt)"}));
    // Year order puts the file without a year last.
    EXPECT_EQ(sortedBy(1),
              (std::vector<std::string>{"1890 Smlouva (pdf)", "1950 Zápis (txt)", " Alba (odt)"}));
    EXPECT_EQ(sortedBy(2),
              (std::vector<std::string>{"odt - Alba ", "pdf - Smlouva 1890", "txt - Zápis 1950"}));
    // The year order is left chosen, and the file pool below lists in it too.
    user::pick(s().seradSouborRADIO, 1);

    hl().editor.showPersonOfStep(eva);
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    script.modal("", [](TForm& w) {
        auto& pool = dynamic_cast<TvyberSouboruFORM&>(w);
        EXPECT_EQ(pool.souboryLIST.Items.lines(),
                  (std::vector<std::string>{"1890 Smlouva (pdf)", "1950 Zápis (txt)", " Alba (odt)"}));
        user::pick(pool.souboryLIST, 0);
        user::click(pool.KOsobeBT);
        user::click(pool.zpetBT);
    });
    script.press("", "anoBT");
    user::click(s().priradVlozeneSouboryBT);
    // After the link, Eva's list holds only the PDF, and that file becomes current.
    EXPECT_EQ(lines(s().seznamSouborLIST), (std::vector<std::string>{"1890 Smlouva (pdf)"}));
    EXPECT_EQ(s().typSouborED.Text(), "pdf");
    // Two persons, Jan and Eva, now use the file.
    EXPECT_EQ(countMediaUsers(*hl().editor.currentFile), 2);
}

TEST_F(MediaTabs, APhotoIsSavedElsewhereAsShownByTheExtensionChosen)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    // A picture 1140 wide is scaled to 570 for display, and its height to 100 × 570 / 1140 = 50.
    insertPhoto(picture("a.jpg", 1140, 100));
    for (const char* name : {"jinde.bmp", "jinde.JPEG", "jinde.png"}) {
        script.file(outside.path() + name);
        user::click(f().ulozFotoNaDiskBT);
    }
    TBitmap bmp;
    bmp.LoadFromFile(outside.path() + "jinde.bmp");
    // The saved BMP has the displayed size, not the 1140×100 of the original.
    EXPECT_EQ(bmp.Width(), 570);
    EXPECT_EQ(bmp.Height(), 50);
    TJPEGImage jpeg;
    // The capitalised .JPEG extension is also saved as a JPEG.
    jpeg.LoadFromFile(outside.path() + "jinde.JPEG");
    EXPECT_EQ(jpeg.Width(), 570);
    // A .png target is not written.
    EXPECT_FALSE(fileExists(outside.path() + "jinde.png"));
}

TEST_F(MediaTabs, SavedAndReopenedTheTreeShowsTheSameMedia)
{
    user::selectTab(hl().layout().pages, hl().layout().fotkyAObrazky);
    insertPhoto(picture("a.jpg", 8, 8));
    // The name and year are set on the record directly, so the save must carry them.
    hl().editor.currentPhoto->name = "Portrét";
    hl().editor.currentPhoto->year = "1931";
    user::selectTab(hl().layout().pages, hl().layout().dokumenty);
    script.file(picture("sken.jpg", 8, 8));
    user::click(hl().editor.dokumentySheet.vlozNovyDokBT);
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    script.file(textFile("dopis.txt", "Milý Jene"));
    user::click(s().vlozNovySouborBT);
    // Eva is linked to the same photo so the save must keep the sharing.
    eva->photos.append(std::make_unique<UkFotka>(photo(0)));

    const std::string path = folder() + "save/media.rod";
    script.file(path);
    user::click(hl().layout().UlozitJako1);
    script.press("", "neBT");
    user::click(hl().layout().Zavrit1);
    // Closing leaves no tree open, so what follows comes from the file alone.
    ASSERT_FALSE(hl().session.tree());
    ASSERT_EQ(hl().openTree(path), 0);

    Clovek* jan2 = hl().session.tree()->findPersonByNumber(0);
    Clovek* eva2 = hl().session.tree()->findPersonByNumber(1);
    ASSERT_TRUE(jan2 && eva2);
    ASSERT_EQ(jan2->photos.count(), 1);
    Fotka* p = static_cast<UkFotka*>(jan2->photos.first())->record;
    // Field 1 gives the year, then the name.
    EXPECT_EQ(p->GetString(1), "1931 Portrét");
    EXPECT_TRUE(eva2->hasPhoto(p));
    // After reopening, the reference count is again the store, Jan and Eva.
    EXPECT_EQ(p->refCount, 3);
    EXPECT_EQ(jan2->documents.count(), 1);
    EXPECT_EQ(jan2->files.count(), 1);
    for (const char* stored : {"foto/foto0.jpg", "dokumenty/dokument0.jpg", "soubory/soubor0.txt"})
        EXPECT_TRUE(fileExists(working(stored))) << stored;
}

// Fixture for Jan's portrait; stored() loads the portrait copy from the working folder as a JPEG.
struct Portrait : PersonEditorTest {
    TJPEGImage stored()
    {
        TJPEGImage jpeg;
        jpeg.LoadFromFile(working("hlavy/hlava0.jpg"));
        return jpeg;
    }
};

TEST_F(Portrait, InsertedPicturesShrinkToTheFrameAndUndoRemovesThem)
{
    // With no portrait, a grey placeholder shows, the button reads "Vlož" and removal is disabled.
    EXPECT_TRUE(z().hlavaSedivaIMG.Visible);
    EXPECT_EQ(z().vlozHlavaBT.Caption, "Vlož");
    EXPECT_FALSE(z().odeberHlavaBT.Enabled);

    script.file(picture("hlava.JPG", 1000, 500));
    user::click(z().vlozHlavaBT);
    EXPECT_EQ(jan->hasPortrait, 1);
    // The 1000×500 picture comes out 150 wide, and its height follows the ratio: 500 × 150 / 1000
    // = 75.
    EXPECT_EQ(stored().Width(), 150);
    EXPECT_EQ(stored().Height(), 75);
    EXPECT_EQ(z().vlozHlavaBT.Caption, "Změň");
    EXPECT_TRUE(z().hlavaIMG.Visible);

    script.press("", "neBT"); // no file dialog follows
    user::click(z().vlozHlavaBT);
    // Inserting the portrait is the one undo step.
    EXPECT_EQ(steps(), 1);

    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->hasPortrait, 0);
    // The undo also deletes the stored copy.
    EXPECT_FALSE(fileExists(working("hlavy/hlava0.jpg")));
    EXPECT_TRUE(z().hlavaSedivaIMG.Visible);
}

// The change overwrites the earlier picture, so an undo of it would leave no portrait at all.
TEST_F(Portrait, UndoAfterAChangedPortraitDeletesNoPicture)
{
    script.file(picture("hlava.jpg", 30, 40));
    user::click(z().vlozHlavaBT);
    user::replaceText(z().jmenoCB, "Honza");
    // The yes confirms replacing the portrait, then the file dialog gets the BMP.
    script.press("", "anoBT").file(picture("mala.bmp", 100, 100));
    user::click(z().vlozHlavaBT);
    // A 100×100 picture is stored at its own width.
    EXPECT_EQ(stored().Width(), 100);
    // After the change no undo is offered, so neither the menu nor the button is enabled.
    EXPECT_FALSE(hl().layout().Zpet1.Enabled);
    EXPECT_FALSE(hl().layout().ZpetBT.Enabled);

    // A later change is undone, and every undo a person can still give leaves the new portrait.
    typeOver(z().prijmeniCB, "Kosík", z().titulPredCB);
    // A change made after the replacement can be undone again.
    ASSERT_TRUE(hl().layout().Zpet1.Enabled);
    EXPECT_TRUE(user::click(hl().layout().Zpet1));
    EXPECT_EQ(z().prijmeniCB.Text(), "Novák");
    // Three more tries with Ctrl+Z and the button must each leave the new portrait in place.
    for (int i = 0; i < 3; ++i) {
        user::pressKey(hl().layout(), 'Z', ssCtrl);
        user::click(hl().layout().ZpetBT);
    }
    EXPECT_EQ(jan->hasPortrait, 1);
    EXPECT_TRUE(z().hlavaIMG.Visible);
    ASSERT_TRUE(fileExists(working("hlavy/hlava0.jpg")));
    EXPECT_EQ(stored().Width(), 100);
    // The first name, typed before the replacement, stays.
    EXPECT_EQ(jan->firstName, "Honza");
}

TEST_F(Portrait, ADamagedPictureChangesNothingAndRemovingClearsTheHistory)
{
    script.file(picture("hlava.jpg", 30, 40));
    user::click(z().vlozHlavaBT);
    // A file named .bmp that is not a picture gives one message and leaves the 30-wide portrait
    // and its single step.
    script.press("", "anoBT").file(textFile("zla.bmp", "BM nic"));
    user::click(z().vlozHlavaBT);
    EXPECT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(jan->hasPortrait, 1);
    EXPECT_EQ(stored().Width(), 30);
    EXPECT_EQ(steps(), 1);

    // A sliver of a picture still gives a drawable portrait.
    script.press("", "anoBT").file(picture("prouzek.jpg", 3000, 1));
    user::click(z().vlozHlavaBT);
    // A 3000×1 picture comes out 150 wide; its height, 1 × 150 / 3000 = 0.05, is kept at 1.
    EXPECT_EQ(stored().Width(), 150);
    EXPECT_EQ(stored().Height(), 1);

    const std::string saved = outside.path() + "ulozena.jpg";
    script.file(saved);
    // The portrait is saved to a chosen path outside the working folder.
    user::click(z().ulozHlavaBT);
    EXPECT_TRUE(fileExists(saved));

    script.press("", "anoBT");
    // After the yes, the portrait and its copy are removed and the whole history is cleared, so
    // undo is disabled.
    user::click(z().odeberHlavaBT);
    EXPECT_EQ(jan->hasPortrait, 0);
    EXPECT_FALSE(fileExists(working("hlavy/hlava0.jpg")));
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(hl().layout().Zpet1.Enabled);
}

} // namespace
