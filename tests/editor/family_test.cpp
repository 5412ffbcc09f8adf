// Parents, children and siblings on the basic-data page as a person sets them: the parent
// boxes with their questions, checks and cycle test, the children and sibling lists, and the
// create, assign and remove commands.
#include "family_fixture.h"

#include "forms/pribuzni_form.h"
#include "forms/prirad_deti_form.h"
#include "forms/sourozenci_create_form.h"
#include "forms/vyber_dite_form.h"
#include "toolkit/keys.h"
#include "toolkit/runner.h"

#include <map>
#include <random>

namespace {

using Family = FamilyPage;

// Karel is already Petr's father when Jan's box is entered, so one choice has to link Jan to
// Karel, add Jan to Karel's children after Petr, put each brother in the other's sibling list and
// record a single undo step, which the undo and redo clicks below then reverse and restore.
TEST_F(Family, ChoosingAFatherLinksBothSidesMakesSiblingsAndUndoesInOneStep)
{
    Clovek* otec = add("Karel", "Kos", 1, "1900");
    Clovek* bratr = add("Petr", "Kos", 1, "1925");
    Clovek* jan = add("Jan", "Kos", 1, "1930");
    parent(bratr, otec, nullptr);
    show(jan);
    // The box is filled only when entered, so before the choice it holds just the not-given entry
    // at row 0; choose() focuses the box first for this reason.
    EXPECT_EQ(z().otecCB.Items.Count(), 1); // only the not-given entry until the box is entered
    EXPECT_EQ(z().otecCB.ItemIndex(), 0);

    // Display texts read surname, first name and number in brackets, because FamilyPage turns the
    // birth year off.
    choose(z().otecCB, "Kos Karel (0)");
    // The father box of a man offers every man but himself.
    EXPECT_EQ(z().otecCB.Items.IndexOf("Kos Jan (2)"), -1);
    EXPECT_EQ(jan->father, otec);
    EXPECT_EQ(names(otec->children), (std::vector<std::string>{"Petr", "Jan"}));
    EXPECT_EQ(lines(z().sourozenciLIST), (std::vector<std::string>{"Kos Petr (1)"}));
    EXPECT_EQ(names(bratr->siblings()), (std::vector<std::string>{"Jan"}));
    // Linking both sides and making the siblings together count as one step, not three.
    EXPECT_EQ(steps(), 1);

    // Choosing the father again changes and records nothing.
    choose(z().otecCB, "Kos Karel (0)");
    EXPECT_EQ(steps(), 1);

    // Undo has to clear the father, the child entry and Petr's sibling entry together, since they
    // were recorded as one step.
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->father, nullptr);
    EXPECT_FALSE(otec->hasChild(jan));
    EXPECT_TRUE(bratr->siblings().count() == 0);
    user::click(hl().layout().Znovu1);
    EXPECT_EQ(jan->father, otec);
    EXPECT_TRUE(otec->hasChild(jan));
}

// Taking a father away asks first: the first scripted answer neBT keeps him and puts his text back
// in the box with no step, and the second answer anoBT removes him.
TEST_F(Family, RemovingAFatherAsksAndNoKeepsHim)
{
    Clovek* otec = add("Karel", "Kos", 1);
    Clovek* jan = add("Jan", "Kos", 1);
    parent(jan, otec, nullptr);
    show(jan);
    script.press("", "neBT");
    choose(z().otecCB, " neuvedeno");
    EXPECT_EQ(jan->father, otec);
    EXPECT_EQ(z().otecCB.Text(), "Kos Karel (0)");
    EXPECT_EQ(steps(), 0);

    script.press("", "anoBT");
    choose(z().otecCB, " neuvedeno");
    EXPECT_EQ(jan->father, nullptr);
    EXPECT_FALSE(otec->hasChild(jan));
    ASSERT_EQ(steps(), 1);
    // Two questions were shown, one for each attempt.
    EXPECT_EQ(script.windowsShown().size(), 2u);
}

