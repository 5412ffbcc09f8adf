// The person list as text and the person form: the columns counted in letters, the orders of the
// list and the sort it gives back, and which forms reach the printer and how often.
#include "empty_tree_fixture.h"
#include "forms/formular_form.h"
#include "forms/jak_seznam_form.h"
#include "forms/mene_nez_form.h"
#include "forms/text_form.h"
#include "model/casove_obdobi.h"
#include "model/datum.h"
#include "shell/scroll.h"
#include "system/fileio.h"

using Lines = std::vector<std::string>;

namespace {

struct TextOfPersons : EmptyTreeTest {
    // The person list command with the way of listing and the boxes to tick beyond the preset
    // ones (birth and birth place); gives the text window's lines.
    Lines listAs(int way, std::vector<TCheckBox*> untick, std::vector<TCheckBox*> tick)
    {
        TJakSeznamFORM& d = *JakSeznamFORM;
        script.modal("JakSeznamFORM", [&](TForm&) {
            user::pick(d.zpusobVypisuRADIO, way);
            for (TCheckBox* box : untick)
                user::click(*box);
            for (TCheckBox* box : tick)
                user::click(*box);
            user::click(d.OkBT);
        });
        Lines shown;
        script.modal("textFORM", [&](TForm&) {
            shown = textFORM->textRICH.Lines.lines();
            user::click(textFORM->zavritBT);
        });
        user::click(hl().layout().SeznamOsob1);
        return shown;
    }
    static std::string pad(int blanks, const std::string& text)
    {
        return std::string(blanks, ' ') + text + "\t";
    }
};

} // namespace

TEST_F(TextOfPersons, ColumnsCountCzechLettersNotBytesAndNeverCutALongName)
{
    Clovek* jiri = addPerson("Jiří", "Řezníček", Datum("5", "3", "1920"));
    jiri->birthPlace = "Žďár";
    auto* job = new CasoveObdobi("kovář");
    jiri->occupations.append(std::unique_ptr<Prvek>(job));
    addPerson("Maximilián Ferdinand", "Šternberk-Dobřenský");
    showWholeTree();
    TJakSeznamFORM& d = *JakSeznamFORM;

    const Lines lines = listAs(1, {&d.mistoNarozeniCH}, {&d.cisloCH, &d.povolaniCH});
    // Number before birth; the birth without a year is ten blanks widened to the column; an
    // occupation only where there is one.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], pad(13, "Jiří Řezníček") + pad(3, "0") + pad(5, "5. března 1920") + pad(15, "kovář"));
    EXPECT_EQ(lines[1], "Maximilián Ferdinand Šternberk-Dobřenský\t" + pad(3, "1") + pad(19, ""));
}

TEST_F(TextOfPersons, TheOrdersOfTheListAndTheSortShownAfterwards)
{
    addPerson("Adam", "Bílý", Datum("1", "1", "1950"));
    addPerson("Bedřich", "Čech", Datum("1", "1", "1900"));
    addPerson("Cyril", "Adámek", Datum("1", "1", "1900"));
    showWholeTree();
    user::pick(hl().layout().setrid, itemIndexOf(PersonSortKey::byId));
    const std::string firstById = hl().personList.firstRow()->person->surname;
    TJakSeznamFORM& d = *JakSeznamFORM;

    auto names = [](const Lines& lines) {
        Lines out;
        for (const std::string& l : lines)
            out.push_back(l.substr(l.find_first_not_of(' '), l.find('\t') - l.find_first_not_of(' ')));
        return out;
    };
    EXPECT_EQ(names(listAs(1, {&d.narozeniCH, &d.mistoNarozeniCH}, {})),
              (Lines{"Cyril Adámek", "Adam Bílý", "Bedřich Čech"}));
    EXPECT_EQ(hl().personList.firstRow()->person->surname, firstById);
    // In the list's birth order; born alike, Adámek and Čech keep their name order.
    EXPECT_EQ(names(listAs(2, {&d.narozeniCH, &d.mistoNarozeniCH}, {})),
              (Lines{"Adam Bílý", "Cyril Adámek", "Bedřich Čech"}));
    EXPECT_EQ(hl().personList.firstRow()->person->surname, firstById);

    const Lines none = listAs(0, {}, {});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(script.messageTexts().back(), "Bohužel, hierarchický způsob ještě není naprogramován.");
}

TEST_F(TextOfPersons, StornoShowsNoTextWindow)
{
    addPerson("Jan", "Novák");
    showWholeTree();
    script.press("JakSeznamFORM", "StornoBT");
    user::click(hl().layout().SeznamOsob1);
    EXPECT_EQ(script.windowsShown().size(), 1u);
}

namespace {

// The forms of a print job, each from a line that begins a page of its own.
std::vector<Lines> formsOf(const PrintJob& job)
{
    std::vector<Lines> forms;
    auto ends = job.newPageAt;
    ends.push_back(job.lines.size());
    for (size_t from = 0; size_t to : ends)
        forms.emplace_back(job.lines.begin() + static_cast<long>(std::exchange(from, to)),
                           job.lines.begin() + static_cast<long>(to));
    return forms;
}

} // namespace

