// The partnerships area of the basic-data page as a person uses it: adding, changing, moving
// and deleting partners, the married and divorced boxes, the partnership's fields with their
// checks and undo, the summary, and the family kept through a save and an open.
#include "family_fixture.h"

#include "forms/shrnuti_svatby_form.h"
#include "forms/vyber_partnera_form.h"
#include "system/codec.h"
#include "system/fileio.h"

#include <filesystem>

namespace {

using Partnerships = FamilyPage;

// The partner dialog: the person double-clicks the line of `text`.
void pickPartner(ScriptedRunner& script, const std::string& text, std::vector<std::string>* offered = nullptr)
{
    // Queued before the click that opens the partner dialog, as every caller here does. The lambda
    // copies `text` and the `offered` pointer, so both outlive this call.
    script.modal("", [text, offered](TForm&) {
        TvyberPartnera& d = *vyberPartnera;
        if (offered)
            *offered = d.nabidkaLIST.Items.lines();
        // The dialog is expected to open with Button1 disabled, so the choice is made by the
        // double-click alone.
        EXPECT_FALSE(d.Button1.Enabled);
        user::doubleClickLine(d.nabidkaLIST, d.nabidkaLIST.Items.IndexOf(text));
    });
}

TEST_F(Partnerships, APersonWithoutPartnersShowsOnlyTheAddButton)
{
    // Each person here has only his own data, so the page offers only a new partnership and hides
    // the married box and the wedding year.
    Clovek* jan = add("Jan", "Kos", 1);
    show(jan);
    EXPECT_TRUE(z().vytvorSvatbuBT.Visible);
    EXPECT_FALSE(z().zmenPartneraBT.Visible);
    EXPECT_FALSE(z().zmenPartneraBT.Enabled);
    EXPECT_FALSE(z().oddaniCHECK.Visible);
    EXPECT_FALSE(z().svatbaRokED.Visible);
}

TEST_F(Partnerships, AddingAChosenPartnerSharesOnePartnershipAndItsUndoAsks)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    add("Petr", "Novák", 1);
    show(jan);
    std::vector<std::string> offered;
    // Lines read surname, first name and the bracketed identifier that the order of adding gives:
    // Jan 0, Eva 1, Petr 2. Petr, the other man, is left out of the offer.
    pickPartner(script, "Nová Eva (1)", &offered);
    user::click(z().vytvorSvatbuBT);
    EXPECT_EQ(offered, (std::vector<std::string>{"Nová Eva (1)"})) << "a man is offered the women";
    ASSERT_EQ(jan->partnerships.count(), 1);
    ASSERT_EQ(eva->partnerships.count(), 1);
    // Both persons' entries point at one shared Svatba, and partner1 is the person on whose page
    // it was made.
    Svatba* s = static_cast<UkSvatba*>(jan->partnerships.first())->partnership;
    EXPECT_EQ(static_cast<UkSvatba*>(eva->partnerships.first())->partnership, s);
    EXPECT_EQ(s->partner1, jan);
    EXPECT_EQ(lines(z().partneriLIST), (std::vector<std::string>{"Nová Eva (1)"}));
    EXPECT_EQ(z().partneriLIST.ItemIndex(), 0);
    EXPECT_TRUE(z().oddaniCHECK.Visible);
    EXPECT_FALSE(z().oddaniCHECK.Checked());
    EXPECT_FALSE(z().svatbaRokED.Visible);
    ASSERT_EQ(steps(), 1);

    // Undoing a partnership asks first. The yes answer is queued before the undo click that raises
    // the question.
    script.press("", "anoBT");
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->partnerships.count(), 0);
    EXPECT_EQ(eva->partnerships.count(), 0);
    EXPECT_TRUE(lines(z().partneriLIST).empty());
}

