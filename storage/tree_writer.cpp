/*
 * Turns a tree into its saved file and the companion folder of stored media copies. The body is
 * written line by line through a BodyOut sink: general data, the three media stores, groups, every
 * person field by field, then each partnership once. savedStateBody collects it as lines and
 * savedStateBytes encodes those lines, while saveTreeFile streams it straight into the file
 * through TreePairSave::commit. Before committing, saveTreeFile checks the name, length, read-only
 * state and companion folder, then copyTreeMedia stores every medium. Partnership records carry
 * scratch state (visited, number) that the body writer sets in two walks, which must run in order,
 * and then resets.
 */
#include "storage/tree_writer.h"

#include "model/casove_obdobi.h"
#include "model/clovek.h"
#include "model/group.h"
#include "model/media.h"
#include "model/media_names.h"
#include "model/path_utils.h"
#include "model/person_fields.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "storage/body_out.h"
#include "storage/media_folders.h"
#include "storage/person_media_links.h"
#include "storage/tree_pair.h"
#include "storage/tree_progress.h"
#include "storage/working_copies.h"
#include "system/codec.h"
#include "system/datetime.h"
#include "system/fileio.h"
#include "system/files.h"
#include "system/numbers.h"
#include "system/system_reasons.h"

#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// An empty list writes nothing, not even its key. Otherwise the key, the count and each line
// follow, so a reader knows how many lines to take: two lines give key, "2", line, line.
template<class Lines> void writeCountedLines(BodyOut& out, std::string_view key, const Lines& lines)
{
    if (lines.empty())
        return;
    out.line(key);
    out.number(static_cast<long long>(lines.size()));
    for (std::string_view line : lines)
        out.line(line);
}

// Writes the key, the count, then the number of each linked record; an empty list leaves out the
// key too.
template<class Ref> void writeNumberList(BodyOut& out, std::string_view key, const Prvky& links)
{
    if (links.count() == 0)
        return;
    out.line(key);
    out.number(links.count());
    for (Ref* e : links.items<Ref>())
        out.number(e->record->number);
}

// Each period repeats the key as its own pair, with no count, so an empty list writes nothing.
void writePeriods(BodyOut& out, std::string_view key, const Prvky& periods)
{
    for (CasoveObdobi* e : periods.items<CasoveObdobi>())
        writePeriodPair(out, key, *e);
}

// Each part goes through writeTextPair, so an empty day, month or year leaves out its key as well.
void writeDatumParts(BodyOut& out, const char* dayKey, const char* monthKey, const char* yearKey,
                     const Datum& date)
{
    writeTextPair(out, dayKey, date.day);
    writeTextPair(out, monthKey, date.month);
    writeTextPair(out, yearKey, date.year);
}

// The number, name and year that start a record in every one of the three stores.
void writeRecordHead(BodyOut& out, const MediaRecord& record)
{
    out.number(record.number);
    out.line(record.name);
    out.line(record.year);
}

// The count is written even when it is 0, so the reader always finds it.
void writeComment(BodyOut& out, const MediaRecord& record)
{
    out.number(record.comment.Count());
    for (const std::string& line : record.comment)
        out.line(line);
}

// Unlike writeCountedLines, the key and count are written even for an empty store, as "0".
template<class Ref> void writePictureStore(BodyOut& out, std::string_view key, const Prvky& store)
{
    out.line(key);
    out.number(store.count());
    for (Ref* e : store.items<Ref>()) {
        writeRecordHead(out, *e->record);
        writeComment(out, *e->record);
    }
}

// Like a picture store, with the record's type between its head and its comment.
void writeFileStore(BodyOut& out, const Prvky& store)
{
    out.line("[soubory]");
    out.number(store.count());
    for (UkSoubor* e : store.items<UkSoubor>()) {
        writeRecordHead(out, *e->record);
        out.line(e->record->type);
        writeComment(out, *e->record);
    }
}

// Members without a person are skipped, so the numbers are gathered first and the count written is
// the count of those actually written. The vector is reused and cleared for each group.
void writeGroups(BodyOut& out, const Prvky& groups)
{
    out.line("[skupiny]");
    out.number(groups.count());
    std::vector<int> numbers;
    for (Group* g : groups.items<Group>()) {
        out.line(g->name);
        numbers.clear();
        for (UkGrClovek* m : g->members.items<UkGrClovek>())
            if (m->person())
                numbers.push_back(m->person()->number);
        out.number(static_cast<long long>(numbers.size()));
        for (int n : numbers)
            out.number(n);
    }
}

