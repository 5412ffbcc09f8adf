// The loader of the older tag format with its per-person media folders.
#include "storage/old_format_loader.h"

#include "model/media_names.h"
#include "storage/tree_loader.h"
#include "storage/tree_writer.h"
#include "system/bitmap.h"
#include "system/codec.h"
#include "system/jpeg.h"
#include "tree_file_test_base.h"
#include "tree_fixtures.h"

#include <filesystem>
#include <tuple>

class OldFormatLoaderTest : public TreeFileTest {
protected:
    // Writes text lines as the old program did: Windows-1250, CR LF.
    void writeLines(const std::string& path, const std::vector<std::string>& lines)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string bytes;
        for (const std::string& l : lines)
            bytes += utf8ToCp1250(l) + "\r\n";
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void writeJpeg(const std::string& path, int width, int height)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        TJPEGImage jpeg;
        jpeg.Assign(TBitmap(width, height));
        jpeg.SaveToFile(path);
    }
    static std::vector<std::string> value(const std::string& tag, const std::string& v)
    {
        std::string close = tag;
        close.insert(1, "/");
        return {tag, v, close};
    }
    static std::vector<std::string> header()
    {
        return {"Kinvelor - ulozeny stav - nemente!",
                "",
                "verze 1.0.15",
                "",
                "Rod Dvořáků",
                "cokoli",
                "<=start>"};
    }
    static void add(std::vector<std::string>& to, const std::vector<std::string>& more)
    {
        to.insert(to.end(), more.begin(), more.end());
    }
    // A partnership as both partners' blocks hold it.
    static std::vector<std::string> wedding(const std::string& partner)
    {
        std::vector<std::string> w{"<svatba>"};
        for (auto [tag, v] : std::vector<std::pair<std::string, std::string>>{{"<sv_den>", "1"},
                                                                              {"<sv_mesic>", "2"},
                                                                              {"<sv_rok>", "1920"},
                                                                              {"<sv_misto>", "Kolín"},
                                                                              {"<sv_xden>", "X"},
                                                                              {"<sv_xmesic>", "X"},
                                                                              {"<sv_xrok>", "X"},
                                                                              {"<partner>", partner}})
            add(w, value(tag, v));
        return w;
    }
    // Two persons married to each other (each block names the other), a child, media of every
    // kind in the first person's folder.
    std::vector<std::string> sampleFile()
    {
        std::vector<std::string> f = header();
        add(f, value("<autor>", "Jiří"));
        add(f, value("<username2>", "Řád"));
        f.push_back("<osoba>");
        for (auto [tag, v] : std::vector<std::pair<std::string, std::string>>{{"<cislo>", "1"},
                                                                              {"<pohlavi>", "1"},
                                                                              {"<jmeno>", "Václav"},
                                                                              {"<prijm>", "Dvořák"},
                                                                              {"<naroz_den>", "15."},
                                                                              {"<naroz_mesic>", "4"},
                                                                              {"<naroz_rok>", "1890"},
                                                                              {"<smrt_den>", "3"},
                                                                              {"<smrt_mesic>", "?"},
                                                                              {"<smrt_rok>", "1950"},
                                                                              {"<bydliste>", "Kolín"},
                                                                              {"<povolani>", ""},
                                                                              {"<email>", "v@d.cz"},
                                                                              {"<vlozeni>", "36526.5"},
                                                                              {"<kmotr2>", "Jan"}})
            add(f, value(tag, v));
        f.push_back("<svatby>");
        add(f, wedding("2"));
        f.push_back("<svatba>"); // a partner that is nobody
        add(f, value("<partner>", "99"));
        f.push_back("</svatby>");
        f.push_back("<fotky>");
        f.push_back("3");
        f.push_back("<dok>");
        f.push_back("1");
        f.push_back("<zv>");
        f.push_back("1");
        f.push_back("</osoba>");

        f.push_back("<osoba>");
        for (auto [tag, v] : std::vector<std::pair<std::string, std::string>>{{"<cislo>", "2"},
                                                                              {"<pohlavi>", "0"},
                                                                              {"<jmeno>", "Božena"},
                                                                              {"<smrt_den>", "X"},
                                                                              {"<smrt_mesic>", "x"},
                                                                              {"<smrt_rok>", "X"},
                                                                              {"<vlozeni>", "36526,5"}})
            add(f, value(tag, v));
        f.push_back("<svatby>");
        add(f, wedding("1"));
        f.insert(f.end(), {"</svatby>", "</osoba>"});

        f.push_back("<osoba>");
        add(f, value("<cislo>", "3"));
        add(f, value("<otec>", "1"));
        add(f, value("<matka>", "2"));
        f.push_back("</osoba>");
        f.push_back("</osoby>");
        return f;
    }
    void sampleMedia()
    {
        const std::string person = saved("stary/osoba1/");
        writeJpeg(person + "FOTO1.JPG", 40, 30);
        writeLines(person + "popisek11.rdk", {"Svatba", "1920"});
        writeLines(person + "popisek21.rdk", {"před kostelem", "v Kolíně"});
        std::ofstream(person + "foto2.jpg") << "not a picture";
        writeJpeg(person + "foto3.jpg", 10, 10);
        writeLines(person + "popisek13.rdk", {"jen jméno"});
        writeJpeg(person + "foto9.jpg", 10, 10); // beyond the count
        writeJpeg(person + "dok1.jpg", 20, 20);
        std::ofstream(person + "zvuk1.wav", std::ios::binary) << "RIFF";
        writeLines(person + "popiszv11.rdk", {"Hlas", "1930"});
        writeJpeg(person + "hlava.jpg", 300, 300);
        writeLines(person + "texty.rdk", {"Řádek 1", "Řádek 2"});
        writeLines(saved("stary/obecne/info.rdk"), {"Kronika"});
    }
};