TEST_F(Partnerships, ANewPersonAsPartnerIsOfTheOtherSexShownAndOneStep)
{
    Clovek* eva = add("Eva", "Nová", 0);
    show(eva);
    // The partner dialog's button for a new person is pressed instead of picking a line. The new
    // person is then the one shown.
    script.press("", "vytvorNovehoBT");
    user::click(z().vytvorSvatbuBT);
    Clovek* novy = current();
    ASSERT_NE(novy, eva);
    EXPECT_EQ(novy->sex, 1);
    EXPECT_EQ(hl().session.tree()->personCount(), 2);
    EXPECT_EQ(lines(z().partneriLIST), (std::vector<std::string>{"Nová Eva (0)"}));
    // Jan's page is left for the new person's page, which lists Eva as partner.
    EXPECT_EQ(steps(), 1) << "only the partnership, not the person";

    // Undo takes the partnership away and offers to delete the person it made.
    script.press("", "anoBT").press("", "anoBT");
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(eva->partnerships.count(), 0);
    EXPECT_EQ(hl().session.tree()->personCount(), 1);
    EXPECT_EQ(current(), eva);
    EXPECT_FALSE(hl().session.tree()->canUndo());
}

TEST_F(Partnerships, MarryingShowsAnUnknownWeddingAndAYearOverTheLimitIsReset)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    Svatba* s = couple(jan, eva);
    // An old place is set so the test can show that marrying clears it.
    s->place = "staré";
    show(jan);
    // A step is recorded first, so that the count of 0 after marrying proves the history was
    // emptied rather than already empty.
    hl().session.tree()->recordTextChange(jan, "jmeno", "J", "Jan");
    user::click(z().oddaniCHECK);
    EXPECT_EQ(s->type, PartnershipType::married);
    EXPECT_EQ(steps(), 0) << "a state change empties the history";
    EXPECT_TRUE(z().svatbaRokED.Visible);
    EXPECT_EQ(z().svatbaRokED.Text(), "?");
    EXPECT_EQ(s->place, "");
    EXPECT_FALSE(z().rozvodRokED.Visible);

    // The third argument moves focus to the place box, and leaving the year runs its check. Here
    // 2051 is over the limit, so one message appears and the year goes back to "?".
    typeOver(z().svatbaRokED, "2051", z().svatbaMistoCB);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(script.messageTexts()[0], "Rok svatby je vyšší než nastavená horní mez! Měním rok svatby.");
    EXPECT_EQ(s->wedding.year, "?");
    EXPECT_EQ(z().svatbaRokED.Text(), "?");

    // A letter typed into the year is refused and the edit keeps the digits stored; leaving
    // checks them (1 and 19 are below the limit).
    typeOver(z().svatbaRokED, "19a");
    EXPECT_EQ(z().svatbaRokED.Text(), "19");
    user::focus(z().svatbaMistoCB);
    EXPECT_EQ(z().svatbaRokED.Text(), "?");

    // Unmarrying asks; the data stay stored but hidden.
    user::type(z().svatbaMistoCB, "Brno");
    script.press("", "anoBT");
    user::click(z().oddaniCHECK);
    EXPECT_EQ(s->type, PartnershipType::plain);
    EXPECT_EQ(s->place, "Brno");
    EXPECT_FALSE(z().svatbaMistoCB.Visible);
}

