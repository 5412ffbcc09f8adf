/*
 * Checks what a person's data turns into: the summary lines, the fill-in form lines and the short
 * note on a tab's contents. A fixture builds one fully filled woman with parents, a child, a
 * sister, three partnerships of different kinds, periods, contacts and photos. It keeps every
 * person and partnership it makes alive in its own vectors and pins the clock. Each test changes a
 * few fields, calls writePersonSummary, writePersonForm or tabContentsText, and compares whole
 * outputs or chosen lines. FakeTexts also records which keys were asked for and which were read
 * plainly.
 */
#include "model/casove_obdobi.h"
#include "model/display_settings.h"
#include "model/life_today.h"
#include "model/media.h"
#include "model/person_texts.h"
#include "model/uk_clovek.h"
#include "system/datetime.h"

#include "model_helpers.h"

#include <gtest/gtest.h>

#include <memory>

using Lines = std::vector<std::string>;

namespace {

// A woman with every field filled, her parents, a child, a sister and three partnerships.
struct PersonTexts : ::testing::Test {
    // Records the keys asked through it (asked) and those read plainly (plainReads), and lets a
    // test override a text; the records keep growing over every call in a test.
    FakeTexts texts;
    FixedDisplaySettings settings{false, false};
    LifeToday life{Datum("15", "6", "2024"), 120, 15};
    // Own every person and partnership the fixture makes, so the raw pointers handed into the
    // model stay valid until the test ends.
    std::vector<std::unique_ptr<Clovek>> people;
    std::vector<std::unique_ptr<Svatba>> partnerships;
    Clovek* marie = nullptr;
    Clovek* karel = nullptr;

    // Gives each person its index in people as both number and identifier, so the order of add
    // calls fixes the values printed in the form: Jan 1, Anna 2, Petr 3, Eva 4, Karel 5, Josef 6,
    // Adam 7. Marie's 0 is overwritten with 42 below.
    Clovek* add(const std::string& first, const std::string& surname, int sex, const Datum& birth)
    {
        people.emplace_back(makePerson(first, surname, sex, birth));
        people.back()->number = int(people.size()) - 1;
        people.back()->identifier = std::to_string(people.size() - 1);
        return people.back().get();
    }
    Svatba* marry(Clovek* a, Clovek* b, PartnershipType type)
    {
        partnerships.emplace_back(partnership(a, b, type));
        return partnerships.back().get();
    }

    void SetUp() override
    {
        // Pins today at 15 June 2024 for any code reading the clock; TearDown restores the default
        // by passing an empty function.
        setClock([] { return encodeDate(2024, 6, 15); });
        marie = add("Marie", "Nováková", 0, date("5", "3", "1900"));
        marie->birthSurname = "Svobodová";
        marie->titlesBefore = "Ing.";
        marie->titlesAfter = "CSc.";
        marie->birthPlace = "Praha";
        marie->alive = 0;
        marie->death = date("7", "5", "1970");
        marie->deathPlace = "Brno";
        marie->deathCause = "stáří";
        marie->burial = "Olšany";
        marie->number = 42;
        marie->father = add("Jan", "Svoboda", 1, date("?", "?", "1870"));
        marie->mother = add("Anna", "Svobodová", 0, date("?", "?", "1875"));
        // Children and siblings are filled by hand, not rebuilt from parent links, so the summary
        // shows exactly these entries.
        marie->children.append(std::make_unique<UkClovek>(add("Petr", "Novák", 1, date("1", "1", "1925"))));
        marie->siblings().append(
            std::make_unique<UkClovek>(add("Eva", "Svobodová", 0, date("?", "?", "1902"))));
        karel = add("Karel", "Novák", 1, date("1", "1", "1895"));
        karel->alive = 0;
        karel->death = date("1", "1", "1960");
        Svatba* wedding = marry(marie, karel, PartnershipType::married);
        wedding->wedding = date("1", "6", "1920");
        wedding->place = "Praha";
        wedding->officiant = "farář Dvořák";
        wedding->witnesses = "Josef a Jana";
        // A plain partnership: the summary shows only Josef's name, with neither its date nor a
        // length.
        Svatba* partners = marry(marie, add("Josef", "Král", 1, Datum()), PartnershipType::plain);
        partners->wedding = date("1", "1", "1961");
        Svatba* divorce = marry(marie, add("Adam", "Malý", 1, Datum()), PartnershipType::divorced);
        divorce->wedding = date("1", "1", "1962");
        // Only the divorce year is known, so this marriage is measured in whole years: 1962 to
        // 1965 gives 3 roky.
        divorce->divorce = date("?", "?", "1965");
        marie->residences.append(std::unique_ptr<Prvek>(period("Praha", "1900", "1920")));
        // A period with no text and no end: the summary leaves it out, while the form prints it as
        // " (1920)".
        marie->residences.append(std::unique_ptr<Prvek>(period("", "1920", "")));
        marie->educations.append(std::unique_ptr<Prvek>(period("gymnázium", "", "")));
        marie->occupations.append(std::unique_ptr<Prvek>(period("učitelka", "1920", "1960")));
        marie->email1 = "marie@example.cz";
        marie->email2 = "m@example.cz";
        marie->phone1 = "123";
        marie->phone2 = "456";
        marie->web1 = "www.a.cz";
        marie->web2 = "www.b.cz";
        marie->photos.append(std::make_unique<UkFotka>(new Fotka(1)));
        marie->photos.append(std::make_unique<UkFotka>(new Fotka(2)));
        marie->setFurtherTexts({"poznámka"});
    }
    void TearDown() override { setClock({}); }
};

} // namespace

