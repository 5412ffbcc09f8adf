// The developer's tool that tells what one damaged count of a tree file costs:
//   count_damage_sweep [-v] TREE.rod
// TREE.rod is a tree file with its companion folder, as `make_tree_file --pictures 3 150`
// writes it. Each count line of it (a store's, a record's comment's, the groups', a group's
// members', a person's list's) is damaged in turn: made one more, one less, 0, -1, 2147483647,
// no number ("0x"), deleted, doubled. Each damaged file is read as the program reads it: whole,
// or, refused at a line, as far as it can be (the answer Yes to "Otevřít z něj, co lze
// přečíst?"). Then every person, partnership, photo, document, file record and group read is
// compared with the undamaged file's, and the tool prints
//   variants=V lose_persons=P cost_another_record=R lose_picture_records=M blame_the_end=E
//   named_elsewhere=N silently_changed=S refused=F
// P: persons not read; R: a person, partnership, record or group other than the count's own
// read otherwise or not at all; M: more picture records not read than the count's own one;
// E: the list names the file's end; N: the list names no line of the count's record; S: opened
// whole, but not as saved; F: refused outright. With -v each of them is named. Not a feature of
// the program.
#include "bench/default_texts.h"
#include "model/clovek.h"
#include "model/group.h"
#include "model/media.h"
#include "model/rod.h"
#include "model/uk_clovek.h"
#include "storage/media_folders.h"
#include "storage/tree_loader.h"
#include "storage/tree_progress.h"
#include "storage/tree_writer.h"
#include "system/codec.h"
#include "system/fileio.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TreeFile {
    std::string header;
    std::vector<std::string> lines;
};

TreeFile split(const std::string& whole)
{
    TreeFile file;
    size_t start = 0;
    for (int line = 0; line < 4; ++line)
        start = whole.find('\n', start) + 1;
    file.header = whole.substr(0, start);
    std::string body = whole.substr(start, whole.size() - start - 2);
    unshiftBody(body);
    for (size_t at = 0; at < body.size();) {
        const size_t end = body.find("\r\n", at);
        file.lines.push_back(body.substr(at, end - at));
        at = end + 2;
    }
    return file;
}

std::string join(const TreeFile& file, const std::vector<std::string>& lines)
{
    std::string body;
    for (const std::string& line : lines)
        body += line + "\r\n";
    shiftBody(body);
    return file.header + body + "\r\n";
}

// A count line of the file and the record it belongs to (a key of `recordsOf`; empty for a
// store's or the groups' count, which no record owns).
struct CountLine {
    size_t line;
    std::string owner;
};

// Walks the file as its writer wrote it.
std::vector<CountLine> countLines(const std::vector<std::string>& lines)
{
    std::vector<CountLine> counts;
    std::string person;
    bool inPersons = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& key = lines[i];
        if (key == "<osoba>") {
            inPersons = true;
            person = "person " + lines[i + 2];
            continue;
        }
        if (key == "<svatba>") {
            person.clear();
            continue;
        }
        const bool store = !inPersons && (key == "[fotky]" || key == "[dokumenty]" || key == "[soubory]");
        if (store) {
            const std::string kind = key == "[fotky]"       ? "photo "
                                     : key == "[dokumenty]" ? "document "
                                                            : "file ";
            counts.push_back({++i, {}});
            const int records = std::stoi(lines[i]);
            for (int r = 0; r < records; ++r) {
                const std::string owner = kind + lines[i + 1];
                i += key == "[soubory]" ? 5 : 4;
                counts.push_back({i, owner});
                i += static_cast<size_t>(std::stoi(lines[i]));
            }
        } else if (!inPersons && key == "[skupiny]") {
            counts.push_back({++i, {}});
            const int groups = std::stoi(lines[i]);
            for (int g = 0; g < groups; ++g) {
                const std::string owner = "group " + cp1250ToUtf8(lines[i + 1]);
                i += 2;
                counts.push_back({i, owner});
                i += static_cast<size_t>(std::stoi(lines[i]));
            }
        } else if (key == "[dalsiUdaje]" || key == "[doplnujiciTexty]" || key == "[matriky]" ||
                   key == "[foto]" || key == "[dokumenty]" || key == "[soubory]") {
            counts.push_back({++i, inPersons ? person : std::string()});
            i += static_cast<size_t>(std::stoi(lines[i]));
        }
    }
    return counts;
}

// Every record of the tree read, by a name of its own, with what it holds.
std::map<std::string, std::string> recordsOf(Rod& tree)
{
    std::map<std::string, std::string> records;
    auto media = [&](const char* kind, const MediaRecord& r, const std::string& type) {
        std::string text = r.name + '|' + r.year + '|' + type;
        for (const std::string& line : r.comment)
            text += '|' + line;
        records[kind + std::to_string(r.number)] = text;
    };
    for (UkFotka* e : tree.photoStore.items<UkFotka>())
        media("photo ", *e->record, {});
    for (UkDokument* e : tree.documentStore.items<UkDokument>())
        media("document ", *e->record, {});
    for (UkSoubor* e : tree.fileStore.items<UkSoubor>())
        media("file ", *e->record, e->record->type);
    for (Group* g : tree.groups.items<Group>()) {
        std::string members;
        for (UkGrClovek* m : g->members.items<UkGrClovek>())
            members += std::to_string(m->person() ? m->person()->number : -1) + ' ';
        records["group " + g->name] = members;
    }
    // Persons and partnerships as a save writes them.
    NoTreeProgress wait;
    const std::vector<std::string> body = savedStateBody(tree, 0, wait);
    std::string name;
    std::string text;
    int partnerships = 0;
    auto close = [&] {
        if (!name.empty())
            records[name] = text;
        name.clear();
        text.clear();
    };
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == "<osoba>") {
            close();
            name = "person " + body[i + 2];
        } else if (body[i] == "<svatba>") {
            close();
            name = "partnership " + std::to_string(++partnerships);
        } else if (!name.empty()) {
            text += body[i] + '\n';
        }
    }
    close();
    return records;
}