TEST_F(Partnerships, TheFieldsAreStoredSharedAndUndoneAndADivorceBeforeTheWeddingIsRefused)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    Svatba* s = couple(jan, eva, PartnershipType::married);
    // 10 May 1950 fell on a Wednesday, so the day label is expected to show "středa".
    s->wedding = Datum("10", "5", "1950");
    show(jan);
    user::type(z().oddavajiciKnezED, "farář");
    user::type(z().svedkoveED, "Petr");
    EXPECT_EQ(s->officiant, "farář");
    // Each typed field is a step of its own.
    EXPECT_EQ(steps(), 2);
    show(eva);
    EXPECT_EQ(z().svedkoveED.Text(), "Petr") << "the partner sees the same partnership";
    EXPECT_EQ(z().svatbaDenLB.Caption, "středa");
    // Undo takes back the last step, the witnesses. It shows Jan again, since the typing was done
    // on his page, even though Eva was shown.
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(s->witnesses, "");
    EXPECT_EQ(current(), jan);
    EXPECT_EQ(z().svedkoveED.Text(), "");

    // Clicking divorced turns the married partnership into a divorced one and shows the divorce
    // year.
    user::click(z().rozvedeniCHECK);
    ASSERT_EQ(s->type, PartnershipType::divorced);
    EXPECT_TRUE(z().rozvodRokED.Visible);
    // A divorce in 1949 comes before the 1950 wedding, so it is refused and reset to "?". The
    // wedding year is left alone.
    typeOver(z().rozvodRokED, "1949", z().svatbaMistoCB);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(script.messageTexts()[0], "Rozvod by přecházel svatební obřad! Měním rok rozvodu.");
    EXPECT_EQ(s->divorce.year, "?");
    EXPECT_EQ(s->wedding.year, "1950");

    // Undoing the typed divorce year brings back what was there before the edit.
    typeOver(z().rozvodRokED, "1960", z().svatbaMistoCB);
    EXPECT_EQ(s->divorce.year, "1960");
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(s->divorce.year, "?");
    EXPECT_EQ(z().rozvodRokED.Text(), "?");
}

TEST_F(Partnerships, EveryDatePartAndPartnershipTextIsUndoneIntoItsOwnBox)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    jan->birth = Datum("1", "2", "1900");
    jan->death = Datum("3", "4", "1980");
    // Jan is not alive, and his death date is among the boxes typed into.
    jan->alive = 0;
    Svatba* s = couple(jan, eva, PartnershipType::divorced);
    s->wedding = Datum("10", "5", "1930");
    s->divorce = Datum("11", "6", "1940");
    show(jan);
    struct Box {
        TWinControl& box;
        std::string typed;
    };
    ZakladniSheet& p = z();
    // Every typed value passes its checks; for example, a divorce in 1941 still comes after a
    // wedding in 1931. So each entry is stored and then undone.
    const Box boxes[] = {
        {p.narozDenCB, "15"},      {p.narozMesicCB, "7"},         {p.narozRokED, "1901"},
        {p.smrtDenCB, "15"},       {p.smrtMesicCB, "7"},          {p.smrtRokED, "1981"},
        {p.svatbaDenCB, "15"},     {p.svatbaMesicCB, "7"},        {p.svatbaRokED, "1931"},
        {p.rozvodDenCB, "15"},     {p.rozvodMesicCB, "7"},        {p.rozvodRokED, "1941"},
        {p.svatbaMistoCB, "Brno"}, {p.oddavajiciKnezED, "farář"}, {p.svedkoveED, "Petr"},
    };
    // Each box is either a TEdit or a TComboBox. The reference dynamic_cast throws std::bad_cast
    // for any other control.
    const auto text = [](TWinControl& box) {
        auto* edit = dynamic_cast<TEdit*>(&box);
        return edit ? edit->Text() : dynamic_cast<TComboBox&>(box).Text();
    };
    for (const Box& b : boxes) {
        const std::string before = text(b.box);
        // Leaving for the title box, outside every date, closes the entry as one step before the
        // undo.
        typeOver(b.box, b.typed, p.titulPredCB);
        ASSERT_EQ(text(b.box), b.typed) << b.box.Name;
        user::click(hl().layout().Zpet1);
        EXPECT_EQ(text(b.box), before) << b.box.Name;
        // Undo puts the caret back into the box whose entry it took back.
        EXPECT_TRUE(b.box.Focused()) << b.box.Name;
    }
    // After all fifteen undos, the stored dates and texts are the ones set up at the start.
    EXPECT_EQ(jan->birth.day + "." + jan->birth.month + "." + jan->birth.year, "1.2.1900");
    EXPECT_EQ(s->divorce.day + "." + s->divorce.month + "." + s->divorce.year, "11.6.1940");
    EXPECT_EQ(s->place + s->officiant + s->witnesses, "");
}