TEST_F(OldFormatLoaderTest, AnOldFolderBecomesATreeWithItsMedia)
{
    writeLines(saved("stary.rod"), sampleFile());
    sampleMedia();
    Rod tree(saved("stary.rod"));
    const LoadReport report = loadOldFormat(tree, env);

    EXPECT_EQ(tree.treeName, "Rod Dvořáků");
    EXPECT_EQ(tree.author, "Jiří");
    EXPECT_EQ(tree.userCaption2, "Řád");
    EXPECT_EQ(tree.furtherData, std::vector<std::string>{"Kronika"});
    ASSERT_EQ(tree.personCount(), 3);
    Clovek* v = tree.findPersonByNumber(1);
    Clovek* b = tree.findPersonByNumber(2);
    Clovek* child = tree.findPersonByNumber(3);
    EXPECT_EQ(v->birth.day, "?"); // "15." is no number
    EXPECT_EQ(v->birth.month, "4");
    EXPECT_EQ(v->alive, 0);
    EXPECT_EQ(v->death.year, "1950");
    EXPECT_EQ(b->alive, 1);
    EXPECT_EQ(b->death.day, "?");
    EXPECT_EQ(b->death.month, "?");
    EXPECT_EQ(v->residences.count(), 1);
    EXPECT_EQ(v->occupations.count(), 0);
    EXPECT_EQ(v->email1, "v@d.cz");
    EXPECT_EQ(v->godparent2, "Jan");
    EXPECT_DOUBLE_EQ(v->created, 36526.5);
    EXPECT_DOUBLE_EQ(b->created, 36526.5);
    EXPECT_EQ(child->father, v);
    EXPECT_EQ(child->mother, b);
    EXPECT_EQ(v->furtherTexts(), (std::vector<std::string>{"Řádek 1", "Řádek 2"}));

    // One partnership, shared; the one with nobody is gone.
    ASSERT_EQ(v->partnerships.count(), 1);
    ASSERT_EQ(b->partnerships.count(), 1);
    Svatba* s = static_cast<UkSvatba*>(v->partnerships.first())->partnership;
    EXPECT_EQ(static_cast<UkSvatba*>(b->partnerships.first())->partnership, s);
    EXPECT_EQ(s->type, PartnershipType::married);
    EXPECT_EQ(s->wedding.year, "1920");
    EXPECT_EQ(s->divorce.day, "?");
    EXPECT_EQ(s->place, "Kolín");

    // Photo 1 converted under number 0; photo 2 unreadable and photo 3 with a one-line caption
    // reported; photo 9 is beyond the count.
    ASSERT_EQ(tree.photoStore.count(), 1);
    Fotka* photo = tree.findPhoto(0);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->name, "Svatba");
    EXPECT_EQ(photo->comment.lines(), (std::vector<std::string>{"před kostelem", "v Kolíně"}));
    EXPECT_TRUE(fileExists(env.workingFolder + photoFileName(0)));
    EXPECT_EQ(v->photos.count(), 1);
    ASSERT_EQ(tree.documentStore.count(), 1);
    EXPECT_TRUE(fileExists(env.workingFolder + documentFileName(0)));
    ASSERT_EQ(tree.fileStore.count(), 1);
    Soubor* sound = tree.findFile(0);
    EXPECT_EQ(sound->type, "wav");
    EXPECT_EQ(sound->name, "Hlas");
    EXPECT_EQ(readBytes(env.workingFolder + "soubory/soubor0.wav"), "RIFF");
    EXPECT_EQ(v->files.count(), 1);
    // Told by the main window, not by the loader.
    EXPECT_TRUE(script.messageTexts().empty());
    ASSERT_EQ(report.messages.size(), 2u);
    EXPECT_NE(report.messages[0].find("fotku ze starší verze"), std::string::npos);

    // The portrait fits the frame of the main window.
    EXPECT_EQ(v->hasPortrait, 1);
    TJPEGImage head;
    head.LoadFromFile(env.workingFolder + portraitFileName(1));
    EXPECT_LE(head.Width(), 150);
    EXPECT_LE(head.Height(), 200);
    // The old folder is only read.
    EXPECT_TRUE(fileExists(saved("stary/osoba1/hlava.jpg")));
}

