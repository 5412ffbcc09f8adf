// The web export's pages as files: what each page holds, which pages exist, and that no stored
// text can break out of its place in a page.
#include "model/casove_obdobi.h"
#include "model/model_helpers.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "reports/folder_file_writer.h"
#include "reports/web_site.h"
#include "system/codec.h"
#include "system/datetime.h"
#include "system/fileio.h"
#include "system/files.h"
#include "system/system_reasons.h"
#include "system/umask.h"
#include "temp_folder.h"
#include "umask_watch.h"
#include "web_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Reads a written page with every carriage return dropped, so expectations can use plain "\n" even
// though pages are written with CRLF line ends (checked on the raw bytes of osoby.htm in the first
// test).
std::string page(const std::string& path)
{
    std::string all;
    for (char c : readFileBytes(path))
        if (c != '\r')
            all += c;
    return all;
}

// Counts matches by restarting the search one byte past each hit, so overlapping matches count
// too: countOf("aaa", "aa") finds 0, then 1, then npos from 2, giving 2.
int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Builds a site from the tree filled through WebTree's add, child and partnership helpers, with
// the clock fixed so ages and durations on the pages come out the same on every run.
class WebSiteTest : public ::testing::Test, protected WebTree {
protected:
    WebSiteTest()
    {
        // 9 December 2026 is also the date given to life below, so the writer and the clock agree
        // on today; the tree name holds <, > and & so every page title must escape them.
        setClock([] { return encodeDate(2026, 12, 9); });
        tree.treeName = "Rod <Nováků> & spol.";
    }
    // An empty clock is set back so later tests do not inherit the fixed date.
    ~WebSiteTest() override { setClock({}); }

    // Collects the persons in chain order from firstPerson through chainNext, which is the group
    // writeSite is given unless a test passes its own.
    std::vector<Clovek*> all()
    {
        std::vector<Clovek*> v;
        for (Clovek* p = tree.firstPerson; p; p = p->chainNext)
            v.push_back(p);
        return v;
    }
    // Writes a whole site into out, taking portraits from work, and keeps the page count of this
    // write only; tests call it again after changing the tree to see the pages rewritten.
    void write(const WebExportOptions& options = {})
    {
        WebSiteWriter writer(tree, texts, options, work.path(), false, life);
        writer.writeSite(out.path(), all());
        pages = writer.pagesWritten();
    }
    // Person pages sit under osoby/ and are named by the person's number, e.g. number 3 gives
    // out/osoby/osoba3.htm.
    std::string personFile(const Clovek* p)
    {
        return out / ("osoby/osoba" + std::to_string(p->number) + ".htm");
    }

    FakeTexts texts;
    LifeToday life{Datum("9", "12", "2026"), 120, 15};
    TempFolder work;
    TempFolder out;
    int pages = 0;
};

// Three persons and one couple give five fixed files (index, info, osoby, reklama, svatba1) plus
// three person pages, which is the 8 pages counted below.
TEST_F(WebSiteTest, WritesTheFramesTheIndexAndOnePagePerPersonAndCouple)
{
    Clovek* jan = add("Jan", "Novák", 1, date("1", "2", "1950"));
    Clovek* eva = add("Eva", "Nováková", 0, date("3", "4", "1952"));
    Clovek* petr = add("Petr", "Novák", 1, date("5", "6", "1975"));
    child(jan, eva, petr);
    partnership(jan, eva, PartnershipType::married)->wedding = date("1", "6", "1974");

    write();
    for (const char* f : {"index.htm", "info.htm", "osoby.htm", "reklama.htm", "svatby/svatba1.htm"})
        EXPECT_TRUE(fileExists(out / f)) << f;
    for (const Clovek* p : {jan, eva, petr})
        EXPECT_TRUE(fileExists(personFile(p)));
    // The couple is reached from both Jan's and Eva's page, yet only one couple page and one
    // couple number exist.
    EXPECT_FALSE(fileExists(out / "svatby/svatba2.htm")) << "the couple page is written once";
    EXPECT_EQ(pages, 8);

    // These three checks read the raw bytes, so the CRLF line ends and the UTF-8 letters are seen
    // as stored, before page() strips the carriage returns.
    EXPECT_NE(readFileBytes(out / "osoby.htm").find("\r\n"), std::string::npos);
    EXPECT_NE(readFileBytes(out / "osoby.htm").find("Nováková"), std::string::npos);
    EXPECT_NE(readFileBytes(out / "osoby.htm").find("charset=utf-8"), std::string::npos);
    const std::string index = page(out / "osoby.htm");
    EXPECT_NE(
        index.find("<a href=\"osoby/osoba" + std::to_string(eva->number) + ".htm\">Eva Nováková</a><br>"),
        std::string::npos);
    EXPECT_NE(index.find("<title>Rod &lt;Nováků&gt; &amp; spol.</title>"), std::string::npos);

    const std::string janPage = page(personFile(jan));
    // Jan is the father, so his page carries the children row; the couple link goes up one level
    // from osoby/ to svatby/.
    EXPECT_NE(janPage.find("<td class=\"vpravo\">Děti:</td>"), std::string::npos);
    EXPECT_NE(janPage.find("(<a href=\"../svatby/svatba1.htm\">podrobnosti</a>)"), std::string::npos);
    EXPECT_EQ(page(personFile(eva)).find("svatba2"), std::string::npos);
}

