// What the export writes, the import must read back: a tree exported, imported and exported
// again gives the same person and family records, so no field the two share is lost or changed on the way.
#include "export_tree.h"
#include "gedcom/export_writer.h"
#include "import_helpers.h"
#include "model/datum.h"
#include "model/person_fields.h"
#include "system/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

const Datum kToday("9", "12", "2026");

std::string exportOf(Rod& tree)
{
    return gedcomExportBytes(tree, "strom.ged", kToday);
}

// The options under which a surname between slashes goes back where the export took it from and
// nothing is copied from one surname to the other.
ImportOptions asExported()
{
    ImportOptions options;
    options.nameAsBorn = false;
    options.manCopy = false;
    options.womanCopy = false;
    return options;
}

// The person, family and note records of an export, each without its cross-references (the
// import numbers persons in file order and the export walks the newest first), sorted so that
// the order of the records does not count.
std::vector<std::string> recordsOf(const std::string& bytes)
{
    std::vector<std::string> records;
    std::string current;
    bool keep = false;
    for (const std::string& line : linesOf(bytes)) {
        if (line.rfind("0 ", 0) == 0) {
            if (keep)
                records.push_back(current);
            static const std::regex record("^0 @[A-Z]+[0-9]+@ (INDI|FAM|NOTE)( .*)?$");
            std::smatch m;
            keep = std::regex_match(line, m, record);
            current = keep ? m[1].str() + m[2].str() : "";
            continue;
        }
        // Links carry the numbers of the file they are in; every other line must come back.
        static const std::regex link("^1 (FAMS|FAMC|HUSB|WIFE|CHIL|NOTE) @[A-Z]+[0-9]+@$");
        if (!std::regex_match(line, link))
            current += "\n" + line;
    }
    std::sort(records.begin(), records.end());
    return records;
}

// Each person's name with its parents' names, sorted: the links the references carried.
std::vector<std::string> parentsOf(Rod& tree)
{
    std::vector<std::string> lines;
    tree.forEachPerson([&](Clovek* p) {
        lines.push_back(p->gedcomName() + " < " + (p->father ? p->father->gedcomName() : "") + " + " +
                        (p->mother ? p->mother->gedcomName() : ""));
    });
    std::sort(lines.begin(), lines.end());
    return lines;
}

void expectSameRecords(const std::string& first, const std::string& second)
{
    std::vector<std::string> a = recordsOf(first), b = recordsOf(second);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]);
}

// Where two exports part: the lines around the first that differs, or nothing when they are equal.
std::string firstDifference(const std::string& first, const std::string& second)
{
    const std::vector<std::string> a = linesOf(first), b = linesOf(second);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return "";
    std::string shown;
    for (const auto* lines : {&a, &b}) {
        shown += "\n---";
        for (size_t k = i < 3 ? 0 : i - 3; k < std::min(lines->size(), i + 3); ++k)
            shown += "\n" + (*lines)[k];
    }
    return shown;
}

// Each family record of an export in file order, its partners and children named by first name:
// "HUSB Jan WIFE Eva CHIL Petr MARR DATE 1900 DIV DATE 1905".
std::vector<std::string> familiesByName(const std::string& bytes)
{
    std::map<std::string, std::string> names;
    std::vector<std::string> families;
    std::string ref;
    for (const std::string& line : linesOf(bytes)) {
        const size_t blank = line.find(' ', 2);
        const std::string tag = line.substr(2, blank - 2);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (line.rfind("0 ", 0) == 0) {
            ref = tag;
            if (value == "FAM")
                families.emplace_back();
        } else if (tag == "NAME" && !names.contains(ref)) {
            names[ref] = value.substr(0, value.find(' '));
        }
        if (families.empty() || line.rfind("0 ", 0) == 0)
            continue;
        std::string& f = families.back();
        if (tag == "HUSB" || tag == "WIFE" || tag == "CHIL")
            f += (f.empty() ? "" : " ") + tag + " " + names[value];
        else if (tag == "MARR" || tag == "DIV" || tag == "DATE" || tag == "PLAC")
            f += " " + line.substr(2);
    }
    return families;
}

} // namespace

