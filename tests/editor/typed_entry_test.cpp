// What a person types into a checked box is checked before anything else takes it: when the box
// is left after an undo and a redo of the typing, and when a command shows another person,
// saves, closes, opens or exports a tree while the caret is still in the box.
#include "family_fixture.h"
#include "forms/pribuzni_form.h"
#include "storage/body_cursor.h"
#include "toolkit/keys.h"

#include <algorithm>

namespace {

struct TypedEntry : FamilyPage {
    Clovek* jan = nullptr;
    Clovek* ota = nullptr;
    Svatba* marriage = nullptr;

    // Jan, born 31.5.1930 to Petr born 1900, dead, married on 31.5.1955; his brother Ota alone.
    void SetUp() override
    {
        FamilyPage::SetUp();
        Clovek* petr = add("Petr", "Kos", 1, "1900");
        jan = add("Jan", "Kos", 1, "1930");
        jan->birth = Datum("31", "5", "1930");
        jan->alive = 0;
        parent(jan, petr, nullptr);
        marriage = couple(jan, add("Eva", "Kosová", 0, "1932"), PartnershipType::married);
        marriage->wedding = Datum("31", "5", "1955");
        ota = add("Ota", "Skála", 1);
        parent(ota, petr, nullptr);
        hl().session.tree()->rebuildAllSiblingLists();
        show(jan);
    }
    static std::string date(const Datum& d) { return d.day + "." + d.month + "." + d.year; }
    // The values of a key that a tree file holds, in the order written.
    static std::vector<std::string> saved(const std::string& file, const std::string& key)
    {
        BodyCursor c = readSavedState(file);
        std::vector<std::string> values;
        while (c.more())
            if (readBodyLine(c) == key)
                values.push_back(readBodyLine(c));
        return values;
    }
    static int count(const std::vector<std::string>& values, const std::string& value)
    {
        return static_cast<int>(std::count(values.begin(), values.end(), value));
    }
};

struct Entry {
    const char* name;
    Clovek* TypedEntry::*person;
    TWinControl& (*box)(ZakladniSheet&);
    const char* typed;
    const char* kept; // Jan's birth, death and wedding, and Ota's sex
    size_t messages;
};

struct ReplayedEntry : TypedEntry, testing::WithParamInterface<Entry> { };

TEST_P(ReplayedEntry, IsCheckedWhenItsBoxIsLeftAfterAnUndoAndARedo)
{
    const Entry& e = GetParam();
    show(this->*e.person);
    typeOver(e.box(z()), e.typed);
    user::pressKey(hl().layout(), 'Z', ssCtrl);
    user::pressKey(hl().layout(), 'Y', ssCtrl);
    ASSERT_TRUE(e.box(z()).Focused());
    user::pressKey(hl().layout(), VK_TAB);
    EXPECT_EQ(date(jan->birth) + " " + date(jan->death) + " " + date(marriage->wedding) + " " +
                  (ota->sex ? "muž" : "žena"),
              e.kept);
    EXPECT_EQ(script.messageTexts().size(), e.messages);
}

using Sheet = ZakladniSheet;
const Entry entries[] = {
    {"RefusedBirthYear", &TypedEntry::jan, [](Sheet& z) -> TWinControl& { return z.narozRokED; }, "1890",
     "31.5.1930 ?.?.? 31.5.1955 muž", 1},
    {"DeathBeforeTheBirth", &TypedEntry::jan, [](Sheet& z) -> TWinControl& { return z.smrtRokED; }, "1921",
     "31.5.1930 ?.?.? 31.5.1955 muž", 1},
    {"WeddingBeforeTheBirth", &TypedEntry::jan, [](Sheet& z) -> TWinControl& { return z.svatbaRokED; },
     "1920", "31.5.1930 ?.?.? 31.5.1955 muž", 1},
    {"BirthDayBeyondTheMonth", &TypedEntry::jan, [](Sheet& z) -> TWinControl& { return z.narozMesicCB; }, "4",
     "30.4.1930 ?.?.? 31.5.1955 muž", 0},
    {"WeddingDayBeyondTheMonth", &TypedEntry::jan, [](Sheet& z) -> TWinControl& { return z.svatbaMesicCB; },
     "6", "31.5.1930 ?.?.? 30.6.1955 muž", 0},
    {"WomansSurnameOfAMan", &TypedEntry::ota, [](Sheet& z) -> TWinControl& { return z.prijmeniCB; },
     "Skálová", "31.5.1930 ?.?.? 31.5.1955 žena", 0},
};
INSTANTIATE_TEST_SUITE_P(Entries, ReplayedEntry, testing::ValuesIn(entries),
                         [](const testing::TestParamInfo<Entry>& entry) {
                             return std::string(entry.param.name);
                         });

// The history goes through another person's step between the typing and the leaving: the year
// redone is still the one typed, and checked.
TEST_F(TypedEntry, AYearTypedIsCheckedWhateverStepsTheHistoryWentThrough)
{
    show(ota);
    typeOver(z().jmenoCB, "Otakar", z().prijmeniCB);
    show(jan);
    typeOver(z().narozRokED, "1890");
    for (char key : {'Z', 'Z', 'Y', 'Y'})
        user::pressKey(hl().layout(), key, ssCtrl);
    user::pressKey(hl().layout(), VK_TAB);
    EXPECT_EQ(jan->birth.year, "1930");
    EXPECT_EQ(ota->firstName, "Otakar");
    EXPECT_EQ(script.messageTexts().size(), 1u);
}

// A relative picked in the window of a kinship menu item is shown once the year is checked.
TEST_F(TypedEntry, ARelativePickedFromTheMenuIsShownOnceTheYearTypedIsChecked)
{
    typeOver(z().narozRokED, "1890");
    script.modal("Lipoveta",
                 [](TForm& f) { user::doubleClickLine(static_cast<TpribuzniFORM&>(f).osobyLIST, 0); });
    user::click(hl().layout().Bratri1);
    EXPECT_EQ(current(), ota);
    EXPECT_EQ(jan->birth.year, "1930");
    EXPECT_EQ(script.messageTexts().size(), 1u);
}

// A command a person gives with the caret still in the box.
struct Command {
    const char* name;
    void (*give)(ThlavniForm&);
};

struct CommandAfterTyping : TypedEntry, testing::WithParamInterface<Command> { };

// The refused year is put back with its message, and the command stops there, before any
// question or dialog of its own: the person sees the box that held it and goes on from it.
TEST_P(CommandAfterTyping, DoesNotGoOnWithARefusedYear)
{
    const std::string file = folder() + "save/kos.rod";
    script.file(file);
    user::click(hl().layout().Ulozit1);
    typeOver(z().narozRokED, "1890");
    GetParam().give(hl().layout());
    EXPECT_EQ(script.messageTexts(),
              (std::vector<std::string>{"Osoba by se narodila dříve než její otec, nebo "
                                        "již v dětství svého otce! Měním rok narození."}));
    ASSERT_TRUE(hl().session.tree());
    EXPECT_EQ(jan->birth.year, "1930");
    EXPECT_EQ(current(), jan);
    EXPECT_TRUE(z().narozRokED.Focused());
    EXPECT_EQ(hl().session.tree()->personCount(), 4);
    user::click(hl().layout().Ulozit1);
    EXPECT_EQ(count(saved(file, "[narozRok]"), "1930"), 1);
    EXPECT_EQ(count(saved(file, "[narozRok]"), "1890"), 0);
}

// An entry that a check lets through goes with the command, limited as leaving the box limits it.
TEST_F(TypedEntry, AMonthTypedAndSavedAtOnceSavesTheDayItAllows)
{
    const std::string file = folder() + "save/kos.rod";
    script.file(file);
    typeOver(z().narozMesicCB, "4");
    user::click(hl().layout().Ulozit1);
    EXPECT_EQ(z().narozDenCB.Text(), "30");
    EXPECT_EQ(count(saved(file, "[narozDen]"), "30"), 1);
    EXPECT_EQ(count(saved(file, "[narozDen]"), "31"), 0);
}

const Command commands[] = {
    {"F2", [](ThlavniForm& w) { user::pressKey(w, VK_F2); }},
    {"NewPersonButton", [](ThlavniForm& w) { user::click(w.NovaOsobaBT); }},
    {"F3", [](ThlavniForm& w) { user::pressKey(w, VK_F3); }},
    {"Save", [](ThlavniForm& w) { user::click(w.Ulozit1); }},
    {"SaveAs", [](ThlavniForm& w) { user::click(w.UlozitJako1); }},
    {"Close", [](ThlavniForm& w) { user::click(w.Zavrit1); }},
    {"Open", [](ThlavniForm& w) { user::click(w.Otevrit1); }},
    {"Exit", [](ThlavniForm& w) { user::click(w.Konec1); }},
    {"CloseBox", [](ThlavniForm& w) { user::closeWindow(w); }},
    {"GedcomExport", [](ThlavniForm& w) { user::click(w.expGED); }},
    {"TextExport", [](ThlavniForm& w) { user::click(w.expTXT); }},
    {"WebSite", [](ThlavniForm& w) { user::click(w.HTMLstranky1); }},
    {"PersonPage", [](ThlavniForm& w) { user::click(w.HTMLstranka1); }},
    {"Calendar", [](ThlavniForm& w) { user::click(w.Kalendar1); }},
    {"PersonForm", [](ThlavniForm& w) { user::click(w.Formular1); }},
    {"PersonListText", [](ThlavniForm& w) { user::click(w.SeznamOsob1); }},
    {"Chart", [](ThlavniForm& w) { user::click(w.RodovyVyvod1); }},
};
INSTANTIATE_TEST_SUITE_P(Commands, CommandAfterTyping, testing::ValuesIn(commands),
                         [](const testing::TestParamInfo<Command>& command) {
                             return std::string(command.param.name);
                         });

} // namespace
