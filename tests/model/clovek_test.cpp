/*
 * Tests the person record Clovek: its defaults, names, age in days, sibling and child links, walks
 * over ancestors and descendants, its first wedding, period texts and its two note lists. People
 * are made by hand or with the model helpers and linked directly through father, mother, children
 * and partnerships. Each test therefore owns every object it makes and has to undo any link held
 * outside a unique_ptr. ClockFixed pins the clock that Clovek reads for its creation time and
 * ages, and personsOf turns a list of UkClovek entries into the people they point to.
 */
#include "model/casove_obdobi.h"
#include "model/clovek.h"
#include "model/display_settings.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "model_helpers.h"
#include "system/datetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Keeps the list's order, which the sibling tests compare exactly.
std::vector<const Clovek*> personsOf(const Prvky& list)
{
    std::vector<const Clovek*> out;
    for (UkClovek* e : list.items<UkClovek>())
        out.push_back(e->person());
    return out;
}

// Installs a clock that always returns t. The destructor passes an empty function so the fixed
// time does not reach later tests.
struct ClockFixed {
    explicit ClockFixed(TDateTime t)
    {
        setClock([t] { return t; });
    }
    ~ClockFixed() { setClock({}); }
};

} // namespace

TEST(Clovek, NewPersonIsALivingUnnumberedMan)
{
    // The extra half day checks that created keeps the time of day, not only the date.
    ClockFixed clock(encodeDate(2020, 5, 1) + 0.5);
    Clovek p;
    // -1 marks a person that has no number yet.
    EXPECT_EQ(p.number, -1);
    EXPECT_EQ(p.sex, 1);
    EXPECT_EQ(p.alive, 1);
    EXPECT_EQ(p.lock, 0);
    EXPECT_TRUE(p.firstName.empty() && p.identifier.empty() && p.web2.empty());
    EXPECT_EQ(p.birth.year, "?");
    EXPECT_EQ(p.death.day, "?");
    EXPECT_EQ(p.father, nullptr);
    EXPECT_EQ(p.children.count() + p.siblings().count() + p.partnerships.count(), 0);
    EXPECT_DOUBLE_EQ(p.created, encodeDate(2020, 5, 1) + 0.5);
}

// The first flag takes a woman's birth surname, falling back to her surname when none is recorded.
// The second adds the birth year, or "?" when it is unknown, and the third adds the identifier in
// parentheses.
TEST(Clovek, DisplayName)
{
    std::unique_ptr<Clovek> w(makePerson("Jana", "Nováková", 0, date("?", "?", "1950")));
    w->birthSurname = "Svobodová";
    w->identifier = "12";
    EXPECT_EQ(w->displayName(true, false, false), "Svobodová Jana");
    EXPECT_EQ(w->displayName(false, true, true), "Nováková Jana, 1950 (12)");
    w->birthSurname = ""; // none recorded: her surname, not none at all
    EXPECT_EQ(w->displayName(true, false, false), "Nováková Jana");
    EXPECT_EQ(w->fullName(true, false), "Jana Nováková");
    std::unique_ptr<Clovek> m(makePerson("Petr", "", 1));
    m->birthSurname = "Dvořák";
    // With no surname, the man's birth surname is shown even though the first flag is off.
    EXPECT_EQ(m->displayName(false, true, false), "Dvořák Petr, ?");
    m->surname = "Novák";
    // Once a surname exists, the first flag does not bring up a man's birth surname.
    EXPECT_EQ(m->displayName(true, false, false), "Novák Petr");
}