TEST(GedcomRoundTrip, AnExportedTreeImportedAndExportedAgainGivesTheSameFile)
{
    ExportTree t;
    const std::string first = exportOf(t.tree);
    Imported back = importText(first, asExported());
    EXPECT_EQ(back.result.persons, t.tree.personCount());
    expectSameRecords(first, exportOf(*back.tree));
    EXPECT_EQ(parentsOf(t.tree), parentsOf(*back.tree));
}

TEST(GedcomRoundTrip, EveryRealFileSettlesAfterOneImport)
{
    // The first import takes what it can of another program's file; from then on export and
    // import carry it unchanged, to the byte, as the import command reads a file.
    std::vector<std::string> files;
    for (const std::string& folder :
         {std::string(KINVELOR_SHARED_DIR) + "/gedcom", std::string(KINVELOR_TEST_DATA)})
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().extension() == ".ged")
                    files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    if (files.empty())
        GTEST_SKIP() << "no GEDCOM files to read";
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Imported once = importFile(file);
        ASSERT_TRUE(once.result.fileFound);
        const std::string first = exportOf(*once.tree);
        Imported twice = importText(first);
        EXPECT_EQ(twice.result.persons, once.result.persons);
        EXPECT_EQ(twice.result.partnerships, once.result.partnerships);
        EXPECT_EQ(parentsOf(*once.tree), parentsOf(*twice.tree));
        EXPECT_EQ(firstDifference(first, exportOf(*twice.tree)), "");
    }
}

// A man's marriages come back in his order: his FAMS lines give it, not the FAM records, and the
// export writes them in the order of his partnerships, not of the families it numbered (his last
// wife's record comes first).
TEST(GedcomRoundTrip, AMansMarriagesKeepTheirOrder)
{
    const std::string file =
        gedcom("0 @C@ INDI\n1 NAME Cecílie /Dlouhá/\n1 SEX F\n1 FAMS @F1@\n"
               "0 @H@ INDI\n1 NAME Jan /Novák/\n1 SEX M\n1 FAMS @F2@\n1 FAMS @F3@\n1 FAMS @F1@\n"
               "0 @A@ INDI\n1 NAME Anna /Malá/\n1 SEX F\n1 FAMS @F2@\n"
               "0 @B@ INDI\n1 NAME Běla /Velká/\n1 SEX F\n1 FAMS @F3@\n"
               "0 @F1@ FAM\n1 HUSB @H@\n1 WIFE @C@\n0 @F3@ FAM\n1 HUSB @H@\n1 WIFE @B@\n"
               "0 @F2@ FAM\n1 HUSB @H@\n1 WIFE @A@\n");
    auto wives = [](const Rod& tree) {
        std::string names;
        tree.forEachPerson([&](Clovek* p) {
            if (p->sex == 1)
                for (const UkSvatba* e : p->partnerships.items<UkSvatba>())
                    names += e->partnership->otherPartner(p)->firstName.str() + " ";
        });
        return names;
    };
    Imported in = importText(file);
    EXPECT_EQ(wives(*in.tree), "Anna Běla Cecílie ");
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        in = importText(exportOf(*in.tree));
        EXPECT_EQ(wives(*in.tree), "Anna Běla Cecílie ");
    }
}

TEST(GedcomRoundTrip, AboutDatesBothSurnamesAndEveryLetterComeBackUnchanged)
{
    ExportTree t;
    t.jan->birth.about = 1;
    t.eva->birth.about = 1;
    t.jan->email2 = "@@ a @ b";
    t.zdenek->firstName = "Зденек Søren Åke";
    // A man whose surname is not the one he was born with.
    t.karel->birthSurname = "Schwarz";
    const std::string first = exportOf(t.tree);
    EXPECT_NE(first.find("1 BIRT Y\r\n2 DATE ABT 5 MAR 1900\r\n"), std::string::npos);
    EXPECT_NE(first.find("1 BIRT Y\r\n2 DATE ABT 1898\r\n"), std::string::npos);
    EXPECT_NE(first.find("1 NAME Karel /Schwarz/\r\n2 GIVN Karel\r\n2 SURN Schwarz\r\n2 TYPE birth\r\n"),
              std::string::npos);
    for (const ImportOptions& options : {asExported(), ImportOptions()}) {
        Imported back = importText(first, options);
        const std::string second = exportOf(*back.tree);
        expectSameRecords(first, second);
        const Clovek* karel = back.person("CL5");
        ASSERT_TRUE(karel);
        EXPECT_EQ(karel->surname, "Černý");
        EXPECT_EQ(karel->birthSurname, "Schwarz");
        const Clovek* marie = back.person("CL1");
        EXPECT_EQ(marie->surname, "Nováková");
        EXPECT_EQ(marie->birthSurname, "Svobodová");
        EXPECT_EQ(back.person("CL0")->email1, "jan@novak.cz");
        EXPECT_EQ(back.person("CL0")->email2, "@@ a @ b");
        EXPECT_EQ(back.person("CL0")->birth.about, 1);
        EXPECT_TRUE(back.result.log.empty()) << back.result.log.front();
    }
}