int pictureRecords(const Rod& tree)
{
    return tree.photoStore.count() + tree.documentStore.count() + tree.fileStore.count();
}

} // namespace

int main(int argc, char** argv)
{
    const bool verbose = argc > 1 && std::string(argv[1]) == "-v";
    if (argc != (verbose ? 3 : 2)) {
        std::fprintf(stderr, "usage: count_damage_sweep [-v] TREE.rod\n");
        return 2;
    }
    const fs::path in = fs::absolute(argv[verbose ? 2 : 1]);
    const fs::path run = fs::temp_directory_path() / ("count-damage-sweep-" + std::to_string(::getpid()));
    fs::create_directories(run / "prog");
    const std::string damagedName = (run / "d.rod").string();
    fs::copy(companionFolderOf(in.string()), companionFolderOf(damagedName), fs::copy_options::recursive);

    bench::DefaultTexts texts;
    NoTreeProgress wait;
    TreeFileEnvironment env{(run / "prog/temp/").string(), (run / "prog/").string(), wait, texts};

    Rod whole(in.string());
    loadCurrentFormat(whole, env);
    const std::map<std::string, std::string> expected = recordsOf(whole);
    const int persons = whole.personCount();
    const int pictures = pictureRecords(whole);

    const TreeFile file = split(readFileBytes(in.string()));
    int variants = 0, namedElsewhere = 0, losePersons = 0, costAnother = 0, losePictures = 0, blameEnd = 0,
        silent = 0, refused = 0;
    for (const CountLine& count : countLines(file.lines)) {
        const std::string value = file.lines[count.line];
        const int n = std::stoi(value);
        const std::vector<std::string> wrong = {std::to_string(n + 1),
                                                std::to_string(n - 1),
                                                "0",
                                                "-1",
                                                "2147483647",
                                                "0x",
                                                "deleted",
                                                "doubled"};
        // One damage once: the same value made twice, or the value as it stands, is none.
        std::set<std::string> tried = {value};
        for (const std::string& how : wrong) {
            if (!tried.insert(how).second)
                continue;
            std::vector<std::string> lines = file.lines;
            if (how == "deleted")
                lines.erase(lines.begin() + static_cast<long>(count.line));
            else if (how == "doubled")
                lines.insert(lines.begin() + static_cast<long>(count.line), value);
            else
                lines[count.line] = how;
            std::ofstream(damagedName, std::ios::binary | std::ios::trunc) << join(file, lines);
            ++variants;
            auto tree = std::make_unique<Rod>(damagedName);
            LoadReport report;
            bool readWhole = true;
            try {
                report = loadCurrentFormat(*tree, env);
            } catch (const EDamagedTreeFile& e) {
                if (e.line <= 0) {
                    ++refused;
                    continue;
                }
                readWhole = false;
                tree = std::make_unique<Rod>(damagedName);
                report = loadCurrentFormat(*tree, env, true);
            }
            const std::map<std::string, std::string> read = recordsOf(*tree);
            std::vector<std::string> others;
            for (const auto& [name, text] : expected) {
                const auto found = read.find(name);
                if (name != count.owner && (found == read.end() || found->second != text))
                    others.push_back(name);
            }
            const int personsLost = persons - tree->personCount();
            const int picturesLost = std::max(0, pictures - pictureRecords(*tree));
            const bool ownIsPicture = count.owner.starts_with("photo") ||
                                      count.owner.starts_with("document") || count.owner.starts_with("file");
            // The list names the damaged line, or one of the lines of its record.
            const int damagedLine = static_cast<int>(count.line) + 5;
            const bool named =
                std::any_of(report.damage.begin(), report.damage.end(), [&](const DamageNote& d) {
                    return d.line >= damagedLine - 4 && d.line <= damagedLine + 4;
                });
            const bool end = std::any_of(report.damage.begin(), report.damage.end(), [](const DamageNote& d) {
                return d.damage == TreeDamage::cutShort;
            });
            if (readWhole && (read != expected || tree->personCount() != persons))
                ++silent;
            losePersons += personsLost > 0;
            costAnother += !others.empty();
            losePictures += picturesLost > (ownIsPicture ? 1 : 0);
            blameEnd += end;
            namedElsewhere += !readWhole && !named;
            if (verbose && (personsLost > 0 || !others.empty() || end || (!readWhole && !named) ||
                            (readWhole && read != expected)))
                std::printf("line %zu (%s) %s: persons lost %d, pictures lost %d, others %zu (%s)%s%s\n",
                            count.line + 5, count.owner.c_str(), how.c_str(), personsLost, picturesLost,
                            others.size(), others.empty() ? "" : others.front().c_str(),
                            end ? ", blames the end" : "",
                            readWhole ? ", read whole"
                            : named   ? ""
                                      : ", named elsewhere");
        }
    }
    std::printf("variants=%d lose_persons=%d cost_another_record=%d lose_picture_records=%d blame_the_end=%d "
                "named_elsewhere=%d silently_changed=%d refused=%d\n",
                variants, losePersons, costAnother, losePictures, blameEnd, namedElsewhere, silent, refused);
    fs::remove_all(run);
    return 0;
}