TEST(Clovek, FullAndGedcomNames)
{
    Clovek p;
    p.number = 7;
    // With no names at all, only the second flag gives the placeholder with the number; otherwise
    // the blank between the empty names is all that remains.
    EXPECT_EQ(p.fullName(false, true), "neznámé jméno (7)");
    EXPECT_EQ(p.fullName(false, false), " ");
    p.surname = "Novák";
    EXPECT_EQ(p.fullName(false, true), " Novák");
    p.firstName = "Jan";
    p.titlesBefore = "Ing.";
    p.titlesAfter = "CSc.";
    EXPECT_EQ(p.fullName(false, true), "Ing. Jan Novák, CSc.");
    // The surname goes between slashes after the given names.
    EXPECT_EQ(p.gedcomName(), "Jan /Novák/");

    Clovek w;
    w.sex = 0;
    w.surname = "Nováková";
    EXPECT_EQ(w.gedcomName(), "/Nováková/");
    w.birthSurname = "Malá";
    w.firstName = "Eva";
    // A woman's GEDCOM name and birth-name form use her birth surname once one is recorded.
    EXPECT_EQ(w.gedcomName(), "Eva /Malá/");
    EXPECT_EQ(w.fullName(true, false), "Eva Malá");
    EXPECT_EQ(w.fullName(false, false), "Eva Nováková");
}

TEST(Clovek, SexTextComesFromTheLanguageFile)
{
    FakeTexts texts;
    EXPECT_EQ(Clovek::sexText(texts, 1), "muž");
    EXPECT_EQ(Clovek::sexText(texts, 0), "žena");
    texts.overrides["zena"] = "woman";
    EXPECT_EQ(Clovek::sexText(texts, 0), "woman");
    // The first key asked is the man's, since sex 1 was read first.
    EXPECT_EQ(texts.asked.front(), "vyplneniFormulare/muz");
}

// Ages are counted with 365-day years and 30-day months. With the clock fixed, year-only 1950
// gives 50 * 365. March adds (6 - 3) * 30. Day 20 against day 15 takes off 5 days.
TEST(Clovek, AgeInDays)
{
    ClockFixed clock(encodeDate(2000, 6, 15));
    Clovek p;
    p.birth = date("?", "?", "1950");
    EXPECT_EQ(p.ageInDays(), 50 * 365);
    p.birth = date("?", "3", "1950");
    EXPECT_EQ(p.ageInDays(), 50 * 365 + 3 * 30);
    p.birth = date("20", "3", "1950");
    EXPECT_EQ(p.ageInDays(), 50 * 365 + 3 * 30 - 5);
    // Dead with an unknown death date: -1, not an age up to the clock.
    p.alive = 0;
    EXPECT_EQ(p.ageInDays(), -1);
    p.death = date("1", "1", "1940");
    EXPECT_LT(p.ageInDays(), 0);
    // The widest year strings must not overflow: 2147483647 - (-2147483648) = 4294967295 years,
    // times 365, only fits in 64 bits.
    p.death = date("1", "1", "2147483647");
    p.birth = date("1", "1", "-2147483648");
    EXPECT_EQ(p.ageInDays(), int64_t(4294967295LL) * 365);
}

TEST(Clovek, SiblingListsFollowTheParents)
{
    std::unique_ptr<Clovek> dad(makePerson("Otec", "X")), mum(makePerson("Matka", "X", 0));
    std::unique_ptr<Clovek> a(makePerson("A", "X", 1, date("1", "1", "1980")));
    std::unique_ptr<Clovek> b(makePerson("B", "X", 1, date("1", "1", "1970")));
    std::unique_ptr<Clovek> c(makePerson("C", "X", 1, date("1", "1", "1975")));
    for (Clovek* k : {a.get(), b.get(), c.get()}) {
        k->father = dad.get();
        dad->children.append(std::make_unique<UkClovek>(k));
    }
    b->mother = mum.get();
    c->mother = mum.get();
    mum->children.append(std::make_unique<UkClovek>(b.get()));
    mum->children.append(std::make_unique<UkClovek>(c.get()));

    // Adds the father's other children in his child order, and the link goes both ways: b now
    // lists a.
    a->addSiblingsFromParent(dad.get());
    EXPECT_EQ(personsOf(a->siblings()), (std::vector<const Clovek*>{b.get(), c.get()}));
    EXPECT_TRUE(b->hasSibling(a.get()));
    // A second call adds no duplicates.
    a->addSiblingsFromParent(dad.get()); // nothing twice
    EXPECT_EQ(a->siblings().count(), 2);

    EXPECT_EQ(personsOf(b->siblings()), (std::vector<const Clovek*>{c.get(), a.get()}));
    EXPECT_EQ(personsOf(a->siblings()), (std::vector<const Clovek*>{b.get(), c.get()}));
    EXPECT_FALSE(c->hasSibling(c.get()));

    // Without the father, B still shares the mother with C but nothing with A.
    b->father = nullptr;
    b->pruneSiblings();
    EXPECT_EQ(personsOf(b->siblings()), (std::vector<const Clovek*>{c.get()}));
    EXPECT_FALSE(a->hasSibling(b.get()));
    EXPECT_EQ(b->siblingEntry(a.get()), nullptr);

    dad->removeChild(b.get());
    // Removing a child that is not there leaves the list unchanged.
    dad->removeChild(b.get()); // not there any more: nothing
    EXPECT_EQ(dad->children.count(), 2);
    EXPECT_EQ(dad->childEntry(b.get()), nullptr);
}