// Petr shares only Karel with Jana and Ota, who also share Marie; once Karel is deleted, Petr has
// no siblings left, while Jana and Ota stay siblings through Marie.
TEST_F(Family, ChildrenOfADeletedParentAreSiblingsOnlyThroughTheOtherParent)
{
    Clovek* karel = add("Karel", "Kos", 1);
    Clovek* marie = add("Marie", "Kosová", 0);
    Clovek* petr = add("Petr", "Kos", 1);
    Clovek* jana = add("Jana", "Kosová", 0);
    Clovek* ota = add("Ota", "Kos", 1);
    parent(petr, karel, nullptr);
    parent(jana, karel, marie);
    parent(ota, karel, marie);
    // parent() links children to parents only, so the sibling lists are rebuilt here before Petr's
    // page is read.
    hl().session.tree()->rebuildAllSiblingLists();
    show(petr);
    EXPECT_EQ(lines(z().sourozenciLIST), (std::vector<std::string>{"Kosová Jana (3)", "Kos Ota (4)"}));

    show(karel);
    // The answer is queued before the delete click, because the question is modal and must find it
    // waiting.
    script.press("", "anoBT");
    user::click(hl().layout().Vymaz1);
    ASSERT_EQ(hl().session.tree()->personCount(), 4);
    show(petr);
    EXPECT_TRUE(lines(z().sourozenciLIST).empty());
    std::string found;
    // The handler is registered before the click that opens the window; it copies the found-count
    // caption and closes the window with its back button.
    script.modal("Lipoveta", [&found](TForm& f) {
        auto& w = static_cast<TpribuzniFORM&>(f);
        found = w.pocetLB.Caption;
        user::click(w.zpetBT);
    });
    user::click(hl().layout().Sourozenci1);
    EXPECT_EQ(found, "Počet nalezených osob: 0");
    show(jana);
    EXPECT_EQ(lines(z().sourozenciLIST), (std::vector<std::string>{"Kos Ota (4)"}));
}

// Marie is Karel's daughter and Jan is Marie's son, so Karel is Jan's grandfather, and choosing
// Jan as Karel's father would run Karel, Jan, Marie, Karel.
TEST_F(Family, AParentThatWouldCloseACycleIsRefusedWhateverWayItRunsRound)
{
    // Jan's mother's father is Karel; making Jan the father of Karel closes a cycle through a
    // mother's line.
    Clovek* karel = add("Karel", "Kos", 1);
    Clovek* marie = add("Marie", "Kosová", 0);
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* jiny = add("Josef", "Pták", 1);
    parent(marie, karel, nullptr);
    parent(jan, nullptr, marie);
    // The mark is set beforehand, so the check at the end shows that the cycle search leaves it as
    // it was.
    karel->mark = 1;
    show(karel);

    choose(z().otecCB, "Kos Jan (2)");
    // The refusal shows one message, links nothing, records no step and sets the box back to the
    // not-given entry.
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(script.messageTexts()[0], "Zacyklení Lipovetau! Vracím původního otce.");
    EXPECT_EQ(karel->father, nullptr);
    EXPECT_FALSE(jan->hasChild(karel));
    EXPECT_EQ(z().otecCB.Text(), " neuvedeno");
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(karel->mark, 1) << "the marks of the groups are left alone";

    // A person who is no descendant is taken.
    choose(z().otecCB, "Pták Josef (3)");
    EXPECT_EQ(karel->father, jiny);
}