TEST(GedcomRoundTrip, EveryValueLongerThanALineComesBackWhole)
{
    // Each value goes on in CONC lines, which the import must read under every tag the export
    // writes; a blank where a line is cut must not be lost either.
    auto longText = [](const std::string& word) {
        std::string text;
        while (text.size() < 400)
            text += word + (text.size() % 3 ? " " : "  ");
        return text + "konec";
    };
    ExportTree t;
    Clovek& jan = *t.jan;
    const std::vector<std::pair<PersonTextField, std::string>> fields = {
        {&Clovek::firstName, longText("Jan")},      {&Clovek::surname, longText("Novák")},
        {&Clovek::titlesBefore, longText("Ing.")},  {&Clovek::titlesAfter, longText("CSc.")},
        {&Clovek::birthPlace, longText("Třebíč")},  {&Clovek::deathPlace, longText("Brno")},
        {&Clovek::deathCause, longText("zápal")},   {&Clovek::burial, longText("hřbitov")},
        {&Clovek::religion, longText("katolické")}, {&Clovek::nationality, longText("česká")},
        {&Clovek::baptism, longText("u sv. Jiří")}, {&Clovek::email2, longText("jan@novak.cz")},
        {&Clovek::phone2, longText("+420")},        {&Clovek::web2, longText("www.novak.cz")},
    };
    for (const auto& [field, text] : fields)
        field.set(jan, text);
    t.married->place = longText("kostel");
    t.married->officiant = longText("P. Josef");
    t.married->witnesses = longText("Karel");
    jan.setFurtherTexts({longText("poznámka"), longText("další")});
    jan.occupations.append(std::make_unique<CasoveObdobi>(longText("učitel")));

    Imported back = importText(exportOf(t.tree));
    const Clovek* again = back.person("CL0");
    ASSERT_TRUE(again);
    for (const auto& [field, text] : fields)
        EXPECT_EQ(field.of(*again), text);
    EXPECT_EQ(again->furtherTexts(), jan.furtherTexts());
    ASSERT_EQ(again->occupations.count(), 2);
    EXPECT_EQ(static_cast<const CasoveObdobi*>(again->occupations.last())->displayText(), longText("učitel"));
    const Svatba* wedding = nullptr;
    for (const UkSvatba* e : again->partnerships.items<UkSvatba>())
        if (e->partnership->isMarried())
            wedding = e->partnership;
    ASSERT_TRUE(wedding);
    EXPECT_EQ(wedding->place, t.married->place);
    EXPECT_EQ(wedding->officiant, t.married->officiant);
    EXPECT_EQ(wedding->witnesses, t.married->witnesses);
    for (const std::string& l : back.result.log)
        ADD_FAILURE() << l;
}

