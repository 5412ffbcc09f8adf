// Undo and redo of what a person writes into the memos of the person pages, clicked and typed
// on the program's real main window: one step per change in the person it was made in, whether
// the caret stayed in the memo or not, and the caret where the change was afterwards.
#include "editor_on_screen.h"
#include "model/clovek.h"

#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each helper below acts on the main window the way a person would, by clicks and keys, and reads
// the result back from the persons.
struct MemoUndo : EditorOnScreen {
    TMemo& texts() { return hl().editor.doplnujiciSheet.doplnujiciTextyMEMO; }
    QPlainTextEdit* textsWidget() { return widget<QPlainTextEdit>("doplnujiciTextyMEMO"); }
    // Where the caret stands in the memo's widget, in letters of its text (line ends one each).
    int caret(const char* memo) { return widget<QPlainTextEdit>(memo)->textCursor().position(); }
    void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { press(Qt::Key_Y, Qt::ControlModifier); }
    // Adds a person with both memos filled. It then refills, sorts and paints the person list and
    // syncs every widget, so the list on screen shows the new person before a test clicks it.
    Clovek* person(const std::string& name, const Lines& further, const Lines& parish = {})
    {
        Clovek* p = addPerson(name, "Test");
        p->setFurtherTexts(further);
        p->setRegisterNotes(parish);
        hl().personList.fill();
        hl().personList.sort(PersonSortKey::byName);
        hl().personList.paint();
        renderer->syncAll();
        return p;
    }
};

// Fifty lines, about 3 KB.
std::string fiftyLines()
{
    std::string text;
    // Line ends go only between lines: fifty lines give forty-nine "\r\n" pairs and no line end
    // after the last.
    for (int n = 0; n < 50; ++n)
        text += (n ? "\r\n" : "") + std::string("Zápis z kroniky, řádek číslo ") + std::to_string(n) + ".";
    return text;
}

