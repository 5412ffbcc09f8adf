/*
 * Tests LanguageFile. langText returns a text and, for a missing or empty entry, writes the
 * default back into the cp1250 file and adds a "section ; key" line to a sorted missing-key log.
 * readText only reads. The fixture makes a temporary program folder with data/lang, sets Czech
 * collation for the log's order and opens the file with onProblem collecting messages. Several
 * tests replace writeLines to count writes or make them throw. This checks that defaults still
 * come back, that problems are reported once per load, that Batch holds writes until the outermost
 * batch ends, and that unreadable or non-language files are not lost.
 */
#include "model/language_file.h"
#include "system/codec.h"
#include "system/collation.h"
#include "system/exceptions.h"
#include "system/fileio.h"
#include "system/inifile.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

struct Language : ::testing::Test {
    TempFolder root;
    std::string program = root.path();
    std::vector<std::string> messages;

    void SetUp() override
    {
        // Collation decides where log lines go: "čas" sorts after "abc" and before "datum".
        // TearDown resets it so other tests get the default order.
        setCollationLocale("cs");
        // Only the folder is made. The language file does not exist until a test writes it or a
        // lookup adds an entry.
        fs::create_directories(program + "data/lang");
    }
    void TearDown() override { setCollationLocale(""); }
    std::string langPath() const { return languageFolder(program) + "cestina.lan"; }
    std::string logPath() const { return missingKeyLogPath(program); }
    void writeLang(const Lines& lines) const { writeCp1250Lines(langPath(), lines); }
    Lines read(const std::string& path) const { return readCp1250Lines(path); }

    LanguageFile open()
    {
        LanguageFile f(langPath(), logPath());
        f.onProblem = [this](const std::string& m) { messages.push_back(m); };
        // Loaded before it is returned, so every test starts with the file already read.
        f.load();
        return f;
    }
};

} // namespace

TEST_F(Language, FreshStartShowsDefaultsAndRebuildsTheFileInLookupOrder)
{
    auto lang = open();
    EXPECT_EQ(lang.langText("menu", "soubor", "Soubor"), "Soubor");
    EXPECT_EQ(lang.langText("ruzne", "vsichniSkupina", "_VŠICHNI"), "_VŠICHNI");
    EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
    EXPECT_EQ(lang.langText("chyby", "zacykleniOtec", "Zacyklení!"), "Zacyklení!");
    // Section and key match regardless of case: the entry written above is found and "jiný" is
    // neither returned nor written.
    EXPECT_EQ(lang.langText("MENU", "Soubor", "jiný"), "Soubor"); // present now: no write
    // Sections are written in the order of their first lookup, each followed by a blank line.
    EXPECT_EQ(read(langPath()),
              (Lines{"[menu]", "soubor=Soubor", "konec=Konec", "", "[ruzne]", "vsichniSkupina=_VŠICHNI", "",
                     "[chyby]", "zacykleniOtec=Zacyklení!", ""}));
    // The log is sorted, unlike the file, so "chyby" comes before "menu" even though it was looked
    // up last.
    EXPECT_EQ(read(logPath()),
              (Lines{"chyby ; zacykleniOtec", "menu ; konec", "menu ; soubor", "ruzne ; vsichniSkupina"}));
    EXPECT_TRUE(messages.empty());
    // The first 23 bytes show that log lines end with CR LF.
    EXPECT_EQ(readFileBytes(logPath()).substr(0, 23), "chyby ; zacykleniOtec\r\n");
}

TEST_F(Language, EmptyValueBlankAndTwoBlanks)
{
    writeLang({"[menu]", "prazdny=", "mezera= ", "dve=  ", "dalsi=x"});
    auto lang = open();
    // A single blank reads as empty and two blanks stay as they are. Neither counts as missing, so
    // nothing is written or logged until the lookup below.
    EXPECT_EQ(lang.langText("menu", "mezera", "Výchozí"), "");
    EXPECT_EQ(lang.langText("menu", "dve", "Výchozí"), "  ");
    EXPECT_FALSE(fs::exists(logPath())); // nothing written or logged so far
    // Only a truly empty value counts as missing. The default replaces it in place, and the other
    // lines keep their order.
    EXPECT_EQ(lang.langText("menu", "prazdny", "Výchozí"), "Výchozí");
    // The default goes into that very line.
    EXPECT_EQ(read(langPath()), (Lines{"[menu]", "prazdny=Výchozí", "mezera= ", "dve=  ", "dalsi=x", ""}));
    EXPECT_EQ(read(logPath()), (Lines{"menu ; prazdny"}));
}