// A father born in 1950 for a child born in 1930 fails the date check; the refusal comes as an
// information box with only an OK button, and neither a link nor a step is made.
TEST_F(Family, ADateCheckRefusesAFatherYoungerThanTheChild)
{
    add("Karel", "Kos", 1, "1950");
    Clovek* jan = add("Jan", "Kos", 1, "1930");
    show(jan);
    choose(z().otecCB, "Kos Karel (0)");
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(script.messageTexts()[0], "Otec by byl mladší než dítě!");
    EXPECT_EQ(script.messages()[0].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(jan->father, nullptr);
    EXPECT_EQ(steps(), 0);
}

// A year such as "19x5", kept from a file of an older version, counts as unknown in the checks:
// the father is taken, and no text of a failed number conversion reaches the person.
TEST_F(Family, AFatherWhoseBirthYearIsNoNumberPassesTheChecksUnknown)
{
    // Karel's year holds a non-digit, his month is known, and his death month also holds a
    // non-digit, so the date checks meet text that is not a number on both his birth and his
    // death.
    Clovek* karel = add("Karel", "Kos", 1, "19x5");
    karel->birth.month = "3";
    karel->alive = 0;
    karel->death = Datum("1", "x", "1990");
    Clovek* jan = add("Jan", "Kos", 1, "1930");
    jan->birth.month = "5";
    jan->birth.day = "1";
    show(jan);
    choose(z().otecCB, "Kos Karel (0)");
    // An empty message list shows that the father passed every check with no complaint.
    EXPECT_EQ(script.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(jan->father, karel);
    // Its boxes are left with the part kept and checked as unknown.
    show(karel);
    // Changing the month and then entering and leaving the year box runs the checks of both boxes,
    // and the year text has to come out unchanged.
    typeOver(z().narozMesicCB, "2", z().narozMistoCB);
    user::focus(z().narozRokED);
    user::focus(z().narozMistoCB);
    EXPECT_EQ(karel->birth.year, "19x5");
    EXPECT_EQ(script.messageTexts(), std::vector<std::string>{});
}

// Both Jans get the same identifier, so their display texts are identical and only the object
// stored with each row tells the two apart.
TEST_F(Family, RowsOfEqualTextLeadToTheirOwnPerson)
{
    Clovek* karel = add("Karel", "Kos", 1);
    Clovek* first = add("Jan", "Kos", 1);
    Clovek* second = add("Jan", "Kos", 1);
    first->identifier = second->identifier = "x";
    parent(first, karel, nullptr);
    parent(second, karel, nullptr);
    hl().session.tree()->rebuildAllSiblingLists();
    // The second of the two as father: the box row carries its person.
    Clovek* kid = add("Ota", "Kos", 1);
    show(kid);
    user::focus(z().otecCB);
    int row = -1;
    // The row is found by its stored person, not its text; a text search would stop at the first
    // Jan.
    for (int i = 0; i < z().otecCB.Items.Count(); ++i)
        if (z().otecCB.Items.Objects(i) == second)
            row = i;
    ASSERT_GE(row, 0);
    user::pick(z().otecCB, row);
    EXPECT_EQ(kid->father, second);

    show(karel);
    // Karel's children list shows two identical lines, and IndexOfObject picks the row that
    // belongs to the second Jan.
    ASSERT_EQ(lines(z().detiLIST), (std::vector<std::string>{"Kos Jan (x)", "Kos Jan (x)"}));
    const int secondRow = z().detiLIST.Items.IndexOfObject(second);
    user::doubleClickLine(z().detiLIST, secondRow);
    EXPECT_EQ(current(), second);
    // Enter in the sibling list jumps as a double-click does, to the row's own person.
    user::pick(z().sourozenciLIST, 0);
    user::pressKey(hl().layout(), VK_RETURN);
    EXPECT_EQ(current(), first);
}

// Jan is marked dead, and the father created for him is expected to be a dead man; the mother
// created next is expected to be a woman.
TEST_F(Family, TheParentButtonsJumpOrCreateAParentOfTheChildsState)
{
    Clovek* jan = add("Jan", "Kos", 1);
    jan->alive = 0;
    show(jan);
    script.press("", "anoBT");
    user::click(z().otecBT);
    Clovek* otec = current();
    ASSERT_NE(otec, jan);
    EXPECT_EQ(jan->father, otec);
    EXPECT_EQ(otec->sex, 1);
    EXPECT_EQ(otec->alive, 0);
    EXPECT_TRUE(otec->hasChild(jan));

    show(jan);
    script.press("", "anoBT");
    user::click(z().matkaBT);
    Clovek* matka = current();
    EXPECT_EQ(matka->sex, 0);
    EXPECT_EQ(jan->mother, matka);

    // With a father already set, the button goes straight to him: no answer is queued and no
    // person is added.
    show(jan);
    user::click(z().otecBT);
    EXPECT_EQ(current(), otec);
}

// Eva and Jana are both women, so the child created from Eva's page takes Eva as mother, and Jana
// fills the father slot because it is the free one.
TEST_F(Family, ACreatedChildOfPartnersOfOneSexGetsBothParentsInTheTwoSlots)
{
    Clovek* eva = add("Eva", "Nová", 0);
    Clovek* jana = add("Jana", "Malá", 0);
    Clovek* starsi = add("Petr", "Malý", 1);
    parent(starsi, nullptr, jana);
    couple(eva, jana);
    show(eva);
    ASSERT_EQ(lines(z().partneriLIST), (std::vector<std::string>{"Malá Jana (1)"}));
    // Two questions are answered yes before the child is created.
    script.press("", "anoBT").press("", "anoBT");
    user::click(z().vytvorDiteBT);
    Clovek* dite = current();
    EXPECT_EQ(dite->mother, eva);
    EXPECT_EQ(dite->father, jana) << "the second mother takes the free slot";
    EXPECT_TRUE(eva->hasChild(dite));
    EXPECT_TRUE(jana->hasChild(dite));
    // Petr, Jana's older son, becomes a sibling of the new child through Jana, both ways.
    EXPECT_TRUE(starsi->hasSibling(dite));
    EXPECT_TRUE(dite->hasSibling(starsi));
}

TEST_F(Family, AssigningByAPartnerOfOneSexKeepsThePartnerAndFillsTheFreeSlot)
{
    Clovek* eva = add("Eva", "Nová", 0);
    Clovek* jana = add("Jana", "Malá", 0);
    Clovek* a = add("Ada", "Malá", 0);
    Clovek* b = add("Bob", "Malý", 1);
    Clovek* c = add("Cyril", "Malý", 1);
    Clovek* jiny = add("Otto", "Jiný", 1);
    parent(a, nullptr, jana);
    parent(b, nullptr, jana);
    parent(c, jiny, jana);
    couple(eva, jana);
    show(eva);
    // A text change is recorded so that the history is not empty; the zero steps afterwards then
    // prove the assignment cleared it.
    hl().session.tree()->recordTextChange(eva, "jmeno", "E", "Eva");
    // The answers go in order: assign by partner, then yes for Ada, yes for Bob and no for Cyril,
    // who already has a father.
    script.press("", "dlePartneraBT").press("", "anoBT").press("", "anoBT").press("", "neBT");
    user::click(z().priradDiteBT);
    EXPECT_EQ(steps(), 0) << "assigning cannot be undone and empties the history";
    EXPECT_EQ(a->mother, jana);
    EXPECT_EQ(a->father, eva);
    EXPECT_EQ(b->father, eva);
    EXPECT_EQ(c->father, jiny) << "answered no";
    EXPECT_EQ(names(jana->children), (std::vector<std::string>{"Ada", "Bob", "Cyril"}));
    // Eva's page lists only the two children she now parents, while all three stay Jana's
    // children.
    EXPECT_EQ(lines(z().detiLIST).size(), 2u);
    const std::vector<std::string> texts = script.messageTexts();
    EXPECT_TRUE(texts.empty());
}

// Jan was born in 1900, so the list offers only persons born no earlier or with an unknown year:
// Mladý in 1930 and Neznámý undated; Starý (1890) and Otec (1895) are left out.
TEST_F(Family, AssigningFromTheListOffersOnlyPersonsNotBornBeforeAndRecordsNothing)
{
    Clovek* jan = add("Jan", "Kos", 1, "1900");
    add("Starý", "Kos", 1, "1890");
    Clovek* mlady = add("Mladý", "Kos", 1, "1930");
    Clovek* neznamy = add("Neznámý", "Kos", 1);
    Clovek* otec = add("Otec", "Pták", 1, "1895");
    parent(neznamy, otec, nullptr);
    show(jan);
    std::vector<std::string> offered;
    // The first modal form is closed with No, and the second picks Neznámý from the list by a
    // double-click.
    script.modal("", [&](TForm& f) { f.ModalResult = mrNo; });
    script.modal("", [&](TForm&) {
        TvyberDiteFORM& d = *vyberDiteFORM;
        offered = d.ListBox1.Items.lines();
        user::pick(d.ListBox1, d.ListBox1.Items.IndexOfObject(neznamy));
        user::doubleClick(d.ListBox1);
    });
    script.press("", "anoBT"); // re-assign from Pták Otec
    // The list opens again; Mladý is picked, the neBT answer refuses him, and zpetBT ends the
    // assignment.
    script.modal("", [&](TForm&) {
        TvyberDiteFORM& d = *vyberDiteFORM;
        user::pick(d.ListBox1, d.ListBox1.Items.IndexOfObject(mlady));
        user::doubleClick(d.ListBox1);
    });
    script.press("", "neBT");
    script.press("", "zpetBT");
    user::click(z().priradDiteBT);
    EXPECT_EQ(offered,
              (std::vector<std::string>{"Kos Mladý (2)", "Kos Neznámý (3)"})); // Otec and Starý are older
    EXPECT_EQ(neznamy->father, jan);
    EXPECT_FALSE(otec->hasChild(neznamy));
    // Mladý was refused, so he stays without a father, and no message is shown at any point.
    EXPECT_EQ(mlady->father, nullptr);
    EXPECT_EQ(lines(z().detiLIST), (std::vector<std::string>{"Kos Neznámý (3)"}));
    EXPECT_EQ(script.messageTexts().size(), 0u);
}

TEST_F(Family, RemovingAChildIsOneStepThatUndoesBack)
{
    Clovek* otec = add("Karel", "Kos", 1);
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* petr = add("Petr", "Kos", 1);
    parent(jan, otec, nullptr);
    parent(petr, otec, nullptr);
    hl().session.tree()->rebuildAllSiblingLists();
    show(otec);
    // The remove button stays disabled until a child row is selected.
    EXPECT_FALSE(z().odeberDiteBT.Enabled);
    user::pick(z().detiLIST, z().detiLIST.Items.IndexOfObject(jan));
    EXPECT_TRUE(z().odeberDiteBT.Enabled);
    script.press("", "anoBT");
    user::click(z().odeberDiteBT);
    EXPECT_EQ(jan->father, nullptr);
    EXPECT_EQ(lines(z().detiLIST), (std::vector<std::string>{"Kos Petr (2)"}));
    EXPECT_FALSE(petr->hasSibling(jan));
    // Removing Jan clears his father and his sibling entry with Petr in one step, and undo brings
    // back both.
    ASSERT_EQ(steps(), 1);
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->father, otec);
    EXPECT_TRUE(otec->hasChild(jan));
    EXPECT_TRUE(petr->hasSibling(jan));
}

TEST_F(Family, ANewSiblingSharesTheParentsTheDialogChooses)
{
    Clovek* otec = add("Karel", "Kos", 1);
    Clovek* matka = add("Marie", "Kosová", 0);
    Clovek* jan = add("Jan", "Kos", 1);
    show(jan);
    // With neither parent set, the command only shows its message and creates no one.
    user::click(z().vytvorSourozenceBT);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(script.messageTexts()[0], "Osoba nemá zadaného otce ani matku, nelze vytvářet sourozence!");

    parent(jan, otec, matka);
    show(jan);
    // obaRodiceBT gives the new sibling both of Jan's parents, and matkuBT further down gives only
    // the mother.
    script.press("", "anoBT").press("", "obaRodiceBT");
    user::click(z().vytvorSourozenceBT);
    Clovek* novy = current();
    EXPECT_EQ(novy->father, otec);
    EXPECT_EQ(novy->mother, matka);
    EXPECT_TRUE(jan->hasSibling(novy));
    EXPECT_TRUE(novy->hasSibling(jan));

    show(jan);
    script.press("", "anoBT").press("", "matkuBT");
    user::click(z().vytvorSourozenceBT);
    EXPECT_EQ(current()->father, nullptr);
    EXPECT_EQ(current()->mother, matka);
    // Marie now has Jan and both new siblings, three children in all.
    EXPECT_EQ(matka->children.count(), 3);
}

// A person who says yes to every question and window: the random edits below meet questions
// whose number depends on the tree.
class AlwaysYes : public ModalRunner {
public:
    // The previous runner is saved and put back by the destructor, so the answers last only while
    // this object is in scope.
    AlwaysYes() : previous_(Application.installedRunner()) { Application.setRunner(this); }
    ~AlwaysYes() override { Application.setRunner(previous_); }
    // Each modal form is closed at once with a Yes result.
    void runModal(TForm& form) override
    {
        form.ModalResult = mrYes;
        form.tryCloseModal();
    }
    int messageBox(const std::string&, const std::string&, int flags) override
    {
        // The low four bits of the flags hold the button set: MB_OK|MB_ICONINFORMATION gives 0 and
        // is answered IDOK, while MB_YESNO gives 4 and is answered IDYES.
        return (flags & 0xF) == MB_OK ? IDOK : IDYES;
    }
    // File dialogs report a cancel, popup menus choose no item, and print jobs are dropped.
    bool execute(TCommonDialog&) override { return false; }
    TMenuItem* popup(TPopupMenu&, int, int) override { return nullptr; }
    void print(const PrintJob&) override { }

private:
    ModalRunner* previous_;
};

// Every person's sibling list (numbers, in list order) after a short seeded series of family
// edits on a tree whose lists were made at the start or are made when first used: short, so
// that many lists are still unmade when the edits around them run.
struct SiblingSeries : FamilyPage {
    std::map<int, std::vector<int>> listsAfterEdits(unsigned seed, bool onFirstUse);
};

std::map<int, std::vector<int>> SiblingSeries::listsAfterEdits(unsigned seed, bool onFirstUse)
{
    // Each call starts with a fresh empty tree, since one test calls this twice for every seed.
    hl().createEmptyTree();
    std::mt19937 rng(seed);
    // any(n) returns a number from 0 to n-1.
    auto any = [&](int n) { return int(rng() % unsigned(n)); };
    // "1900" appears twice, so two births in five are likely to be equal, and "?" leaves a birth
    // unknown.
    const char* years[] = {"?", "1900", "1900", "1901", "1850"};
    std::vector<Clovek*> persons;
    for (int i = 0; i < 100; ++i)
        persons.push_back(add("P" + std::to_string(i), "Kos", i % 2, years[any(5)]));
    // Persons 24 to 99 each get, with a chance of two in three, a father from the odd indices 1 to
    // 23 and a mother from the even indices 0 to 22; the first 24 have no parents, so the start
    // has no cycle.
    for (int i = 24; i < 100; ++i)
        setParents(persons[size_t(i)], any(3) ? persons[2 * size_t(any(12)) + 1] : nullptr,
                   any(3) ? persons[2 * size_t(any(12))] : nullptr);
    hl().session.tree()->rebuildChildLists();
    // The two calls differ only here: lists made now, or made when first asked for.
    if (onFirstUse)
        hl().session.tree()->buildSiblingListsOnFirstUse();
    else
        hl().session.tree()->rebuildAllSiblingLists();
    hl().personList.fill();

    AlwaysYes yes;
    ZakladniSheet& sheet = z();
    auto randomPerson = [&]() -> Clovek* {
        std::vector<Clovek*> all;
        hl().session.tree()->forEachPerson([&](Clovek* p) { all.push_back(p); });
        // A new list is gathered at each pick, because deletions change who exists.
        return all[size_t(any(int(all.size())))];
    };
    // With 25 steps, many lists are still unmade when the edits around them run.
    for (int step = 0; step < 25; ++step) {
        Clovek* p = randomPerson();
        show(p);
        // Cases 0 and 1 both choose a parent, which gives that edit two chances in ten.
        switch (any(10)) {
        case 0:
        case 1: { // a parent chosen or taken away in its box
            TComboBox& box = any(2) ? sheet.otecCB : sheet.matkaCB;
            // The box is entered first so that it is filled; row 0, the not-given entry, takes the
            // parent away.
            user::focus(box);
            user::pick(box, any(box.Items.Count()));
            break;
        }
        case 2:
            user::click(sheet.vytvorDiteBT);
            break;
        case 3:
            user::click(sheet.vytvorSourozenceBT);
            break;
        case 4:
            if (sheet.detiLIST.Items.Count() > 0) {
                user::pick(sheet.detiLIST, any(sheet.detiLIST.Items.Count()));
                user::click(sheet.odeberDiteBT);
            }
            break;
        case 5:
            // The child is drawn again and skipped if it is the shown person.
            if (Clovek* child = randomPerson(); child != p)
                hl().editor.assignChild(child, nullptr, false);
            break;
        case 6:
            // Deletion happens in only a quarter of case 6, one step in forty, so the tree keeps
            // most of its people.
            if (any(4) == 0)
                hl().editor.confirmDeletePerson();
            break;
        case 7:
            // The father button is chosen two times in three, the mother button one in three.
            user::click(any(3) ? sheet.otecBT : sheet.matkaBT);
            break;
        case 8:
            // The new birth year comes from the same weighted set, and leaving for the first-name
            // box applies it.
            typeOver(sheet.narozRokED, years[any(5)], sheet.jmenoCB);
            break;
        case 9:
            // Between one and four clicks, each an undo two times in three and a redo otherwise.
            for (int i = any(4); i >= 0; --i)
                user::click(any(3) ? hl().layout().Zpet1 : hl().layout().Znovu1);
            break;
        }
    }
    std::map<int, std::vector<int>> lists;
    hl().session.tree()->forEachPerson([&](Clovek* p) {
        std::vector<int>& numbers = lists[p->number];
        for (UkClovek* e : p->siblings().items<UkClovek>())
            numbers.push_back(e->person() ? e->person()->number : -1);
    });
    return lists;
}

// Sibling lists made when first asked for come out exactly as lists made at the open and kept
// by every edit since, order included where unknown or equal births leave it to the history.
TEST_F(SiblingSeries, ListsMadeOnFirstUseEqualListsMadeAtTheStart)
{
    // Both runs of a seed draw the same numbers, so they make the same edits as long as the tree
    // answers the same; any difference in the lists then comes from when they were made.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const auto eager = listsAfterEdits(seed, false);
        const auto onFirstUse = listsAfterEdits(seed, true);
        EXPECT_EQ(onFirstUse, eager) << "seed " << seed;
        size_t entries = 0;
        for (const auto& [number, list] : eager)
            entries += list.size();
        // More than 20 entries in all shows that the series left real sibling lists to compare.
        EXPECT_GT(entries, 20u) << "seed " << seed;
    }
}

} // namespace