namespace {

// A field of the person table as text, to compare two persons field by field.
std::string fieldText(const PersonFieldInfo& f, const Clovek& p)
{
    std::ostringstream o;
    switch (f.kind) {
    case FieldKind::text:
        o << f.text.of(p);
        break;
    case FieldKind::flag:
        o << int(p.*f.flag);
        break;
    case FieldKind::number:
        o << p.*f.number;
        break;
    case FieldKind::datePart:
        o << (p.*f.date).*f.datePart;
        break;
    case FieldKind::dateAbout:
        o << int((p.*f.date).*f.dateAbout);
        break;
    case FieldKind::dateTolerance:
        o << (p.*f.date).*f.dateTolerance;
        break;
    case FieldKind::parent:
        o << ((p.*f.parent) ? (p.*f.parent)->gedcomName() : "");
        break;
    case FieldKind::period:
        for (CasoveObdobi* e : (p.*f.list).items<CasoveObdobi>())
            o << e->text << '(' << e->from << '-' << e->to << ')';
        break;
    case FieldKind::created:
    case FieldKind::mediaLinks:
        break;
    case FieldKind::lines:
        for (std::string_view line : p.lines(f.noteList))
            o << '[' << line << ']';
        break;
    }
    return o.str();
}

// Each partnership with its partners' names and every field the export writes.
std::set<std::string> partnershipsOf(Rod& tree)
{
    std::set<std::string> found;
    tree.forEachPerson([&](Clovek* p) {
        for (const UkSvatba* e : p->partnerships.items<UkSvatba>()) {
            const Svatba& s = *e->partnership;
            auto date = [](const Datum& d) {
                return d.day.str() + "." + d.month.str() + "." + d.year.str() + (d.about ? " asi" : "");
            };
            // The import puts the man first; which partner is the first is no data of its own.
            std::string a = s.partner1->gedcomName(), b = s.partner2->gedcomName();
            if (b < a)
                std::swap(a, b);
            found.insert(a + " + " + b + ": " + intToStr(static_cast<int>(s.type)) + ", " + date(s.wedding) +
                         ", " + s.place.str() + ", " + s.officiant.str() + ", " + s.witnesses.str() + ", " +
                         date(s.divorce));
        }
    });
    return found;
}

} // namespace

TEST(GedcomRoundTrip, EveryFieldTheExportWritesComesBackIntoItsOwnField)
{
    ExportTree t;
    // Both lists of notes, each line as it was: empty lines, blanks at either end, a line longer
    // than a file's line, a text that looks like a reference; a person with register notes only.
    std::string longLine;
    while (longLine.size() < 400)
        longLine += "zápis v matrice ";
    longLine += "konec";
    t.jan->setRegisterNotes({"  Matrika Třebíč, sv. 12", "", longLine, "fol. 34  ", ""});
    t.jan->setFurtherTexts({"@poznámka@", "", "  odsazeno", "Narozen doma."});
    t.marie->setRegisterNotes({"Matrika Praha"});
    t.marie->baptism = "ABT 3.1905";
    t.anna->baptism = "CAL 14.2.1928";
    t.petr->baptism = "BEF 1926";
    t.married->wedding.about = 1;
    // Periods with a from, a to or both, which are dates, and one whose text ends like a period.
    t.jan->occupations.append(std::unique_ptr<Prvek>(period("ředitel", "", "1.9.1965")));
    t.marie->residences.append(std::unique_ptr<Prvek>(period("Praha (Vinohrady)", "3.1925", "")));
    // GEDCOM has no place for these; they stay behind.
    const std::set<PersonField> notExported = {
        PersonField::number,     PersonField::identifier,     PersonField::lock,
        PersonField::portrait,   PersonField::birthTolerance, PersonField::deathTolerance,
        PersonField::godparent1, PersonField::godparent2,     PersonField::citizenship,
        PersonField::created,    PersonField::user1,          PersonField::user2,
        PersonField::user3,      PersonField::user4,          PersonField::user5,
        PersonField::photos,     PersonField::documents,      PersonField::files,
    };

    const std::string first = exportOf(t.tree);
    Imported back = importText(first, asExported());
    EXPECT_TRUE(back.result.log.empty()) << back.result.log.front();
    t.tree.forEachPerson([&](Clovek* p) {
        const Clovek* again = back.person("CL" + intToStr(p->number));
        ASSERT_TRUE(again) << p->gedcomName();
        for (const PersonFieldInfo& f : personFields) {
            // A living person's death fields are not written either.
            if (notExported.count(f.field) || (f.onlyWhenDead && p->alive))
                continue;
            EXPECT_EQ(fieldText(f, *again), fieldText(f, *p)) << p->gedcomName() << " " << f.fileKey;
        }
    });
    EXPECT_EQ(partnershipsOf(*back.tree), partnershipsOf(t.tree));
    expectSameRecords(first, exportOf(*back.tree));
}