TEST_F(Language, PlainReadWritesNothing)
{
    writeLang({"[datum]", "prazdny=", "mezera= "});
    auto lang = open();
    // readText returns the raw value: empty stays empty, one blank stays " ", and only an absent
    // key gives the default.
    EXPECT_EQ(lang.readText("datum", "prazdny", "d"), "");
    EXPECT_EQ(lang.readText("datum", "mezera", "d"), " ");
    EXPECT_EQ(lang.readText("datum", "chybi", "d"), "d");
    EXPECT_FALSE(fs::exists(logPath()));
    EXPECT_EQ(read(langPath()), (Lines{"[datum]", "prazdny=", "mezera= "}));
}

TEST_F(Language, CommentsAndDuplicateSectionsSurviveUntilTheFirstWriteBack)
{
    const Lines original{"Překlad: anglický", "[info]",        "jazyk=English", "; poznámka", "", "[Menu]",
                         "Soubor=File",       "soubor=second", "[menu]",        "konec=Exit"};
    writeLang(original);
    auto lang = open();
    EXPECT_EQ(lang.langText("menu", "soubor", "Soubor"), "File");
    // A value that is found writes nothing, so the leading note, the comment and both menu
    // sections stay line for line.
    EXPECT_EQ(read(langPath()), original);
    // "konec" stands only in the second [menu], which is never searched: it is filled in the first.
    EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
    // The first write-back drops the note before the first section and the comment line. It keeps
    // both sections and puts the new key at the end of the first one.
    EXPECT_EQ(read(langPath()), (Lines{"[info]", "jazyk=English", "", "[Menu]", "Soubor=File",
                                       "soubor=second", "konec=Konec", "", "[menu]", "konec=Exit", ""}));
}

