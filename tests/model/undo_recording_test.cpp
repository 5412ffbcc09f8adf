// What the recorders keep: which successive edits fold into one step.
#include "fake_editor.h"
#include "model/action_list.h"
#include "model/svatba.h"

#include <gtest/gtest.h>

namespace {

// Fixture: a tree that holds Adam and Bára, plus a fake editor that counts control refreshes and
// tracks whether undo and redo are enabled.
class UndoRecording : public ::testing::Test {
protected:
    // The tree takes ownership of both people. The raw pointers a and b stay valid for as long as
    // the tree lives.
    UndoRecording()
    {
        a = makePerson("Adam", "A");
        b = makePerson("Bára", "B", 0);
        tree.addNewPerson(std::unique_ptr<Clovek>(a));
        tree.addNewPerson(std::unique_ptr<Clovek>(b));
    }
    ActionList& history() { return *tree.undoHistory; }
    // Returns the step the history currently points at if it is of kind T, and null otherwise.
    template<class T> T* cursor() { return dynamic_cast<T*>(history().current()); }
    // Typing `text` letter by letter into a field that held `before`.
    void type(Clovek* p, const std::string& key, std::string before, const std::string& text)
    {
        // Records one change per character, each from the text so far to that text plus the new
        // letter. For example, "Jan" typed into "" records ""→"J", "J"→"Ja" and "Ja"→"Jan".
        for (char c : text) {
            std::string after = before + c;
            tree.recordTextChange(p, key, before, after);
            before = after;
        }
    }

    Rod tree;
    // Declared after tree, because members are built in declaration order and the editor takes a
    // reference to the tree.
    FakeEditor editor{tree};
    Clovek* a;
    Clovek* b;
};

TEST_F(UndoRecording, TypingIntoOneFieldOfOnePersonIsOneStep)
{
    // The three keystrokes fold into one step that keeps the first old text ("") and the last new
    // text ("Jan").
    type(a, "jmeno", "", "Jan");
    ASSERT_EQ(history().count(), 1);
    auto* step = cursor<ActionText>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->key, "jmeno");
    EXPECT_EQ(step->person, a);
    EXPECT_EQ(step->oldText, "");
    EXPECT_EQ(step->newText, "Jan");
    // Every keystroke refreshed the controls.
    EXPECT_EQ(editor.buttonUpdates, 3);
    EXPECT_TRUE(editor.undoEnabled);
    // Nothing has been undone, so there is nothing to redo.
    EXPECT_FALSE(editor.redoEnabled);
}

TEST_F(UndoRecording, AnotherPersonOrAnotherFieldStartsANewStep)
{
    type(a, "jmeno", "", "Jan");
    type(b, "jmeno", "", "Eva");
    // Bára's typing concerns a different person, so it opens a second step.
    EXPECT_EQ(history().count(), 2);
    EXPECT_EQ(history().current()->person, b);

    // Year, month, year again: three steps.
    tree.recordDateChange(a, "narozeniRok", Datum(), Datum("?", "?", "1"));
    tree.recordDateChange(a, "narozeniRok", Datum(), Datum("?", "?", "19"));
    tree.recordDateChange(a, "narozeniMesic", Datum(), Datum("?", "3", "19"));
    tree.recordDateChange(a, "narozeniRok", Datum(), Datum("?", "3", "190"));
    // 2 text steps + 3 date steps = 5.
    EXPECT_EQ(history().count(), 5);
    auto* year = cursor<ActionDate>();
    EXPECT_EQ(year->newDate.year, "190");
    EXPECT_EQ(year->newDate.month, "3");
    // Two steps back from the current one is the first year step, into which "1" and then "19"
    // folded.
    EXPECT_EQ(static_cast<ActionDate*>(year->prev->prev)->newDate.year, "19");
}