TEST_F(OldFormatLoaderTest, AFileThatEndsTooEarlyIsDamagedInsteadOfReadForEver)
{
    const std::vector<std::string> whole = sampleFile();
    for (size_t n = 0; n < whole.size(); n += 3) {
        writeLines(saved("kratky.rod"),
                   std::vector<std::string>(whole.begin(), whole.begin() + std::ptrdiff_t(n)));
        Rod tree(saved("kratky.rod"));
        EXPECT_THROW(loadOldFormat(tree, env), EDamagedTreeFile) << n;
    }
    // A block that opens before the one before it closed: refused with the line (of the file,
    // from 1) where reading stopped.
    std::vector<std::vector<std::string>> bad(2, header());
    add(bad[0], {"<osoba>", "<cislo>", "1", "</cislo>", "<osoba>", "<cislo>", "2", "</cislo>", "</osoba>",
                 "</osoby>"});
    add(bad[1], {"<osoba>", "<svatby>", "<svatba>", "</osoba>", "</osoby>"});
    const int lines[] = {12, 11};
    for (size_t i = 0; i < bad.size(); ++i) {
        writeLines(saved("zly.rod"), bad[i]);
        Rod tree(saved("zly.rod"));
        try {
            loadOldFormat(tree, env);
            ADD_FAILURE() << i;
        } catch (const EDamagedTreeFile& e) {
            EXPECT_EQ(e.line, lines[i]) << i;
        }
    }
}