TEST(GedcomRoundTrip, ABaptismDateOfAnotherProgramKeepsWhatItSays)
{
    // The baptism is a text: a date as the tree writes one, the word of an approximate one kept;
    // anything it cannot write so stays as written. Exported and read again, it stays the same.
    const std::pair<const char*, const char*> cases[] = {
        {"3 MAR 1850", "3.3.1850"},
        {"ABT 1450", "ABT 1450"},
        {"abt 3 mar 1850", "ABT 3.3.1850"},
        {"EST MAR 1850", "EST 3.1850"},
        {"CAL 29 December 1812", "CAL 29.12.1812"},
        {"BEF 1850", "BEF 1850"},
        {"BET 1850 AND 1852", "BET 1850 AND 1852"},
        {"INT 1850 (podle zápisu)", "INT 1850 (podle zápisu)"},
        {"@#DJULIAN@ 1 JAN 1700", "@#DJULIAN@ 1 JAN 1700"},
        {"(v kostele sv. Jakuba)", "v kostele sv. Jakuba"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        Imported once =
            importText(gedcom("0 @I1@ INDI\n1 SEX M\n1 CHR\n2 DATE " + std::string(value) + "\n"));
        ASSERT_TRUE(once.person("I1"));
        EXPECT_EQ(once.person("I1")->baptism, text);
        EXPECT_TRUE(once.result.log.empty()) << once.result.log.front();
        const std::string first = exportOf(*once.tree);
        Imported twice = importText(first);
        EXPECT_EQ(twice.person("CL0")->baptism, text);
        EXPECT_EQ(firstDifference(first, exportOf(*twice.tree)), "");
    }
}

// GEDCOM has no date without a year; what the tree holds of one goes as a phrase and comes back.
TEST(GedcomRoundTrip, ADateWithoutAYearComesBackWhole)
{
    const Imported once = importText(gedcom("0 @I1@ INDI\n1 SEX M\n1 BIRT\n2 DATE 10 JAN\n"
                                            "1 DEAT\n2 DATE ABT 32 FEB\n"));
    EXPECT_EQ(once.result.log.lines(),
              (std::vector<std::string>{"řádek 8: datum \"ABT 32 FEB\": den 32 v měsíci "
                                        "neexistuje, den vynechán"}));
    const std::string first = exportOf(*once.tree);
    const std::vector<std::string> lines = linesOf(first);
    for (const char* line : {"2 DATE (10.1.?)", "2 DATE (ABT ?.2.?)"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    const Imported twice = importText(first);
    EXPECT_TRUE(twice.result.log.empty());
    const Clovek* p = twice.person("CL0");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->birth.day + "." + p->birth.month + "." + p->birth.year, "10.1.?");
    EXPECT_EQ(p->death.day + "." + p->death.month + "." + p->death.year, "?.2.?");
    EXPECT_EQ(p->death.about, 1);
    EXPECT_EQ(exportOf(*twice.tree), first);
}

// A couple married twice keeps both marriages, each child under the one in force at its birth;
// the tree's author and creation text and a day of an unknown month come back too.
TEST(GedcomRoundTrip, EveryMarriageTheAuthorAndADayWithoutItsMonthComeBack)
{
    const Imported once = importText(
        gedcom("0 @I1@ INDI\n1 NAME Jan /Novák/\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n"
               "0 @I2@ INDI\n1 NAME Eva /Nová/\n1 SEX F\n1 FAMS @F1@\n1 FAMS @F2@\n"
               "0 @I3@ INDI\n1 SEX M\n1 BIRT\n2 DATE 1955\n1 FAMC @F1@\n"
               "0 @I4@ INDI\n1 SEX F\n1 BIRT\n2 DATE 1975\n1 FAMC @F2@\n"
               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1 MAY 1950\n2 PLAC Praha\n"
               "1 DIV\n2 DATE 1960\n0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I4@\n1 MARR\n"
               "2 DATE 1 MAY 1970\n2 PLAC Brno\n"));
    once.tree->author = "Jiří Šťastný";
    once.tree->createdText = "Brno, 2026";
    once.person("I3")->birth.day = "2";
    const std::string first = exportOf(*once.tree);
    const std::vector<std::string> lines = linesOf(first);
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line); };
    // Each family holds its own wedding and its own child.
    for (const auto& [record, lineAfter] : {std::pair{"0 @ROD1@ FAM", "1 CHIL @CL1@"},
                                            {"0 @ROD1@ FAM", "1 DIV"},
                                            {"0 @ROD2@ FAM", "1 CHIL @CL0@"},
                                            {"0 @ROD2@ FAM", "2 PLAC Brno"}})
        EXPECT_LT(at(record), at(lineAfter)) << record << " " << lineAfter;
    EXPECT_LT(at("2 PLAC Praha"), at("0 @ROD2@ FAM"));
    EXPECT_NE(at("2 DATE (2.?.1955)"), lines.end());

    const Imported twice = importText(first, asExported());
    EXPECT_EQ(twice.tree->author, "Jiří Šťastný");
    EXPECT_EQ(twice.tree->createdText, "Brno, 2026");
    EXPECT_EQ(twice.person("CL1")->birth.shortText(), "2.1955");
    const Clovek* jan = twice.person("CL3");
    ASSERT_EQ(jan->partnerships.count(), 2);
    const auto* firstMarriage = static_cast<UkSvatba*>(jan->partnerships.first())->partnership;
    EXPECT_EQ(firstMarriage->place, "Praha");
    EXPECT_TRUE(firstMarriage->isDivorced());
    EXPECT_EQ(exportOf(*twice.tree), first);
}