TEST_F(Language, LogStaysSortedWithHandAddedLinesAndKeepsRepeatedLines)
{
    // A log with hand-added lines in mixed case is sorted together with the new line, not
    // replaced.
    writeCp1250Lines(logPath(), {"zzz ; ruční", "Abc ; x", "abc ; x", "čas ; y"});
    auto lang = open();
    lang.langText("datum", "den", "den");
    // "Abc" stays before "abc", "čas" falls between them and "datum", and "zzz" stays last.
    EXPECT_EQ(read(logPath()), (Lines{"Abc ; x", "abc ; x", "čas ; y", "datum ; den", "zzz ; ruční"}));
    // An empty default finds the entry empty every time; the log gets its line each time.
    EXPECT_EQ(lang.langText("ruzne", "prazdny", ""), "");
    EXPECT_EQ(lang.langText("ruzne", "prazdny", ""), "");
    EXPECT_EQ(read(logPath()), (Lines{"Abc ; x", "abc ; x", "čas ; y", "datum ; den", "ruzne ; prazdny",
                                      "ruzne ; prazdny", "zzz ; ruční"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Language, FailedWriteBackStillGivesTheDefaultAndComplainsOncePerLoad)
{
    writeLang({"[menu]", "soubor=Soubor"});
    LanguageFile lang(langPath(), logPath());
    lang.onProblem = [this](const std::string& m) { messages.push_back(m); };
    int attempts = 0;
    // Every write-back throws, and the counter shows how many were tried.
    lang.writeLines = [&](const std::string&, const Lines&) {
        ++attempts;
        throw EInOutError("read-only folder");
    };
    lang.load();
    EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
    EXPECT_EQ(lang.langText("menu", "napoveda", "Nápověda"), "Nápověda");
    // The failed default was still kept in memory, so this lookup neither writes nor returns
    // "jiný". That leaves two attempts for the two new keys.
    EXPECT_EQ(lang.langText("menu", "konec", "jiný"), "Konec"); // kept in memory, no new write
    EXPECT_EQ(attempts, 2);
    // Two failed writes give one message: the problem text, a newline and the file's path.
    EXPECT_EQ(messages, (Lines{"Problém při práci s jazykovým souborem!\n" + langPath()}));
    EXPECT_EQ(read(langPath()), (Lines{"[menu]", "soubor=Soubor"}));
    // When the file cannot be written, the log is not written either.
    EXPECT_FALSE(fs::exists(logPath()));

    // A new load allows one more message for the same kind of failure.
    lang.load(); // a new load may complain again
    EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(Language, UnwritableLogOrFolder)
{
    // The log's place is taken by a folder: the file is written, the log is not.
    fs::create_directories(logPath());
    auto lang = open();
    EXPECT_EQ(lang.langText("menu", "soubor", "Soubor"), "Soubor");
    EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
    EXPECT_EQ(read(langPath()), (Lines{"[menu]", "soubor=Soubor", "konec=Konec", ""}));
    // The log cannot be written, yet two lookups still give only one message.
    EXPECT_EQ(messages.size(), 1u);

    // A program folder without "data/lang" cannot be written at all.
    messages.clear();
    // The folders of both paths are missing.
    LanguageFile nowhere(program + "missing/data/lang/cestina.lan", program + "missing/new.txt");
    nowhere.onProblem = [this](const std::string& m) { messages.push_back(m); };
    nowhere.load();
    EXPECT_EQ(nowhere.langText("menu", "soubor", "Soubor"), "Soubor");
    EXPECT_EQ(nowhere.langText("menu", "konec", "Konec"), "Konec");
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Language, UnreadableFileIsNeverOverwritten)
{
    // A file that exists but fails on reading.
    LanguageFile lang("/proc/self/mem", logPath());
    lang.onProblem = [this](const std::string& m) { messages.push_back(m); };
    int writes = 0;
    lang.writeLines = [&](const std::string&, const Lines&) { ++writes; };
    // Load fails on reading, and the file is then treated as one that must not be written.
    lang.load();
    EXPECT_EQ(lang.langText("menu", "soubor", "Soubor"), "Soubor");
    EXPECT_EQ(lang.langText("menu", "soubor", "Soubor"), "Soubor");
    // Lookups still return defaults, but no write is tried on a file that could not be read.
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Language, AFileHoldingNoLanguageIsKeptAsideBeforeANewOneIsWritten)
{
    // UTF-16 with its byte-order mark, then plain garbage without a section.
    const std::string utf16("\xff\xfe[\0m\0e\0n\0u\0]\0\r\0\n\0k\0o\0n\0e\0c\0=\0E\0n\0d\0", 30);
    const std::string garbage = "\x89PNG\r\n\x1a\n not a language \x01\x02";
    const std::string aside = langPath() + ".necitelny";
    for (const std::string& bytes : {utf16, garbage}) {
        writeFileAtomic(langPath(), bytes);
        messages.clear();
        LanguageFile lang = open();
        EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
        // The first unreadable file is kept as ".necitelny". The second finds that name taken and
        // gets ".necitelny2".
        const std::string keptAs = bytes == utf16 ? aside : aside + "2";
        ASSERT_TRUE(fs::exists(keptAs));
        EXPECT_EQ(readFileBytes(keptAs), bytes);
        ASSERT_EQ(messages.size(), 1u);
        // The single message names the place where the old bytes were kept.
        EXPECT_NE(messages[0].find(keptAs), std::string::npos);
        // A fresh file is written in its place and reads as an ordinary ini file holding the
        // default.
        EXPECT_EQ(TMemIniFile(langPath()).ReadString("menu", "konec", ""), "Konec");
    }
    // The second one did not take the place of the first.
    EXPECT_EQ(readFileBytes(aside), utf16);
    EXPECT_EQ(readFileBytes(aside + "2"), garbage);
    // The kept-aside name is rejected as a language file name.
    EXPECT_FALSE(isLanguageFileName(fs::path(aside).filename().string()));

    // An empty file and one with sections are a language still.
    writeFileAtomic(langPath(), "");
    // An empty file is opened as a language, and nothing is set aside (checked below).
    open();
    writeLang({"[menu]", "konec=Ende"});
    EXPECT_EQ(open().langText("menu", "konec", "Konec"), "Ende");
    EXPECT_FALSE(fs::exists(aside + "3"));
}

TEST(LanguageFileName, OnlyABareLanFileNameIsTaken)
{
    // The extension matches in any case, and the name is returned as given.
    EXPECT_EQ(safeLanguageFileName("english.lan"), "english.lan");
    EXPECT_EQ(safeLanguageFileName("Deutsch.LAN"), "Deutsch.LAN");
    // Empty names, a bare extension, other extensions, any path or drive part, a double dot and an
    // extra suffix all fall back to "cestina.lan".
    for (const char* bad : {"", ".lan", "english.txt", "../../etc/x.lan", "/tmp/x.lan", "sub/x.lan",
                            "..\\x.lan", "x..lan", "c:x.lan", "english.lan.bak"})
        EXPECT_EQ(safeLanguageFileName(bad), "cestina.lan") << bad;
}

TEST_F(Language, ABatchWritesTheFileAndTheLogOnceWhenItEnds)
{
    // A log line already on disk, in another case than the lookup below will use.
    writeCp1250Lines(logPath(), {"MENU ; Soubor"});
    auto lang = open();
    std::vector<std::string> written;
    // Wraps the loaded writer, so writes still reach the disk while their paths are recorded.
    const LanguageFile::LinesWriter write = lang.writeLines;
    lang.writeLines = [&](const std::string& path, const Lines& lines) {
        written.push_back(path);
        write(path, lines);
    };
    {
        LanguageFile::Batch outer(lang);
        {
            // Inner batches only nest. Nothing is written when this one ends, because the outer
            // batch is still open.
            LanguageFile::Batch inner(lang);
            EXPECT_EQ(lang.langText("menu", "soubor", "Soubor"), "Soubor");
            EXPECT_EQ(lang.langText("ruzne", "storno", "Storno"), "Storno");
        }
        EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
        // A key stored during the batch is found regardless of case without any write.
        EXPECT_EQ(lang.langText("menu", "Konec", "jiný"), "Konec"); // stored already
        EXPECT_TRUE(written.empty());
        EXPECT_FALSE(fs::exists(langPath()));
    }
    // When the outer batch ends, the file is written once and then the log once.
    EXPECT_EQ(written, (Lines{langPath(), logPath()}));
    EXPECT_EQ(read(langPath()),
              (Lines{"[menu]", "soubor=Soubor", "konec=Konec", "", "[ruzne]", "storno=Storno", ""}));
    // The log keeps its lines in order; a line it holds already is added again after it.
    EXPECT_EQ(read(logPath()), (Lines{"menu ; konec", "MENU ; Soubor", "menu ; soubor", "ruzne ; storno"}));

    // Outside a batch each missing key is written at once.
    lang.langText("menu", "napoveda", "Nápověda");
    // The two batch writes plus one file write and one log write for "napoveda" make four.
    EXPECT_EQ(written.size(), 4u);
}

TEST_F(Language, ABatchThatCannotWriteReportsOnceWhenItEnds)
{
    auto lang = open();
    lang.writeLines = [](const std::string&, const Lines&) { throw EInOutError("disk full"); };
    {
        LanguageFile::Batch batch(lang);
        EXPECT_EQ(lang.langText("menu", "soubor", "Soubor"), "Soubor");
        EXPECT_EQ(lang.langText("menu", "konec", "Konec"), "Konec");
        // Failures are not reported while the batch is open.
        EXPECT_TRUE(messages.empty());
    }
    // When the batch ends, both failed entries are reported in one message.
    EXPECT_EQ(messages, (Lines{std::string(kLanguageFileProblem) + "\n" + langPath()}));
    // The value stays in memory although it was never written.
    EXPECT_EQ(lang.langText("menu", "soubor", "x"), "Soubor");
}