// The older program let two persons share a number, or left one without: each such person gets a
// free number and is named, every link by the number goes to the first person that has it, and
// the tree saved from it opens whole.
TEST_F(OldFormatLoaderTest, RepeatedAndMissingNumbersGetFreeOnesAndTheSavedTreeOpensWhole)
{
    std::vector<std::string> f = header();
    const auto person = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
        f.push_back("<osoba>");
        for (const auto& [tag, v] : entries)
            add(f, value(tag, v));
        f.push_back("</osoba>");
    };
    person({{"<cislo>", "1"}, {"<jmeno>", "Václav"}});
    person({{"<cislo>", "1"}, {"<jmeno>", "Druhý"}}); // from line 16
    person({{"<jmeno>", "Bezčísla"}}); // from line 24
    person({{"<cislo>", "2"}, {"<jmeno>", "Syn"}, {"<otec>", "1"}});
    f.push_back("</osoby>");
    writeLines(saved("stary.rod"), f);
    writeJpeg(saved("stary/osoba1/hlava.jpg"), 30, 40);

    Rod tree(saved("stary.rod"));
    const LoadReport report = loadOldFormat(tree, env);
    std::map<std::string, Clovek*> byName;
    std::set<int> numbers;
    for (Clovek* p = tree.firstPerson; p; p = p->chainNext) {
        byName[p->firstName] = p;
        EXPECT_GE(p->number, 0) << p->firstName;
        EXPECT_TRUE(numbers.insert(p->number).second) << p->firstName;
    }
    ASSERT_EQ(byName.size(), 4u);
    EXPECT_EQ(byName["Václav"]->number, 1);
    EXPECT_EQ(byName["Syn"]->father, byName["Václav"]);
    ASSERT_EQ(report.damage.size(), 2u);
    EXPECT_EQ(report.damage[0].line, 16);
    EXPECT_EQ(report.damage[0].damage, TreeDamage::numberTwice);
    EXPECT_EQ(report.damage[0].key, "<cislo>");
    EXPECT_EQ(report.damage[0].text, "1");
    EXPECT_EQ(report.damage[0].person, byName["Druhý"]);
    EXPECT_EQ(report.damage[1].line, 24);
    EXPECT_EQ(report.damage[1].damage, TreeDamage::noNumber);
    EXPECT_EQ(report.damage[1].person, byName["Bezčísla"]);
    // Both persons of the number had the folder's portrait.
    ASSERT_TRUE(byName["Druhý"]->hasPortrait);
    EXPECT_TRUE(fileExists(env.workingFolder + portraitFileName(byName["Druhý"]->number)));

    tree.fileName = saved("novy.rod");
    ASSERT_TRUE(saveTreeFile(tree, byName["Syn"], env));
    Rod opened(saved("novy.rod"));
    const LoadReport reopened = loadCurrentFormat(opened, env);
    EXPECT_TRUE(reopened.damage.empty());
    EXPECT_TRUE(reopened.missingMedia.empty());
    EXPECT_EQ(opened.personCount(), 4);
}

// A value that is no number stands between its tags: it costs its own field only. A person
// whose number cannot be read gets a free one, a link by such a number is left out, and a count
// of media that cannot be read takes every medium of the person's folder; each is named.
TEST_F(OldFormatLoaderTest, AValueThatIsNoNumberCostsOnlyItsField)
{
    std::vector<std::string> f = header();
    add(f, {"<osoba>"});
    add(f, value("<cislo>", "jedna")); // its value on line 10
    add(f, value("<jmeno>", "Nečíslo"));
    add(f, {"</osoba>", "<osoba>"});
    add(f, value("<cislo>", "2"));
    add(f, value("<jmeno>", "Syn"));
    add(f, value("<otec>", "x")); // 24
    add(f, {"<fotky>", "dvě"}); // 27
    add(f, {"</osoba>", "</osoby>"});
    writeLines(saved("stary.rod"), f);
    writeJpeg(saved("stary/osoba2/foto1.jpg"), 10, 10);
    writeJpeg(saved("stary/osoba2/foto2.jpg"), 10, 10);

    Rod tree(saved("stary.rod"));
    const LoadReport report = loadOldFormat(tree, env);
    ASSERT_EQ(tree.personCount(), 2);
    const Clovek* son = tree.findPersonByNumber(2);
    ASSERT_TRUE(son);
    EXPECT_EQ(son->father, nullptr);
    EXPECT_EQ(son->photos.count(), 2);
    std::vector<std::tuple<int, std::string, std::string, DamageOutcome>> noted;
    for (const DamageNote& d : report.damage) {
        EXPECT_EQ(d.damage, TreeDamage::notANumber);
        noted.emplace_back(d.line, d.key, d.text, d.outcome);
    }
    using O = DamageOutcome;
    EXPECT_EQ(noted, (std::vector<std::tuple<int, std::string, std::string, DamageOutcome>>{
                         {10, "<cislo>", "jedna", O::freeNumber},
                         {24, "<otec>", "x", O::byKind},
                         {27, "<fotky>", "dvě", O::readByShape}}));
    EXPECT_GE(report.damage.front().person->number, 0);
}