// The field's table entry is resolved at compile time; only the branch for its kind is compiled,
// and the static_assert stops the build for a kind with no branch. Fields marked onlyWhenDead are
// left out for the living, and a parent field is written only when the parent is set.
template<PersonField F> void writeField(BodyOut& out, const Clovek& p)
{
    constexpr const PersonFieldInfo& f = personField(F);
    if constexpr (f.onlyWhenDead)
        if (p.alive)
            return;
    if constexpr (f.kind == FieldKind::text)
        writeTextPair(out, f.fileKey, f.text.of(p));
    else if constexpr (f.kind == FieldKind::flag)
        writeFlagPair(out, f.fileKey, p.*f.flag);
    else if constexpr (f.kind == FieldKind::number)
        writeNumberPair(out, f.fileKey, p.*f.number);
    else if constexpr (f.kind == FieldKind::datePart)
        writeTextPair(out, f.fileKey, p.*f.date.*f.datePart);
    else if constexpr (f.kind == FieldKind::dateAbout)
        writeFlagPair(out, f.fileKey, p.*f.date.*f.dateAbout);
    else if constexpr (f.kind == FieldKind::dateTolerance)
        writeNumberPair(out, f.fileKey, p.*f.date.*f.dateTolerance);
    else if constexpr (f.kind == FieldKind::parent) {
        if (const Clovek* parent = p.*f.parent)
            writeNumberPair(out, f.fileKey, parent->number);
    } else if constexpr (f.kind == FieldKind::period)
        writePeriods(out, f.fileKey, p.*f.list);
    else if constexpr (f.kind == FieldKind::created) {
        out.line(f.fileKey);
        out.line(dateTimeToStr(p.created));
    } else if constexpr (f.kind == FieldKind::lines)
        writeCountedLines(out, f.fileKey, p.lines(f.noteList));
    else if constexpr (f.kind == FieldKind::mediaLinks)
        writeNumberList<typename PersonMediaLink<F>::Ref>(out, f.fileKey, p.*f.list);
    else
        static_assert(F != F, "a kind of person field the writer does not write");
}

// Every field in the table's order, unrolled: no lookup or branch on a field's kind per person.
void writePerson(BodyOut& out, const Clovek& p)
{
    out.line("<osoba>");
    // The fold calls writeField for indices 0 to personFieldCount - 1, so the fields follow the
    // PersonField order, which is the order in the file.
    [&]<size_t... I>(std::index_sequence<I...>)
    {
        (writeField<static_cast<PersonField>(I)>(out, p), ...);
    }
    (std::make_index_sequence<personFieldCount>());
}

// The order key of the partner's entry for the partnership, 0 when its list lacks it.
int orderKeyIn(const Clovek& partner, const Svatba* s)
{
    // A linear search through the partner's list; only the damaged-tree case calls it.
    for (UkSvatba* e : partner.partnerships.items<UkSvatba>())
        if (e->partnership == s)
            return e->orderKey;
    return 0;
}

// With the order keys of the two partners' entries for the partnership.
void writePartnership(BodyOut& out, const Svatba& s, int key1, int key2)
{
    // The partner numbers, keys and type are always written; the wedding data only with a wedding,
    // and the divorce date only when it is also divorced. Both partners must be set, which the
    // caller checks.
    out.line("<svatba>");
    writeNumberPair(out, "[partner1]", s.partner1->number);
    writeNumberPair(out, "[partner2]", s.partner2->number);
    writeNumberPair(out, "[tag1]", key1);
    writeNumberPair(out, "[tag2]", key2);
    writeNumberPair(out, "[typ]", static_cast<int>(s.type));
    if (!s.hasWedding())
        return;
    writeDatumParts(out, "[obradDen]", "[obradMesic]", "[obradRok]", s.wedding);
    writeTextPair(out, "[svatbaMisto]", s.place);
    writeTextPair(out, "[oddavajiciKnez]", s.officiant);
    writeTextPair(out, "[svedkove]", s.witnesses);
    writeFlagPair(out, "[obradAsi]", s.wedding.about);
    writeNumberPair(out, "[obradTolerance]", s.wedding.tolerance);
    if (s.isDivorced())
        writeDatumParts(out, "[rozvodDen]", "[rozvodMesic]", "[rozvodRok]", s.divorce);
}

} // namespace

