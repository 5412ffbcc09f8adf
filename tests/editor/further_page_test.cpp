// The further-data page as a person uses it: its fields typed and undone, the user-field
// captions, the identifier dialog and the parish-register memo's steps; the further texts saved.
#include "editor/person_field_controls.h"
#include "model/action.h"
#include "person_editor_fixture.h"
#include "shell/value_dialogs.h"
#include "system/codec.h"
#include "system/fileio.h"
#include "toolkit/keys.h"

#include <set>

namespace {

// Fixture whose setup selects the further-data tab after the shared editor setup, so every test
// here starts with that page shown; d() reaches the page's sheet so tests can name its controls
// briefly.
struct FurtherPage : PersonEditorTest {
    DalsiSheet& d() { return hl().editor.dalsiSheet; }
    void SetUp() override
    {
        PersonEditorTest::SetUp();
        user::selectTab(hl().layout().pages, hl().layout().dalsiUdaje);
    }
};

TEST_F(FurtherPage, TheFillRecordsNothingAndHidesTheContactsOfTheDead)
{
    jan->email1 = "jan@example.cz";
    jan->religion = "římskokatolické";
    eva->alive = 0;
    eva->email1 = "eva@example.cz";
    hl().session.tree()->userCaption2 = "Přezdívka:";
    hl().editor.showPersonOfStep(eva);
    // Selecting the tab again after showing Eva makes the page fill from her record.
    user::selectTab(hl().layout().pages, hl().layout().dalsiUdaje);
    // For a dead person the contact panel is hidden, yet her address still reaches the email edit:
    // the fill writes the field and hides only its panel.
    EXPECT_FALSE(d().moderniPANEL.Visible);
    EXPECT_EQ(d().email1ED.Text(), "eva@example.cz");
    EXPECT_EQ(d().user2LB.Caption, "Přezdívka:");
    EXPECT_EQ(d().idED.Text(), "1");
    // Leaving for the basic page and coming back refills the further page, now from Jan.
    hl().editor.showPersonOfStep(jan);
    user::selectTab(hl().layout().pages, hl().layout().zakladniUdaje);
    user::selectTab(hl().layout().pages, hl().layout().dalsiUdaje);
    EXPECT_TRUE(d().moderniPANEL.Visible);
    EXPECT_EQ(d().vyznaniCB.Text(), "římskokatolické");
    // The fill only wrote controls: Eva's record is untouched and no undo step was recorded.
    EXPECT_EQ(eva->email1, "eva@example.cz");
    EXPECT_EQ(steps(), 0);
}

TEST_F(FurtherPage, TypingMakesOneStepPerFieldAndUndoPutsTheTextBack)
{
    eva->religion = "evangelické";
    // Focusing the combo fills its list from the persons' religions. Jan's own is empty, so Eva's
    // is the only entry.
    user::focus(d().vyznaniCB);
    EXPECT_EQ(d().vyznaniCB.Items.lines(), (std::vector<std::string>{"evangelické"}));
    user::type(d().vyznaniCB, "husitské");
    user::type(d().email1ED, "jan@example.cz");
    EXPECT_EQ(jan->religion, "husitské");
    EXPECT_EQ(jan->email1, "jan@example.cz");
    // Each field typed makes one step, however many characters it took: two fields give two steps.
    EXPECT_EQ(steps(), 2);
    // Undo goes newest first, so the email comes back before the religion. Each undo also puts the
    // old text back into the control.
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->email1, "");
    EXPECT_EQ(d().email1ED.Text(), "");
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->religion, "");
    EXPECT_EQ(d().vyznaniCB.Text(), "");
    // Redo reapplies the religion step that the second undo took back.
    user::click(hl().layout().Znovu1);
    EXPECT_EQ(jan->religion, "husitské");
}