TEST_F(OldFormatLoaderTest, CreationTimesWithAPointOrAComma)
{
    EXPECT_DOUBLE_EQ(readOldCreationTime("36526.25"), 36526.25);
    EXPECT_DOUBLE_EQ(readOldCreationTime(" 36526,25 "), 36526.25);
    EXPECT_DOUBLE_EQ(readOldCreationTime("+36526.25"), 36526.25);
    EXPECT_DOUBLE_EQ(readOldCreationTime("36526.25 h"), 36526);
    setClock([] { return 123.5; });
    EXPECT_DOUBLE_EQ(readOldCreationTime("dnes"), 123.5);
    // Outside the years 1 to 9999 the value is damaged and the time of the load is taken; a
    // save of it then prints that time, not "0.0.0000".
    EXPECT_DOUBLE_EQ(readOldCreationTime("1e100"), 123.5);
    EXPECT_DOUBLE_EQ(readOldCreationTime("1000000000000000000000000.5"), 123.5);
    EXPECT_DOUBLE_EQ(readOldCreationTime("-700000"), 123.5);
    EXPECT_DOUBLE_EQ(readOldCreationTime("2958465.5"), 2958465.5); // 31.12.9999 noon
    setClock({});
}

// A person's fields without the line that opens the person, or after another person's with the
// lines between the two lost, are a person of their own: read, and named, so the first save
// keeps the file beside it.
TEST_F(OldFormatLoaderTest, APersonWhoseOpeningLineIsLostIsReadAndNamed)
{
    const std::vector<std::string> names = {"Jan", "Marie", "Karel", "Anna", "Josef", "Zdeňka", "Petr"};
    std::vector<std::string> f = header();
    std::vector<size_t> opening;
    for (size_t i = 0; i < names.size(); ++i) {
        opening.push_back(f.size());
        f.push_back("<osoba>");
        add(f, value("<cislo>", std::to_string(i + 1)));
        add(f, value("<jmeno>", names[i]));
        add(f, value("<prijm>", "Šimková"));
        add(f, value("<otec>", i == 6 ? "6" : "1"));
        f.push_back("</osoba>");
    }
    f.push_back("</osoby>");
    const auto read = [&](const std::vector<std::string>& file) {
        writeLines(saved("sedm.rod"), file);
        auto tree = std::make_unique<Rod>(saved("sedm.rod"));
        const LoadReport report = loadOldFormat(*tree, env);
        std::vector<std::string> persons;
        for (const Clovek* p = tree->firstPerson; p; p = p->chainNext)
            persons.push_back(std::to_string(p->number) + " " + p->firstName);
        return std::make_tuple(std::move(tree), persons, report.damage);
    };
    const std::vector<std::string> all = {"1 Jan",   "2 Marie",  "3 Karel", "4 Anna",
                                          "5 Josef", "6 Zdeňka", "7 Petr"};

    // Zdeňka's opening line lost.
    std::vector<std::string> lost = f;
    lost.erase(lost.begin() + std::ptrdiff_t(opening[5]));
    auto [tree, persons, damage] = read(lost);
    EXPECT_EQ(persons, all);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].line, int(opening[5]) + 1);
    EXPECT_EQ(damage[0].damage, TreeDamage::misplaced);
    EXPECT_EQ(damage[0].key, "<cislo>");
    EXPECT_EQ(damage[0].outcome, DamageOutcome::newPerson);
    EXPECT_EQ(damage[0].person, tree->findPersonByNumber(6));
    EXPECT_EQ(tree->findPersonByNumber(7)->father, tree->findPersonByNumber(6));

    // The lines that close Josef and open Zdeňka lost: her fields follow his in one block.
    std::vector<std::string> merged = f;
    merged.erase(merged.begin() + std::ptrdiff_t(opening[5]) - 1,
                 merged.begin() + std::ptrdiff_t(opening[5]) + 1);
    auto [mergedTree, mergedPersons, mergedDamage] = read(merged);
    EXPECT_EQ(mergedPersons, all);
    ASSERT_EQ(mergedDamage.size(), 1u);
    EXPECT_EQ(mergedDamage[0].line, int(opening[5]));
    EXPECT_EQ(mergedDamage[0].damage, TreeDamage::keyTwice);
    EXPECT_EQ(mergedDamage[0].person, mergedTree->findPersonByNumber(6));

    // Read whole, no person is named.
    EXPECT_TRUE(std::get<2>(read(f)).empty());
}