// A day limited to its month when the month or the year is left is what the redo of the entry
// gives back; its undo gives back the date before it.
TEST_F(Partnerships, ARedoGivesBackTheDayAsTheMonthLimitedIt)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Svatba* s = couple(jan, add("Eva", "Nová", 0), PartnershipType::married);
    jan->alive = 0;
    show(jan);
    ZakladniSheet& p = z();
    // The check is ordered: first the value after the entry, then undo gives the value before it,
    // then redo gives the after value again.
    const auto undoRedo = [this](const Datum& d, const std::string& before, const std::string& after) {
        const auto shown = [&d] { return d.day + "." + d.month + "." + d.year; };
        ASSERT_EQ(shown(), after);
        user::click(hl().layout().Zpet1);
        EXPECT_EQ(shown(), before);
        user::click(hl().layout().Znovu1);
        EXPECT_EQ(shown(), after);
    };
    // Day 31 is typed, then a 30-day month (4, 11 or 6). Leaving the month cuts the day to 30.
    // Undo returns 31.?.?, the date as it was with the day typed but before the month.
    const auto dayThenMonth = [&](TComboBox& day, TComboBox& month, const Datum& d, const std::string& m) {
        typeOver(day, "31", p.titulPredCB);
        typeOver(month, m, p.titulPredCB);
        undoRedo(d, "31.?.?", "30." + m + ".?");
    };
    dayThenMonth(p.narozDenCB, p.narozMesicCB, jan->birth, "4");
    dayThenMonth(p.smrtDenCB, p.smrtMesicCB, jan->death, "11");
    dayThenMonth(p.svatbaDenCB, p.svatbaMesicCB, s->wedding, "6");
    // 29.2.1904 is valid because 1904 is a leap year. 1900 is not, being divisible by 100 but not
    // 400, so the later entry of 1900 cuts the day to 28.
    typeOver(p.narozDenCB, "29", p.narozMesicCB);
    typeOver(p.narozMesicCB, "2", p.narozRokED);
    typeOver(p.narozRokED, "1904", p.titulPredCB);
    hl().clearChangeHistory(); // the year's next entry is a step of its own
    typeOver(p.narozRokED, "1900", p.titulPredCB);
    undoRedo(jan->birth, "29.2.1904", "28.2.1900");
}

TEST_F(Partnerships, ReorderingMovesOnlyThisPersonsListAndDeletingEmptiesTheHistory)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    Clovek* ana = add("Ana", "Malá", 0);
    // Jan has Eva, then Ana. Eva also has Otto, so her own list must stay unaffected by Jan's
    // reordering.
    couple(jan, eva);
    couple(jan, ana);
    couple(eva, add("Otto", "Pták", 1));
    show(jan);
    // With the first row selected, up is disabled and down is enabled.
    EXPECT_FALSE(z().nahoruSvatbaBT.Enabled);
    EXPECT_TRUE(z().doluSvatbaBT.Enabled);
    user::click(z().doluSvatbaBT);
    EXPECT_EQ(lines(z().partneriLIST), (std::vector<std::string>{"Malá Ana (2)", "Nová Eva (1)"}));
    EXPECT_EQ(z().partneriLIST.ItemIndex(), 1);
    EXPECT_TRUE(z().nahoruSvatbaBT.Enabled);
    EXPECT_FALSE(z().doluSvatbaBT.Enabled);
    // The move reorders only Jan's list; the shared partnership still has Jan as partner1.
    EXPECT_EQ(static_cast<UkSvatba*>(eva->partnerships.first())->partnership->partner1, jan);

    // This step exists so that the count of 0 after deleting shows the history was emptied.
    hl().session.tree()->recordTextChange(jan, "jmeno", "J", "Jan");
    script.press("", "anoBT");
    // The selected row, Eva (moved to index 1), is deleted after the yes answer. Eva keeps her
    // partnership with Otto.
    user::click(z().smazSvatbuBT);
    EXPECT_EQ(lines(z().partneriLIST), (std::vector<std::string>{"Malá Ana (2)"}));
    EXPECT_EQ(eva->partnerships.count(), 1);
    EXPECT_EQ(steps(), 0);

    // The partner's row leads to that partner.
    user::doubleClickLine(z().partneriLIST, 0);
    EXPECT_EQ(current(), ana);
}

