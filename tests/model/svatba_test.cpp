/*
 * Tests the partnership record that two people of a tree share: finding one partner from the
 * other, working out when the partnership ended, listing partner names, skipping records that lack
 * a second partner, turning old-format dates into partnership types, and merging the separate
 * copies that older files stored for each partner. Each person's partnerships list holds UkSvatba
 * entries that point at the record. Some tests fix the clock with setClock and clear it at the
 * end, so that "today" is predictable while they run.
 */
#include "model/clovek.h"
#include "model/display_settings.h"
#include "model/life_today.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "model_helpers.h"
#include "system/datetime.h"

#include <gtest/gtest.h>

namespace {
Clovek* add(Rod& tree, const std::string& name, int sex = 1)
{
    return addPersonTo(tree, name, "X", sex);
}
} // namespace

TEST(Svatba, PartnersAndEndDate)
{
    // Fixes today at 3.2.2001, so a partnership that is still running ends on that date. The clock
    // is cleared at the end of the test so that later tests see the real date again.
    setClock([] { return encodeDate(2001, 2, 3); });
    const LifeToday life(Datum(today()), 120, 15);
    Rod tree;
    Clovek* a = add(tree, "A", 1);
    Clovek* b = add(tree, "B", 0);
    Svatba* s = partnership(a, b, PartnershipType::married);
    EXPECT_EQ(s->otherPartner(a), b);
    EXPECT_EQ(s->otherPartner(b), a);
    EXPECT_EQ(s->partnerOfSex(0), b);
    EXPECT_EQ(s->partnerOfSex(1), a);
    EXPECT_TRUE(s->isMarried());
    // Both partners are alive and married, so the end date is today: 3.2.2001.
    Datum end = s->endDate(life);
    EXPECT_EQ(end.day + "." + end.month + "." + end.year, "3.2.2001");
    a->alive = b->alive = 0;
    a->death = date("?", "?", "1990");
    b->death = date("?", "?", "1980");
    // With both partners dead, the earlier death ends the partnership: 1980 comes before 1990.
    EXPECT_EQ(s->endDate(life).year, "1980");
    b->death = Datum();
    EXPECT_EQ(s->endDate(life).year, "1990"); // cannot be ordered: partner 1's
    // With B alive again, only A's death (1990) can end the partnership.
    b->alive = 1;
    EXPECT_EQ(s->endDate(life).year, "1990");
    s->type = PartnershipType::divorced;
    s->divorce = date("1", "1", "1985");
    // A divorced partnership ends at its divorce (1985), even though A's death came later.
    EXPECT_EQ(s->endDate(life).year, "1985");
    s->type = PartnershipType::plain;
    // A plain partnership gets no end date at all, so the year reads "?".
    EXPECT_EQ(s->endDate(life).year, "?");
    setClock({});
}

TEST(Svatba, PartnerNamesFollowTheListOrder)
{
    Rod tree;
    Clovek* a = add(tree, "A");
    Clovek* b = add(tree, "B", 0);
    Clovek* c = add(tree, "C", 0);
    b->birthSurname = "Rodná";
    partnership(a, b);
    partnership(c, a);
    std::vector<std::string> names{"old"};
    // The list already holds "old", so this checks that the call replaces the contents rather than
    // appending: the names come out in the order of A's partnerships, numbered from 1.
    a->fillPartnerNames(names, FixedDisplaySettings(true, true));
    EXPECT_EQ(names,
              (std::vector<std::string>{"Rodná B, ? (1)", "X C, ? (2)"})); // no birth surname: her surname
    // The record that B's list holds is the first one in A's list, so its index is 0. A null
    // record gives -1.
    EXPECT_EQ(a->partnershipIndex(static_cast<UkSvatba*>(b->partnerships.first())->partnership), 0);
    EXPECT_EQ(b->partnershipIndex(nullptr), -1);
    EXPECT_TRUE(a->hasPartner());
}