// Children made one after another on their father's page, none of them dated, stand in the order
// they were made in, in his list and in their siblings', after every save and open.
TEST_F(FamilyPage, UndatedChildrenKeepTheirOrderThroughEverySaveAndOpen)
{
    // The number is kept across save and open, while pointers are not, so the father is found
    // again by his number.
    const int father = add("Otec", "Kos", 1)->number;
    for (const char* name : {"Prvni", "Druhy", "Treti"}) {
        show(hl().session.tree()->findPersonByNumber(father));
        {
            // The block limits the yes-answers to this click; the script's own answers return
            // after it.
            AlwaysYes yes;
            user::click(z().vytvorDiteBT);
        }
        current()->firstName = name;
    }
    // The tree is saved, then closed, opened and saved again three times, so an order that drifts
    // on any pass would show.
    const std::string file = folder() + "save/deti.rod";
    script.file(file);
    user::click(hl().layout().Ulozit1);
    for (int round = 0; round < 3; ++round) {
        reopen(file);
        ASSERT_TRUE(hl().session.tree()) << round;
        Clovek* otec = hl().session.tree()->findPersonByNumber(father);
        ASSERT_TRUE(otec);
        EXPECT_EQ(names(otec->children), (std::vector<std::string>{"Prvni", "Druhy", "Treti"})) << round;
        // Treti is the last child made, and his siblings have to come in the order they were made.
        const Clovek* treti = static_cast<UkClovek*>(otec->children.last())->person();
        EXPECT_EQ(names(treti->siblings()), (std::vector<std::string>{"Prvni", "Druhy"})) << round;
        show(otec);
        EXPECT_EQ(z().detiLIST.Items.Count(), 3);
        EXPECT_NE(z().detiLIST.Items[0].find("Prvni"), std::string::npos) << round;
        user::click(hl().layout().Ulozit1);
    }
}

