// Who can be alive today: the nearest family's dates bound a life as the person's own do, each
// only as far as it truly can, so that nobody who may be alive is taken for dead.
#include "model/clovek.h"
#include "model/life_today.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model_helpers.h"

#include <gtest/gtest.h>

namespace {

const LifeToday kLife(Datum("9", "12", "2026"), 120, 15);

Datum year(const std::string& y)
{
    return date("?", "?", y);
}

void die(Clovek* p, const std::string& y)
{
    p->alive = 0;
    p->death = year(y);
}

} // namespace

TEST(LifeToday, TheNearestFamilysDatesEndALifeThatNoOwnDateBounds)
{
    Rod tree;
    // A count without dates whose children died in 890 and 907, married to a wife without dates.
    Clovek* count = addPersonTo(tree, "Hrabě", "X", 1);
    Clovek* wife = addPersonTo(tree, "Hraběnka", "X", 0);
    Svatba* marriage = partnership(count, wife, PartnershipType::married);
    for (const char* died : {"907", "890"}) {
        Clovek* c = addPersonTo(tree, "Dítě", "X", 1);
        die(c, died);
        linkParents(c, count, nullptr);
    }
    EXPECT_FALSE(kLife.canBeAlive(*count));
    EXPECT_FALSE(kLife.marriageLasts(*marriage));
    const auto sign = kLife.signBeyondALife(*count);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->kind, LifeSign::Kind::childDeath);
    EXPECT_EQ(sign->date->year, "890") << "the date furthest back decides";
    // The wife: her partner's children are not hers, but a partner's birth bounds her too.
    EXPECT_TRUE(kLife.canBeAlive(*wife));
    count->birth = year("850");
    EXPECT_EQ(kLife.signBeyondALife(*wife)->kind, LifeSign::Kind::partnerBirth);

    // A man whose other wife was born in 1477; his own marriage has no dates.
    Clovek* man = addPersonTo(tree, "Muž", "Y", 1);
    Clovek* second = addPersonTo(tree, "Druhá", "Y", 0);
    partnership(man, addPersonTo(tree, "První", "Y", 0, year("1477")), PartnershipType::married);
    EXPECT_FALSE(kLife.marriageLasts(*partnership(man, second, PartnershipType::married)));

    // A parent's death, and a parent's birth or wedding or a sibling's birth a life further back.
    Clovek* father = addPersonTo(tree, "Otec", "Z", 1);
    Clovek* son = addPersonTo(tree, "Syn", "Z", 1);
    Clovek* brother = addPersonTo(tree, "Bratr", "Z", 1, year("1700"));
    linkParents(son, father, nullptr);
    linkParents(brother, father, nullptr);
    EXPECT_EQ(kLife.signBeyondALife(*son)->kind, LifeSign::Kind::siblingBirth);
    die(father, "1600");
    EXPECT_EQ(kLife.signBeyondALife(*son)->kind, LifeSign::Kind::parentDeath);
}

TEST(LifeToday, FamilyDatesLeaveAliveWhoMayReallyBeAlive)
{
    Rod tree;
    // Born 1950, or unknown with a father born 1890 who died 1910 (a son born after his death),
    // a wife born 1906, a brother born 1904, a dead daughter born 1940: all may be alive.
    Clovek* father = addPersonTo(tree, "Otec", "Z", 1, year("1890"));
    die(father, "1910");
    Clovek* son = addPersonTo(tree, "Syn", "Z", 1);
    linkParents(son, father, nullptr);
    linkParents(addPersonTo(tree, "Bratr", "Z", 1, year("1904")), father, nullptr);
    Clovek* wife = addPersonTo(tree, "Žena", "Z", 0, year("1906"));
    partnership(son, wife, PartnershipType::married);
    Clovek* daughter = addPersonTo(tree, "Dcera", "Z", 0, year("1940"));
    die(daughter, "1960");
    linkParents(daughter, son, wife);
    EXPECT_TRUE(kLife.canBeAlive(*son));
    EXPECT_TRUE(kLife.canBeAlive(*addPersonTo(tree, "Jan", "N", 1, year("1950"))));
}

