// The wedding and divorce checks rule by rule, and the summary of a partnership in its kinds.
#include "model/clovek.h"
#include "model/display_settings.h"
#include "model/life_checks.h"
#include "model/life_today.h"
#include "model/partnership_summary.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "model_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A DateCheck is true when a rule failed. This gives that rule's key, or "ok" when every rule
// passed.
std::string failed(const DateCheck& check)
{
    return check ? check->key : "ok";
}

// a is Jan Kos and b is Eva Kosová (sex 0), joined by s. Children are owned by kids and listed in
// the parents through UkClovek entries.
struct Couple {
    Clovek a;
    Clovek b;
    Svatba s;
    std::vector<std::unique_ptr<Clovek>> kids;
    Couple(PartnershipType type = PartnershipType::married)
    {
        a.firstName = "Jan";
        a.surname = "Kos";
        b.firstName = "Eva";
        b.surname = "Kosová";
        b.sex = 0;
        s.partner1 = &a;
        s.partner2 = &b;
        s.type = type;
    }
    // Members are destroyed in reverse order, so kids would go before a and b. Clearing the lists
    // first drops the entries while the children they point at still exist.
    ~Couple()
    {
        a.children.clear();
        b.children.clear();
    }
    Clovek* child(const std::string& name, const Datum& birth, bool both = true)
    {
        kids.push_back(std::make_unique<Clovek>());
        Clovek* c = kids.back().get();
        c->firstName = name;
        c->surname = "Kos";
        c->birth = birth;
        // Every child goes into a's list. With both false it stays out of b's, so it is a's child
        // only.
        a.children.append(std::make_unique<UkClovek>(c));
        if (both)
            b.children.append(std::make_unique<UkClovek>(c));
        return c;
    }
    std::vector<std::string> summary(const Datum& today = Datum("15", "6", "2023"))
    {
        FakeTexts texts;
        // The heading ends up at index 0, so the "old" line does not survive: the summary replaces
        // the vector's content.
        std::vector<std::string> lines{"old"};
        // Today defaults to 15 June 2023, with 120 as the oldest age and 15 as the least parent
        // age.
        writePartnershipSummary(lines, s, texts, FixedDisplaySettings(), LifeToday(today, 120, 15));
        return lines;
    }
};

TEST(WeddingChecks, RulesRunInTheirOrderAndUnknownPartsNeverFail)
{
    Couple c;
    const LifeLimits limits;
    c.a.birth = Datum("?", "?", "1920");
    c.b.birth = Datum("?", "?", "1930");
    c.s.wedding = Datum("?", "?", "1910");
    // The wedding in 1910 comes before a's birth in 1920, so the own-birth rule fails first.
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, true)), "svatbaNizsiNarozeni");
    c.s.wedding.year = "1925";
    // 1925 is after a's birth but before b's birth in 1930. For b, her own-birth rule fails
    // instead.
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, true)), "svatbaNizsiPartnerNarozeni");
    EXPECT_EQ(failed(checkWeddingDate(c.b, c.s, limits, true)), "svatbaNizsiNarozeni");
    c.s.wedding.year = "2051";
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, true)), "svatbaVyssiMaximum");
    // The maximum is checked only when the last argument is true.
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, false)), "ok")
        << "limits only when the year is edited";
    c.s.wedding.year = "1960";
    c.a.death = Datum("?", "?", "1950");
    // The death year is ignored while alive is 1.
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, false)), "ok") << "a living person has no death";
    c.a.alive = 0;
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, false)), "svatbaVyssiSmrt2");
    EXPECT_EQ(failed(checkWeddingDate(c.b, c.s, limits, false)), "svatbaVyssiPartnerSmrt");
    c.a.alive = 1;
    c.s.type = PartnershipType::divorced;
    c.s.wedding = Datum("20", "5", "1960");
    c.s.divorce = Datum("10", "5", "1960");
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, false)), "rozvodNizsiSvatba");
    c.s.wedding = Datum("?", "?", "?");
    // With every part of the wedding unknown, no rule can fail, even with limits on.
    EXPECT_EQ(failed(checkWeddingDate(c.a, c.s, limits, true)), "ok");
}

TEST(WeddingChecks, TheDivorceTestsThePartnersBirthBeforeTheLimits)
{
    Couple c(PartnershipType::divorced);
    c.b.birth = Datum("?", "?", "1990");
    c.s.divorce = Datum("?", "?", "1500");
    // The partner's birth in 1990 fails before the minimum check can see the year 1500.
    EXPECT_EQ(failed(checkDivorceDate(c.a, c.s, LifeLimits(), true)), "rozvodNizsiPartnerNarozeni");
    c.b.birth = Datum();
    EXPECT_EQ(failed(checkDivorceDate(c.a, c.s, LifeLimits(), true)), "rozvodNizsiMinimum");
    // A partnership without a second partner skips the partner's rules.
    c.s.partner2 = nullptr;
    c.s.divorce.year = "1990";
    c.s.wedding.year = "1995";
    // A divorce in 1990 comes before the wedding in 1995.
    EXPECT_EQ(failed(checkDivorceDate(c.a, c.s, LifeLimits(), true)), "rozvodNizsiSvatba");
}