TEST_F(PersonTexts, SummaryOfAPersonWithEveryField)
{
    // Starts with a stale line, to show that the summary replaces the list's content instead of
    // appending to it.
    Lines lines{"old"};
    writePersonSummary(*marie, lines, texts, settings, life);
    // Karel died first, so the first marriage runs from 1 June 1920 to his death on 1 January
    // 1960, 39 years and 7 months. The plain partnership gets no length, and the empty residence
    // is dropped.
    EXPECT_EQ(lines, (Lines{
                         "Ing. Marie Nováková, CSc.",
                         "rodné příjmení: Svobodová",
                         "",
                         "narozena: 5. března 1900, Praha",
                         "narozena ve znamení: Ryby (20.2.-20.3., Jupiter a Neptun)",
                         "zemřela 7. května 1970, Brno (stáří)",
                         "   délka života: 25630 dní (70 let, 2 měsíce a 2 dny)",
                         "",
                         " otec: Jan Svoboda",
                         "matka: Anna Svobodová",
                         "",
                         "děti:",
                         "   Petr Novák",
                         "",
                         "sourozenci:",
                         "   Eva Svobodová",
                         "",
                         "partneři:",
                         "   Karel Novák (1. června 1920)",
                         "      délka manželství: 14458 dní (39 let, 7 měsíců)",
                         "   Josef Král",
                         "   Adam Malý (1. ledna 1962 - v roce 1965)",
                         "      délka manželství: 3 roky",
                         "",
                         "bydliště:",
                         "   Praha (1900-1920)",
                         "",
                         "vzdělání:",
                         "   gymnázium",
                         "",
                         "povolání:",
                         "   učitelka (1920-1960)",
                         "",
                         "",
                     }));
    // Labels are standard lookups; the words of dates are plain reads.
    EXPECT_EQ(texts.asked.front(), "shrnutiOsoby/rodnePrijmeni");
    EXPECT_NE(std::find(texts.plainReads.begin(), texts.plainReads.end(), "datum/brezna"),
              texts.plainReads.end());
    EXPECT_EQ(std::find(texts.asked.begin(), texts.asked.end(), "datum/brezna"), texts.asked.end());
}

TEST_F(PersonTexts, SummaryOfALivingPersonAndOfAnEmptyOne)
{
    // While alive the life runs to today and no death line shows, whatever is stored.
    marie->alive = 1;
    karel->alive = 1;
    // A birth surname equal to the surname prints no birth-surname line, so every later line moves
    // up by one compared with the full summary.
    marie->birthSurname = "Nováková";
    settings = FixedDisplaySettings(true, false);
    // Today moved to 2010: Marie, born 5 March 1900, has lived 110 years, 3 months and 10 days,
    // and the wedding of 1 June 1920 lies 90 years and 14 days back.
    life = LifeToday(Datum("15", "6", "2010"), 120, 15);
    Lines lines;
    writePersonSummary(*marie, lines, texts, settings, life);
    EXPECT_EQ(lines[0], "Ing. Marie Nováková, CSc.");
    EXPECT_EQ(lines[1], ""); // the birth surname equals the surname
    EXPECT_EQ(lines[4], "   délka života: 40279 dní (110 let, 3 měsíce a 10 dní)");
    EXPECT_EQ(lines[5], "");
    // Both partners alive: the marriage runs to today as well.
    EXPECT_EQ(lines[17], "      délka manželství: 32886 dní (90 let a 14 dní)");
    EXPECT_EQ(lines[20], "      délka manželství: 3 roky");

    // Born 124 and 129 years before today, with no death recorded, neither can be alive: no
    // life and no marriage runs to today.
    writePersonSummary(*marie, lines, texts, settings, LifeToday(Datum("15", "6", "2024"), 120, 15));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[15], "   Karel Novák (1. června 1920)");
    EXPECT_EQ(lines[16], "   Josef Král");

    // A divorce without a year gives no length of the marriage.
    partnerships[2]->divorce = Datum();
    // Back to the 2010 today, so Karel's marriage-length line returns and Adam's entry sits at
    // index 19.
    writePersonSummary(*marie, lines, texts, settings, life);
    EXPECT_EQ(lines[19], "   Adam Malý (1. ledna 1962)");
    EXPECT_EQ(lines[20], "");

    // A default person yields only a single-space name line and two empty lines.
    Clovek nobody;
    writePersonSummary(nobody, lines, texts, settings, life);
    EXPECT_EQ(lines, (Lines{" ", "", ""}));
}