TEST_F(UndoRecording, PartnershipEditsMergeByPartnership)
{
    Svatba* first = partnership(a, b, PartnershipType::married);
    Clovek* c = addPersonTo(tree, "Cecílie", "C", 0);
    Svatba* second = partnership(a, c, PartnershipType::married);
    // Edits to the same partnership fold together even when they come from different partners (A,
    // then B). The folded step keeps the first old text and the last new text.
    tree.recordPartnershipTextChange(a, "svatbaMisto", first, "", "B");
    tree.recordPartnershipTextChange(b, "svatbaMisto", first, "B", "Br");
    EXPECT_EQ(history().count(), 1);
    EXPECT_EQ(cursor<ActionSvatba>()->newText, "Br");
    EXPECT_EQ(cursor<ActionSvatba>()->oldText, "");
    // A different partnership starts a new step, even with the same key and the same person.
    tree.recordPartnershipTextChange(a, "svatbaMisto", second, "", "P");
    EXPECT_EQ(history().count(), 2);
    // A date edit opens a step after the text step (3). The second year edit on the same
    // partnership folds into it, and an edit to the other partnership opens step 4.
    tree.recordPartnershipDateChange(a, "svatbaRok", second, Datum(), Datum("?", "?", "1"));
    tree.recordPartnershipDateChange(a, "svatbaRok", second, Datum(), Datum("?", "?", "19"));
    tree.recordPartnershipDateChange(a, "svatbaRok", first, Datum(), Datum("?", "?", "2"));
    EXPECT_EQ(history().count(), 4);
    EXPECT_EQ(static_cast<ActionSvatbaDate*>(history().current()->prev)->newDate.year, "19");
    // A person's text with a partnership's key does not fold into the partnership's step.
    tree.recordPartnershipTextChange(a, "svatbaKnez", first, "", "x");
    tree.recordTextChange(a, "svatbaKnez", "", "y");
    // Each of the last two edits opens its own step: 4 + 2 = 6.
    EXPECT_EQ(history().count(), 6);
}

TEST_F(UndoRecording, FlagsAndOtherStepsNeverMerge)
{
    // Each of these eight records opens its own step even where the person and key repeat. Every
    // push refreshes the controls once, so both counts are 8.
    tree.recordFlagChange(a, "zije", 1, 0);
    tree.recordFlagChange(a, "zije", 0, 1);
    tree.recordToleranceChange(a, "smrtAsi", 0, 1, 1, 3);
    tree.recordToleranceChange(a, "smrtAsi", 1, 1, 3, 4);
    CasoveObdobi entry("Brno");
    tree.recordPeriodChange(a, "bydliste", nullptr, &entry);
    tree.recordPeriodChange(a, "bydliste", nullptr, &entry);
    tree.recordNewPerson(a, "vytvorOsobu", b);
    tree.pushAction(std::make_unique<ActionParent>(a, "parent", nullptr, b, 0));
    EXPECT_EQ(history().count(), 8);
    EXPECT_EQ(editor.buttonUpdates, 8);
    // The period step holds copies: editing the live entry leaves it alone.
    entry.text = "Olomouc";
    // From the parent step, one back is the new-person step and two back is the second period
    // step.
    EXPECT_EQ(static_cast<ActionObdobi*>(history().current()->prev->prev)->newEntry->text, "Brno");
}

TEST_F(UndoRecording, TypingAfterAnUndoIsANewStepThatDropsTheRedo)
{
    type(a, "jmeno", "", "Jan");
    type(a, "prijmeni", "", "Novák");
    // Undoing the surname step puts the surname back to empty.
    tree.undo();
    EXPECT_EQ(a->surname, "");
    // The step in effect names the same field of the same person, yet nothing folds into it.
    type(a, "jmeno", "Jan", "a");
    // The new step takes the place of the undone surname step, so the count stays at 2.
    EXPECT_EQ(history().count(), 2);
    EXPECT_EQ(cursor<ActionText>()->key, "jmeno");
    EXPECT_EQ(cursor<ActionText>()->oldText, "Jan");
    EXPECT_EQ(cursor<ActionText>()->newText, "Jana");
    // The name step before it still ends at "Jan".
    EXPECT_EQ(static_cast<ActionText*>(history().current()->prev)->newText, "Jan");
    EXPECT_FALSE(tree.canRedo());

    // A date typed after an undo likewise.
    tree.recordDateChange(a, "narozeniRok", Datum(), Datum("?", "?", "1900"));
    tree.recordDateChange(a, "narozeniMesic", Datum("?", "?", "1900"), Datum("?", "3", "1900"));
    history().stepBack();
    // The year edit does not fold into the year step that is now current: it keeps its own old
    // date, 1900, and the redo is gone.
    tree.recordDateChange(a, "narozeniRok", Datum("?", "?", "1900"), Datum("?", "?", "1901"));
    EXPECT_EQ(cursor<ActionDate>()->oldDate.year, "1900");
    EXPECT_FALSE(tree.canRedo());
}

} // namespace
