/*
 * Checks how a family tree (Rod) finds anniversaries of births, deaths and weddings: for one day,
 * for a month, for the start-up messages and as calendar entries. The fixture adds people to one
 * tree. onDay and inMonth call listAnniversaries, which fills a shared string list and returns its
 * lines; todaysAnniversaries returns its lines directly, and collectCalendarAnniversaries fills a
 * Prvky with Vyroci entries. Every expected ordinal is the reference year minus the event's year,
 * for example 2000 - 1900 = 100.
 */
#include "model/anniversaries.h"
#include "model/life_today.h"

#include "model/clovek.h"
#include "model/display_settings.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/vyroci.h"
#include "model_helpers.h"
#include "system/datetime.h"
#include "system/stringlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class AnniversariesTest : public ::testing::Test {
protected:
    // Creates a person with the fixed surname, hands ownership to the tree and returns the raw
    // pointer, which stays usable while the fixture's tree lives; sex 1 is a man and 0 a woman.
    Clovek* add(const std::string& first, int sex, const Datum& birth, const Datum& death = Datum())
    {
        Clovek* p = makePerson(first, "Novák", sex, birth);
        p->death = death;
        tree.addNewPerson(std::unique_ptr<Clovek>(p));
        return p;
    }
    // Builds expected names with the same displayName flags in every test, so expected lines
    // follow any change to name formatting.
    std::string n(const Clovek* p) const { return p->displayName(false, false, true); }
    std::vector<std::string> onDay(int y, int m, int d)
    {
        // True asks for the single day; the same list object is reused by every call, so
        // listAnniversaries must drop what it already holds.
        tree.listAnniversaries(encodeDate(y, m, d), true, list, texts, plain);
        return list.lines();
    }
    std::vector<std::string> inMonth(int y, int m, int d = 1)
    {
        // False asks for the whole month of the date, so the day defaults to the first.
        tree.listAnniversaries(encodeDate(y, m, d), false, list, texts, plain);
        return list.lines();
    }
    using Lines = std::vector<std::string>;

    // Owns every person that add creates.
    Rod tree;
    FakeTexts texts;
    FixedDisplaySettings plain;
    TStringList list;
};

// Only earlier years on the same day and month count: the 2000 birth would be a zeroth
// anniversary, a "?" year gives no count, and the 6th is another day.
TEST_F(AnniversariesTest, ADayListsEarlierYearsOfThatDayOnly)
{
    Clovek* century = add("Adam", 1, date("5", "3", "1900"));
    add("Bedřich", 1, date("5", "3", "2000"));
    add("Cyril", 1, date("5", "3", "?"));
    add("David", 1, date("6", "3", "1900"));
    EXPECT_EQ(onDay(2000, 3, 5), Lines{n(century) + " - 100. výročí narození"});
}

// A person keeps alive = 1 until it is cleared, whatever death is recorded, and that flag decides
// the window list but not the start-up messages.
TEST_F(AnniversariesTest, DeathsOfTheLivingAreLeftOutOfTheWindowButAnnouncedToday)
{
    Clovek* alive = add("Adam", 1, Datum(), date("5", "3", "1950"));
    EXPECT_TRUE(onDay(2000, 3, 5).empty());
    EXPECT_EQ(tree.todaysAnniversaries(encodeDate(2000, 3, 5), texts, plain),
              Lines{n(alive) + " - 50. výročí úmrtí"});
    alive->alive = 0;
    EXPECT_EQ(onDay(2000, 3, 5), Lines{n(alive) + " - 50. výročí úmrtí"});
}

// Married and divorced couples are listed and a plain partnership is not. The man is named first
// whichever way round partnership was called, and 2000 - 1970 = 30 and 2000 - 1975 = 25.
TEST_F(AnniversariesTest, AWeddingIsListedOnceAndAPlainPartnershipNever)
{
    Clovek* wife = add("Eva", 0, Datum());
    Clovek* husband = add("Jan", 1, Datum());
    partnership(wife, husband, PartnershipType::married)->wedding = date("5", "3", "1975");
    Clovek* partner = add("Petr", 1, Datum());
    partnership(wife, partner, PartnershipType::plain)->wedding = date("5", "3", "1980");
    Clovek* ex = add("Ota", 1, Datum());
    partnership(ex, wife, PartnershipType::divorced)->wedding = date("5", "3", "1970");
    EXPECT_EQ(onDay(2000, 3, 5), (Lines{n(ex) + " & " + n(wife) + " - 30. výročí svatby",
                                        n(husband) + " & " + n(wife) + " - 25. výročí svatby"}));
    // The start-up messages also leave out the plain partnership: two lines.
    EXPECT_EQ(tree.todaysAnniversaries(encodeDate(2000, 3, 5), texts, plain).size(), 2u);
}