TEST_F(Partnerships, ChangingThePartnerMovesThePartnershipAndUndoesBack)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    Clovek* ana = add("Ana", "Malá", 0);
    Svatba* s = couple(jan, eva, PartnershipType::married);
    show(jan);
    // Changing the partner asks first. This yes is queued before the partner dialog's handler.
    script.press("", "anoBT");
    pickPartner(script, "Malá Ana (2)");
    user::click(z().zmenPartneraBT);
    // The partnership object stays the same; only partner2 moves from Eva to Ana, along with the
    // list entries.
    EXPECT_EQ(s->partner2, ana);
    EXPECT_EQ(eva->partnerships.count(), 0);
    EXPECT_EQ(ana->partnerships.count(), 1);
    EXPECT_EQ(lines(z().partneriLIST), (std::vector<std::string>{"Malá Ana (2)"}));
    ASSERT_EQ(steps(), 1);

    script.press("", "anoBT");
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(s->partner2, eva);
    EXPECT_EQ(eva->partnerships.count(), 1);
    EXPECT_EQ(ana->partnerships.count(), 0);
}

TEST_F(Partnerships, APartnerWhoDiedBeforeTheOtherWasBornIsRefused)
{
    // The fourth argument gives the birth year: Jan 1900. Eva, born 1800 and dead in 1850, died
    // before Jan was born.
    Clovek* jan = add("Jan", "Kos", 1, "1900");
    Clovek* eva = add("Eva", "Nová", 0, "1800");
    eva->alive = 0;
    eva->death = Datum("?", "?", "1850");
    show(jan);
    pickPartner(script, "Nová Eva (1)");
    user::click(z().vytvorSvatbuBT);
    ASSERT_EQ(script.messageTexts().size(), 1u);
    EXPECT_EQ(script.messageTexts()[0], "Jeden z partnerů by zemřel před narozením druhého!");
    // The refusal is an information box with only OK. No partnership is made and no step is
    // recorded.
    EXPECT_EQ(script.messages()[0].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(jan->partnerships.count(), 0);
    EXPECT_EQ(steps(), 0);
}

TEST_F(Partnerships, TheSummaryShowsTheWindowAndSavesWhatItHolds)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    Svatba* s = couple(jan, eva, PartnershipType::married);
    s->wedding = Datum("?", "?", "1950");
    jan->alive = 0;
    // The wedding in 1950 and Jan's death in 1970 give the "20 let" line of the summary.
    jan->death = Datum("?", "?", "1970");
    for (const char* name : {"A", "B", "C"})
        parent(add(name, "Kos", 1), jan, eva);
    show(eva);
    const std::string file = folder() + "shrnuti.txt";
    std::vector<std::string> shown;
    // The handler reads the memo, saves, then closes. The save dialog's answer is the file queued
    // just below.
    script.modal("", [&](TForm&) {
        TShrnutiSvatbyFORM& d = *ShrnutiSvatbyFORM;
        shown = d.shrnutiMEMO.Lines.lines();
        user::click(d.ulozitShrnutiBT);
        user::click(d.zpetBT);
    });
    script.file(file);
    user::click(z().shrnutiSvatbyBT);
    // There are eleven lines: the heading, the wedding year, the child count, rows 5 to 7 for
    // children A to C, a blank line, and the end line with its duration.
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown[0], " SHRNUTÍ MANŽELSTVÍ");
    EXPECT_EQ(shown[2], "Svatební obřad této dvojice se uskutečnil v roce 1950.");
    EXPECT_EQ(shown[4], "Manželé spolu měli 3 děti:");
    EXPECT_EQ(shown[5], "Kos A");
    EXPECT_EQ(shown[8], "");
    EXPECT_EQ(shown[9], "Manželství bylo ukončeno, když zemřel Kos Jan. Stalo se tak v roce 1970.");
    EXPECT_EQ(shown[10], "Trvalo 20 let.");
    // The saved file holds exactly the lines shown.
    EXPECT_EQ(splitLines(readFileBytes(file)), shown);
}