TEST_F(WebSiteTest, NamesPlacesAndTheTreeNameShowAsTextNeverAsMarkup)
{
    // Markup in the first name, an ampersand in the surname, quotes in the birth place and a tag
    // in a residence each check a different field's escaping.
    Clovek* p = add("<b>Jan</b>", "Novák & syn", 1, date("1", "2", "1950"));
    p->birthPlace = "\"Lhota\" <script>";
    p->residences.append(std::make_unique<CasoveObdobi>("Lhota <u>"));
    write();
    const std::string text = page(personFile(p));
    EXPECT_EQ(text.find("<b>Jan"), std::string::npos);
    EXPECT_EQ(text.find("<script>"), std::string::npos);
    EXPECT_NE(text.find("&lt;b&gt;Jan&lt;/b&gt; Novák &amp; syn"), std::string::npos);
    EXPECT_NE(text.find("&quot;Lhota&quot; &lt;script&gt;"), std::string::npos);
    EXPECT_NE(text.find("Lhota &lt;u&gt;"), std::string::npos);
    // The person list escapes the name as the person page does.
    EXPECT_NE(page(out / "osoby.htm").find("&lt;b&gt;Jan"), std::string::npos);
}

TEST_F(WebSiteTest, ContactRowsOfLivingPersonsLinkEncodedAddresses)
{
    // Contact rows are off unless this option is set.
    WebExportOptions contacts;
    contacts.contacts = true;
    Clovek* p = add("Jan", "Novák", 1);
    p->web1 = "www.novak.cz/rod ů\"x";
    p->web2 = "https://novak.cz";
    p->email1 = "jan@novak.cz";
    p->phone2 = "777 123 456"; // a second number without a first one is not shown
    Clovek* q = add("Petr", "Novák", 1);
    q->email2 = "petr@novak.cz";
    q->web1 = "javascript:alert(1)";
    q->web2 = "javascript://%0Aalert(1)";
    write(contacts);

    const std::string text = page(personFile(p));
    EXPECT_NE(text.find("<a href=\"http://www.novak.cz/rod%20%C5%AF%22x\">www.novak.cz/rod ů&quot;x</a>, "
                        "<a href=\"https://novak.cz\">https://novak.cz</a>"),
              std::string::npos);
    EXPECT_NE(text.find("<a href=\"mailto:jan@novak.cz\">jan@novak.cz</a>"), std::string::npos);
    EXPECT_EQ(text.find("Telefon:"), std::string::npos);
    const std::string other = page(personFile(q));
    // Only a second email is set for Petr, and like the second phone number it is not shown
    // without a first one.
    EXPECT_EQ(other.find("Email:"), std::string::npos);
    EXPECT_NE(other.find("href=\"http://javascript:alert(1)\""), std::string::npos);
    EXPECT_NE(other.find("</a>, javascript://%0Aalert(1)</td>"), std::string::npos) << "shown, not linked";

    // Once Jan is dead his contact rows go, even with the option on.
    p->alive = 0;
    write(contacts);
    EXPECT_EQ(page(personFile(p)).find("WWW:"), std::string::npos);
}