// A child made long before its parent joins the family by "Přiřaď" or by the father box: the
// children and sibling lists the pages show then are the ones every later open shows.
TEST_F(FamilyPage, AnOlderPersonGivenAFatherStandsWhereEveryReopenPutsIt)
{
    // Xaver and Yvo get the lowest numbers, being added before the fathers and their children.
    const int assigned = add("Xaver", "Kos", 1)->number;
    const int chosen = add("Yvo", "Pták", 1)->number;
    std::vector<int> fathers;
    for (const char* surname : {"Kos", "Pták"}) {
        Clovek* father = add("Otec", surname, 1);
        fathers.push_back(father->number);
        for (const char* name : {"Ada", "Bob"}) {
            show(father);
            {
                AlwaysYes yes;
                user::click(z().vytvorDiteBT);
            }
            current()->firstName = name;
            current()->surname = surname;
        }
    }
    Rod* tree = hl().session.tree();
    Clovek* xaver = tree->findPersonByNumber(assigned);
    show(tree->findPersonByNumber(fathers[0]));
    // The first form is closed with No and the list form picks Xaver; the yes answer and the back
    // button then end the assignment.
    script.modal("", [](TForm& f) { f.ModalResult = mrNo; });
    script.modal("", [xaver](TForm&) {
        user::pick(vyberDiteFORM->ListBox1, vyberDiteFORM->ListBox1.Items.IndexOfObject(xaver));
        user::doubleClick(vyberDiteFORM->ListBox1);
    });
    script.press("", "anoBT").press("", "zpetBT");
    user::click(z().priradDiteBT);
    show(tree->findPersonByNumber(chosen));
    // name() builds the same display text the box shows, so the father can be chosen by text.
    choose(z().otecCB, name(tree->findPersonByNumber(fathers[1])));
    ASSERT_EQ(xaver->father, tree->findPersonByNumber(fathers[0]));
    ASSERT_EQ(tree->findPersonByNumber(chosen)->father, tree->findPersonByNumber(fathers[1]));
    // The father's choice undone and done again joins the child the same way.
    user::click(hl().layout().Zpet1);
    ASSERT_FALSE(tree->findPersonByNumber(fathers[1])->hasChild(tree->findPersonByNumber(chosen)));
    user::click(hl().layout().Znovu1);

    // Each father's children, then the siblings of each child, as the pages show them.
    auto pages = [&] {
        std::vector<std::vector<std::string>> shown;
        for (const int number : fathers) {
            Clovek* father = hl().session.tree()->findPersonByNumber(number);
            show(father);
            shown.push_back(lines(z().detiLIST));
            for (UkClovek* e : father->children.items<UkClovek>()) {
                show(e->person());
                shown.push_back(lines(z().sourozenciLIST));
            }
        }
        return shown;
    };
    // Each older person stands before the two children made on the father's page.
    EXPECT_EQ(names(xaver->father->children), (std::vector<std::string>{"Xaver", "Ada", "Bob"}));
    EXPECT_EQ(names(xaver->siblings()), (std::vector<std::string>{"Ada", "Bob"}));
    EXPECT_EQ(names(tree->findPersonByNumber(fathers[1])->children),
              (std::vector<std::string>{"Yvo", "Ada", "Bob"}));
    // The snapshot is taken before the first save, and every reopen has to give it back exactly.
    const std::vector<std::vector<std::string>> before = pages();

    const std::string file = folder() + "save/prirazeni.rod";
    script.file(file);
    user::click(hl().layout().Ulozit1);
    for (int round = 0; round < 2; ++round) {
        reopen(file);
        ASSERT_TRUE(hl().session.tree()) << round;
        EXPECT_EQ(pages(), before) << round;
        user::click(hl().layout().Ulozit1);
    }
}

