// A damaged tree file opens whole or not at all: blocks of a generated tree zeroed or inverted
// at every 2 KiB either refuse the file or leave every person, partnership and picture as saved;
// a refused one read as far as it can be always names what it read otherwise.
#include "bench/realistic_tree.h"
#include "model/media.h"
#include "model/media_names.h"
#include "model/uk_clovek.h"
#include "storage/tree_loader.h"
#include "storage/tree_writer.h"
#include "system/codec.h"
#include "tree_file_test_base.h"
#include "tree_fixtures.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Who is who and what pictures they have; names and places are text a damage may change
// without the file being able to tell.
std::string structureOf(const Rod& tree)
{
    std::map<int, std::string> persons;
    for (Clovek* p = tree.firstPerson; p; p = p->chainNext) {
        std::ostringstream o;
        o << (p->father ? p->father->number : -1) << ' ' << (p->mother ? p->mother->number : -1)
          << " portrait " << int(p->hasPortrait) << " photos";
        for (UkFotka* e : p->photos.items<UkFotka>())
            o << ' ' << e->record->number;
        o << " documents";
        for (UkDokument* e : p->documents.items<UkDokument>())
            o << ' ' << e->record->number;
        o << " partners";
        for (UkSvatba* e : p->partnerships.items<UkSvatba>())
            o << ' ' << e->partnership->otherPartner(p)->number << '/' << int(e->partnership->type);
        persons[p->number] += o.str() + ';';
    }
    std::ostringstream o;
    for (const auto& [number, text] : persons)
        o << number << ": " << text << '\n';
    for (UkFotka* e : tree.photoStore.items<UkFotka>())
        o << "photo " << e->record->number << '\n';
    for (UkDokument* e : tree.documentStore.items<UkDokument>())
        o << "document " << e->record->number << '\n';
    return o.str();
}

} // namespace

class DamagedTree : public TreeFileTest {
protected:
    // A tree of 150 persons, every third of them (from the first) with a photo holding
    // `comment`, and a portrait or a document; photos and documents are numbered 0, 1, 2, ... in
    // turn, and their stored copies are in the working folder.
    void buildWithPhotos(Rod& tree, const std::vector<std::string>& comment, bool documents)
    {
        bench::RealisticTree(tree, 3).build(150);
        int n = 0;
        for (Clovek* p = tree.firstPerson; p; p = p->chainNext, ++n) {
            if (n % 3)
                continue;
            auto* photo = new Fotka(n / 3);
            photo->name = "Fotka " + std::to_string(n / 3);
            for (const std::string& line : comment)
                photo->comment.Add(line);
            tree.photoStore.append(std::make_unique<UkFotka>(photo));
            p->photos.append(std::make_unique<UkFotka>(photo));
            putWorking(photoFileName(photo->number), "photo");
            if (documents) {
                auto* document = new Dokument(n / 3);
                tree.documentStore.append(std::make_unique<UkDokument>(document));
                p->documents.append(std::make_unique<UkDokument>(document));
                putWorking(documentFileName(document->number), "document");
            } else {
                p->hasPortrait = 1;
                putWorking(portraitFileName(p->number), "face");
            }
        }
    }
};

