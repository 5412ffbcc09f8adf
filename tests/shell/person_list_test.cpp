// The person list panel in the main window: keys, mouse, wheel and scroll bar showing persons,
// its size on the screen and beside the pages, and what is painted. Its rows and their order over
// the list alone are in person_list_rows_test.cpp.
#include "app/main_window.h"
#include "model/clovek.h"
#include "model/datum.h"
#include "model/person_builders.h"
#include "model/prev_next.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "platform/toolkit_fixture.h"
#include "shell/barvy_form.h"
#include "shell/scroll.h"
#include "system/collation.h"
#include "system/text.h"
#include "toolkit/screen.h"
#include "toolkit/useractions.h"

namespace {

// Each test gets a fresh main window with an empty tree and a visit history. The list, its scroll
// bar and the other controls the tests read are made visible before the window is shown. Captions
// leave out the number and the birth, so each row reads "surname first", as in "P03 A".
struct PersonList : ToolkitTest {
    Thlavni hl;

    void SetUp() override
    {
        // The "cs" collation is set for every test and reset to the empty locale in TearDown, so
        // no later test inherits it.
        setCollationLocale("cs");
        hl.session.adopt(std::make_unique<Rod>());
        hl.history = std::make_unique<PrevNext>();
        for (TControl* c : std::initializer_list<TControl*>{&hl.layout().scrolling, &hl.layout().scrollingBar,
                                                            &hl.layout().setrid, &hl.layout().trideniBT,
                                                            &hl.layout().zobrazovatGroupBox})
            c->Visible = true;
        hl.settings.showNumber = false;
        hl.settings.showBirth = false;
        hl.layout().Show();
    }
    void TearDown() override
    {
        // TearDown undoes SetUp in reverse: the view goes first, then the history, then the
        // collation locale.
        hl.personList.dropView();
        hl.history.reset();
        setCollationLocale("");
    }
    // Every person gets the first name "A" unless one is given, which is why the tests look for
    // captions ending in " A".
    Clovek* add(const std::string& surname, const std::string& first = "A", const Datum& birth = Datum())
    {
        return addPersonTo(*hl.session.tree(), first, surname, 1, birth);
    }
    // `n` persons "P00", "P01", ... in that row order after a fill.
    void addMany(int n)
    {
        // Indexes below ten get a leading zero so that the text order matches the numeric order.
        // For example, i=3 gives "P03", which sorts before "P10". Without the zero, "P3" would
        // sort after "P10". The padding holds only up to n=100.
        for (int i = 0; i < n; ++i)
            add("P" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    }
    // Builds a page of `rows` visible rows and then fills it with every person in the tree. The
    // tests use view(4) to get short pages for paging.
    PersonListPanel& view(int rows = 32)
    {
        hl.personList.makeView(rows);
        hl.personList.fill();
        return hl.personList;
    }
    // Returns the text entries recorded on the list's canvas, in the order they were drawn.
    std::vector<TRecordingCanvas::Entry> texts() const { return hl.layout().scrolling.Canvas.texts(); }
};

} // namespace

TEST_F(PersonList, KeysMoveAndShowThePerson)
{
    addMany(10);
    PersonListPanel& list = view(4);
    // Nothing is selected yet, so the first key press decides where the selection starts.
    list.locate(nullptr);
    hl.layout().scrolling.SetFocus();
    user::pressKey(hl.layout(), VK_UP);
    EXPECT_EQ(hl.editor.currentPerson, nullptr); // nothing above the first row: nobody re-shown
    // From row 0 on a 4-row page, Page Down stops at the page's last row (index 3) before it
    // scrolls.
    user::pressKey(hl.layout(), VK_NEXT);
    EXPECT_EQ(list.selectedIndex(), 3); // first to the bottom of the page
    EXPECT_EQ(hl.editor.currentPerson, list.rowAt(3)->person);
    EXPECT_EQ(hl.personList.currentRow(), list.rowAt(3));
    // A second Page Down moves 4 rows to index 7 and scrolls so that 7 is the bottom row: top = 7
    // - 3 = 4. The scroll bar follows to position 4.
    user::pressKey(hl.layout(), VK_NEXT);
    EXPECT_EQ(list.selectedIndex(), 7);
    EXPECT_EQ(list.topIndex(), 4);
    EXPECT_EQ(hl.layout().scrollingBar.Position(), 4);
    // Index 11 would be past the end, so the selection clamps to the last row, 9. The top becomes
    // 10 - 4 = 6, which is also the scroll bar's maximum.
    user::pressKey(hl.layout(), VK_NEXT);
    EXPECT_EQ(list.selectedIndex(), 9);
    EXPECT_EQ(list.topIndex(), 6);
    EXPECT_EQ(hl.layout().scrollingBar.Position(), hl.layout().scrollingBar.Max());
    int visits = hl.history->count();
    // Down on the last row moves nowhere, so no new visit is recorded.
    user::pressKey(hl.layout(), VK_DOWN);
    EXPECT_EQ(hl.history->count(), visits);
    // Page Up first goes to the top row of the page (6). Each later press moves 4 rows: 6 becomes
    // 2, and 2 clamps at 0. The top follows the selection.
    user::pressKey(hl.layout(), VK_PRIOR);
    EXPECT_EQ(list.selectedIndex(), 6);
    user::pressKey(hl.layout(), VK_PRIOR);
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(list.topIndex(), 2);
    user::pressKey(hl.layout(), VK_PRIOR);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(list.topIndex(), 0);
    // Moving by key records the person as the history's current visit, but the editor does not
    // switch to showing that person.
    user::pressKey(hl.layout(), VK_DOWN);
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(hl.history->current(), list.rowAt(1)->person);
    EXPECT_FALSE(hl.editor.showingPerson);

    user::pressKey(hl.layout(), VK_END);
    EXPECT_EQ(list.selectedIndex(), 9);
    EXPECT_EQ(list.topIndex(), 6);
    EXPECT_EQ(hl.layout().scrollingBar.Position(), hl.layout().scrollingBar.Max());
    EXPECT_EQ(hl.editor.currentPerson, list.rowAt(9)->person);
    user::pressKey(hl.layout(), VK_HOME);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(list.topIndex(), 0);
    EXPECT_EQ(hl.layout().scrollingBar.Position(), 0);
    EXPECT_EQ(hl.editor.currentPerson, list.rowAt(0)->person);
}

TEST_F(PersonList, MouseWheelAndScrollBar)
{
    addMany(10);
    PersonListPanel& list = view(4);
    list.locate(nullptr);
    // Dragging the bar to 3 repaints the list from the new top, so the first drawn caption belongs
    // to row 3.
    user::scrollTo(hl.layout().scrollingBar, 3);
    EXPECT_EQ(list.topIndex(), 3);
    EXPECT_EQ(texts().front().text, "P03 A"); // repainted from the new top
    // With 15-pixel rows, y = 37 falls in the third visible row. From top 3, that is index 3 + 2 =
    // 5.
    user::click(hl.layout().scrolling, 5, 2 * 15 + 7);
    EXPECT_EQ(list.selectedIndex(), 5);
    EXPECT_EQ(hl.editor.currentPerson, list.rowAt(5)->person);
    // The popup answer is scripted before the right click. The empty list of unused answers then
    // proves that the menu opened.
    script.popupChoice("");
    // y = 15 is the second visible row, index 4. The right button moves the selection there before
    // the menu opens.
    user::mouseDown(hl.layout().scrolling, TMouseButton::mbRight, 5, 15);
    EXPECT_EQ(list.selectedIndex(), 4);
    EXPECT_TRUE(script.unusedAnswers().empty());

    // A negative wheel delta moves one row down (4 to 5). Each positive notch moves one row up, so
    // two notches go 5, 4, 3, and the top stays at 3.
    user::wheel(hl.layout(), -120);
    EXPECT_EQ(list.selectedIndex(), 5);
    user::wheel(hl.layout(), 120);
    user::wheel(hl.layout(), 120);
    EXPECT_EQ(list.selectedIndex(), 3);
    EXPECT_EQ(list.topIndex(), 3);

    // Below the last row a click selects nothing; the right button still opens the menu.
    list.clear();
    list.add(add("X"));
    list.locate(nullptr);
    script.popupChoice("");
    // With a single row, y = 100 is far below it. The selection stays on row 0, while the menu
    // still opens and takes the scripted answer.
    user::mouseDown(hl.layout().scrolling, TMouseButton::mbRight, 5, 100);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_TRUE(script.unusedAnswers().empty());
}

TEST_F(PersonList, SizedToTheScreenInWholeRows)
{
    int groupTop = hl.layout().zobrazovatGroupBox.Top;
    int windowHeight = hl.layout().Height;
    // On a 1024-pixel screen the window grows by 255, and the list and its scroll bar grow to 738.
    // The list's one grid row spans the whole height, and integer division by the row height gives
    // 49 rows.
    Screen->Height = 1024;
    hl.personList.fitPersonListToScreen();
    EXPECT_EQ(hl.layout().Height, windowHeight + 255);
    // The pages end 64 pixels below the list, and the group box moves down by the same 255 while
    // staying inside the window.
    EXPECT_EQ(hl.layout().pages.Top + hl.layout().pages.Height,
              hl.layout().scrolling.Top + hl.layout().scrolling.Height + 64);
    EXPECT_LE(hl.layout().zobrazovatGroupBox.Top + hl.layout().zobrazovatGroupBox.Height, hl.layout().Height);
    EXPECT_EQ(hl.layout().scrolling.Height, 738);
    EXPECT_EQ(hl.layout().scrollingBar.Height, 738);
    EXPECT_EQ(hl.layout().listSplitter.Top + hl.layout().listSplitter.Height,
              hl.layout().zobrazovatGroupBox.Top + hl.layout().zobrazovatGroupBox.Height);
    EXPECT_EQ(hl.layout().scrolling.RowHeights(0), 738);
    EXPECT_EQ(hl.layout().zobrazovatGroupBox.Top, groupTop + 255);
    EXPECT_EQ(hl.layout().scrolling.Height / personListRowHeight, 49);
    // Fitting again to a smaller screen leaves the list at 738, so the fit never shrinks it back.
    Screen->Height = 768;
    hl.personList.fitPersonListToScreen();
    EXPECT_EQ(hl.layout().scrolling.Height, 738);
    Screen->Height = 1024;
}

TEST_F(PersonList, PanelsOnTheScreenLeaveTheListShorterAndTheStatusBarOnIt)
{
    const int windowHeight = hl.layout().Height;
    // With these screen values the window grows only 195, five less than the 200 in the last
    // value. The list keeps the same remainder over whole rows, and the status bar stays at the
    // window's bottom edge.
    theScreen = TScreen{1280, 1024, 1270, windowHeight + 200};
    hl.personList.fitPersonListToScreen();
    EXPECT_EQ(hl.layout().Height, windowHeight + 195);
    EXPECT_EQ(hl.layout().scrolling.Height % personListRowHeight, 483 % personListRowHeight);
    EXPECT_EQ(hl.layout().StatusBar1.Top + hl.layout().StatusBar1.Height, hl.layout().Height);
    theScreen = TScreen{};
}

TEST_F(PersonList, ALongCaptionEndsInAnEllipsisBeforeTheShare)
{
    // The 68-letter first name is wider than the list, so the caption must be cut.
    const Clovek* katerina = add("Dvořáková", "Kateřina" + std::string(60, 'a'));
    PersonListPanel& list = view(10);
    hl.layout().zobrazitProcenta.setChecked(true);
    list.locate(nullptr);
    list.paint();
    const auto rows = texts();
    ASSERT_EQ(rows.size(), 2u); // the caption and its share
    const std::string& caption = rows[0].text;
    // rfind at position 0 checks that the caption starts with the surname and first name. The
    // ellipsis is three bytes in UTF-8, hence the last-three-byte substring.
    EXPECT_EQ(caption.rfind("Dvořáková Kateřina", 0), 0u);
    EXPECT_EQ(caption.substr(caption.size() - 3), "\u2026");
    // The caption stays within the 40 pixels that are kept for the share column at the right edge.
    EXPECT_LE(recordedTextWidth(rows[0].font, caption), hl.layout().scrolling.Width - 40);
    // The mouse over the cut row shows it whole; below the rows there is nothing to show.
    ASSERT_TRUE(user::mouseMove(hl.layout().scrolling, 20, 7));
    const Nastaveni& shown = hl.settings;
    EXPECT_EQ(hl.layout().scrolling.Hint,
              katerina->displayName(shown.showBirthSurname, shown.showBirth, shown.showNumber));
    EXPECT_TRUE(hl.layout().scrolling.ShowHint);
    // y = 22 lies in the second row slot, which holds no person, so the hint is cleared and
    // hidden.
    user::mouseMove(hl.layout().scrolling, 20, 22);
    EXPECT_EQ(hl.layout().scrolling.Hint, "");
    EXPECT_FALSE(hl.layout().scrolling.ShowHint);
}

// A name of megabytes (a GEDCOM import brings one in at once) shows in its selected row what
// the row holds, inside the row beside the share, and no more of it is measured than the row has
// pixels: measuring whole prefixes of it kept the window busy for minutes.
TEST_F(PersonList, AHugeNameShowsWhatFitsInItsRowAndIsMeasuredNoFurther)
{
    std::string name = "Ž";
    // "Ž" takes two bytes, and resize pads with 'a' up to ten million bytes in all.
    name.resize(10'000'000, 'a');
    add("Dvořáková", name);
    PersonListPanel& list = view(10);
    hl.layout().zobrazitProcenta.setChecked(true);
    size_t longest = 0;
    setTextMeasurer({[&](const TFont&, const std::string& text) {
                         longest = std::max(longest, utf8Length(text));
                         return 7 * static_cast<int>(utf8Length(text));
                     },
                     {}});
    // The destructor restores the default measurer even when an ASSERT leaves the test early.
    struct Measurer {
        ~Measurer() { setTextMeasurer({}); }
    } restore;
    list.locate(nullptr);
    list.paint();
    const auto rows = texts();
    ASSERT_EQ(rows.size(), 2u);
    const std::string& caption = rows[0].text;
    EXPECT_TRUE(rows[0].font.Bold);
    EXPECT_EQ(caption.rfind("Dvořáková Žaaa", 0), 0u);
    EXPECT_EQ(caption.substr(caption.size() - 3), "\u2026");
    // Here the caption's room is the width minus 44. Its right edge fits the room, and one more
    // 7-pixel letter would not.
    const int room = hl.layout().scrolling.Width - 44;
    EXPECT_LE(rows[0].rect.Right, room);
    EXPECT_GT(rows[0].rect.Right + 7, room); // one letter more would not fit
    // No text measured is longer, in code points, than the list is wide in pixels, so the
    // ten-million-byte name is never measured whole.
    EXPECT_LE(longest, static_cast<size_t>(hl.layout().scrolling.Width));
}

TEST_F(PersonList, TheDividerWidensTheListAndTheWindowAsFarAsTheScreenAllows)
{
    add("Dvořáková", "Kateřina" + std::string(60, 'a'));
    PersonListPanel& list = view(10);
    const int listWidth = hl.layout().scrolling.Width, pagesLeft = hl.layout().pages.Left,
              pagesWidth = hl.layout().pages.Width;
    const int windowWidth = hl.layout().Width;
    // The screen leaves exactly 100 pixels for the window to widen.
    Screen->Width = windowWidth + 100;
    // A 60-pixel drag widens the list and moves the pages right by 60 without narrowing them. The
    // window grows by the same 60, and the new width is saved in the settings.
    hl.layout().listSplitter.userDrag(60);
    EXPECT_EQ(hl.layout().scrolling.Width, listWidth + 60);
    EXPECT_EQ(hl.layout().scrollingBar.Left, hl.layout().scrolling.Left + hl.layout().scrolling.Width);
    EXPECT_EQ(hl.layout().pages.Left, pagesLeft + 60);
    EXPECT_EQ(hl.layout().pages.Width, pagesWidth); // no page is cut
    EXPECT_EQ(hl.layout().Width, windowWidth + 60);
    EXPECT_EQ(hl.settings.personListWidth, listWidth + 60);
    list.paint();
    EXPECT_LE(recordedTextWidth(texts()[0].font, texts()[0].text), hl.layout().scrolling.Width);
    // After repainting, the cut caption is wider than the whole list was before the drag.
    EXPECT_GT(recordedTextWidth(texts()[0].font, texts()[0].text), listWidth); // more of the name shows

    // A 500-pixel drag stops at the screen's edge: the window equals the screen width, and the
    // list gains only the 100 pixels the screen leaves.
    hl.layout().listSplitter.userDrag(500); // only as far as the screen
    EXPECT_EQ(hl.layout().Width, Screen->Width);
    EXPECT_EQ(hl.layout().scrolling.Width, listWidth + 100);
    // Dragging back any distance stops at the list's starting width, and that width is saved
    // again.
    hl.layout().listSplitter.userDrag(-1000); // never below the designed width
    EXPECT_EQ(hl.layout().scrolling.Width, listWidth);
    EXPECT_EQ(hl.layout().Width, windowWidth);
    EXPECT_EQ(hl.settings.personListWidth, listWidth);
    Screen->Width = 1280;
}

TEST_F(PersonList, NewRelationshipColoursShowAtOk)
{
    TbarvyFORM colours;
    Clovek* p = add("Já");
    PersonListPanel& list = view(10);
    list.locate(p);
    hl.editor.currentPerson = p;
    list.paint();
    // The modal form is scripted to press aktivniBT and then okBT. The colour given next answers
    // the dialog that aktivniBT opens. Both answers are in place before the menu click that starts
    // them.
    script.modal("", [&](TForm&) {
        user::click(colours.aktivniBT);
        user::click(colours.okBT);
    });
    script.colour(0x123456);
    user::click(hl.layout().BarvyVztahu1);
    // The active person's row is repainted in the chosen colour as soon as OK is pressed.
    EXPECT_EQ(hl.layout().scrolling.Canvas.findText("Já A")->font.Color, 0x123456);
}

TEST_F(PersonList, PaintsOnlyVisibleRowsWithRelationshipColours)
{
    Clovek* grandfather = add("Děda");
    Clovek* father = add("Otec");
    father->father = grandfather;
    Clovek* p = add("Já");
    p->father = father;
    Clovek* sister = add("Sestra");
    sister->father = father;
    Clovek* child = add("Dítě");
    child->father = p;
    Clovek* grandchild = add("Vnuk");
    grandchild->mother = child;
    auto* partners = new Svatba; // the tree frees it
    partners->partner1 = p;
    partners->partner2 = sister;
    p->partnerships.append(std::make_unique<UkSvatba>(partners));
    Clovek* stranger = add("Cizí");
    PersonListPanel& list = view(10);
    // Shares are set after the fill, before the paint that reads them.
    stranger->percentFilled = 5;
    p->percentFilled = 100;
    hl.layout().zobrazitProcenta.setChecked(true);
    list.locate(p);
    hl.editor.currentPerson = p;
    const Nastaveni& s = hl.settings;
    list.paint();

    auto row = [&](const std::string& name) { return hl.layout().scrolling.Canvas.findText(name + " A"); };
    EXPECT_EQ(row("Já")->font.Color, s.colourActive);
    EXPECT_TRUE(row("Já")->font.Bold);
    // Direct parents and children are bold, and the generation beyond them has the same colour
    // without bold.
    EXPECT_EQ(row("Otec")->font.Color, s.colourParents);
    EXPECT_TRUE(row("Otec")->font.Bold);
    EXPECT_EQ(row("Děda")->font.Color, s.colourParents);
    EXPECT_FALSE(row("Děda")->font.Bold);
    EXPECT_EQ(row("Dítě")->font.Color, s.colourChildren);
    EXPECT_TRUE(row("Dítě")->font.Bold);
    EXPECT_EQ(row("Vnuk")->font.Color, s.colourChildren);
    EXPECT_FALSE(row("Vnuk")->font.Bold);
    // The sister is also a partner, and her row takes the partner colour.
    EXPECT_EQ(row("Sestra")->font.Color, s.colourPartners); // a sister who is also a partner
    EXPECT_EQ(row("Cizí")->font.Color, clBlack);
    EXPECT_EQ(row("Cizí")->font.Name, "MS Sans Serif");
    EXPECT_EQ(row("Já")->rect.Top, list.selectedIndex() * 15);
    // Shares are right-aligned to three digits in a fixed font, as in "  5 %". Their column starts
    // 40 pixels from the right edge.
    EXPECT_EQ(hl.layout().scrolling.Canvas.findText("  5 %")->font.Name, "Courier New");
    EXPECT_EQ(hl.layout().scrolling.Canvas.findText("100 %")->rect.Left, hl.layout().scrolling.Width - 40);
    // The selected row's brush is black; below the seven rows the grid is filled with face.
    const auto& entries = hl.layout().scrolling.Canvas.entries();
    bool blackRow = false;
    for (const auto& e : entries)
        if (e.op == TRecordingCanvas::Op::FillRect && e.rect.Top == list.selectedIndex() * 15)
            blackRow = blackRow || e.brushColor == clBlack;
    EXPECT_TRUE(blackRow);
    // Seven persons fill rows 0 to 6, so the last fill paints from 7 * 15 to the bottom in the
    // face colour.
    const auto& last = entries.back();
    EXPECT_EQ(last.op, TRecordingCanvas::Op::FillRect);
    EXPECT_EQ(last.rect, Rect(0, 7 * 15, hl.layout().scrolling.Width, hl.layout().scrolling.Height));
    EXPECT_EQ(last.brushColor, clBtnFace);

    // Many persons: only the visible rows are drawn, and nothing below them.
    hl.layout().zobrazitProcenta.setChecked(false);
    for (int i = 0; i < 100; ++i)
        list.add(add("X"));
    // 107 rows on a 10-row page with the bar at 50: shares are off, so ten captions start at the
    // top. The twenty canvas entries show that the rows out of view cost nothing.
    hl.layout().scrollingBar.setPosition(50);
    list.paint();
    EXPECT_EQ(texts().size(), 10u);
    EXPECT_EQ(texts().front().rect.Top, 0);
    EXPECT_EQ(hl.layout().scrolling.Canvas.entries().size(), 20u);
}