// The month list is not sorted by day. As the expected lines show, they come in the reverse of the
// order people were added. Only an event with a known day gets the day prefix, so the two "?" days
// follow the 12th without one, and the April birth is outside the month.
TEST_F(AnniversariesTest, AMonthLineBeginsWithTheEventsDayInTheReferenceYear)
{
    Clovek* seventh = add("Adam", 1, date("7", "3", "1950"));
    Clovek* noDay = add("Bohouš", 1, date("?", "3", "1950"));
    Clovek* dead = add("Cyril", 1, date("1", "1", "1920"), date("?", "3", "1980"));
    dead->alive = 0;
    add("David", 1, date("7", "4", "1950"));
    Clovek* twelfth = add("Emil", 1, date("12", "3", "1960"));
    EXPECT_EQ(inMonth(2000, 3), (Lines{"12. března 2000: " + n(twelfth) + " - 40. výročí narození",
                                       n(dead) + " - 20. výročí úmrtí", n(noDay) + " - 50. výročí narození",
                                       "07. března 2000: " + n(seventh) + " - 50. výročí narození"}));
}

// Month ends must not spill into the next day, and a 29 February birth needs a substitute day in
// common years.
TEST_F(AnniversariesTest, AcrossTheEndOfAMonthAndOnTheTwentyNinthOfFebruary)
{
    Clovek* leap = add("Adam", 1, date("29", "2", "1904"));
    Clovek* lastOfJanuary = add("Bedřich", 1, date("31", "1", "1950"));
    Clovek* firstOfFebruary = add("Cyril", 1, date("1", "2", "1950"));
    // The birth on the 1st of the next month is not taken as the 31st.
    EXPECT_EQ(onDay(2000, 1, 31), Lines{n(lastOfJanuary) + " - 50. výročí narození"});
    // A year without 29 February keeps the anniversary on the 28th, in the window, in the
    // start-up messages and in the calendar.
    EXPECT_EQ(onDay(2001, 2, 28), Lines{n(leap) + " - 97. výročí narození"});
    EXPECT_EQ(tree.todaysAnniversaries(encodeDate(2001, 2, 28), texts, plain).size(), 1u);
    // In a leap year the anniversary is on the 29th only: 2004 - 1904 = 100, and the 28th is
    // empty.
    EXPECT_EQ(onDay(2004, 2, 29), Lines{n(leap) + " - 100. výročí narození"});
    EXPECT_TRUE(onDay(2004, 2, 28).empty());
    // The February list in 2001 puts the leap birth on the 28th: 2001 - 1904 = 97, and 2001 - 1950
    // = 51 for the 1st.
    EXPECT_EQ(inMonth(2001, 2), (Lines{"01. února 2001: " + n(firstOfFebruary) + " - 51. výročí narození",
                                       "28. února 2001: " + n(leap) + " - 97. výročí narození"}));
    Prvky calendar;
    tree.collectCalendarAnniversaries(calendar, {true, false, false, false, false},
                                      LifeToday(Datum(encodeDate(2001, 6, 1)), 120, 15), texts, plain, false);
    // All three births are entered with only the first tick set.
    ASSERT_EQ(calendar.count(), 3);
    std::vector<std::string> days;
    for (const Vyroci* v : calendar.items<Vyroci>())
        days.push_back(v->date.dayMonthText() + " " + v->yearInParentheses());
    // The calendar entry stores the 28th as its day and keeps the birth year in parentheses.
    EXPECT_NE(std::find(days.begin(), days.end(), "28.02. (1904)"), days.end());
}

// 31 April and the year "19x0" can never match. The walk must go on past them, so the sound birth
// added later is still found, and the wedding on 31 April adds no calendar entry.
TEST_F(AnniversariesTest, ADateTheCalendarLacksMatchesNothingAndTheWalkGoesOn)
{
    add("Adam", 1, date("31", "4", "1900"));
    add("Bedřich", 1, date("5", "4", "19x0"));
    Clovek* sound = add("Cyril", 1, date("5", "4", "1950"));
    Clovek* wife = add("Eva", 0, Datum());
    partnership(sound, wife, PartnershipType::married)->wedding = date("31", "4", "1975");
    EXPECT_EQ(inMonth(2000, 4), Lines{"05. dubna 2000: " + n(sound) + " - 50. výročí narození"});
    EXPECT_EQ(onDay(2000, 4, 5), Lines{n(sound) + " - 50. výročí narození"});
    EXPECT_EQ(tree.todaysAnniversaries(encodeDate(2000, 4, 5), texts, plain).size(), 1u);
    Prvky calendar;
    tree.collectCalendarAnniversaries(calendar, {true, true, true, true, true},
                                      LifeToday(Datum(encodeDate(2000, 1, 1)), 120, 15), texts, plain, false);
    EXPECT_EQ(calendar.count(), 1);
}