// Every text of the person table, typed into the editor's control for it, reaches that field;
// its step goes back into the same control through the undo's own map of controls. A field
// given another field's control, or a control the undo does not know, shows here by its key.
TEST_F(PersonEditorTest, EveryTextOfThePersonTableIsTypedAndUndoneInItsOwnControl)
{
    eva->alive = 0; // the death fields show for the dead, the contacts for the living
    // Holds every control seen so far, so a field that reuses another field's control fails the
    // insert below.
    std::set<const TWinControl*> controls;
    for (const PersonFieldInfo& f : personFields) {
        // The identifier changes only through its dialog.
        if (f.kind != FieldKind::text || f.field == PersonField::identifier)
            continue;
        SCOPED_TRACE(std::string(f.stepKey));
        const PersonFieldControls c = personFieldControls(hl().layout(), f.field);
        // Uses the field's combo box when it has one, and its edit otherwise. Both are typed into
        // through the line-control base.
        TEditLineControl* control = c.box ? static_cast<TEditLineControl*>(c.box) : c.edit;
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(controls.insert(control).second) << "a control shared with another field";
        // Fields shown only for the dead are tried on Eva, who is dead in this test; all others
        // are tried on Jan.
        Clovek* p = f.onlyWhenDead ? eva : jan;
        hl().editor.showPersonOfStep(p);
        // The field's own page is made active so its control is shown and accepts typing.
        user::selectTab(hl().layout().pages, f.page == EditorPage::basicData ? hl().layout().zakladniUdaje
                                                                             : hl().layout().dalsiUdaje);
        const std::string before = f.text.of(*p);
        // Clearing the history makes the step count below count only this field's typing.
        hl().clearChangeHistory();
        user::type(*control, "Qx");
        // The typing must change the field, and the record must then hold exactly what the control
        // shows.
        EXPECT_NE(f.text.of(*p), before);
        EXPECT_EQ(f.text.of(*p), control->Text());
        EXPECT_EQ(steps(), 1);
        user::click(hl().layout().Zpet1);
        EXPECT_EQ(f.text.of(*p), before);
        EXPECT_EQ(control->Text(), before);
    }
}

TEST_F(FurtherPage, GodparentsAreOfferedFromTheOtherPersonsAndEnterMovesOn)
{
    // With Jan shown, focusing the first godparent combo lists only the other person, Eva, as
    // surname, first name, a question mark and her number in brackets.
    user::focus(d().kmotr1CB);
    EXPECT_EQ(d().kmotr1CB.Items.lines(), (std::vector<std::string>{"Dvořáková Eva, ? (1)"}));
    // The key handler is called directly with Enter and no shift state, and it must move the focus
    // to the second godparent combo.
    int key = VK_RETURN;
    ASSERT_TRUE(d().kmotr1CB.OnKeyDown);
    d().kmotr1CB.OnKeyDown(key, ssNone);
    EXPECT_TRUE(d().kmotr2CB.Focused());
}

TEST_F(FurtherPage, AUserFieldCaptionBelongsToTheTreeAndIsUndoneAlone)
{
    // name queues an answer for the caption dialog that types the text and presses OK, then opens
    // the dialog with the fourth user button.
    auto name = [this](const std::string& text) {
        script.modal("", [text](TForm& f) {
            auto& dialog = dynamic_cast<TuserDefFORM&>(f);
            user::replaceText(dialog.kolonkaED, text);
            user::click(dialog.okBT);
        });
        user::click(d().user4BT);
    };
    name("Povolání otce a ještě mnohem delší text");
    EXPECT_EQ(hl().session.tree()->userCaption4, "Povolání otce a ještě m"); // 23 characters typed at most
    EXPECT_EQ(d().user4LB.Caption, hl().session.tree()->userCaption4);
    // The caption change is one undo step of its own.
    EXPECT_EQ(steps(), 1);
    // Giving the same caption again records no further step.
    name(hl().session.tree()->userCaption4);
    EXPECT_EQ(steps(), 1);
    // The cancelled dialog comes before the undo below, and that undo must still reach the caption
    // step.
    script.press("", "stornoBT");
    user::click(d().user4BT);
    // Undone with another person shown on another page: the page the step makes active shows
    // that person, and a line typed there is theirs.
    jan->setRegisterNotes({"Matrika N 39"});
    user::selectTab(hl().layout().pages, hl().layout().zakladniUdaje);
    hl().editor.showPersonOfStep(eva);
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(hl().session.tree()->userCaption4, "Uživ.def.:");
    EXPECT_EQ(d().user4LB.Caption, "Uživ.def.:");
    // Only caption 4 was changed, so caption 3 keeps its default through the undo.
    EXPECT_EQ(hl().session.tree()->userCaption3, "Uživ.def.:");
    // The undo made the further page active, and that page shows Eva (identifier 1), not Jan.
    EXPECT_EQ(d().idED.Text(), "1");
    user::type(d().matrikyMEMO, "sv. 2");
    // Leaving the memo commits what was typed, to the person the page shows.
    user::focus(d().vyznaniCB);
    EXPECT_EQ(eva->registerNotes(), (std::vector<std::string>{"sv. 2"}));
    EXPECT_EQ(jan->registerNotes(), (std::vector<std::string>{"Matrika N 39"}));
}