TEST_F(PersonTexts, ADeathBeforeTheBirthTellsNoLengthOfLife)
{
    // Birth and death carry only years, and the death year lies 50 years before the birth year.
    marie->birth = date("?", "?", "1750");
    marie->death = date("?", "?", "1700");
    Lines lines;
    writePersonSummary(*marie, lines, texts, settings, life);
    // With only its year known, the death is worded "v roce 1700".
    EXPECT_EQ(lines[4], "zemřela v roce 1700, Brno (stáří)");
    EXPECT_EQ(lines[5], "") << "no \"délka života: -50 let\"";
}

TEST_F(PersonTexts, MarriageOfTwoDeadPartnersEndsAtTheEarlierDeath)
{
    // Marie now dies on 1 January 1950, while Karel lives to 1960, so the marriage from 1 June
    // 1920 ends at her death: 29 years, 7 months, 10806 days.
    marie->death = date("1", "1", "1950"); // before Karel's death
    Lines lines;
    writePersonSummary(*marie, lines, texts, settings, life);
    EXPECT_EQ(lines[19], "      délka manželství: 10806 dní (29 let, 7 měsíců)");
    // A divorce typed before the wedding tells no length of the marriage, not "-1 let".
    partnerships[2]->divorce = date("?", "?", "1961");
    writePersonSummary(*marie, lines, texts, settings, life);
    EXPECT_EQ(lines[21], "   Adam Malý (1. ledna 1962 - v roce 1961)");
    EXPECT_EQ(lines[22], "");
    // An impossible death date still fills the summary; what cannot be computed shows "?".
    marie->death = date("31", "4", "1950");
    writePersonSummary(*marie, lines, texts, settings, life);
    EXPECT_EQ(lines[5], "zemřela 31. dubna 1950, Brno (stáří)");
    EXPECT_EQ(lines[6], "   délka života: ?");
    EXPECT_EQ(lines[19], "      délka manželství: ?");
    // With an impossible birth day, no star sign can be found either.
    marie->birth = date("31", "4", "1900");
    writePersonSummary(*marie, lines, texts, settings, life);
    EXPECT_EQ(lines[4], "narozena ve znamení: ?");
}

// Born in May 1860 (the day unknown), died on 12 March 1925: the birth tells its month, and
// the life was 64 years, not the 65 of the years alone.
TEST_F(PersonTexts, ABirthKnownInPartTellsItsMonthAndAgesByIt)
{
    // Without a known day, the length of life is given in years only, with no count of days.
    marie->birth = date("?", "5", "1860");
    marie->death = date("12", "3", "1925");
    Lines lines;
    writePersonSummary(*marie, lines, texts, settings, life);
    EXPECT_EQ(lines[3], "narozena: v květnu 1860, Praha");
    EXPECT_EQ(lines[5], "   délka života: 64 let");
}