// Empty text leaves out the key as well, so a reader must treat an absent key as empty text.
void writeTextPair(BodyOut& out, std::string_view key, const std::string& text)
{
    if (text.empty())
        return;
    out.line(key);
    out.line(text);
}

// Always written, unlike an empty text.
void writeFlagPair(BodyOut& out, std::string_view key, bool flag)
{
    out.line(key);
    out.line(flag ? "1" : "0");
}

void writeNumberPair(BodyOut& out, std::string_view key, long long number)
{
    out.line(key);
    out.number(number);
}

// Always four lines, even when the text, "from" or "to" is empty.
void writePeriodPair(BodyOut& out, std::string_view key, const CasoveObdobi& entry)
{
    out.line(key);
    out.line(entry.text);
    out.line(entry.from);
    out.line(entry.to);
}

// Keys restart at 0 for each person, so a key is the entry's position in that person's list: the
// third entry gets 2. An entry with no partnership still takes its key, and visited is cleared so
// the writer's walks start at 0.
void renumberPartnerships(Rod& tree)
{
    tree.forEachPerson([](Clovek* p) {
        int key = 0;
        for (UkSvatba* e : p->partnerships.items<UkSvatba>()) {
            e->orderKey = key++;
            if (e->partnership)
                e->partnership->visited = 0;
        }
    });
}

void writeSavedStateBody(BodyOut& out, Rod& tree, int activeNumber, TreeProgress& wait)
{
    out.line("<obecne>");
    writeNumberPair(out, "[aktivni]", activeNumber);
    // The nine general texts are written as key and line even when empty, unlike writeTextPair.
    for (auto [key, text] : {std::pair{"[nazev]", &tree.treeName},
                             {"[autor]", &tree.author},
                             {"[vytvoreno]", &tree.createdText},
                             {"[spolupracovali]", &tree.collaborators},
                             {"[rodUser1]", &tree.userCaption1},
                             {"[rodUser2]", &tree.userCaption2},
                             {"[rodUser3]", &tree.userCaption3},
                             {"[rodUser4]", &tree.userCaption4},
                             {"[rodUser5]", &tree.userCaption5}}) {
        out.line(key);
        out.line(*text);
    }
    writeCountedLines(out, "[dalsiUdaje]", tree.furtherData);
    writePictureStore<UkFotka>(out, "[fotky]", tree.photoStore);
    writePictureStore<UkDokument>(out, "[dokumenty]", tree.documentStore);
    writeFileStore(out, tree.fileStore);
    writeGroups(out, tree.groups);

    // One progress step per person, taken before the person is written.
    tree.forEachPerson([&](Clovek* p) {
        wait.advance(1);
        writePerson(out, *p);
    });

    // Each partnership once, where the walk first meets it; all persons stand before it.
    renumberPartnerships(tree);
    // The key of the partner met second is taken on the way there, rather than looked for in
    // that partner's list for each record: a person of a hundred thousand partnerships would
    // have it searched a hundred thousand times. The record's visited flag tells which partner
    // met it first (1 the first partner, 2 the second, 3 both), its number holds the other's key.
    tree.forEachPerson([&](Clovek* p) {
        // Example: A is partner1 with the record at position 2, and B is partner2 with it at
        // position 0. If A comes first, visited becomes 1 with number 0, then B gives visited 3
        // with number 0, B's key. If B comes first, A's visit leaves number 2, A's key.
        for (UkSvatba* e : p->partnerships.items<UkSvatba>()) {
            Svatba* s = e->partnership;
            if (!s || !s->hasBothPartners())
                continue;
            // 1 when p is partner1, 2 when partner2, 0 when neither; a person of neither role
            // leaves the record untouched.
            const uint8_t role = p == s->partner1 ? 1 : p == s->partner2 ? 2 : 0;
            if (!s->visited && role) {
                s->visited = role;
                // Number stays 0 until the other partner is met. If the other's list lacks the
                // record, visited stays 1 or 2 and the next walk uses key 0.
                s->number = 0;
            } else if ((s->visited == 1 && role == 2) || (s->visited == 2 && role == 1)) {
                s->visited = 3;
                s->number = e->orderKey;
            }
        }
    });
    // Both walks meet persons and entries in the same order, so the first partner met here is the
    // one that set visited above, and number holds the other partner's key. Each record is handled
    // at its first meeting only.
    tree.forEachPerson([&](Clovek* p) {
        for (UkSvatba* e : p->partnerships.items<UkSvatba>()) {
            Svatba* s = e->partnership;
            if (!s || s->visited == 4)
                continue;
            // A record without two partners cannot be written; a load would drop it anyway.
            if (s->hasBothPartners()) {
                // A partner whose list lacks the record gets key 0.
                const int other = s->visited == 3 ? s->number : 0;
                if (p == s->partner1)
                    writePartnership(out, *s, e->orderKey, other);
                else if (p == s->partner2)
                    writePartnership(out, *s, other, e->orderKey);
                else // in the list of neither partner (a damaged tree)
                    writePartnership(out, *s, orderKeyIn(*s->partner1, s), orderKeyIn(*s->partner2, s));
            }
            // Marked 4 also when it could not be written, so later entries for it are skipped.
            s->visited = 4;
            // The number belongs to the web export, which sets it anew.
            s->number = -1;
        }
    });
    // Runs only after both walks, which depend on the visited values they set themselves.
    tree.setAllPartnershipFlags(1);
    // The body ends with an empty line.
    out.line("");
}