TEST_F(FurtherPage, AnIdentifierInUseIsRefusedUntilAFreeOneIsTyped)
{
    // typeId queues one scripted answer for the identifier dialog. The three answers are queued
    // before the single click: after each refusal the dialog opens again and takes the next
    // answer.
    auto typeId = [this](const std::string& text, const char* button) {
        script.modal("", [text, button](TForm& f) {
            auto& dialog = dynamic_cast<TidChangeFORM&>(f);
            user::replaceText(dialog.idED, text);
            user::click(button == std::string("ok") ? dialog.okBT : dialog.stornoBT);
        });
    };
    typeId("0", "ok"); // Jan's own
    typeId("1", "ok"); // Eva's
    typeId("A-17", "ok");
    user::click(d().idZmenBT);
    // Even Jan's own identifier is refused. Each refusal message names the person who holds the
    // identifier.
    EXPECT_EQ(script.messageTexts(),
              (std::vector<std::string>{"Tento identifikátor již existuje (Novák Jan, ?)!",
                                        "Tento identifikátor již existuje (Dvořáková Eva, ?)!"}));
    EXPECT_EQ(jan->identifier, "A-17");
    EXPECT_EQ(d().idED.Text(), "A-17");
    // Only the accepted change makes a step; the refused attempts make none.
    EXPECT_EQ(steps(), 1);

    // A cancelled dialog leaves both the identifier and the history as they were.
    typeId("B", "cancel");
    user::click(d().idZmenBT);
    EXPECT_EQ(jan->identifier, "A-17");
    EXPECT_EQ(steps(), 1);
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->identifier, "0");
}

TEST_F(FurtherPage, AChangeOfTheParishMemoIsOneStepAndAVisitWithoutOneIsNone)
{
    jan->setRegisterNotes({"Matrika Praha"});
    // Loads Jan's new notes into the memo, which the direct assignment above did not do.
    hl().refreshPage();
    user::focus(d().matrikyMEMO);
    user::focus(d().vyznaniCB);
    // Entering and leaving the memo without typing records no step.
    EXPECT_EQ(steps(), 0) << "an undo takes back something written, never a visit";

    // Puts the caret at 13, the end of "Matrika Praha" (7 + 1 + 5 characters).
    user::select(d().matrikyMEMO, 13);
    user::type(d().matrikyMEMO, ", sv. 3");
    user::focus(d().vyznaniCB);
    user::focus(d().matrikyMEMO);
    user::focus(d().vyznaniCB);
    // 13 + 7 for ", sv. 3" puts the caret at 20, again the end of the line. The typed "\r\n" then
    // starts a second line.
    user::select(d().matrikyMEMO, 20);
    user::type(d().matrikyMEMO, "\r\nfol. 8");
    user::focus(d().vyznaniCB);
    EXPECT_EQ(jan->registerNotes(), (std::vector<std::string>{"Matrika Praha, sv. 3", "fol. 8"}));
    // Each change is committed when the memo is left, so two edits with a visit between them give
    // two steps.
    EXPECT_EQ(steps(), 2) << "two changes with a visit between them";
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->registerNotes(), (std::vector<std::string>{"Matrika Praha, sv. 3"}));
    // After the undo the memo shows the restored lines, not the text that was typed.
    EXPECT_EQ(d().matrikyMEMO.Lines.lines(), jan->registerNotes());
    user::click(hl().layout().Zpet1);
    EXPECT_EQ(jan->registerNotes(), (std::vector<std::string>{"Matrika Praha"}));
}