TEST_F(MemoUndo, OneUndoTakesBackTheLastTextOfItsOwnPersonWhereverTheCaretIs)
{
    const std::string big = longText(300'000);
    const std::string fifty = fiftyLines();
    // The same steps run twice. Each pass clears the history and adds two persons of its own under
    // other names, so its undos can only reach what that pass did.
    for (bool caretKept : {true, false}) {
        SCOPED_TRACE(caretKept ? "the caret kept in the memo" : "a click into the person list first");
        hl().clearChangeHistory();
        Clovek* bedrich = person(caretKept ? "Bedřich" : "Bohumil", {});
        Clovek* dan = person(caretKept ? "Dan" : "David", {});
        // In the second pass the caret leaves the memo by a click on Dan in the person list before
        // each undo. Dan is current already, so the current person does not change.
        const auto leaveUnlessKept = [&] {
            if (!caretKept)
                clickPerson(dan);
        };

        clickPerson(bedrich);
        clickTab(hl().layout().doplnujiciTextyASoubory);
        clickInto("doplnujiciTextyMEMO");
        // Bedřich's long text is pasted first, and his page is left and shown again. That text is
        // the older of the two steps the undos must keep apart.
        pasteKeys(big);
        clickTab(hl().layout().shrnutiOsoby);
        clickTab(hl().layout().doplnujiciTextyASoubory);
        clickPerson(dan);
        clickInto("doplnujiciTextyMEMO");
        pasteKeys(fifty);
        clickTab(hl().layout().shrnutiOsoby);
        clickTab(hl().layout().doplnujiciTextyASoubory);
        clickInto("doplnujiciTextyMEMO");
        // The texts are checked only after the page has been left and shown again, once the memos
        // have been written into the persons.
        ASSERT_TRUE(joined(dan->furtherTexts().toVector()) == fifty);
        ASSERT_TRUE(joined(bedrich->furtherTexts().toVector()) == big);

        leaveUnlessKept();
        // Only the newest step goes, Dan's fifty lines. Bedřich's text stays, even though it is
        // the larger and came first.
        undo();
        EXPECT_TRUE(dan->furtherTexts().empty()) << "one undo takes Dan's text back";
        EXPECT_TRUE(textsWidget()->toPlainText().isEmpty());
        EXPECT_TRUE(joined(bedrich->furtherTexts().toVector()) == big);
        EXPECT_EQ(current(), dan);

        // Pasted again after the undo: a step of its own, taken back by the next undo.
        if (!caretKept)
            clickInto("doplnujiciTextyMEMO");
        // This second paste into Dan comes after an undo. So the first paste, waiting to be
        // redone, is no longer in the history.
        pasteKeys(fifty);
        clickTab(hl().layout().shrnutiOsoby);
        leaveUnlessKept();
        undo();
        EXPECT_EQ(current(), dan);
        EXPECT_TRUE(dan->furtherTexts().empty()) << "the undo takes back the newest text";
        EXPECT_TRUE(joined(bedrich->furtherTexts().toVector()) == big) << "not another person's";

        // With both of Dan's steps taken back, the next undo reaches Bedřich's paste and makes
        // Bedřich the current person again.
        undo();
        EXPECT_EQ(current(), bedrich);
        EXPECT_TRUE(bedrich->furtherTexts().empty());
        // The two redos are every step left to redo: Bedřich's paste and then Dan's second paste.
        // Dan's first paste is not among them, so his text comes back once.
        redo();
        redo();
        EXPECT_TRUE(joined(bedrich->furtherTexts().toVector()) == big);
        EXPECT_TRUE(joined(dan->furtherTexts().toVector()) == fifty) << "once, not doubled";
        EXPECT_EQ(current(), dan);
        // The widget keeps "\n" line ends only, so its text is forty-nine letters shorter than the
        // stored string with its "\r\n" pairs.
        EXPECT_EQ(textsWidget()->toPlainText().size(), QString::fromStdString(fifty).remove('\r').size());
        EXPECT_FALSE(hl().layout().Znovu1.Enabled);
    }
}

TEST_F(MemoUndo, UndoAndRedoWithTheCaretInAnotherPersonsMemoWriteIntoNoOtherPerson)
{
    // The further texts, and the parish notes on the page of the baptism itself.
    for (bool parish : {false, true}) {
        SCOPED_TRACE(parish ? "Matriční záznamy" : "Doplňující texty");
        hl().clearChangeHistory();
        // In the parish pass the memo is on dalsiUdaje, the same page as the baptism box used
        // below.
        TTabSheet& page = parish ? hl().layout().dalsiUdaje : hl().layout().doplnujiciTextyASoubory;
        const char* memo = parish ? "matrikyMEMO" : "doplnujiciTextyMEMO";
        const Lines marthas{"Text C1", "Text C2"}, karels{"Text B1", "Text B2", "Text D3"};
        Clovek* marta = parish ? person("Marie", {}, marthas) : person("Marta", marthas);
        Clovek* karel = parish ? person("Kamil", {}, karels) : person("Karel", karels);
        const auto memoOf = [&](const Clovek* p) {
            return (parish ? p->registerNotes() : p->furtherTexts()).toVector();
        };

        clickPerson(marta);
        clickTab(page);
        clickInto(memo);
        // Ctrl+End, Return and the typing add "Text E" as a third line of Marta's memo.
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Return);
        typeKeys("Text E");
        // Between the two memo edits, a change outside any memo is made on Marta: "Blansko" typed
        // into the line edit of krestCB. settle() lets the focus arrive before the keys.
        clickTab(hl().layout().dalsiUdaje);
        widget<QComboBox>("krestCB")->lineEdit()->setFocus();
        settle();
        typeKeys("Blansko");
        clickPerson(karel);
        clickTab(page);
        clickInto(memo);
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Return);
        typeKeys("Text F");

        // The undos take the three steps back newest first, while the caret is in Karel's memo:
        // Karel's new line, then Marta's baptism text, then Marta's line. Karel's memo must keep
        // its three lines throughout.
        undo();
        EXPECT_EQ(memoOf(karel), karels);
        undo();
        EXPECT_EQ(marta->baptism, "");
        undo();
        EXPECT_EQ(memoOf(marta), marthas);
        EXPECT_EQ(memoOf(karel), karels);
        // Redoing Marta's line shows Marta again, and her memo's widget holds the three lines
        // joined by "\n".
        redo();
        EXPECT_EQ(memoOf(marta), (Lines{"Text C1", "Text C2", "Text E"}));
        EXPECT_EQ(memoOf(karel), karels);
        EXPECT_EQ(current(), marta);
        EXPECT_EQ(widget<QPlainTextEdit>(memo)->toPlainText().toStdString(), "Text C1\nText C2\nText E");
        // And stored so: the memos a save stores first change nobody.
        hl().commitMemos();
        EXPECT_EQ(memoOf(marta), (Lines{"Text C1", "Text C2", "Text E"}));
        EXPECT_EQ(memoOf(karel), karels);
    }
}

