/*
 * Tests the settings store, which `load` fills from kinvelor.ini in the program folder and `save`
 * writes back as a Windows-1250 INI file. Each test writes or damages the file with the
 * temp-folder helpers, loads a fresh `Nastaveni`, and checks its fields or the saved lines.
 * Loading never creates the file, and a missing, malformed or out-of-range key falls back to its
 * default on its own, leaving the other keys as read. Text that the code page cannot hold is
 * written as numeric `&#...;` references and read back unchanged. `addRecentFile` keeps the four
 * recent files most recent first.
 */
#include "shell/settings.h"
#include "system/codec.h"
#include "system/exceptions.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Each test gets its own empty temporary folder as the program folder, so no test sees another's
// ini file.
struct Settings : ::testing::Test {
    TempFolder root;
    std::string program = root.path();
    std::string iniPath() const { return program + "kinvelor.ini"; }
};

} // namespace

TEST_F(Settings, FirstStartRunsOnDefaultsAndWritesEveryKey)
{
    Nastaveni s;
    s.load(program);
    EXPECT_EQ(s.minYear, 1600);
    EXPECT_EQ(s.maxYear, 2050);
    EXPECT_EQ(s.languageFileName, "cestina.lan");
    EXPECT_FALSE(fs::exists(iniPath()));
    // Save writes every known section and key in a fixed order, each section followed by a blank
    // line, including the empty recent-file and quick-text slots.
    s.save(program);
    EXPECT_EQ(readCp1250Lines(iniPath()), (Lines{"[zobrazovat]",
                                                 "cislo=1",
                                                 "narozeni=1",
                                                 "procenta=1",
                                                 "rodne=0",
                                                 "trideni=0",
                                                 "sirkaseznamu=216",
                                                 "",
                                                 "[trideni]",
                                                 "vzestupne=1",
                                                 "",
                                                 "[gedcom]",
                                                 "nameasborn=1",
                                                 "mancopy=1",
                                                 "womancopy=1",
                                                 "",
                                                 "[start]",
                                                 "tip=1",
                                                 "cislo=0",
                                                 "",
                                                 "[meze]",
                                                 "rodicdite=15",
                                                 "maxvek=120",
                                                 "minrok=1600",
                                                 "maxrok=2050",
                                                 "smrtotecnarozdite=1",
                                                 "",
                                                 "[barvy]",
                                                 "aktivni=65535",
                                                 "rodice=32768",
                                                 "deti=16711680",
                                                 "partneri=255",
                                                 "sourozenci=128",
                                                 "",
                                                 "[posledni]",
                                                 "posledni1=",
                                                 "posledni2=",
                                                 "posledni3=",
                                                 "posledni4=",
                                                 "",
                                                 "[FVloz]",
                                                 "F9=",
                                                 "F10=",
                                                 "F11=",
                                                 "F12=",
                                                 "",
                                                 "[jazyk]",
                                                 "jazyk=cestina.lan",
                                                 ""}));
}

TEST_F(Settings, RoundTripKeepsUnknownSectionsAndKeys)
{
    // The unknown section comes before any known one, and inside `[meze]` the unknown key comes
    // before the known `maxvek`.
    writeCp1250Lines(iniPath(), {"[vlastni]", "klic=hodnota", "[meze]", "neznamy=7", "maxvek=99"});
    Nastaveni s;
    s.load(program);
    EXPECT_EQ(s.maxAge, 99);
    s.showBirthSurname = true;
    s.sortOrder = PersonSortKey::byId;
    s.colourActive = 0x123456;
    s.recentFiles = {"/home/já/strom.rod", "", "", ""};
    s.quickTexts[3] = "Praha – Žižkov";
    s.languageFileName = "english.lan";
    s.startCount = 41;
    s.personListWidth = 400;
    s.save(program);

    const auto lines = readCp1250Lines(iniPath());
    ASSERT_GE(lines.size(), 4u);
    // The unknown section keeps its place at the top and gains the blank line that closes every
    // section, and the unknown key stays first under its own section header.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"[vlastni]", "klic=hodnota", ""}));
    EXPECT_EQ(lines[3], "[meze]");
    EXPECT_EQ(lines[4], "neznamy=7");

    Nastaveni back;
    back.load(program);
    EXPECT_TRUE(back.showBirthSurname);
    EXPECT_EQ(back.sortOrder, PersonSortKey::byId);
    EXPECT_EQ(back.colourActive, 0x123456);
    EXPECT_EQ(back.recentFiles[0], "/home/já/strom.rod");
    EXPECT_EQ(back.quickTexts[3], "Praha – Žižkov"); // "–" is in Windows-1250
    EXPECT_EQ(back.languageFileName, "english.lan");
    EXPECT_EQ(back.startCount, 41);
    EXPECT_EQ(back.personListWidth, 400);
    EXPECT_EQ(back.maxAge, 99);
}