// A printer that writes a file keeps only its last job: the forms asked for are one job.
TEST_F(TextOfPersons, FormsArePrintedBelowTheShareOnlyAndBlankOnesOncePerCopy)
{
    Clovek* little = addPerson("Málo", "Vyplněný");
    Clovek* half = addPerson("Půl", "Vyplněný");
    Clovek* much = addPerson("Hodně", "Vyplněný");
    showWholeTree();
    little->percentFilled = 49;
    half->percentFilled = 50;
    much->percentFilled = 10;
    // The first names of the persons in the job's forms, a form each, in alphabetical order.
    const auto printedForms = [&] {
        EXPECT_EQ(script.printed().size(), 1u);
        Lines names;
        for (const Lines& form : formsOf(script.printed().at(0)))
            for (const Clovek* p : {little, half, much})
                for (const std::string& line : form)
                    if (line.find(p->firstName.str() + " Vyplněný") != std::string::npos)
                        names.push_back(p->firstName);
        std::sort(names.begin(), names.end());
        return names;
    };

    script.press("formularFORM", "tiskniDleProcentBT");
    script.modal("meneNezFORM", [](TForm&) {
        EXPECT_EQ(meneNezFORM->procentaUD.Position(), 50);
        user::click(meneNezFORM->okBT);
    });
    script.confirmPrint(true);
    user::click(hl().layout().Formular1);
    EXPECT_EQ(printedForms(), (Lines{"Hodně", "Málo"}));
    EXPECT_EQ(script.printed()[0].title, "Formular osoby");
    EXPECT_EQ(script.printed()[0].fontSize, 11);
    EXPECT_EQ(textFORM->textRICH.Font.Size, 8);

    script.clearRecords();
    script.press("formularFORM", "tiskniVseBT").confirmPrint(true);
    user::click(hl().layout().Formular1);
    EXPECT_EQ(printedForms(), (Lines{"Hodně", "Málo", "Půl"}));

    script.clearRecords();
    script.press("formularFORM", "tiskniPrazdneBT").confirmPrint(true, 3);
    user::click(hl().layout().Formular1);
    ASSERT_EQ(script.printed().size(), 1u);
    EXPECT_EQ(script.printed()[0].title, "Prazdny formular");
    EXPECT_EQ(script.printed()[0].copies, 1); // three forms of one copy, not three of three
    const std::vector<Lines> blank = formsOf(script.printed()[0]);
    ASSERT_EQ(blank.size(), 3u);
    EXPECT_FALSE(blank[0].empty());
    EXPECT_EQ(blank[1], blank[0]);
    EXPECT_EQ(blank[2], blank[0]);

    script.clearRecords();
    script.press("formularFORM", "tiskniVseBT").confirmPrint(false);
    user::click(hl().layout().Formular1);
    EXPECT_TRUE(script.printed().empty());
}

// The count of copies shows only on request in the screen's dialog: one chosen for the blank
// forms must not print every later job that many times.
TEST_F(TextOfPersons, CopiesChosenForOneJobGoToThatJobAlone)
{
    addPerson("Jan", "Novák");
    addPerson("Eva", "Nováková");
    showWholeTree();
    const auto print = [&](const char* button, int copies) {
        script.press("formularFORM", button).confirmPrint(true, copies);
        user::click(hl().layout().Formular1);
    };
    print("tiskniPrazdneBT", 3);
    print("tiskniVseBT", 0); // the dialog as it opens
    print("tiskniAktivniBT", 0);
    print("tiskniAktivniBT", 2);
    print("tiskniPrazdneBT", 0);
    const auto& jobs = script.printed();
    ASSERT_EQ(jobs.size(), 5u);
    EXPECT_EQ(formsOf(jobs[0]).size(), 3u);
    EXPECT_EQ(formsOf(jobs[1]).size(), 2u);
    for (size_t job : {0, 1, 2, 4})
        EXPECT_EQ(jobs[job].copies, 1) << job;
    EXPECT_EQ(jobs[3].copies, 2);
    EXPECT_EQ(formsOf(jobs[4]).size(), 1u);
}

TEST_F(TextOfPersons, TheTextWindowPrintsWithItsMarginAndGivesItBack)
{
    addPerson("Jan", "Novák");
    showWholeTree();
    TtextFORM& t = *textFORM;
    script.press("formularFORM", "zobrazAktivniBT");
    script.modal("textFORM", [&](TForm&) {
        script.confirmPrint(false);
        user::click(t.tiskBT);
        EXPECT_EQ(t.textRICH.BorderWidth, 0);
        script.confirmPrint(true);
        user::click(t.tiskBT);
        user::click(t.zavritBT);
    });
    user::click(hl().layout().Formular1);
    ASSERT_EQ(script.printed().size(), 1u);
    EXPECT_EQ(script.printed()[0].title, "Lipoveta");
    EXPECT_EQ(script.printed()[0].margin, 60);
    EXPECT_EQ(t.textRICH.BorderWidth, 0);
}

TEST_F(TextOfPersons, SavingReplacesAWholeFileAndTellsAFailure)
{
    addPerson("Jan", "Novák");
    showWholeTree();
    TtextFORM& t = *textFORM;
    const std::string path = folder() + "seznam.txt";
    writeCp1250Lines(path, {"stará", "data", "delší", "než", "nová", "a", "b", "c", "d", "e", "f",
                            "g",     "h",    "i",     "j",   "k",    "l", "m", "n", "o", "p", "q",
                            "r",     "s",    "t",     "u",   "v",    "w", "x", "y", "z"});
    TStringList text;
    text.Add("Řádek jedna");
    text.Add("Řádek dvě");

    script.press("formularFORM", "zobrazAktivniBT");
    script.modal("textFORM", [&](TForm&) {
        t.textRICH.Lines.Assign(text);
        script.file(path);
        user::click(t.ulozitBT);
        EXPECT_TRUE(t.SaveDialogTXT.OverwritePrompt);
        EXPECT_EQ(readFileBytes(path), "Řádek jedna\r\nŘádek dvě\r\n") << "UTF-8, CR LF, no BOM";

        script.file(folder() + "chybi/seznam.txt");
        user::click(t.ulozitBT);
        user::click(t.zavritBT);
    });
    user::click(hl().layout().Formular1);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_FALSE(exists(folder() + "chybi"));
}