// Has the same effects on the tree as writeSavedStateBody: entries renumbered, partnerships
// marked, progress stepped.
std::vector<std::string> savedStateBody(Rod& tree, int activeNumber, TreeProgress& wait)
{
    std::vector<std::string> lines;
    BodyLines out(lines);
    writeSavedStateBody(out, tree, activeNumber, wait);
    return lines;
}

// Every line goes through one BodyBytes that appends to the string; finish() runs after the last
// line, before the string is returned.
std::string savedStateBytes(const std::vector<std::string>& body)
{
    std::string file;
    BodyBytes out([&](std::string_view piece) { file += piece; });
    for (const std::string& line : body)
        out.line(line);
    out.finish();
    return file;
}

namespace {

// The medium `name` as one that cannot be read, when `e` says so. A last saved copy goes with
// the old folder: one that holds bytes but could be neither read nor given a second name is no
// such medium, and stops the save, which keeps the old folder.
std::optional<UnreadableMedium> unreadableMedium(const EInOutError& e, const std::string& name,
                                                 bool lastSaved)
{
    // Only an EUnreadableMedium can yield a medium. For a last saved copy it must also hold no
    // bytes, otherwise nullopt tells the caller to rethrow.
    const auto* unreadable = dynamic_cast<const EUnreadableMedium*>(&e);
    if (!unreadable || (lastSaved && !unreadable->holdsNoBytes()))
        return std::nullopt;
    return UnreadableMedium{name, unreadable->path, unreadable->reason};
}

} // namespace