TEST_F(PersonTexts, FormOfAPersonWithEveryField)
{
    settings = FixedDisplaySettings(false, true);
    Lines lines;
    writePersonForm(*marie, lines, false, texts, settings);
    // The form prints Marie's number 42, not her identifier "0". Relatives show surname, name,
    // birth year and their add index in parentheses. Unknown date parts print as blanks, and no
    // siblings section appears. Only Karel and Adam get named partner blocks, and a block of bare
    // labels closes that section.
    EXPECT_EQ(lines, (Lines{
                         "",
                         "JMÉNO A PŘÍJMENÍ: Ing. Marie Nováková, CSc.",
                         "Rodné příjmení: Svobodová",
                         "",
                         "Identifikační číslo: 42",
                         "",
                         "Pohlaví: žena",
                         "",
                         "Datum narození: 5. 3. 1900",
                         "Místo narození: Praha",
                         "",
                         "Datum úmrtí: 7. 5. 1970",
                         "Místo úmrtí: Brno",
                         "Místo pohřbení: Olšany",
                         "Příčina úmrtí: stáří",
                         "",
                         "Otec:Svoboda Jan, 1870 (1)",
                         "",
                         "Matka:Svobodová Anna, 1875 (2)",
                         "",
                         "Svatby:",
                         "",
                         "Partner: Novák Karel, 1895 (5)",
                         "Datum svatby: 1. 6. 1920",
                         "Místo svatby: Praha",
                         "Oddávající kněz: farář Dvořák",
                         "Svědkové: Josef a Jana",
                         "Datum rozvodu: ",
                         "",
                         "Partner: Malý Adam, ? (7)",
                         "Datum svatby: 1. 1. 1962",
                         "Místo svatby: ",
                         "Oddávající kněz: ",
                         "Svědkové: ",
                         "Datum rozvodu:   .   . 1965",
                         "",
                         "Partner:",
                         "Datum svatby:",
                         "Místo svatby:",
                         "Oddávající kněz:",
                         "Svědkové:",
                         "Datum rozvodu:",
                         "",
                         "Děti:",
                         "Novák Petr, 1925 (3)",
                         "",
                         "",
                         "Bydliště:",
                         "Praha (1900-1920)",
                         " (1920)",
                         "",
                         "",
                         "Vzdělání:",
                         "gymnázium",
                         "",
                         "",
                         "Povolání:",
                         "učitelka (1920-1960)",
                         "",
                         "",
                         "Email: marie@example.cz",
                         "m@example.cz",
                         "",
                         "Telefon: 123",
                         "456",
                         "",
                         "WWW: www.a.cz",
                         "www.b.cz",
                         "",
                         "Další poznámky:",
                         "",
                     }));
}

TEST_F(PersonTexts, FormOfALivingAndOfABlankPerson)
{
    marie->alive = 1;
    Lines lines;
    // Alive, so the death date stays empty, whatever death holds.
    writePersonForm(*marie, lines, false, texts, settings);
    EXPECT_EQ(lines[11], "Datum úmrtí: ");

    Clovek nobody;
    // true asks for the blank variant, written over the previous lines; for a default person it
    // has 52 lines.
    writePersonForm(nobody, lines, true, texts, settings);
    EXPECT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[1], "JMÉNO A PŘÍJMENÍ:  ");
    EXPECT_EQ(lines[4], "Identifikační číslo: ");
    EXPECT_EQ(lines[6], "Pohlaví:");
    EXPECT_EQ(lines[8], "Datum narození:   .   .     ");
    EXPECT_EQ(lines[16], "Otec:");
    EXPECT_EQ(lines[20], "Svatby:");
    EXPECT_EQ(lines[22], "Partner:");
    EXPECT_EQ(lines[29], "Děti:");
    EXPECT_EQ(lines[32], "Bydliště:");
    EXPECT_EQ(lines[50], "Další poznámky:");
    // The blank form asks for no sex word.
    EXPECT_EQ(std::count(texts.asked.begin(), texts.asked.end(), "vyplneniFormulare/zena"), 1);
}

TEST_F(PersonTexts, TabContentsNote)
{
    // Two photos and one further text: photos are counted, while texts are named without a count.
    EXPECT_EQ(tabContentsText(*marie, texts), " (Fotky 2x; Text)");
    Clovek files;
    // One file record entered three times counts as three entries.
    auto* record = new Soubor(1);
    for (int i = 0; i < 3; ++i)
        files.files.append(std::make_unique<UkSoubor>(record));
    EXPECT_EQ(tabContentsText(files, texts), " (Soub. 3x)");
    files.documents.append(std::make_unique<UkDokument>(new Dokument(1)));
    // Documents come before files in the note.
    EXPECT_EQ(tabContentsText(files, texts), " (Dok. 1x; Soub. 3x)");
    Clovek nobody;
    EXPECT_EQ(tabContentsText(nobody, texts), "");
    texts.overrides["Text"] = "Texty";
    // A single empty further text still counts. Its word comes from the override set just above,
    // asked for as ruzne/Text.
    nobody.setFurtherTexts({""});
    EXPECT_EQ(tabContentsText(nobody, texts), " (Texty)");
    EXPECT_EQ(texts.asked.back(), "ruzne/Text");
}