TEST_F(Settings, EveryLetterOfAPathOrAQuickTextComesBackAsTheTreeFileKeepsIt)
{
    // A file written before: a typed "&#" that is no reference reads as it did.
    writeCp1250Lines(iniPath(),
                     {"[FVloz]", "F9=Praha – Žižkov &#65; &#x", "[posledni]", "posledni2=/a/b.rod"});
    Nastaveni s;
    s.load(program);
    EXPECT_EQ(s.quickTexts[0], "Praha – Žižkov &#65; &#x");
    EXPECT_EQ(s.recentFiles[1], "/a/b.rod");

    // These letters, apart from the Greek name, lie outside Windows-1250, so `save` must write
    // them as references.
    s.recentFiles[0] = "/home/ana/Ørsted ñ 日本.rod";
    s.quickTexts[1] = "Ærø, Ωmega 😀";
    s.quickTexts[2] = "&#216; stays &#38;, & too";
    s.languageFileName = "Ελληνικά.lan";
    s.save(program);
    const auto lines = readCp1250Lines(iniPath());
    // Still the code page's text: the letters it lacks as the tree file writes them.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "posledni1=/home/ana/&#216;rsted &#241; &#26085;&#26412;.rod"),
        lines.end());
    // A literal "&" is saved as `&#38;`, so text that only looks like a reference, such as
    // "&#65;", still reads back as typed rather than as the letter it would name.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "F9=Praha – Žižkov &#38;#65; &#38;#x"), lines.end());

    Nastaveni back;
    back.load(program);
    EXPECT_EQ(back.recentFiles, s.recentFiles);
    EXPECT_EQ(back.quickTexts, s.quickTexts);
    EXPECT_EQ(back.languageFileName, "Ελληνικά.lan");
}