// A SURN line that holds a slash of its own names the part of NAME that is the surname, slash and
// all; the name comes back as it was written.
TEST(GedcomRoundTrip, ASurnameWhoseSurnLineHoldsASlashComesBackUnchanged)
{
    const std::string name = "1 NAME Duncan (2nd/4th Earl) of FIFE /4th Earl) of FIFE //\n"
                             "2 GIVN Duncan (2nd/4th Earl) of FIFE\n2 SURN 4th Earl) of FIFE /\n";
    const Imported in = importText(gedcom("0 @I1@ INDI\n" + name + "1 SEX M\n"));
    const Clovek* duncan = in.person("I1");
    EXPECT_EQ(duncan->firstName, "Duncan (2nd/4th Earl) of FIFE");
    EXPECT_EQ(duncan->birthSurname, "4th Earl) of FIFE /");
    EXPECT_EQ(in.result.log.size(), 0u) << in.result.log[0];
    const std::string first = exportOf(*in.tree);
    EXPECT_NE(first.find(std::regex_replace(name, std::regex("\n"), "\r\n")), std::string::npos) << first;
    EXPECT_EQ(exportOf(*importText(first).tree), first);
}

// A child goes to the marriage it was born in: one after the divorce to the marriage that
// followed, though that one gives no date.
TEST(GedcomRoundTrip, AChildBornAfterADivorceGoesToTheLaterMarriage)
{
    const Imported in = importText(
        gedcom("0 @I1@ INDI\n1 NAME Jan /Novák/\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n"
               "0 @I2@ INDI\n1 NAME Eva /Nová/\n1 SEX F\n1 FAMS @F1@\n1 FAMS @F2@\n"
               "0 @I3@ INDI\n1 NAME Petr /Novák/\n1 SEX M\n1 BIRT\n2 DATE 1902\n1 FAMC @F1@\n"
               "0 @I4@ INDI\n1 NAME Pavel /Novák/\n1 SEX M\n1 BIRT\n2 DATE 1930\n1 FAMC @F2@\n"
               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1900\n1 DIV\n2 DATE 1920\n"
               "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I4@\n1 MARR\n2 PLAC Praha\n"));
    const std::string first = exportOf(*in.tree);
    EXPECT_EQ(familiesByName(first),
              (std::vector<std::string>{"HUSB Jan WIFE Eva CHIL Petr MARR DATE 1900 DIV DATE 1920",
                                        "HUSB Jan WIFE Eva CHIL Pavel MARR PLAC Praha"}));
    EXPECT_EQ(exportOf(*importText(first, asExported()).tree), first);
}