TEST(PartnershipSummary, APlainPartnershipListsOnlyTheCommonChildren)
{
    Couple c(PartnershipType::plain);
    c.child("Ota", Datum("?", "?", "1960"));
    c.child("Ada", Datum("?", "?", "1950"));
    c.child("Cizí", Datum("?", "?", "1955"), false);
    c.child("Bob", Datum("?", "?", "1940"));
    // Children are sorted by birth year (Bob 1940, Ada 1950, Ota 1960). Cizí is a's child only, so
    // the count is 3.
    EXPECT_EQ(c.summary(),
              (std::vector<std::string>{" SHRNUTÍ PARTNERSKÉHO SVAZKU", std::string(39, '='),
                                        "Pár spolu měl 3 děti:", "Kos Bob", "Kos Ada", "Kos Ota"}));
    Couple none(PartnershipType::plain);
    EXPECT_EQ(none.summary()[2], "Pár spolu neměl žádné děti.");
}

TEST(PartnershipSummary, AMarriageOfLivingPartnersLastsUntilToday)
{
    Couple c;
    c.s.wedding = Datum("1", "6", "2020");
    c.s.place = "Brno";
    c.s.officiant = "farář Novák";
    c.child("Ada", Datum("1", "1", "2019"));
    for (int i = 0; i < 4; ++i)
        c.child("Dítě", Datum("?", "?", "2021"));
    const std::vector<std::string> lines = c.summary();
    // The result has 13 lines: the heading, the rule, the wedding, a blank line, the count, five
    // children and a blank line, the end and the length.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], " SHRNUTÍ MANŽELSTVÍ");
    EXPECT_EQ(lines[1], std::string(30, '='));
    EXPECT_EQ(lines[2],
              "Svatební obřad této dvojice se uskutečnil 1. června 2020. Místo oddání páru je Brno. "
              "Obřad vedl farář Novák.");
    EXPECT_EQ(lines[4], "Manželé spolu měli 5 dětí:");
    // Ada was born on 1 January 2019, before the wedding on 1 June 2020.
    EXPECT_EQ(lines[5], "Kos Ada (narozen(a) před svatbou)");
    EXPECT_EQ(lines[11], "Manželství trvá dodnes.");
    // From 1 June 2020 to 15 June 2023 there are three years of 365 days with no 29 February, plus
    // 14 days: 1109.
    EXPECT_EQ(lines[12], "Trvá již 1109 dní (3 roky a 14 dní).");
}

TEST(PartnershipSummary, DivorcesAndDeathsEndTheMarriage)
{
    Couple divorced(PartnershipType::divorced);
    divorced.s.wedding = Datum("?", "?", "1950");
    divorced.s.divorce = Datum("?", "?", "1953");
    divorced.child("Pozdní", Datum("?", "?", "1960"));
    std::vector<std::string> lines = divorced.summary();
    EXPECT_EQ(lines[4], "Manželé spolu měli jedno dítě:");
    // Born in 1960, after the divorce in 1953.
    EXPECT_EQ(lines[5], "Kos Pozdní (narozen(a) po rozvodu)");
    EXPECT_EQ(lines[7], "Manželství bylo ukončeno rozvodem. Stalo se tak v roce 1953.");
    // 1953 minus 1950 gives 3 years.
    EXPECT_EQ(lines[8], "Trvalo 3 roky.");

    Couple widower;
    widower.b.alive = 0;
    widower.b.death = Datum("?", "?", "1990");
    lines = widower.summary();
    EXPECT_EQ(lines[2], "Není známo, kdy se uskutečnila svatba této dvojice.");
    EXPECT_EQ(lines[6], "Manželství bylo ukončeno, když zemřela Kosová Eva. Stalo se tak v roce 1990.");
    EXPECT_EQ(lines.size(), 7u) << "no duration without a wedding year";

    // A death typed before the wedding tells no length: "Trvalo -13 let." and a negative count
    // of days told nothing true.
    Couple slip;
    slip.b.alive = 0;
    slip.b.death = Datum("20", "10", "1734");
    for (const Datum& wedding :
         {Datum("?", "?", "1747"), Datum("5", "2", "1750"), Datum("?", "11", "1734")}) {
        slip.s.wedding = wedding;
        lines = slip.summary();
        // Each wedding (1747, February 1750, November 1734) comes after the death on 20 October
        // 1734, so the summary ends with the death line and no length.
        EXPECT_EQ(lines.back(),
                  "Manželství bylo ukončeno, když zemřela Kosová Eva. Stalo se tak 20. října 1734.")
            << wedding.shortText();
    }
    slip.s.wedding = Datum("?", "10", "1734"); // the same month: it may have come first
    // A wedding month equal to the death month gives no negative length, only this text.
    EXPECT_EQ(slip.summary().back(), "Trvalo velice krátce.");

    Couple both;
    both.a.alive = both.b.alive = 0;
    lines = both.summary();
    // Both partners dead with no dates gives only the general ending.
    EXPECT_EQ(lines.back(), "Svazek byl ukončen smrtí.");

    // Born in 1890 with no death recorded, he cannot be alive in 2023: the marriage of 1910 does
    // not last to this day ("Trvá již 113 let.") but ended with his death.
    Couple undying;
    undying.a.birth = Datum("?", "?", "1890");
    undying.s.wedding = Datum("?", "?", "1910");
    // Born 1890 plus 120 years is 2010, before today in 2023, so he counts as dead with no date.
    EXPECT_EQ(undying.summary().back(), "Manželství bylo ukončeno, když zemřel Kos Jan. Datum není znám.");
}

} // namespace