// A father or a mother counts in the share of filled fields: after each family command the
// share held is the share shown, in the list and in its order by "%".
TEST_F(Family, EveryFamilyCommandShowsTheShareThePersonNowHolds)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Malá", 0);
    // The shares are worked out first, and the list is sorted by its fourth choice, the "%" order.
    hl().session.tree()->updateAllPercentFilled();
    user::pick(hl().layout().setrid, 3);
    show(jan);
    script.press("", "anoBT");
    user::click(z().otecBT);
    // The expected shares move by 9 for each parent link: 27 with a father, 36 once a mother is
    // added, and back to 27 and then 18 as one link and then the other is lost.
    EXPECT_EQ(jan->percentFilled, 27) << "a father made";

    show(eva);
    script.modal("", [](TForm& f) { f.ModalResult = mrNo; });
    script.modal("", [jan](TForm&) {
        user::pick(vyberDiteFORM->ListBox1, vyberDiteFORM->ListBox1.Items.IndexOfObject(jan));
        user::doubleClick(vyberDiteFORM->ListBox1);
    });
    script.press("", "anoBT").press("", "zpetBT");
    user::click(z().priradDiteBT);
    EXPECT_EQ(jan->percentFilled, 36) << "a child assigned from the list";

    show(jan);
    script.press("", "anoBT");
    user::click(z().vytvorDiteBT);
    // A child made by the button has one parent and is expected at 9; a sibling made with both
    // parents is expected at 18.
    EXPECT_EQ(current()->percentFilled, 9) << "a child made";
    show(jan);
    script.press("", "anoBT").press("", "obaRodiceBT");
    user::click(z().vytvorSourozenceBT);
    EXPECT_EQ(current()->percentFilled, 18) << "a sibling made";
    std::vector<int> shares;
    // Either direction of the "%" order is accepted; what matters is that the new row has moved
    // past the child's.
    for (Polozka* r = hl().personList.firstRow(); r; r = r->next)
        shares.push_back(r->person->percentFilled);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()) ||
                std::is_sorted(shares.rbegin(), shares.rend()))
        << "the new row has passed the child's";

    show(eva);
    user::pick(z().detiLIST, z().detiLIST.Items.IndexOfObject(jan));
    script.press("", "anoBT");
    user::click(z().odeberDiteBT);
    EXPECT_EQ(jan->percentFilled, 27) << "a child removed";
    show(jan->father);
    script.press("", "anoBT");
    // Deleting Jan's father takes away one link, so Jan drops from 27 to 18.
    user::click(hl().layout().Vymaz1);
    EXPECT_EQ(jan->percentFilled, 18) << "a parent deleted";
}