// A child's father and its adoptive mother are no couple: the export writes a family for each,
// which reads back as the same two parents and no partnership, again and again.
TEST(GedcomRoundTrip, ParentsWhoAreNoCoupleComeBackAsNone)
{
    const Imported in = importText(
        gedcom("0 @I1@ INDI\n1 NAME Otec /Vlastní/\n1 SEX M\n1 FAMS @F1@\n"
               "0 @I2@ INDI\n1 NAME Matka /Adoptivní/\n1 SEX F\n1 FAMS @F2@\n"
               "0 @I3@ INDI\n1 NAME Dítě /Vlastní/\n1 SEX M\n1 FAMC @F1@\n1 FAMC @F2@\n2 PEDI adopted\n"
               "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I3@\n0 @F2@ FAM\n1 WIFE @I2@\n1 CHIL @I3@\n"));
    EXPECT_EQ(in.result.partnerships, 0);
    const std::string first = exportOf(*in.tree);
    const Imported again = importText(first, asExported());
    EXPECT_EQ(again.result.partnerships, 0);
    EXPECT_EQ(parentsOf(*again.tree), parentsOf(*in.tree));
    EXPECT_EQ(exportOf(*again.tree), first);
}

namespace {

// The records of an export's families, each as its lines after the first.
std::vector<std::string> familiesOf(const std::string& bytes)
{
    std::vector<std::string> families;
    for (const std::string& line : linesOf(bytes)) {
        if (line.rfind("0 ", 0) == 0 && line.ends_with(" FAM"))
            families.emplace_back();
        else if (line.rfind("0 ", 0) == 0)
            continue;
        else if (!families.empty() && line.rfind("1 NCHI", 0) != 0)
            families.back() += line + "|";
    }
    return families;
}

} // namespace

// Two women married with a child, and a family whose HUSB is the woman: each couple is one family
// with its marriage and its child, however often the file goes round.
TEST(GedcomRoundTrip, ACoupleIsOneFamilyWhateverThePartnersSexes)
{
    const Imported in = importText(
        gedcom("0 @I1@ INDI\n1 NAME Eva /Nová/\n1 SEX F\n0 @I2@ INDI\n1 NAME Jana /Malá/\n1 SEX F\n"
               "0 @I3@ INDI\n1 NAME Ada /Nová/\n1 SEX F\n0 @I4@ INDI\n1 NAME Marie /Kosová/\n1 SEX F\n"
               "0 @I5@ INDI\n1 NAME Karel /Kos/\n1 SEX M\n0 @I6@ INDI\n1 NAME Petr /Kos/\n1 SEX M\n"
               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1928\n"
               "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n1 CHIL @I6@\n1 MARR\n2 DATE 1930\n"),
        asExported());
    std::string previous = exportOf(*in.tree);
    for (int trip = 0; trip < 3; ++trip) {
        const std::vector<std::string> families = familiesOf(previous);
        ASSERT_EQ(families.size(), 2u) << previous;
        for (const std::string& f : families)
            EXPECT_TRUE(f.find("1 CHIL") != std::string::npos && f.find("1 MARR") != std::string::npos) << f;
        const Imported again = importText(previous, asExported());
        EXPECT_EQ(again.result.partnerships, 2) << trip;
        const std::string next = exportOf(*again.tree);
        EXPECT_EQ(next, previous) << trip;
        previous = next;
    }
}