TEST_F(MemoUndo, AfterAnUndoOrRedoTheCaretStandsWhereTheChangeWas)
{
    for (bool parish : {false, true}) {
        SCOPED_TRACE(parish ? "Matriční záznamy" : "Doplňující texty");
        const Lines karels{"Text B1", "Text B2", "Text D3"};
        Clovek* karel = parish ? person("Kamil", {}, karels) : person("Karel", karels);
        const char* memo = parish ? "matrikyMEMO" : "doplnujiciTextyMEMO";
        const auto memoOf = [&] {
            return (parish ? karel->registerNotes() : karel->furtherTexts()).toVector();
        };
        clickPerson(karel);
        clickTab(parish ? hl().layout().dalsiUdaje : hl().layout().doplnujiciTextyASoubory);
        clickInto(memo);
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Return);
        typeKeys("Text F");
        // "Text B1\nText B2\nText D3" has 7 + 1 + 7 + 1 + 7 = 23 letters, so the caret is expected
        // at 23 once the new line is gone.
        const int endOfD3 = static_cast<int>(QString("Text B1\nText B2\nText D3").size());
        undo();
        EXPECT_EQ(caret(memo), endOfD3) << "where the line went";
        redo();
        // After the redo the caret is expected at 23 + 7 = 30: the line end (1) plus "Text F" (6).
        EXPECT_EQ(caret(memo), endOfD3 + 7) << "after the line that came back";
        undo();
        // With the caret left at 23 by the undo, "G2" is typed onto the end of the third line,
        // which becomes "Text D3G2".
        typeKeys("G2");
        clickTab(hl().layout().shrnutiOsoby);
        EXPECT_EQ(memoOf(), (Lines{"Text B1", "Text B2", "Text D3G2"}));

        // A line taken out of the middle goes back where it was, the caret after it.
        clickTab(parish ? hl().layout().dalsiUdaje : hl().layout().doplnujiciTextyASoubory);
        clickInto(memo);
        press(Qt::Key_Down);
        press(Qt::Key_End);
        // Down and End put the caret at the end of "Text B2". The eight backspaces take its seven
        // letters and the line end before it, leaving the two lines checked below.
        for (int i = 0; i < 8; ++i)
            press(Qt::Key_Backspace);
        clickTab(hl().layout().shrnutiOsoby);
        ASSERT_EQ(memoOf(), (Lines{"Text B1", "Text D3G2"}));
        undo();
        EXPECT_EQ(memoOf(), (Lines{"Text B1", "Text B2", "Text D3G2"}));
        // The restored line is expected to end at "Text B1\nText B2", that is 7 + 1 + 7 = 15, with
        // the focus back in the memo.
        EXPECT_EQ(caret(memo), static_cast<int>(QString("Text B1\nText B2").size()));
        EXPECT_TRUE(widget<QPlainTextEdit>(memo)->hasFocus());
    }
}

TEST_F(MemoUndo, AfterTheTreeIsOpenedAgainEnterEndsTheLineAtTheCaret)
{
    const Lines lines{"Radek 1", "Radek 2"};
    jan->setFurtherTexts(lines);
    jan->setRegisterNotes(lines);
    // The tree is saved once to this path. Every pass reopens it, either from soubor1 or by
    // Zavrit1 and then Otevrit1 with the same path.
    const std::string path = folder() + "save/strom.rod";
    script.file(path);
    user::click(hl().layout().Ulozit1);
    for (bool parish : {false, true})
        for (bool recentFile : {true, false}) {
            SCOPED_TRACE(std::string(parish ? "Informace o matrikách" : "Doplňující texty") +
                         (recentFile ? ", the recent file" : ", Zavřít and Otevřít"));
            TTabSheet& page = parish ? hl().layout().dalsiUdaje : hl().layout().doplnujiciTextyASoubory;
            const char* memo = parish ? "matrikyMEMO" : "doplnujiciTextyMEMO";
            clickPerson(current());
            clickTab(page);
            clickBelowText(memo);
            // The same lines come back into the memo, whose caret the click left at the end.
            script.press("Kinvelor", "neBT");
            if (recentFile) {
                user::click(hl().layout().soubor1);
            } else {
                user::click(hl().layout().Zavrit1);
                script.file(path);
                user::click(hl().layout().Otevrit1);
            }
            activateAgain();
            Clovek* shown = current();
            // If the reopened tree does not show Jan, the pass stops here, since the clicks below
            // would act on another person.
            ASSERT_TRUE(shown && shown->firstName == "Jan");
            clickPerson(shown);
            clickTab(page);
            clickBelowText(memo);
            // With the caret at the end of "Radek 2", Return must start a new third line for
            // "NOVY" rather than splitting a line that is already there.
            press(Qt::Key_Return);
            typeKeys("NOVY");
            clickTab(hl().layout().shrnutiOsoby);
            EXPECT_EQ((parish ? shown->registerNotes() : shown->furtherTexts()).toVector(),
                      (Lines{"Radek 1", "Radek 2", "NOVY"}));
            undo(); // the lines as saved for the next reopen
        }
}

} // namespace