TEST_F(WebSiteTest, PersonRowsFollowTheOptionsAndLabelOnlyTheFirstRowOfAGroup)
{
    // A dead person with two residences and one occupation: a group's label is written once
    // however many rows it has, and a group with no entries writes no label.
    Clovek* p = add("Jan", "Novák", 1, date("1", "2", "1950"));
    p->alive = 0;
    for (int i = 0; i < 2; ++i)
        p->residences.append(std::make_unique<CasoveObdobi>("x"));
    p->occupations.append(std::make_unique<CasoveObdobi>("x"));
    write();
    std::string text = page(personFile(p));
    EXPECT_EQ(countOf(text, "Bydliště:"), 1);
    EXPECT_EQ(countOf(text, "Povolání:"), 1);
    EXPECT_EQ(countOf(text, "Vzdělání:"), 0);
    // The two empty cells in a row form a spacer; exactly one appears after the residence,
    // occupation and education groups.
    EXPECT_EQ(countOf(text, "<td>&nbsp;</td>\n<td>&nbsp;</td>"), 1) << "one spacer after the three groups";
    EXPECT_NE(text.find("<td class=\"vpravo\">Osoba nežije.</td>"), std::string::npos);
    EXPECT_NE(text.find("Narození:"), std::string::npos);
    // The identifier row is off by default and only shows with the identifier option below.
    EXPECT_EQ(text.find("ID:"), std::string::npos);

    WebExportOptions none;
    // Switching off birth, death, residences and occupations removes their rows, the "Osoba
    // nežije." line included.
    none.birth = none.death = none.residences = none.occupations = false;
    none.identifier = true;
    write(none);
    text = page(personFile(p));
    for (const char* gone : {"Narození:", "Osoba nežije.", "Bydliště:", "Povolání:"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    EXPECT_NE(text.find("ID:"), std::string::npos);
}

TEST_F(WebSiteTest, PortraitIsCopiedWhenStoredAndNamedEvenWhenMissing)
{
    Clovek* withCopy = add("Jan", "Novák", 1);
    Clovek* missing = add("Eva", "Nováková", 0);
    // Both persons are marked as having a portrait, but only Jan's file is put under work/hlavy,
    // the place the writer copies from.
    withCopy->hasPortrait = missing->hasPortrait = 1;
    std::filesystem::create_directories(work / "hlavy");
    writeFileAtomic(work / ("hlavy/hlava" + std::to_string(withCopy->number) + ".jpg"), "JPEG");
    write();
    EXPECT_EQ(readFileBytes(out / ("osoby/img/hlava" + std::to_string(withCopy->number) + ".jpg")), "JPEG");
    // A portrait missing at the source is not copied, yet the page still names it in its img tag.
    EXPECT_FALSE(fileExists(out / ("osoby/img/hlava" + std::to_string(missing->number) + ".jpg")));
    EXPECT_NE(page(personFile(missing))
                  .find("<img width=\"100\" src=\"img/hlava" + std::to_string(missing->number)),
              std::string::npos);
}

TEST_F(WebSiteTest, CouplePagesTellChildrenEndAndDuration)
{
    Clovek* jan = add("Jan", "Novák", 1, date("1", "2", "1950"));
    Clovek* eva = add("Eva", "Nováková", 0, date("3", "4", "1952"));
    // Eva is passed first, yet the page names the man first.
    Svatba* s = partnership(eva, jan, PartnershipType::married);
    s->wedding = date("1", "6", "1974");
    s->place = "Brno <kostel>";
    // Children are born on 1 January of 1970, 1972, 1974, 1976 and 1978; against the wedding on 1
    // June 1974 the first three come before it, which is the count of 3 expected below.
    for (int i = 0; i < 5; ++i)
        child(jan, eva,
              add("Dítě" + std::to_string(i), "Novák", 1, date("1", "1", std::to_string(1970 + 2 * i))));
    write();
    std::string text = page(out / "svatby/svatba1.htm");
    EXPECT_LT(text.find("Jan Novák"), text.find("Eva Nováková")) << "the man is named first";
    EXPECT_NE(text.find(" &amp; "), std::string::npos);
    EXPECT_NE(text.find("<p>Manželé spolu měli 5 dětí:"), std::string::npos);
    EXPECT_EQ(countOf(text, "(narozen(a) před svatbou)"), 3); // 1970, 1972 and January 1974
    EXPECT_NE(text.find("Místo oddání páru je Brno &lt;kostel&gt;."), std::string::npos);
    // Both partners alive and the clock at 2026: the marriage lasts and a duration is given.
    EXPECT_NE(text.find("<p>Manželství trvá dodnes.</p>"), std::string::npos);
    EXPECT_NE(text.find("<p>Trvá již "), std::string::npos);

    // Both dead without death dates: the union ended by death, but no duration can be told, so no
    // "Trv" text appears at all.
    jan->alive = eva->alive = 0;
    write();
    text = page(out / "svatby/svatba1.htm");
    EXPECT_NE(text.find("<p>Svazek byl ukončen smrtí.</p>"), std::string::npos);
    EXPECT_EQ(text.find("Trv"), std::string::npos);

    // With dates, the partner who died first (Eva, 2000) is named as the one whose death ended it,
    // and the duration is told in the past.
    eva->death = date("1", "1", "2000");
    jan->death = date("1", "1", "2010");
    write();
    text = page(out / "svatby/svatba1.htm");
    EXPECT_NE(text.find("<p>Manželství bylo ukončeno, když zemřela Eva Nováková. Stalo se tak "),
              std::string::npos);
    EXPECT_NE(text.find("<p>Trvalo "), std::string::npos);

    // A plain partnership uses the couple wording instead of the married one.
    s->type = PartnershipType::plain;
    write();
    EXPECT_NE(page(out / "svatby/svatba1.htm").find("<p>Pár spolu měl 5 dětí:"), std::string::npos);
}

// An imported file without deaths leaves everybody alive; a couple wed in 1035 was told as
// "Manželství trvá dodnes. Trvá již 991 let."
TEST_F(WebSiteTest, AMarriageLastsOnlyWhileBothPartnersCanBeAlive)
{
    // Neither partner has dates or a death here, so only the wedding year of 1035 can show that
    // they cannot both be alive today.
    Clovek* oldrich = add("Oldřich", "Starý", 1);
    Clovek* bozena = add("Božena", "Stará", 0);
    Svatba* s = partnership(bozena, oldrich, PartnershipType::married);
    s->wedding = date("?", "?", "1035");
    write();
    std::string text = page(out / "svatby/svatba1.htm");
    EXPECT_NE(text.find("<p>Svazek byl ukončen smrtí.</p>"), std::string::npos);
    EXPECT_EQ(text.find("Trv"), std::string::npos);

    // No wedding date, but a son born in 1880: his parents cannot be alive either.
    s->wedding = Datum();
    // With the wedding date cleared, the son's birth in 1880 is the only date left to show the
    // parents are dead.
    child(oldrich, bozena, add("Jan", "Starý", 1, date("1", "1", "1880")));
    write();
    text = page(out / "svatby/svatba1.htm");
    EXPECT_NE(text.find("<p>Svazek byl ukončen smrtí.</p>"), std::string::npos);
    EXPECT_EQ(text.find("dodnes"), std::string::npos);
}

// A count of the ninth century without dates of his own whose children died in 890 and 907 was
// told as still married; so was a man whose other wife was born in 1477.
TEST_F(WebSiteTest, TheNearestFamilysDatesEndAMarriage)
{
    // The count and countess have no dates of their own; only their children's deaths in 907 and
    // 890 date them.
    Clovek* count = add("Hrabě", "Starý", 1);
    Clovek* countess = add("Hraběnka", "Stará", 0);
    partnership(count, countess, PartnershipType::married);
    for (const char* died : {"907", "890"}) {
        Clovek* c = add("Dítě", "Starý", 1);
        c->alive = 0;
        c->death = date("?", "?", died);
        child(count, countess, c);
    }
    Clovek* man = add("Muž", "Mladý", 1);
    // The man and his second wife have no dates either; his first wife's birth in 1477 is the only
    // date near them.
    partnership(man, add("První", "Mladá", 0, date("?", "?", "1477")), PartnershipType::married);
    partnership(man, add("Druhá", "Mladá", 0), PartnershipType::married);
    write();
    // Couple numbers follow the order the partnerships were made: the count's couple, then the
    // man's first and second marriages.
    for (const char* couple : {"svatby/svatba1.htm", "svatby/svatba2.htm", "svatby/svatba3.htm"}) {
        const std::string text = page(out / couple);
        EXPECT_EQ(text.find("dodnes"), std::string::npos) << couple;
        EXPECT_NE(text.find("<p>Svazek byl ukončen smrtí.</p>"), std::string::npos) << couple;
    }
}

TEST_F(WebSiteTest, PersonsSharingANumberInADamagedTreeKeepTheirOwnNames)
{
    Clovek* jan = add("Jan", "Novák", 1);
    Clovek* eva = add("Eva", "Nováková", 0);
    // Two persons are given the same number, and each must still be listed under their own name.
    eva->number = jan->number;
    write();
    const std::string index = page(out / "osoby.htm");
    EXPECT_NE(index.find(">Jan Novák</a>"), std::string::npos);
    EXPECT_NE(index.find(">Eva Nováková</a>"), std::string::npos);
}

TEST_F(WebSiteTest, AFailedPageStopsTheExportAndTellsWhereItStopped)
{
    Clovek* p = add("Jan", "Novák", 1);
    // A folder standing where Jan's page must go makes that page's write fail.
    std::filesystem::create_directories(out / ("osoby/osoba" + std::to_string(p->number) + ".htm"));
    WebSiteWriter writer(tree, texts, {}, work.path(), false, life);
    EXPECT_ANY_THROW(writer.writePages(out.path(), all()));
    // Two files are written before the failing page; failedFile gives the full path of the page
    // that could not be written.
    EXPECT_EQ(writer.filesWritten(), 2);
    EXPECT_EQ(writer.failedFile(), out / ("osoby/osoba" + std::to_string(p->number) + ".htm"));

    // Far into a site whose pages are composed while the earlier ones are written: the failed
    // page is still the one told, and no page after it is written.
    std::vector<Clovek*> persons;
    // 300 persons before the failing one and 300 after: 302 files are written, i.e. the two files
    // above plus the 300 earlier person pages.
    for (int i = 0; i < 300; ++i)
        persons.push_back(add("Petr", "Dvořák", 1));
    persons.push_back(p);
    for (int i = 0; i < 300; ++i)
        persons.push_back(add("Eva", "Malá", 2));
    TempFolder site;
    std::filesystem::create_directories(site / ("osoby/osoba" + std::to_string(p->number) + ".htm"));
    EXPECT_ANY_THROW(writer.writePages(site.path(), persons));
    EXPECT_EQ(writer.filesWritten(), 302);
    EXPECT_EQ(writer.failedFile(), site / ("osoby/osoba" + std::to_string(p->number) + ".htm"));
    // The page just before the failing one exists and the one just after does not, and the person
    // list is never written once a page has failed.
    EXPECT_TRUE(fileExists(site / ("osoby/osoba" + std::to_string(persons[299]->number) + ".htm")));
    EXPECT_FALSE(fileExists(site / ("osoby/osoba" + std::to_string(persons[301]->number) + ".htm")));
    EXPECT_FALSE(fileExists(site / "osoby.htm"));
}

TEST_F(WebSiteTest, PersonsLeftOutOfTheSiteAreNamedWithoutALinkToAMissingPage)
{
    Clovek* jan = add("Jan", "Novák", 1);
    Clovek* eva = add("Eva", "Nováková", 0);
    Clovek* petr = add("Petr", "Novák", 1);
    child(jan, eva, petr);
    partnership(jan, eva, PartnershipType::married);
    // Only Jan is exported, though his wife, son and their couple are in the tree.
    WebSiteWriter(tree, texts, {}, work.path(), false, life).writeSite(out.path(), {jan}); // a group of one

    const std::string janPage = page(personFile(jan));
    // The son has no page in this site, so he is named as plain text in a cell instead of a link.
    EXPECT_NE(janPage.find("<td>Petr Novák</td>"), std::string::npos) << janPage;
    EXPECT_NE(janPage.find("<td>Eva Nováková (<a href=\"../svatby/svatba1.htm\">"), std::string::npos)
        << janPage;
    const std::string couple = page(out / "svatby/svatba1.htm");
    EXPECT_NE(couple.find("<a href=\"../osoby/osoba" + std::to_string(jan->number)), std::string::npos);
    // On the couple page Jan is still linked, Eva is shown in the name font without a link, and
    // Petr is listed among the children by name alone.
    EXPECT_NE(couple.find("<font style=\"font-size:11pt\">Eva Nováková</font>"), std::string::npos) << couple;
    EXPECT_NE(couple.find("<br>Petr Novák"), std::string::npos) << couple;
    for (const Clovek* gone : {eva, petr}) {
        EXPECT_FALSE(fileExists(personFile(gone)));
        EXPECT_EQ(couple.find("osoba" + std::to_string(gone->number) + ".htm"), std::string::npos);
        EXPECT_EQ(janPage.find("osoba" + std::to_string(gone->number) + ".htm"), std::string::npos);
    }
}

TEST_F(WebSiteTest, TheHighestPersonNumberAndYearsBeyondAnyNumberStillExport)
{
    Clovek* jan = add("Jan", "Novák", 1);
    Clovek* eva = add("Eva", "Nováková", 0);
    // 2147483647 is the largest int, so the page name must be built without adding to it; the
    // wedding and divorce years have twenty digits, more than any integer type holds.
    jan->number = 2147483647;
    Svatba* couple = partnership(jan, eva, PartnershipType::divorced);
    couple->wedding = date("?", "?", "12345678901234567890");
    couple->divorce = date("?", "?", "99999999999999999999");
    write();
    EXPECT_NE(page(out / "osoby.htm").find("osoby/osoba2147483647.htm\">Jan Novák</a>"), std::string::npos);
    EXPECT_NE(page(personFile(jan)).find("Eva Nováková"), std::string::npos);
    // The couple is divorced, so its page says it ended by divorce even though the years cannot be
    // read as numbers.
    EXPECT_NE(page(out / "svatby/svatba1.htm").find("rozvodem"), std::string::npos);
}

TEST_F(WebSiteTest, LettersOfEveryAlphabetAreWrittenAsUtf8)
{
    // Danish and Cyrillic letters next to Czech ones must come out as the same UTF-8 bytes, with
    // the charset declared on the page and on index.htm.
    Clovek* p = add("Søren Иван", "Dvořák", 1);
    write();
    const std::string bytes = readFileBytes(personFile(p));
    EXPECT_NE(bytes.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
              std::string::npos);
    EXPECT_NE(bytes.find("Søren Иван Dvořák"), std::string::npos);
    EXPECT_NE(readFileBytes(out / "index.htm").find("charset=utf-8"), std::string::npos);
}

TEST_F(WebSiteTest, AnEarlierSiteIsReplacedWholeAndOnlyAnEarlierSiteOrAnEmptyFolder)
{
    Clovek* jan = add("Jan", "Novák", 1);
    // The site goes into a folder below out, so the test can check below that nothing is left
    // beside it after the export.
    const std::string site = out / "strom";
    const auto writeSite = [&](const std::vector<Clovek*>& persons) {
        WebSiteWriter(tree, texts, {}, work.path(), false, life).writeSite(site, persons);
    };
    writeSite({jan});
    EXPECT_TRUE(isReplaceableSiteFolder(site));
    const std::string janFile = site + "/osoby/osoba" + std::to_string(jan->number) + ".htm";
    // A leftover temporary file beside a page still lets the folder count as an earlier site.
    const std::string leftover = janFile + ".Ab12Cd.tmp~"; // a page replaced whole by an older version
    writeFileAtomic(leftover, "x");
    EXPECT_TRUE(isReplaceableSiteFolder(site));

    // One page only in the new site: the rest is gone with the old one, and nothing stays beside.
    Clovek* eva = add("Eva", "Nováková", 0);
    // The second export holds only Eva: Jan's page and the leftover go with the old site, and out
    // keeps only the site folder, so no scratch folder stays beside it.
    writeSite({eva});
    EXPECT_FALSE(fileExists(janFile));
    EXPECT_FALSE(fileExists(leftover));
    EXPECT_TRUE(fileExists(site + "/osoby/osoba" + std::to_string(eva->number) + ".htm"));
    EXPECT_EQ(listFolder(out.path(), "*", ListKind::All), std::vector<std::string>{"strom"});

    TempFolder own;
    // A folder with a file of its own next to a start page copied from a real site is refused, the
    // export throws, and the file is left as it was.
    writeFileAtomic(own / "dopis.txt", "moje");
    std::filesystem::create_directories(own / "osoby");
    writeFileAtomic(own / "index.htm", readFileBytes(site + "/index.htm"));
    EXPECT_FALSE(isReplaceableSiteFolder(own.path()));
    EXPECT_ANY_THROW(WebSiteWriter(tree, texts, {}, work.path(), false, life).writeSite(own.path(), {eva}));
    EXPECT_EQ(readFileBytes(own / "dopis.txt"), "moje");
    deleteFile(own / "dopis.txt");
    writeFileAtomic(own / "osoby/poznamky.txt", "moje");
    EXPECT_FALSE(isReplaceableSiteFolder(own.path())) << "a file of its own below";
    deleteFile(own / "osoby/poznamky.txt");
    // With only the copied start page and an empty osoby folder left, the folder counts as a site
    // again.
    EXPECT_TRUE(isReplaceableSiteFolder(own.path()));
    writeFileAtomic(own / "index.htm", "<html></html>");
    EXPECT_FALSE(isReplaceableSiteFolder(own.path())) << "a start page of another program";
    // A folder that does not exist either counts as replaceable or is made here, so the next check
    // sees an empty folder.
    EXPECT_TRUE(isReplaceableSiteFolder(out / "prazdna/") || createDir(out / "prazdna"));
    EXPECT_TRUE(isReplaceableSiteFolder(out / "prazdna")) << "an empty folder";
    // A symbolic link is refused even when it points to a real site.
    std::filesystem::create_directory_symlink(site, own / "odkaz");
    EXPECT_FALSE(isReplaceableSiteFolder(own / "odkaz")) << "a link to a site";
}

// The pages are written by a thread of their own while the folder is made: nothing of the export
// sets the process's umask, and the site gets the modes the person's umask gives, whatever mode
// the folder had while it was built.
TEST_F(WebSiteTest, ANewSiteTakesTheModesOfTheUmaskAndNeverSetsIt)
{
    namespace fs = std::filesystem;
    // 300 persons make the export long enough that pages are still being written while the site
    // folder is made.
    std::vector<Clovek*> persons;
    for (int i = 0; i < 300; ++i)
        persons.push_back(add("Petr", "Dvořák", 1));
    // Each case gives the umask, then the modes expected for folders and files inside the site:
    // umask 0077 gives 0700 and 0600, umask 0022 gives 0755 and 0644.
    for (const auto& [mask, folderMode, fileMode] :
         {std::tuple{0077u, 0700u, 0600u}, {0022u, 0755u, 0644u}}) {
        const std::string site = out / ("strom" + std::to_string(mask));
        const mode_t personsMask = ::umask(mask);
        // umaskWrites counts calls that set the umask, so the difference over one export must be
        // zero.
        const int writesBefore = umaskWrites;
        WebSiteWriter(tree, texts, {}, work.path(), false, life).writeSite(site, persons);
        const int writes = umaskWrites - writesBefore;
        ::umask(personsMask);
        EXPECT_EQ(writes, 0) << mask;
        // Made under a scratch name, the site's own folder takes the umask the program started
        // with, which it never changes; what is made in it gets the umask from the system.
        EXPECT_EQ(unsigned(fs::status(site).permissions()), unsigned(newFolderMode())) << mask;
        int files = 0;
        for (const auto& e : fs::recursive_directory_iterator(site)) {
            // Only regular files are counted; 300 person pages plus the fixed pages make more than
            // 300.
            files += e.is_regular_file();
            EXPECT_EQ(unsigned(e.status().permissions()), e.is_directory() ? folderMode : fileMode)
                << e.path();
        }
        EXPECT_GT(files, 300);
    }
}

TEST_F(WebSiteTest, TheNextExportRemovesTheNewFolderOfAKilledOneAndNothingElse)
{
    Clovek* jan = add("Jan", "Novák", 1);
    const std::string site = out / "strom";
    const auto writeSite = [&] {
        WebSiteWriter(tree, texts, {}, work.path(), false, life).writeSite(site, {jan});
    };
    writeSite();
    // Killed while its pages were written, or while the old site went after the exchange.
    const std::string killed = out / ".strom.novy-Ab12Cd";
    std::filesystem::create_directories(killed + "/osoby");
    writeFileAtomic(killed + "/osoby/osoba7.htm", "<html>");
    const std::string empty = out / ".strom.novy-Ef34Gh";
    createDir(empty);
    // A scratch-named folder holding a file of its own must be kept.
    const std::string own = out / ".strom.novy-Ij56Kl";
    createDir(own);
    writeFileAtomic(own + "/dopis.txt", "moje");
    const std::string running = out / ".strom.novy-Mn78Op"; // another export still writes it
    std::filesystem::create_directories(running + "/osoby");
    // The exclusive flock on this folder stands for an export still writing it, and it is held
    // until the export below has ended.
    const int lock = ::open(running.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    // A scratch folder of another site name is not this export's to remove.
    const std::string otherSite = out / ".jiny.novy-Ab12Cd";
    createDir(otherSite);

    writeSite();
    ::close(lock);
    EXPECT_FALSE(directoryExists(killed));
    EXPECT_FALSE(directoryExists(empty));
    // Only the folder with site content and the empty one are removed; the own file, the locked
    // folder and the other site's folder stay, and the site itself is still whole.
    EXPECT_EQ(readFileBytes(own + "/dopis.txt"), "moje");
    EXPECT_TRUE(directoryExists(running));
    EXPECT_TRUE(directoryExists(otherSite));
    EXPECT_TRUE(isReplaceableSiteFolder(site));
}

TEST_F(WebSiteTest, APageOfItsOwnNamesRelativesWithoutLinksAndKeepsItsPortraitInFoto)
{
    Clovek* jan = add("Jan", "Novák", 1, date("1", "2", "1950"));
    Clovek* eva = add("Eva <b>", "Nováková", 0);
    Clovek* petr = add("Petr", "Novák", 1);
    child(jan, eva, petr);
    Svatba* couple = partnership(jan, eva, PartnershipType::married);
    // Both have a portrait flag, but only Jan's file exists under work/hlavy.
    jan->hasPortrait = eva->hasPortrait = 1;
    std::filesystem::create_directories(work / "hlavy");
    writeFileAtomic(work / ("hlavy/hlava" + std::to_string(jan->number) + ".jpg"), "JPEG");

    WebSiteWriter writer(tree, texts, {}, work.path(), false, life);
    writer.writeSinglePersonPage(*jan, out / "jan.htm");
    const std::string text = page(out / "jan.htm");
    // A page written alone has no site around it, so relatives are named without links and the
    // couple has no details link.
    EXPECT_EQ(text.find("<a href=\"osoba"), std::string::npos);
    EXPECT_EQ(text.find("podrobnosti"), std::string::npos);
    EXPECT_NE(text.find("<td>Petr Novák</td>"), std::string::npos);
    // The partner's name is escaped like any other text.
    EXPECT_NE(text.find("<td class=\"vpravo\">Partneři:</td>\n<td>Eva &lt;b&gt; Nováková</td>"),
              std::string::npos);
    // The portrait goes into a foto folder beside the page instead of osoby/img, and no svatby
    // folder is made.
    EXPECT_NE(text.find("src=\"foto/hlava" + std::to_string(jan->number) + ".jpg\""), std::string::npos);
    EXPECT_EQ(readFileBytes(out / ("foto/hlava" + std::to_string(jan->number) + ".jpg")), "JPEG");
    EXPECT_FALSE(directoryExists(out / "svatby"));
    // The couple keeps the number -1, because no couple page is written.
    EXPECT_EQ(couple->number, -1) << "no couple number is given";

    // A second page in the same folder shares "foto"; a missing portrait leaves no copy.
    writer.writeSinglePersonPage(*petr, out / "petr.htm");
    writer.writeSinglePersonPage(*eva, out / "eva.htm");
    // Pages written into the same folder share foto; Jan's copy stays and Eva's missing portrait
    // makes none.
    EXPECT_TRUE(fileExists(out / ("foto/hlava" + std::to_string(jan->number) + ".jpg")));
    EXPECT_FALSE(fileExists(out / ("foto/hlava" + std::to_string(eva->number) + ".jpg")));

    // The folder is made even when no portrait goes into it; a page that cannot be written raises
    // and names itself.
    TempFolder other;
    // The foto folder is made even for a page without a portrait.
    writer.writeSinglePersonPage(*petr, other / "petr.htm");
    EXPECT_TRUE(directoryExists(other / "foto"));
    std::filesystem::create_directories(other / "slozka.htm");
    // A folder standing where the page must go makes the write throw, and failedFile names that
    // path.
    EXPECT_ANY_THROW(writer.writeSinglePersonPage(*petr, other / "slozka.htm"));
    EXPECT_EQ(writer.failedFile(), other / "slozka.htm");
}

} // namespace

// Where the system gives no more threads, the pages are written on the calling thread: the
// export ends as it would, and a page that cannot be written is named with its reason.
TEST(FolderFileWriterTest, WritesOnTheCallingThreadWhereNoThreadCanStart)
{
    // When run as root, the folder's owner is changed first and the test is skipped if that fails.
    TempFolder root;
    if (::geteuid() == 0 && ::chown(root.path().c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "no ordinary user";
    // The work runs inside withoutNewThreads and reports back by status, 0 for success; 77 means
    // the system still started threads, and the test is skipped then.
    const int status = withoutNewThreads([&] {
        FolderFileWriter writer(root.path());
        // Both puts into the root succeed on the calling thread.
        const bool written = writer.put("index.htm", "<html>") && writer.put("osoby.htm", "list");
        // A missing chybi folder makes the first put fail; after that failure the writer refuses
        // later puts, so info.htm is refused too.
        const bool refused = !writer.put("chybi/osoba1.htm", "page") && !writer.put("info.htm", "x");
        // finish reports the failure, only the two earlier files count as written, and the failed
        // file and its system reason (no such file or folder) are kept.
        const bool told = !writer.finish() && writer.written() == 2 &&
                          writer.failedFile() == "chybi/osoba1.htm" &&
                          writer.failure() == systemReasonText(ENOENT);
        // The file written before the failure is checked on disk, so the writer wrote it and did
        // not only count it.
        return written && refused && told && readFileBytes(root / "osoby.htm") == "list" ? 0 : 1;
    });
    if (status == 77)
        GTEST_SKIP() << "the system here starts threads beyond the user's limit";
    EXPECT_EQ(status, 0);
}