// A child of two partners is in one of their families, never in one of each parent's: the
// marriage in force at its birth; where none was, the latest that began before it, though it had
// ended (after a divorce by a year, a month or an approximate date, after a family's first of
// three weddings, which the tree keeps, between two marriages or after both, and born in 1908
// when the second wedding was before 1910, kept as about 1910). Two women married twice with the
// roles swapped are one couple. Each file comes back the same.
TEST(GedcomRoundTrip, AChildOfPartnersIsInTheirMarriageInForceElseTheLatestBegun)
{
    const auto family = [](const char* id, const char* husband, const char* wife, bool child,
                           const std::string& dates) {
        return "0 @" + std::string(id) + "@ FAM\n1 HUSB @" + husband + "@\n1 WIFE @" + wife + "@\n" +
               (child ? "1 CHIL @I3@\n" : "") + dates;
    };
    const std::string ended1905 = "1 MARR\n2 DATE 1900\n1 DIV\n2 DATE 1905\n";
    const std::string first = "HUSB Jan WIFE Eva CHIL Petr MARR DATE 1900 DIV DATE 1905";
    const struct {
        const char* birth;
        std::string families;
        std::vector<std::string> expected;
    } cases[] = {
        {"1906", family("F1", "I1", "I2", true, ended1905), {first}},
        {"APR 1905",
         family("F1", "I1", "I2", true, "1 MARR\n2 DATE 1900\n1 DIV\n2 DATE MAR 1905\n"),
         {"HUSB Jan WIFE Eva CHIL Petr MARR DATE 1900 DIV DATE MAR 1905"}},
        {"ABT 1905",
         family("F1", "I1", "I2", true, "1 MARR\n2 DATE 1900\n1 DIV\n2 DATE AFT 1904\n"),
         {"HUSB Jan WIFE Eva CHIL Petr MARR DATE 1900 DIV DATE ABT 1904"}},
        {"1925",
         family("F1", "I1", "I2", true, ended1905 + "1 MARR\n2 DATE 1910\n1 MARR\n2 DATE 1920\n"),
         {first}},
        {"1907",
         family("F1", "I1", "I2", true, ended1905) + family("F2", "I1", "I2", false, "1 MARR\n2 DATE 1910\n"),
         {first, "HUSB Jan WIFE Eva MARR DATE 1910"}},
        {"1920",
         family("F1", "I1", "I2", true, ended1905) +
             family("F2", "I1", "I2", false, "1 MARR\n2 DATE 1910\n1 DIV\n2 DATE 1915\n"),
         {"HUSB Jan WIFE Eva MARR DATE 1900 DIV DATE 1905",
          "HUSB Jan WIFE Eva CHIL Petr MARR DATE 1910 DIV DATE 1915"}},
        {"1908",
         family("F1", "I1", "I2", true, ended1905) +
             family("F2", "I1", "I2", false, "1 MARR\n2 DATE BEF 1910\n1 DIV\n2 DATE 1912\n") +
             family("F3", "I1", "I2", false, "1 MARR\n"),
         {first, "HUSB Jan WIFE Eva MARR DATE ABT 1910 DIV DATE 1912", "HUSB Jan WIFE Eva MARR"}},
        {"1912",
         family("F1", "I4", "I2", false, ended1905) + family("F2", "I2", "I4", true, "1 MARR\n2 DATE 1910\n"),
         {"HUSB Jana WIFE Eva MARR DATE 1900 DIV DATE 1905", "HUSB Eva WIFE Jana CHIL Petr MARR DATE 1910"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.families);
        const Imported in = importText(
            gedcom("0 @I1@ INDI\n1 NAME Jan /Novák/\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva /Nová/\n1 SEX F\n"
                   "0 @I3@ INDI\n1 NAME Petr /Novák/\n1 SEX M\n1 BIRT\n2 DATE " +
                   std::string(c.birth) + "\n0 @I4@ INDI\n1 NAME Jana /Malá/\n1 SEX F\n" + c.families),
            asExported());
        const std::string exported = exportOf(*in.tree);
        EXPECT_EQ(familiesByName(exported), c.expected);
        const Imported again = importText(exported, asExported());
        EXPECT_EQ(parentsOf(*again.tree), parentsOf(*in.tree));
        EXPECT_EQ(firstDifference(exportOf(*again.tree), exported), "");
    }
}

// The children of a family stand in the order of its CHIL lines, not of the records, and come
// back in it from the export.
TEST(GedcomRoundTrip, ChildrenStandInTheOrderOfTheirFamilysLines)
{
    const std::string file =
        gedcom("0 @I1@ INDI\n1 NAME Jan /Kos/\n1 SEX M\n0 @I2@ INDI\n1 NAME Prvni /Kos/\n1 SEX M\n"
               "0 @I3@ INDI\n1 NAME Druhy /Kos/\n1 SEX M\n0 @I4@ INDI\n1 NAME Treti /Kos/\n1 SEX M\n"
               "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I4@\n1 CHIL @I2@\n1 CHIL @I3@\n");
    Imported in = importText(file, asExported());
    for (int trip = 0; trip < 2; ++trip) {
        in.tree->rebuildChildLists();
        std::vector<std::string> names;
        Clovek* father = nullptr;
        in.tree->forEachPerson([&](Clovek* p) { father = p->firstName == "Jan" ? p : father; });
        ASSERT_TRUE(father);
        for (const UkClovek* e : father->children.items<UkClovek>())
            names.push_back(e->person()->firstName);
        EXPECT_EQ(names, (std::vector<std::string>{"Treti", "Prvni", "Druhy"})) << trip;
        in = importText(exportOf(*in.tree), asExported());
    }
}