// A date counts the fewest whole years its known parts and its tolerance allow, in a person's own
// dates and in the family's alike, and a known birth within the oldest age outweighs every other
// date: each of these may be alive on 9 December 2026 with 120 years the oldest age.
TEST(LifeToday, EveryDateIsReadAsLateAsItMayBeAndAKnownBirthDecides)
{
    Rod tree;
    EXPECT_TRUE(kLife.canBeAlive(*addPersonTo(tree, "Rok", "A", 1, year("1905"))));
    EXPECT_FALSE(kLife.canBeAlive(*addPersonTo(tree, "Rok", "B", 1, year("1904"))));
    EXPECT_TRUE(kLife.canBeAlive(*addPersonTo(tree, "Měsíc", "C", 1, date("?", "12", "1905"))));
    EXPECT_FALSE(kLife.canBeAlive(*addPersonTo(tree, "Den", "D", 1, date("8", "12", "1905"))));
    EXPECT_TRUE(kLife.canBeAlive(*addPersonTo(tree, "Den", "K", 1, date("10", "12", "1905"))));
    Datum about = year("1900");
    about.about = 1;
    about.tolerance = 10;
    EXPECT_TRUE(kLife.canBeAlive(*addPersonTo(tree, "Asi", "E", 1, about)));

    // Born 1990, his own wedding slipped to 1905; born 1992, the father died 1890; born 1995, the
    // partner died 1880.
    Clovek* groom = addPersonTo(tree, "Ženich", "F", 1, year("1990"));
    partnership(groom, addPersonTo(tree, "Nevěsta", "F", 0), PartnershipType::married)->wedding =
        year("1905");
    Clovek* father = addPersonTo(tree, "Otec", "G", 1);
    die(father, "1890");
    Clovek* son = addPersonTo(tree, "Syn", "G", 1, year("1992"));
    linkParents(son, father, nullptr);
    Clovek* widow = addPersonTo(tree, "Vdova", "H", 0, year("1995"));
    Clovek* husband = addPersonTo(tree, "Manžel", "H", 1);
    die(husband, "1880");
    partnership(widow, husband, PartnershipType::married);
    for (const Clovek* p : {groom, son, widow})
        EXPECT_TRUE(kLife.canBeAlive(*p)) << p->firstName;

    // Undated: a partner died in an unknown month of 1905, a father died about 1900 +- 10.
    Clovek* partner = addPersonTo(tree, "Partner", "I", 1);
    die(partner, "1905");
    Clovek* undated = addPersonTo(tree, "Bez data", "I", 0);
    partnership(undated, partner, PartnershipType::married);
    Clovek* aboutFather = addPersonTo(tree, "Otec", "J", 1);
    aboutFather->alive = 0;
    aboutFather->death = about;
    Clovek* child = addPersonTo(tree, "Dítě", "J", 1);
    linkParents(child, aboutFather, nullptr);
    EXPECT_TRUE(kLife.canBeAlive(*undated));
    EXPECT_TRUE(kLife.canBeAlive(*child));
    die(partner, "1904");
    EXPECT_FALSE(kLife.canBeAlive(*undated)) << "beyond the oldest age the rules stay";
}

// A parent is born at least the least parent age (15) before a child's known birth, read as late
// as it may be: a mother without dates of a child born in 1905 would be 135, and a father whose
// other child was born in 1798 had his son by 1904; a child born in 1990 or a sibling born in
// 1799 leaves each of them a life.
TEST(LifeToday, AParentIsBornTheLeastParentAgeBeforeAChild)
{
    Rod tree;
    for (const auto& [born, alive] : {std::pair{"1905", false}, {"1990", true}}) {
        Clovek* mother = addPersonTo(tree, "Matka", born, 0);
        linkParents(addPersonTo(tree, "Dítě", born, 1, year(born)), nullptr, mother);
        EXPECT_EQ(kLife.canBeAlive(*mother), alive) << born;
    }
    for (const auto& [born, alive] : {std::pair{"1798", false}, {"1799", true}}) {
        Clovek* father = addPersonTo(tree, "Otec", born, 1);
        Clovek* son = addPersonTo(tree, "Syn", born, 1);
        linkParents(son, father, nullptr);
        linkParents(addPersonTo(tree, "Bratr", born, 1, year(born)), father, nullptr);
        EXPECT_EQ(kLife.canBeAlive(*son), alive) << born;
    }
}