// Names are gathered as photos, documents, files, then portraits; index i ties each name to its
// slot in every parallel vector. Each callback writes only its own slots, and failures are held
// until every medium has been tried.
std::vector<std::string> copyTreeMedia(const Rod& tree, const std::string& workingFolder,
                                       const std::string& into, const std::string& previous,
                                       TreeProgress& wait, FileIds* onDisk,
                                       std::vector<WorkingCopies::Stored>* equal,
                                       std::vector<UnreadableMedium>* unreadable)
{
    std::vector<std::string> names;
    for (UkFotka* e : tree.photoStore.items<UkFotka>())
        names.push_back(e->record->storedPath());
    for (UkDokument* e : tree.documentStore.items<UkDokument>())
        names.push_back(e->record->storedPath());
    for (UkSoubor* e : tree.fileStore.items<UkSoubor>())
        names.push_back(e->record->storedPath());
    tree.forEachPerson([&](Clovek* p) {
        if (p->hasPortrait)
            names.push_back(portraitFileName(p->number));
    });
    const WorkingCopies& known = WorkingCopies::of(workingFolder);
    // 1 when the working copy was stored, 0 otherwise.
    std::vector<unsigned char> stored(names.size(), 0);
    std::vector<FileId> linked(names.size());
    // Only a working copy of its own is noted (WorkingCopies): one that is a second name of a
    // stored copy gets one more name at every save.
    std::vector<std::unique_ptr<FileVersion>> ownFiles(names.size());
    std::vector<std::unique_ptr<UnreadableMedium>> unkept(names.size());
    std::vector<std::exception_ptr> failures(names.size());
    carryBySubfolder(names, wait, [&](size_t i) {
        const std::string& name = names[i];
        // A copy that cannot be read is as good as none, and names why.
        const auto store = [&](const std::string& from, bool lastSaved, FileVersion* ownFile) {
            try {
                return storeMedium(from, into, name, &linked[i], lastSaved, lastSaved ? nullptr : &known,
                                   ownFile);
            } catch (const EInOutError& e) {
                std::optional<UnreadableMedium> why = unreadableMedium(e, name, lastSaved);
                if (!why)
                    throw;
                if (!unkept[i])
                    unkept[i] = std::make_unique<UnreadableMedium>(std::move(*why));
                return false;
            }
        };
        try {
            // The copies are flushed together when the save commits.
            FileVersion ownFile;
            // The working copy comes first, with the known equal copies so it may become a second
            // name. The last saved copy is tried only when that fails and a previous folder
            // exists, and never with the known copies.
            const bool fromWorking = store(workingFolder, false, &ownFile);
            stored[i] = fromWorking ? 1 : 0;
            // Kept only when storeMedium filled in ownFile for a working copy of its own.
            if (ownFile.exists())
                ownFiles[i] = std::make_unique<FileVersion>(ownFile);
            if (!fromWorking && !previous.empty())
                store(previous, true, nullptr);
        } catch (const EUnreadableMedium& e) {
            // The unreadable path is kept so saveTreeFile can report the failure as a read
            // failure.
            EMediumNotStored failure(e.Message(), e.ErrorCode, name);
            failure.unreadablePath = e.path;
            failures[i] = std::make_exception_ptr(failure);
        } catch (const EInOutError& e) {
            failures[i] = std::make_exception_ptr(EMediumNotStored(e.Message(), e.ErrorCode, name));
        } catch (...) {
            failures[i] = std::current_exception();
        }
    });
    // The first failure in name order is rethrown, so nothing is reported when any medium failed.
    // An unreadable medium is never also missing. For example, a name with no working copy and an
    // empty previous folder goes to missing.
    std::vector<std::string> missing;
    for (size_t i = 0; i < names.size(); ++i) {
        if (failures[i])
            std::rethrow_exception(failures[i]);
        if (unkept[i] && unreadable)
            unreadable->push_back(std::move(*unkept[i]));
        else if (!stored[i] && !unkept[i])
            missing.push_back(joinPath(workingFolder, names[i]));
        // A default FileId means no second name was made.
        if (onDisk && linked[i] != FileId{})
            onDisk->insert(linked[i]);
        if (equal && ownFiles[i])
            equal->push_back({names[i], *ownFiles[i]});
    }
    return missing;
}