TEST(Svatba, RecordsWithoutTwoPartnersAreSkipped)
{
    Rod tree;
    Clovek* a = add(tree, "A");
    Clovek* b = add(tree, "B", 0);
    Svatba* lonely = partnership(a, nullptr, PartnershipType::married);
    const LifeToday life(Datum("1", "1", "2000"), 120, 15);
    Svatba* self = partnership(a, a, PartnershipType::married);
    partnership(a, b);
    // A record with no second partner has no end date.
    EXPECT_TRUE(lonely->endDate(life).year == "?");
    std::vector<std::string> names;
    // All three of A's records get an entry, but the one without a partner and the one with A on
    // both sides get empty names.
    a->fillPartnerNames(names, FixedDisplaySettings());
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "");
    // A record that pairs A with A never appears in B's list.
    EXPECT_FALSE(b->hasPartnership(self));
    // Only the A–B record is left, so A still has a partner.
    a->dropPartnershipsWithoutPartner();
    EXPECT_EQ(a->partnerships.count(), 1);
    EXPECT_TRUE(a->hasPartner());
    EXPECT_FALSE(tree.canChangeSex(a));

    // Removing a person whose list holds a record without a second partner frees it once.
    partnership(b, nullptr);
    tree.removePerson(b);
    // Removing B also takes the A–B record out of A's list, leaving A with none.
    EXPECT_EQ(a->partnerships.count(), 0);
    EXPECT_FALSE(a->hasPartner());
}

TEST(Svatba, OldFormatDatesBecomeTypes)
{
    // These two people live on the stack and belong to no tree, so the test frees the records
    // itself. It clears both lists first so that they point at nothing freed.
    Clovek p, q;
    Svatba* none = partnership(&p, &q);
    // A wedding date of all X's means no wedding: the type becomes plain and the X's become "?".
    none->wedding = date("X", "x", "X");
    Svatba* married = partnership(&p, &q);
    // A wedding with an X'd divorce becomes married, and the divorce year turns into "?".
    married->wedding = date("1", "2", "1900");
    married->divorce = date("X", "X", "X");
    Svatba* divorced = partnership(&p, &q);
    // A divorce with a known year makes the type divorced and keeps the year.
    divorced->wedding = date("1", "2", "1900");
    divorced->divorce = date("?", "?", "1910");
    p.convertOldPartnershipDates();
    EXPECT_EQ(none->type, PartnershipType::plain);
    EXPECT_EQ(none->wedding.month, "?");
    EXPECT_EQ(married->type, PartnershipType::married);
    EXPECT_EQ(married->divorce.year, "?");
    EXPECT_EQ(divorced->type, PartnershipType::divorced);
    EXPECT_EQ(divorced->divorce.year, "1910");
    p.partnerships.clear();
    q.partnerships.clear();
    delete none;
    delete married;
    delete divorced;
}

TEST(Svatba, SharingAfterTheOlderFormat)
{
    Rod tree;
    Clovek* a = add(tree, "A");
    Clovek* b = add(tree, "B", 0);
    Clovek* c = add(tree, "C", 0);
    // Each partner stored its own copy with itself as partner 1.
    Svatba* fromA = new Svatba;
    fromA->partner1 = a;
    fromA->partner2 = b;
    fromA->place = "Praha";
    a->partnerships.append(std::make_unique<UkSvatba>(fromA));
    Svatba* fromB = new Svatba;
    fromB->partner1 = b;
    fromB->partner2 = a;
    b->partnerships.append(std::make_unique<UkSvatba>(fromB));
    // C's partnership with A was stored by A only.
    Svatba* onlyA = new Svatba;
    onlyA->partner1 = a;
    onlyA->partner2 = c;
    a->partnerships.append(std::make_unique<UkSvatba>(onlyA));

    // Merges the two copies into one record that both A and B point at, and gives C the record
    // that only A held.
    tree.sharePartnerships();
    ASSERT_EQ(b->partnerships.count(), 1);
    Svatba* shared = static_cast<UkSvatba*>(b->partnerships.first())->partnership;
    EXPECT_TRUE(a->hasPartnership(shared));
    EXPECT_TRUE(c->hasPartnership(onlyA));
    // A keeps two entries: the merged A–B record and the A–C record.
    EXPECT_EQ(a->partnerships.count(), 2);

    // Both setters reach every record in the tree, including the one C received through sharing.
    tree.setAllPartnershipNumbers(-1);
    tree.setAllPartnershipFlags(1);
    EXPECT_EQ(onlyA->visited, 1);
    EXPECT_EQ(shared->number, -1);
    // The tree frees every shared record once when it goes (the sanitizer checks).
}