// A path is bytes: a line end or a byte that is no UTF-8 in a folder's name must still name that
// folder after a restart, and stay on its own line of the file.
TEST_F(Settings, EveryByteOfAPathComesBackLineEndsAndBytesThatAreNoUtf8Too)
{
    Nastaveni s;
    // The last path has a real CR LF, a typed "&#10;", a lead byte 0xC3 followed by "(" instead of
    // a continuation byte, and 0xED 0xB3 0xBF, which would spell a surrogate in UTF-8, so each of
    // those bytes counts as not UTF-8.
    s.recentFiles = {"/home/ana/nl\nx.rod", "/home/ana/cr\rx.rod", "/home/\xFF\xFE/strom.rod",
                     "/a/\r\n&#10; \xC3( \xED\xB3\xBF Ω.rod"};
    s.quickTexts[0] = "řádek\r\ndruhý";
    s.save(program);
    const auto lines = readCp1250Lines(iniPath());
    // Each byte that is not UTF-8 is written as 0xDC00 plus the byte: 0xFF gives 56575 and 0xC3
    // gives 56515. CR and LF become `&#13;` and `&#10;`, so each value stays on one line of the
    // file.
    for (const char* line : {"posledni1=/home/ana/nl&#10;x.rod", "posledni2=/home/ana/cr&#13;x.rod",
                             "posledni3=/home/&#56575;&#56574;/strom.rod",
                             "posledni4=/a/&#13;&#10;&#38;#10; &#56515;( &#56557;&#56499;&#56511; &#937;.rod",
                             "F9=řádek&#13;&#10;druhý"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;

    Nastaveni back;
    back.load(program);
    EXPECT_EQ(back.recentFiles, s.recentFiles);
    EXPECT_EQ(back.quickTexts, s.quickTexts);
}

TEST_F(Settings, DamagedFileFallsBackKeyByKeyAndClampsWhatNoControlShows)
{
    // The stray line before any section and the header without a closing bracket must be skipped
    // without losing the keys after them.
    writeCp1250Lines(iniPath(),
                     {"garbage before", "[zobrazovat]", "cislo=0", "narozeni=ano", "procenta=7", "trideni=9",
                      "[meze", "[meze]", "minrok=abc", "maxrok=99999", "rodicdite=-4", "maxvek=", "[barvy]",
                      "aktivni=-1", "deti=16777216", "rodice=255", "[start]", "cislo=2147483647"});
    Nastaveni s;
    s.load(program);
    EXPECT_FALSE(s.showNumber);
    EXPECT_TRUE(s.showBirth); // not a number: the default
    EXPECT_TRUE(s.showPercent); // any non-zero number
    // The out-of-range `trideni=9` is clamped to `byPercent` rather than reset to the default.
    EXPECT_EQ(s.sortOrder, PersonSortKey::byPercent);
    EXPECT_EQ(s.minYear, 1600);
    // 99999 is clamped to 3000, and the parent-child age of -4 is raised to 5.
    EXPECT_EQ(s.maxYear, 3000);
    EXPECT_EQ(s.minParentChildAge, 5);
    EXPECT_EQ(s.maxAge, 120);
    // -1 and 16777216 (0x1000000) do not fit in 24 bits, so each colour falls back to its own
    // default, while 255 is kept.
    EXPECT_EQ(s.colourActive, 0x00FFFF);
    EXPECT_EQ(s.colourChildren, 0xFF0000);
    EXPECT_EQ(s.colourParents, 255);
    // The start count is held one below INT_MAX, so the next start can add one.
    EXPECT_EQ(s.startCount + 1, 2147483647); // one more start cannot overflow
    EXPECT_TRUE(s.showTip); // missing key
}

TEST_F(Settings, YearRangeTurnedRoundFallsBackToTheDefaults)
{
    // Both pairs have the minimum above the maximum. When they are reversed, both years go back to
    // their defaults, and `save` writes those defaults into the file.
    for (const Lines& years : {Lines{"minrok=3000", "maxrok=-3000"}, Lines{"minrok=2500", "maxrok=2100"}}) {
        writeCp1250Lines(iniPath(), {"[meze]", years[0], years[1], "maxvek=99"});
        Nastaveni s;
        s.load(program);
        EXPECT_EQ(s.minYear, 1600) << years[0];
        EXPECT_EQ(s.maxYear, 2050) << years[1];
        EXPECT_EQ(s.maxAge, 99); // the other limits are the file's
        s.save(program);
        const Lines back = readCp1250Lines(iniPath());
        EXPECT_NE(std::find(back.begin(), back.end(), "minrok=1600"), back.end());
        EXPECT_NE(std::find(back.begin(), back.end(), "maxrok=2050"), back.end());
    }
}

TEST_F(Settings, UnreadableFileGivesDefaultsAndSaveFailureIsReported)
{
    // A folder at the file's path makes reading and writing fail.
    fs::create_directory(iniPath()); // a folder where the file should be
    Nastaveni s;
    s.maxAge = 50;
    // A failed load still resets every field to its default, so the 50 set beforehand is lost.
    s.load(program);
    EXPECT_EQ(s.maxAge, 120);
    EXPECT_THROW(s.save(program), EInOutError);
}

TEST(RecentFiles, MoveRules)
{
    Nastaveni s;
    s.recentFiles = {"1", "2", "3", "4"};
    // An entry already first stays where it is. An entry found lower down moves to the front, and
    // the entries above it each shift down one place.
    s.addRecentFile("1");
    EXPECT_EQ(s.recentFiles, (std::array<std::string, 4>{"1", "2", "3", "4"}));
    s.addRecentFile("2");
    EXPECT_EQ(s.recentFiles, (std::array<std::string, 4>{"2", "1", "3", "4"}));
    s.recentFiles = {"1", "2", "3", "4"};
    s.addRecentFile("3");
    EXPECT_EQ(s.recentFiles, (std::array<std::string, 4>{"3", "1", "2", "4"}));
    s.recentFiles = {"1", "2", "3", "4"};
    s.addRecentFile("4");
    EXPECT_EQ(s.recentFiles, (std::array<std::string, 4>{"4", "1", "2", "3"}));
    s.recentFiles = {"1", "2", "3", "4"};
    // A new entry goes to the front and the fourth entry drops off.
    s.addRecentFile("5");
    EXPECT_EQ(s.recentFiles, (std::array<std::string, 4>{"5", "1", "2", "3"}));
    s.addRecentFile("5");
    EXPECT_EQ(s.recentFiles, (std::array<std::string, 4>{"5", "1", "2", "3"}));
    s.addRecentFile("/a/Strom.rod");
    // Paths are compared case-sensitively, so these are two entries.
    s.addRecentFile("/a/strom.rod"); // letter case counts
    EXPECT_EQ(s.recentFiles, (std::array<std::string, 4>{"/a/strom.rod", "/a/Strom.rod", "5", "1"}));

    Nastaveni fresh; // empty slots are texts like any other
    // The empty slots are compared and shifted like any other text, so adding "x" pushes out one
    // of them.
    fresh.addRecentFile("x");
    EXPECT_EQ(fresh.recentFiles, (std::array<std::string, 4>{"x", "", "", ""}));
}