// Calendar entries need a complete date, so the "?" birth never shows. A living person's birthday
// reads "narozeniny", the dead woman's events read "výročí", and a wedding with a dead partner
// carries †. Unlike the window list, the calendar does take the plain partnership's wedding.
TEST_F(AnniversariesTest, TheCalendarTakesCompleteDatesAsTheTicksChoose)
{
    Clovek* living = add("Adam", 1, date("7", "3", "1950"));
    Clovek* dead = add("Eva", 0, date("1", "2", "1952"), date("3", "4", "1990"));
    dead->alive = 0;
    add("Cyril", 1, date("?", "3", "1950"));
    partnership(living, dead, PartnershipType::plain)->wedding = date("9", "9", "1975");
    FixedDisplaySettings plainSettings;
    // Collects each entry's text in the order the Prvky holds them.
    auto texts_ = [](const Prvky& entries) {
        std::vector<std::string> out;
        for (const Vyroci* v : entries.items<Vyroci>())
            out.push_back(v->text);
        return out;
    };

    Prvky all;
    tree.collectCalendarAnniversaries(all, {true, true, true, true, true},
                                      LifeToday(Datum(encodeDate(2000, 6, 1)), 120, 15), texts, plainSettings,
                                      false);
    // 2000 - 1952 = 48, 2000 - 1990 = 10, 2000 - 1975 = 25 and 2000 - 1950 = 50, in the reverse of
    // the order the two people were added.
    EXPECT_EQ(texts_(all),
              (Lines{"Novák Eva; 48. výročí narození", "Novák Eva; 10. výročí úmrtí",
                     "Novák Adam & Novák Eva; 25. výročí svatby †", "Novák Adam; 50. narozeniny"}));

    Prvky noWeddings;
    // With the fourth and fifth ticks off, the wedding drops out and three entries remain.
    tree.collectCalendarAnniversaries(noWeddings, {true, true, true, false, false},
                                      LifeToday(Datum(encodeDate(2000, 6, 1)), 120, 15), texts, plainSettings,
                                      true);
    ASSERT_EQ(noWeddings.count(), 3);
    // With the last argument true, the third entry starts with the same name form the window lists
    // use.
    EXPECT_EQ(texts_(noWeddings)[2], n(living) + "; 50. narozeniny");

    // A divorced couple's wedding is no anniversary of a living couple.
    Clovek* ex = add("Ota", 1, date("2", "2", "1950"));
    partnership(ex, living, PartnershipType::divorced)->wedding = date("8", "8", "1970");
    Prvky afterDivorce;
    // The fourth tick alone brings neither the divorced couple's wedding nor the wedding marked †.
    tree.collectCalendarAnniversaries(afterDivorce, {false, false, false, true, false},
                                      LifeToday(Datum(encodeDate(2000, 6, 1)), 120, 15), texts, plainSettings,
                                      false);
    EXPECT_EQ(afterDivorce.count(), 0);

    // Born in 1850 and wed in 1870, with no death recorded: no birthday and no wedding of a
    // living couple in 2000.
    Clovek* groom = add("Petr", 1, date("3", "3", "1850"));
    partnership(groom, add("Marta", 0, Datum()), PartnershipType::married)->wedding = date("8", "8", "1870");
    Prvky undying;
    // With the fifth tick, weddings marked † come back, including one of a couple with no recorded
    // death. The fourth tick adds nothing here.
    tree.collectCalendarAnniversaries(undying, {true, false, false, true, true},
                                      LifeToday(Datum(encodeDate(2000, 6, 1)), 120, 15), texts, plainSettings,
                                      false);
    // 2000 - 1870 = 130. The first tick brings only the birthdays of people taken as living, so
    // the 1850 birth is absent.
    EXPECT_EQ(texts_(undying),
              (Lines{"Novák Petr & Novák Marta; 130. výročí svatby †", "Novák Ota; 50. narozeniny",
                     "Novák Adam & Novák Eva; 25. výročí svatby †", "Novák Adam; 50. narozeniny"}));
}

TEST_F(AnniversariesTest, AnEmptyTreeHasNoAnniversaries)
{
    // A leftover line must be gone after the call, which shows the list is emptied before it is
    // filled.
    list.Add("zbytek");
    EXPECT_TRUE(inMonth(2000, 3).empty());
    EXPECT_TRUE(tree.todaysAnniversaries(encodeDate(2000, 3, 5), texts, plain).empty());
    Prvky calendar;
    tree.collectCalendarAnniversaries(calendar, {true, true, true, true, true},
                                      LifeToday(Datum(encodeDate(2000, 1, 1)), 120, 15), texts, plain, true);
    EXPECT_EQ(calendar.count(), 0);
}

} // namespace