// Each walk uses mark as its visited flag, so marks are reset before every call. A cycle must not
// make a walk loop or recurse forever.
TEST(Clovek, WalksOverAncestorsSurviveCyclesAndDeepLines)
{
    std::unique_ptr<Clovek> a(new Clovek), b(new Clovek), c(new Clovek);
    a->father = b.get();
    b->mother = c.get();
    c->father = a.get(); // a damaged file: a is its own great-grandson
    a->mark = b->mark = c->mark = 0;
    EXPECT_TRUE(a->isAncestor(c.get()));
    a->mark = b->mark = c->mark = 0;
    // Through the cycle, a is found among its own ancestors.
    EXPECT_TRUE(a->isAncestor(a.get()));
    int g = a->generations();
    // Only bounds are checked, since a cycle has no true depth.
    EXPECT_GE(g, 0);
    EXPECT_LE(g, 2);
    a->mark = b->mark = c->mark = 0;
    a->markAncestors();
    EXPECT_TRUE(a->mark && b->mark && c->mark);

    // A straight line of 100000 fathers must be walked without running out of stack.
    const int depth = 100000;
    std::vector<std::unique_ptr<Clovek>> line;
    for (int i = 0; i < depth; ++i) {
        line.emplace_back(new Clovek);
        if (i > 0) {
            line[i]->father = line[i - 1].get();
            line[i - 1]->children.append(std::make_unique<UkClovek>(line[i].get()));
        }
    }
    EXPECT_EQ(line.back()->generations(), depth - 1);
    EXPECT_FALSE(line.back()->isAncestor(line.back().get()));
    // isAncestor leaves its marks set along the way it walked.
    EXPECT_TRUE(line.back()->mark && line.front()->mark);
    for (auto& p : line)
        p->mark = 0;
    // markDescendants marks everyone below but not the person it starts from.
    line.front()->markDescendants();
    EXPECT_TRUE(line.back()->mark);
    EXPECT_FALSE(line.front()->mark);
    for (auto& p : line)
        p->mark = 0;
    line.back()->markAncestors();
    EXPECT_TRUE(line.front()->mark);
}

TEST(Clovek, FirstWeddingAndFirstChild)
{
    std::unique_ptr<Clovek> p(new Clovek), q(new Clovek), r(new Clovek), s(new Clovek);
    // A wedding with no date is never chosen as first.
    Svatba* unknown = partnership(p.get(), q.get());
    Svatba* later = partnership(p.get(), r.get());
    Svatba* yearOnly = partnership(p.get(), s.get());
    later->wedding = date("5", "5", "1960");
    yearOnly->wedding = date("?", "?", "1955");
    // The year-only 1955 wedding sorts before the full 1960 date.
    EXPECT_EQ(p->firstWedding(), yearOnly);
    yearOnly->wedding = date("?", "?", "1960"); // cannot be ordered against 5.5.1960: stays first
    // The year-only 1960 wedding cannot be put before the full date in the same year, so the full
    // date wins.
    EXPECT_EQ(p->firstWedding(), later);
    EXPECT_NE(p->firstWedding(), unknown);
    EXPECT_EQ(q->firstChild(), nullptr);
    // No list may still hold a Svatba when it is deleted by hand below.
    p->partnerships.clear();
    q->partnerships.clear();
    r->partnerships.clear();
    s->partnerships.clear();
    delete unknown;
    delete later;
    delete yearOnly;
}