TEST_F(FurtherPage, FurtherTextsAreSavedAsTextOrRefusedWhenEmpty)
{
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    // With no further texts the save is refused with a message, and no file is asked for.
    user::click(hl().editor.doplnujiciSheet.ulozNaDiskTextyBT);
    EXPECT_EQ(script.messageTexts(), (std::vector<std::string>{"Doplňující texty jsou prázdné!"}));

    TMemo& memo = hl().editor.doplnujiciSheet.doplnujiciTextyMEMO;
    user::type(memo, "Žil v Čáslavi.");
    // Moving the focus to the button commits the memo as one step.
    user::focus(hl().editor.doplnujiciSheet.ulozNaDiskTextyBT);
    EXPECT_EQ(steps(), 1);
    const std::string target = outside.path() + "texty.txt";
    script.file(target);
    user::click(hl().editor.doplnujiciSheet.ulozNaDiskTextyBT);
    // The saved line ends with CR LF.
    EXPECT_EQ(readFileBytes(target), "Žil v Čáslavi.\r\n");
    user::click(hl().layout().Zpet1);
    EXPECT_TRUE(jan->furtherTexts().empty());
}

TEST_F(FurtherPage, TypingIntoAMemoThatKeptTheFocusThroughAnUndoIsAStepOfItsOwn)
{
    user::selectTab(hl().layout().pages, hl().layout().doplnujiciTextyASoubory);
    TMemo& memo = hl().editor.doplnujiciSheet.doplnujiciTextyMEMO;
    const std::string surname = jan->surname;
    user::type(memo, "abc");
    user::click(hl().layout().ZpetBT); // the memo keeps the focus through the undo
    ASSERT_TRUE(jan->furtherTexts().empty());
    user::type(memo, "xyz");
    user::click(hl().layout().ZpetBT);
    EXPECT_TRUE(jan->furtherTexts().empty()) << "the undo takes the new typing back, not an older step";
    // The surname is unchanged, so the undo did not reach back past the memo typing.
    EXPECT_EQ(jan->surname, surname);
    user::click(hl().layout().ZnovuBT);
    EXPECT_EQ(jan->furtherTexts().toVector(), (std::vector<std::string>{"xyz"}));
    EXPECT_EQ(memo.Lines.lines(), (std::vector<std::string>{"xyz"}));
    EXPECT_FALSE(hl().layout().ZnovuBT.Enabled) << "the undone \"abc\" went with the new typing";

    // A save stores the memo while it keeps the focus; what is typed after it is a step too.
    hl().commitMemos();
    user::type(memo, "!");
    // The undo takes back only the "!"; "xyz", stored by the commit, stays.
    user::click(hl().layout().ZpetBT);
    EXPECT_EQ(jan->furtherTexts().toVector(), (std::vector<std::string>{"xyz"}));
}

TEST_F(FurtherPage, AParishChangeTypedAfterAnUndoBeforeTheMemoIsLeftGoesBothWays)
{
    jan->setRegisterNotes({"Matrika Praha"});
    hl().refreshPage();
    user::type(d().vyznaniCB, "husitské");
    // Moving into the memo commits the religion, so the undo below takes that step while the memo
    // keeps the focus.
    user::focus(d().matrikyMEMO);
    user::click(hl().layout().ZpetBT); // the memo keeps the focus
    EXPECT_EQ(jan->religion, "") << "the undo takes back the religion, not the visit";
    // The caret goes to 13, the end of "Matrika Praha", as the changed text shows.
    user::select(d().matrikyMEMO, 13);
    user::type(d().matrikyMEMO, ", sv. 3");
    user::focus(d().vyznaniCB);
    // Leaving the memo commits the typing as a step, which the undo then takes back.
    user::click(hl().layout().ZpetBT);
    EXPECT_EQ(jan->registerNotes(), (std::vector<std::string>{"Matrika Praha"}));
    user::click(hl().layout().ZnovuBT);
    EXPECT_EQ(jan->registerNotes(), (std::vector<std::string>{"Matrika Praha, sv. 3"})) << "once, not twice";
    EXPECT_EQ(d().matrikyMEMO.Lines.lines(), jan->registerNotes());
    EXPECT_FALSE(hl().layout().ZnovuBT.Enabled) << "the undone religion went with the new typing";
}

} // namespace