TEST_F(DamagedTree, ZeroedOrInvertedBlocksRefuseTheFileOrChangeNoPersonAndNoPicture)
{
    Rod tree(saved("strom.rod"));
    bench::RealisticTree(tree, 3).build(120);
    int n = 0;
    for (Clovek* p = tree.firstPerson; p; p = p->chainNext, ++n) {
        if (n % 4)
            continue;
        auto* photo = new Fotka(n);
        photo->name = "Fotka " + std::to_string(n);
        tree.photoStore.append(std::make_unique<UkFotka>(photo));
        p->photos.append(std::make_unique<UkFotka>(photo));
        putWorking(photoFileName(n), "photo");
        auto* document = new Dokument(n);
        tree.documentStore.append(std::make_unique<UkDokument>(document));
        p->documents.append(std::make_unique<UkDokument>(document));
        putWorking(documentFileName(n), "document");
        p->hasPortrait = 1;
        putWorking(portraitFileName(p->number), "face");
    }
    ASSERT_TRUE(saveTreeFile(tree, tree.firstPerson, env));
    const std::string whole = readBytes(tree.fileName);
    const std::string expected = structureOf(tree);
    ASSERT_GT(whole.size(), 40'000u);

    int tried = 0, refused = 0, same = 0;
    std::vector<std::string> changed;
    for (size_t at = 0; at < whole.size(); at += 2048)
        for (size_t size : {1, 100, 4096})
            for (bool invert : {false, true}) {
                std::string bytes = whole;
                for (size_t i = at; i < std::min(at + size, bytes.size()); ++i)
                    bytes[i] = invert ? char(~bytes[i]) : '\0';
                std::ofstream(saved("poskozeny.rod"), std::ios::binary | std::ios::trunc) << bytes;
                ++tried;
                Rod damaged(saved("poskozeny.rod"));
                try {
                    loadCurrentFormat(damaged, env);
                } catch (const EDamagedTreeFile& e) {
                    ++refused;
                    // Read as far as it can be (offered where a line is to blame), it never
                    // opens without naming what it read otherwise.
                    Rod lenient(saved("poskozeny.rod"));
                    if (e.line > 0 && loadCurrentFormat(lenient, env, true).damage.empty())
                        changed.push_back(std::to_string(at) + " read without a word");
                    continue;
                }
                if (structureOf(damaged) == expected)
                    ++same;
                else
                    changed.push_back(std::to_string(at) + (invert ? " inverted " : " zeroed ") +
                                      std::to_string(size));
            }
    EXPECT_EQ(changed, std::vector<std::string>{});
    std::printf("blocks tried %d, refused %d, opened unchanged %d\n", tried, refused, same);
}

namespace {

// The body lines of a tree file, and the file made again from them.
std::vector<std::string> bodyLinesOf(const std::string& file)
{
    size_t start = 0;
    for (int line = 0; line < 4; ++line)
        start = file.find('\n', start) + 1;
    std::string body = file.substr(start, file.size() - start - 2);
    unshiftBody(body);
    std::vector<std::string> lines;
    for (size_t at = 0; at < body.size();) {
        const size_t end = body.find("\r\n", at);
        lines.push_back(body.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string fileOf(const std::string& whole, const std::vector<std::string>& lines)
{
    size_t start = 0;
    for (int line = 0; line < 4; ++line)
        start = whole.find('\n', start) + 1;
    std::string body;
    for (const std::string& line : lines)
        body += line + "\r\n";
    shiftBody(body);
    return whole.substr(0, start) + body + "\r\n";
}

// Writes the tree file `lenient` names with `lines` as its body (and the header of `whole`), and
// reads it as an open does: refused read whole, then read as far as it can be into `lenient`.
LoadReport readRefused(Rod& lenient, TreeFileEnvironment& env, const std::string& whole,
                       const std::vector<std::string>& lines)
{
    std::ofstream(lenient.fileName, std::ios::binary | std::ios::trunc) << fileOf(whole, lines);
    Rod strict(lenient.fileName);
    EXPECT_THROW(loadCurrentFormat(strict, env), EDamagedTreeFile);
    return loadCurrentFormat(lenient, env, true);
}

size_t indexOf(const std::vector<std::string>& lines, const std::string& line, int nth = 1)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line && --nth == 0)
            return i;
    ADD_FAILURE() << line;
    return 0;
}

} // namespace

// A record number, a person's number or a store's count that is no number is one value of one
// record: read as far as it can be, the file gives every person after it, the record it held
// keeps what can be read or is left out and named (its picture stays), and the tree saved from
// it opens whole with every person.
TEST_F(DamagedTree, AValueThatIsNoNumberCostsAtMostItsRecord)
{
    Rod tree(saved("strom.rod"));
    buildWithPhotos(tree, {}, false);
    ASSERT_TRUE(saveTreeFile(tree, tree.firstPerson, env));
    const std::string whole = readBytes(tree.fileName);
    const std::string expected = structureOf(tree);
    const std::vector<std::string> lines = bodyLinesOf(whole);
    ASSERT_EQ(fileOf(whole, lines), whole);

    struct Case {
        size_t line;
        std::string value;
        DamageOutcome outcome;
    };
    const size_t photos = indexOf(lines, "[fotky]");
    // Each photo record: number, name, year, comment count.
    const Case cases[] = {
        {photos + 2 + 4, "_2", DamageOutcome::recordLeftOut},
        {indexOf(lines, "<osoba>", 75) + 2, "7x5", DamageOutcome::freeNumber},
        {photos + 1, "5O", DamageOutcome::readByShape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<std::string> damaged = lines;
        const std::string read = damaged[c.line];
        damaged[c.line] = c.value;
        Rod lenient(tree.fileName);
        const LoadReport report = readRefused(lenient, env, whole, damaged);
        EXPECT_EQ(lenient.personCount(), 150);
        ASSERT_FALSE(report.damage.empty());
        const DamageNote& first = report.damage.front();
        EXPECT_EQ(first.line, int(c.line) + 5);
        EXPECT_EQ(first.damage, TreeDamage::notANumber);
        EXPECT_EQ(first.text, c.value);
        EXPECT_EQ(first.outcome, c.outcome);
        EXPECT_TRUE(std::none_of(report.damage.begin(), report.damage.end(),
                                 [](const DamageNote& d) { return d.stopped; }));
        if (c.outcome == DamageOutcome::readByShape) {
            EXPECT_EQ(structureOf(lenient), expected);
        }
        // The left-out record's picture stays, named as one no record names.
        const std::string leftOut = companionFolderOf(tree.fileName) + photoFileName(std::stoi(read));
        const bool pictureLeft = c.outcome == DamageOutcome::recordLeftOut;
        EXPECT_EQ(std::count(report.unrecordedMedia.begin(), report.unrecordedMedia.end(), leftOut),
                  pictureLeft ? 1 : 0);

        TreeFileEnvironment again = env;
        again.previousTreeFile = tree.fileName;
        again.keepUnrecordedMedia = true;
        for (const std::string& path : report.unrecordedMedia)
            again.unrecordedMedia.push_back(path.substr(companionFolderOf(tree.fileName).size()));
        lenient.fileName = saved("opraveny.rod");
        ASSERT_TRUE(saveTreeFile(lenient, lenient.firstPerson, again));
        Rod reopened(lenient.fileName);
        EXPECT_NO_THROW(loadCurrentFormat(reopened, env));
        EXPECT_EQ(reopened.personCount(), 150);
        if (pictureLeft) {
            EXPECT_EQ(readBytes(companionFolderOf(lenient.fileName) + photoFileName(std::stoi(read))),
                      "photo");
        }
    }
}

namespace {

// The lines of treeText that differ between two trees, either way.
std::vector<std::string> differingLines(const Rod& a, const Rod& b)
{
    auto lines = [](const Rod& tree) {
        std::vector<std::string> all;
        std::istringstream in(treeText(tree));
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::vector<std::string> x = lines(a), y = lines(b);
    std::vector<std::string> differ;
    std::set_symmetric_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(differ));
    return differ;
}

} // namespace

// A count that is a number but the wrong one, or none, costs at most its own record: the records
// of a store have the same lines and the block after it begins with a key, so a count that runs
// past that key, or after which no record begins, is read by the shape of the lines. Every person
// and every other record is read as saved, and the list names the count's line.
TEST_F(DamagedTree, AWrongCountCostsAtMostItsOwnRecord)
{
    Rod tree(saved("strom.rod"));
    buildWithPhotos(tree, {"u kostela", "1920"}, true);
    ASSERT_TRUE(saveTreeFile(tree, tree.firstPerson, env));
    const std::string whole = readBytes(tree.fileName);
    const std::vector<std::string> lines = bodyLinesOf(whole);
    Rod saved(tree.fileName);
    loadCurrentFormat(saved, env);

    // A photo: number, name, year, the comment's count and its two lines; a document the same
    // without comment; a group: name, count, members.
    const auto photoCount = [&](int k) { return indexOf(lines, "[fotky]") + 5 + 6 * size_t(k); };
    const auto documentYear = [&](int k) { return indexOf(lines, "[dokumenty]") + 4 + 4 * size_t(k); };
    const size_t members = indexOf(lines, "[skupiny]") + 3;
    ASSERT_EQ(lines[photoCount(49)], "2");
    ASSERT_EQ(lines[documentYear(49) - 2], "49");
    ASSERT_EQ(cp1250ToUtf8(lines[members - 1]), "Větev z Kolína");
    // The person's list of photo 0 alone, whose count is never written as 0.
    size_t photoZero = 0;
    while (!(lines[photoZero] == "[foto]" && lines[photoZero + 1] == "1" && lines[photoZero + 2] == "0"))
        ASSERT_LT(++photoZero, lines.size() - 2);
    struct Case {
        size_t line;
        std::string value; // empty: the line is deleted
        std::string owner; // the start of its record's line in treeText
        size_t named; // the body's line the list names
    };
    const Case cases[] = {
        {photoCount(0), "3", "photo 0|", photoCount(0)},
        {photoCount(5), "0", "photo 5|", photoCount(5)},
        {photoCount(10), "2147483647", "photo 10|", photoCount(10)},
        {photoCount(20), "", "photo 20|", photoCount(20)},
        {photoCount(49), "3", "photo 49|", photoCount(49)},
        {photoCount(30), "0x", "photo 30|", photoCount(30)},
        // Its comment's count stands where the year was, and the next record's number where
        // the count was.
        {documentYear(42), "", "document 42|", documentYear(42) + 1},
        {members, std::to_string(std::stoi(lines[members]) + 1), "group Větev z Kolína", members},
        // Its photo's number stands where the count was: the link is read all the same.
        {photoZero + 1, "", "none", photoZero + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner + " " + c.value);
        std::vector<std::string> damaged = lines;
        if (c.value.empty())
            damaged.erase(damaged.begin() + std::ptrdiff_t(c.line));
        else
            damaged[c.line] = c.value;
        Rod lenient(tree.fileName);
        const LoadReport report = readRefused(lenient, env, whole, damaged);
        EXPECT_EQ(lenient.personCount(), 150);
        EXPECT_EQ(lenient.photoStore.count(), 50);
        EXPECT_EQ(lenient.documentStore.count(), 50);
        for (const std::string& line : differingLines(lenient, saved))
            EXPECT_TRUE(line.starts_with(c.owner)) << line;
        ASSERT_FALSE(report.damage.empty());
        EXPECT_EQ(report.damage.front().line, int(c.named) + 5);
        for (const DamageNote& d : report.damage) {
            EXPECT_FALSE(d.stopped);
            EXPECT_NE(d.damage, TreeDamage::cutShort);
        }
    }
}