TEST(Clovek, PeriodTexts)
{
    Clovek p;
    auto* e = new CasoveObdobi("Brno");
    e->from = "1950";
    p.residences.append(std::unique_ptr<Prvek>(e));
    p.residences.append(std::make_unique<CasoveObdobi>("Praha"));
    std::vector<std::string> lines{"old"};
    // The output list is replaced, not appended to, and a known "from" is added in parentheses.
    p.fillPeriodTexts(p.residences, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Brno (1950)", "Praha"}));
}

TEST(Clovek, ListEntriesLetGoOfADestroyedPerson)
{
    Prvky list;
    Clovek* p = new Clovek;
    list.append(std::make_unique<UkClovek>(p));
    list.append(std::make_unique<UkGrClovek>(p));
    delete p;
    // Both entry kinds drop their pointer when the person is destroyed, so the list holds no
    // dangling pointer.
    EXPECT_EQ(static_cast<UkClovek*>(list.first())->person(), nullptr);
    EXPECT_EQ(static_cast<UkClovek*>(list.last())->person(), nullptr);
}

// Both lists of notes share one packed block: an edit of one never touches the other, and each
// line comes back as it went in, whatever its bytes or length (the lengths around where their
// written size grows by a byte, and one over 64 KiB).
TEST(Clovek, EachListOfNotesKeepsItsLinesThroughTheOthersEdits)
{
    using Lines = std::vector<std::string>;
    // Covers an empty line, lengths just below and at 128 and 16384, a lone CR and LF, a NUL and
    // high bytes, a line over 64 KiB, and a trailing empty line.
    const Lines odd{"",
                    std::string(127, 'a'),
                    std::string(128, 'b'),
                    "Matrika říše\r",
                    "\n",
                    std::string("\0\xFF\x80", 3),
                    std::string(16383, 'c'),
                    std::string(16384, 'd'),
                    std::string(70000, 'e'),
                    ""};
    const Lines book{"kniha 3, str. 14"};
    Clovek p;
    p.setFurtherTexts(odd);
    p.setRegisterNotes(book);
    EXPECT_EQ(p.furtherTexts(), odd);
    EXPECT_EQ(p.registerNotes(), book);
    // The returned list also answers size, indexing and toVector, not only comparison.
    EXPECT_EQ(p.furtherTexts().size(), odd.size());
    EXPECT_EQ(p.furtherTexts()[8], odd[8]);
    EXPECT_EQ(p.furtherTexts().toVector(), odd);

    // Appending to the register notes and then replacing the further texts must leave the appended
    // lines in place.
    p.appendLines(NoteList::registerNotes, odd);
    p.setFurtherTexts({"jeden"});
    Lines both = book;
    both.insert(both.end(), odd.begin(), odd.end());
    EXPECT_EQ(p.furtherTexts(), Lines{"jeden"});
    EXPECT_EQ(p.registerNotes(), both);
    p.appendLines(NoteList::furtherTexts, book);
    EXPECT_EQ(p.furtherTexts(), (Lines{"jeden", "kniha 3, str. 14"}));
    EXPECT_EQ(p.registerNotes(), both);

    // The same lines read alike wherever they are kept; others do not.
    Clovek q;
    // Equality compares lines, not where they are stored, so equal lists on two people compare
    // equal.
    q.setRegisterNotes(both);
    EXPECT_EQ(q.registerNotes(), p.registerNotes());
    EXPECT_NE(q.registerNotes(), p.furtherTexts());
    EXPECT_NE(p.registerNotes(), odd);

    // An emptied list leaves the other whole; a list of empty lines is no empty list.
    p.setFurtherTexts({});
    EXPECT_TRUE(p.furtherTexts().empty());
    EXPECT_EQ(p.registerNotes(), both);
    // Two empty lines still count as a list of two.
    p.setFurtherTexts({"", ""});
    p.setRegisterNotes({});
    EXPECT_EQ(p.furtherTexts(), (Lines{"", ""}));
    EXPECT_TRUE(p.registerNotes().empty());
    p.setFurtherTexts({});
    EXPECT_TRUE(p.furtherTexts().empty() && p.registerNotes().empty());
}