TEST_F(Partnerships, TheSummarySavedOverAFileAsksFirst)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    couple(jan, eva, PartnershipType::married);
    show(eva);
    const std::string file = folder() + "shrnuti.txt";
    const std::vector<std::string> letter{"dopis, který se nesmí ztratit"};
    writeUtf8TextLines(file, letter);
    const std::string question = "Soubor shrnuti.txt již existuje.\nChcete jej nahradit?";
    script.modal("", [&](TForm&) {
        TShrnutiSvatbyFORM& d = *ShrnutiSvatbyFORM;
        // Answering no to the overwrite question keeps the existing file untouched.
        script.replaceFile(file, IDNO);
        user::click(d.ulozitShrnutiBT);
        EXPECT_EQ(script.messageTexts(), std::vector<std::string>{question});
        EXPECT_EQ(splitLines(readFileBytes(file)), letter);
        script.replaceFile(file, IDYES);
        user::click(d.ulozitShrnutiBT);
        // The question is asked again for the second save, and answering yes replaces the file.
        EXPECT_EQ(script.messageTexts(), std::vector<std::string>(2, question));
        user::click(d.zpetBT);
    });
    user::click(z().shrnutiSvatbyBT);
    // Once the dialog is closed, the letter has been overwritten by the summary.
    EXPECT_NE(splitLines(readFileBytes(file)), letter);
    EXPECT_NE(readFileBytes(file).find("SHRNUTÍ MANŽELSTVÍ"), std::string::npos);
}

TEST_F(Partnerships, TheFamilyComesBackAfterASaveAndAnOpen)
{
    Clovek* jan = add("Jan", "Kos", 1);
    Clovek* eva = add("Eva", "Nová", 0);
    Clovek* ana = add("Ana", "Malá", 0);
    Svatba* s = couple(jan, eva, PartnershipType::divorced);
    s->wedding = Datum("1", "2", "1950");
    s->divorce = Datum("?", "?", "1960");
    s->place = "Brno";
    couple(jan, ana);
    Clovek* dite = add("Dita", "Kosová", 0);
    parent(dite, jan, eva);
    show(jan);
    user::click(z().doluSvatbaBT); // Ana first in Jan's list only
    const std::string path = folder() + "save/rodina.rod";
    // The save path is in a subfolder that must exist first.
    std::filesystem::create_directories(folder() + "save");
    // The tree is given the path that saveTree then writes to.
    hl().session.tree()->fileName = path;
    ASSERT_TRUE(hl().saveTree());
    hl().closeTree();
    // openTree returns 0 on success.
    ASSERT_EQ(hl().openTree(path), 0);

    // Identifiers follow the order of adding: Jan 0, Eva 1, Ana 2, Dita 3.
    Clovek* jan2 = hl().session.tree()->findPersonByIdentifier("0");
    ASSERT_NE(jan2, nullptr);
    show(jan2);
    // The order moved before the save comes back, with Ana ahead of Eva.
    EXPECT_EQ(lines(z().partneriLIST), (std::vector<std::string>{"Malá Ana (2)", "Nová Eva (1)"}));
    // Row 1 is the divorced partnership with Eva. Its divorce year, place and child are checked.
    user::pick(z().partneriLIST, 1);
    EXPECT_TRUE(z().rozvedeniCHECK.Checked());
    EXPECT_EQ(z().rozvodRokED.Text(), "1960");
    EXPECT_EQ(z().svatbaMistoCB.Text(), "Brno");
    EXPECT_EQ(lines(z().detiLIST), (std::vector<std::string>{"Kosová Dita (3)"}));
    Clovek* eva2 = hl().session.tree()->findPersonByIdentifier("1");
    ASSERT_EQ(eva2->partnerships.count(), 1);
    // Dita's mother link still points at the reopened Eva.
    EXPECT_EQ(hl().session.tree()->findPersonByIdentifier("3")->mother, eva2);
}

} // namespace