namespace {

std::string reasonOf(int errorCode)
{
    return systemReasonText(errorCode);
}

// Whether the system can write a file of this name: its temporary name is longer still.
bool nameFitsTheSystem(const std::string& path)
{
    // The limit comes from pathconf on the file's folder, or "." for a bare name. A non-positive
    // answer, meaning an error or no limit, falls back to 255: with 255 the name fits when its
    // length plus replacementNameExtra is at most 255.
    const std::string name = fileNameOf(path);
    const long longest =
        ::pathconf(folderOfPath(path).empty() ? "." : folderOfPath(path).c_str(), _PC_NAME_MAX);
    return name.size() + replacementNameExtra <= static_cast<size_t>(longest > 0 ? longest : 255);
}

// A file whose permissions forbid writing it, or one on a file system mounted read-only. The
// save could still rename a new file over it; it must not.
bool isReadOnlyFile(const std::string& path)
{
    // A missing path or anything other than a regular file counts as not read-only, since there is
    // nothing to protect. stat follows a link to its file.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

} // namespace

SaveResult saveTreeFile(Rod& tree, const Clovek* current, TreeFileEnvironment& env)
{
    SaveResult result;
    struct stat there;
    // lstat, so a link counts as there even when it leads nowhere.
    result.fileWasThere = ::lstat(savedTreeTarget(tree.fileName).c_str(), &there) == 0;
    const std::string companion = companionFolderForSave(tree.fileName, env.programFolder, env.workingFolder);
    // An empty companion folder means no folder may be built for this name.
    if (companion.empty()) {
        result.unsuitableName = true;
        return result;
    }
    if (const std::string target = savedTreeTarget(tree.fileName); !nameFitsTheSystem(target)) {
        result.failedPath = tree.fileName;
        result.reason = reasonOf(ENAMETOOLONG);
        result.error = "The name \"" + tree.fileName + "\" is too long";
        return result;
    }
    if (isReadOnlyFile(savedTreeTarget(tree.fileName))) {
        result.readOnly = true;
        result.failedPath = tree.fileName;
        result.error = "The file \"" + tree.fileName + "\" is read-only";
        return result;
    }
    TreePairSave save(tree.fileName, companion);
    // Read before any later return, so every failure still reports a left-over folder.
    result.leftOverFolder = save.leftOver();
    if (save.foreign()) {
        result.foreignFolder = true;
        result.failedPath = withoutTrailingSlashes(companion);
        result.error = "\"" + result.failedPath + "\" is not the tree's own folder";
        return result;
    }
    if (!save.ready()) {
        result.unreadable = save.failedReading();
        result.failedPath = save.failedAt().empty() ? withoutTrailingSlashes(companion) : save.failedAt();
        result.reason = reasonOf(save.failure());
        result.error = "Cannot make the folder \"" + result.failedPath + "\": " + result.reason;
        return result;
    }
    // The old stored copies serve as a fallback only when saving over the same file; a save under
    // another name has none.
    const std::string previous = env.previousTreeFile == tree.fileName ? save.currentFolder() : "";
    FileIds onDisk;
    std::vector<WorkingCopies::Stored> equal;
    try {
        result.missingMedia = copyTreeMedia(tree, env.workingFolder, save.folder(), previous, env.wait,
                                            &onDisk, &equal, &result.unreadableMedia);
        // The ids are handed over only once every medium has been stored.
        save.alreadyOnDisk(std::move(onDisk));
    } catch (const EMediumNotStored& e) {
        result.unreadable = !e.unreadablePath.empty();
        // Either the copy that could not be read, or the medium under the current companion
        // folder, the path the person knows.
        result.failedPath = result.unreadable ? e.unreadablePath : save.currentFolder() + e.medium;
        result.reason = reasonOf(e.ErrorCode);
        result.error = "Cannot store \"" + result.failedPath + "\": " + result.reason;
        // A failed save reports no media lists.
        result.missingMedia.clear();
        result.unreadableMedia.clear();
        return result;
    }
    // A picture no record named at the open is the only copy of something: kept, also by a
    // save under another name.
    const std::string readFrom = env.previousTreeFile.empty() ? "" : companionFolderOf(env.previousTreeFile);
    // Stored copies are kept from the companion folder of the file last opened. The remaining ones
    // are kept only when the environment asks, and either failure ends the save unwritten.
    if (!save.keepStoredCopies(readFrom, env.unrecordedMedia) ||
        (env.keepUnrecordedMedia && !save.keepStoredCopiesLeft())) {
        result.unreadable = save.failedReading();
        result.failedPath = save.failedAt();
        result.reason = reasonOf(save.failure());
        result.error = "Cannot keep \"" + result.failedPath + "\": " + result.reason;
        result.missingMedia.clear();
        return result;
    }
    // The shown person's number, or else the tree's own active number.
    const int active = current ? current->number : tree.activePersonNumber;
    try {
        // Encoded straight into the file piece by piece: the body is never held whole.
        save.commit([&](const BodyBytes::Put& put) {
            BodyBytes out(put);
            writeSavedStateBody(out, tree, active, env.wait);
            out.finish();
        });
    } catch (const EInOutError& e) {
        result.error = e.Message();
        result.failedPath = tree.fileName;
        result.reason = reasonOf(e.ErrorCode);
        return result;
    } catch (const Exception& e) {
        result.error = e.Message();
        return result;
    }
    // Read again because the commit can leave an old folder behind.
    result.leftOverFolder = save.leftOver();
    result.written = true;
    // The stored copies now stand in the companion folder under the same names.
    WorkingCopies::of(env.workingFolder).remember(equal, save.currentFolder());
    return result;
}
