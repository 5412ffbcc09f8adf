#include "storage/tree_loader.h"

#include "model/casove_obdobi.h"
#include "model/chain_index.h"
#include "model/clovek.h"
#include "model/datum.h"
#include "model/group.h"
#include "model/media.h"
#include "model/media_names.h"
#include "model/person_fields.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/text_source.h"
#include "model/uk_clovek.h"
#include "storage/media_folders.h"
#include "storage/person_media_links.h"
#include "storage/person_numbers.h"
#include "storage/tree_pair.h"
#include "storage/tree_progress.h"
#include "storage/working_copies.h"
#include "system/codec.h"
#include "system/datetime.h"
#include "system/fileio.h"
#include "system/files.h"
#include "system/numbers.h"
#include "system/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

std::string readBodyLine(BodyCursor& cursor)
{
    return cp1250WithReferencesToUtf8(readRawBodyLine(cursor));
}

namespace {

// A partnership as read, linked to its partners only once every person is known.
struct PendingPartnership {
    std::unique_ptr<Svatba> record = std::make_unique<Svatba>();
    int partner[2] = {0, 0};
    bool named[2] = {false, false};
    // The file's lines of the partners' numbers.
    int line[2] = {0, 0};
    int tag[2] = {0, 0};
};

class CurrentFormatLoader {
public:
    CurrentFormatLoader(Rod& tree, TreeFileEnvironment& env, BodyCursor& cursor, bool readWhatCan)
        : tree_(tree),
          env_(env),
          c_(cursor),
          companion_(companionFolderOf(tree.fileName)),
          readWhatCan_(readWhatCan)
    {
    }
    ~CurrentFormatLoader() = default;

    void readAll();
    // Refuses the file at the line read last.
    [[noreturn]] void damaged(TreeDamage what, std::string_view key = {}, std::string_view value = {}) const;
    // The same, unless the file is read as far as it can be: then the damage is noted and the
    // reading goes on as a lenient reader's would.
    [[gnu::cold]] void noteOrRefuse(TreeDamage what, std::string_view key = {}, std::string_view value = {});
    // The damage where a reading as far as it can be stopped.
    void stoppedAt(const EDamagedTreeFile& e);
    std::vector<DamageNote> takeDamage();
    // The person read last gave no number, or one a person before it has: that refuses the
    // file, or, read as far as it can be, the person waits without a number for a free one
    // (numberTheUnnumbered), so every link by its number reaches the first person that has it.
    void checkNumbered();
    // Once the links are made and the numbers the companion folder holds are known: each person
    // waiting for a number gets the lowest free one, which no person and no portrait of the
    // folder has, and is noted.
    void numberTheUnnumbered();
    // A block opener: where it may stand, and the block it begins.
    void open(std::string_view opener);
    // Compares the keys of the block that ends with those of the first block of its kind.
    void closeBlock();
    // A key read again in its block, noted. What its earlier list put in goes, so the later one
    // holds as a value read again replaces the one before; only the tree's stores and groups
    // keep both lists, for they name the pictures and members nothing else names (a number in
    // both stays one record, takeLaterRecord).
    [[gnu::cold]] void readAgain(std::string_view key);
    // Frees every placeholder that still stands for a person (also after a failed read).
    void resolvePlaceholders();
    void fetchPortraits();
    // Fetches every stored copy noted (fetch), each subfolder's side by side, stepping the wait
    // window for each; remembers those not there as missing, and those whose working copy could
    // not be made with the reason.
    void fetchAll();
    // The stored copies of `inFolder` (names as "hlavy/hlava3.jpg") that no record or portrait
    // noted for fetching names, as paths in the companion folder. A name the folder holds only in
    // another letter case is the one the fetch takes; beside the exact one it is not. Sorted.
    std::vector<std::string> unrecorded(const std::vector<std::string>& inFolder) const;
    void linkPartnerships(const ChainIndex& chain);
    // Group members whose numbers name no person leave their groups, noted; the tree links the
    // others.
    void dropUnknownMembers(const ChainIndex& chain);
    std::vector<std::string> takeMissingMedia() { return std::move(missing_); }
    std::vector<LoadReport::NotFetched> takeNotFetchedMedia() { return std::move(notFetched_); }
    std::string lastLine() const { return cp1250ToUtf8(c_.lastNonEmptyLine()); }

    // --- what the keys do ---
    using Action = void (*)(CurrentFormatLoader&);
    static const std::unordered_map<std::string_view, Action>& actions();
    class KeyTable;
    static const KeyTable& table();
    static std::unordered_map<std::string_view, Action>
    withPersonFields(std::unordered_map<std::string_view, Action> keys);
    // One field of the person's block; the field is known when the table is made, so reading it
    // costs what a hand-written line for it would.
    template<PersonField F> static void readField(CurrentFormatLoader& l);

    // Every line read, values too, goes through the cursor, which keeps the last one that was
    // not empty, even when a value ends the body.
    std::string_view raw() { return readRawBodyLine(c_); }
    std::string text() { return cp1250WithReferencesToUtf8(raw()); }
    // The same, valid until the next read: most lines are plain ASCII, which reads as it
    // stands, without a string made for each.
    std::string_view textView()
    {
        const std::string_view line = raw();
        if (isPlainText(line))
            return line;
        converted_.clear();
        appendCp1250WithReferencesAsUtf8(converted_, line);
        return converted_;
    }
    // The writer writes "1" or "0" and nothing else: a damaged flag would clear a portrait or
    // change a sex without a word. Read as far as it can be, any other value is clear.
    bool flag()
    {
        const std::string_view line = raw();
        if (line != "1" && line != "0") [[unlikely]]
            noteOrRefuse(TreeDamage::notAFlag, key_, line);
        return line == "1";
    }
    // The value line as a number. Inline in each field's reader: a tree of a million persons
    // reads several million numbers, and a call for each shows in the time an open takes.
    // A value that is no number refuses the file. Read as far as it can be, it is one value of
    // one record: it is noted (with what became of it, `outcome`) and none is given; the lines
    // after it keep their meaning, for every value stands on a line of its own.
    [[gnu::always_inline]] std::optional<int> number(DamageOutcome outcome = DamageOutcome::byKind)
    {
        const std::string_view line = raw();
        int value;
        if (c_.overrun || !tryStrToInt(line, value)) [[unlikely]]
            return notANumber(line, outcome);
        return value;
    }
    // The same into `field`, which keeps what it held when the value is no number.
    void numberInto(int& field)
    {
        if (const std::optional<int> n = number())
            field = *n;
    }
    // A value read as `line` that is no number (or `line` that says what is wrong with the
    // value, when `read` is false). A key of the file where the value should stand is where the
    // value's line went missing: it is read again as the key it is.
    [[gnu::cold]] std::optional<int> notANumber(std::string_view line, DamageOutcome outcome,
                                                bool read = true);
    // The count of a list's entries. One that is no number, or is below zero, leaves the list
    // without a sure length: read as far as it can be, none is given (entriesFollowing).
    std::optional<int> count(DamageOutcome outcome = DamageOutcome::readByShape)
    {
        const std::optional<int> n = number(outcome);
        if (n && *n < 0) [[unlikely]]
            return notANumber(std::to_string(*n), outcome, false);
        return n;
    }
    // What a list's entries are, and what may follow the last of them: a key (or the body's
    // end), or also the next record of a store or the next group.
    enum class Entries : uint8_t { texts, numbers };
    enum class After : uint8_t { key, record, fileRecord, group };
    // Whether the next line is a key, or the body ends before it. The line is read again after
    // the look.
    bool listEnds();
    // Whether what may follow a list (`after`) begins at the next line: a key or the body's end,
    // or the first lines of a record or a group; with `whole`, that many records or groups whole
    // (the comment's lines, the members), each followed by the next's first lines or a key.
    // Looked at, not read.
    bool follows(After after, int whole = 0);
    // Numbers and short texts stand everywhere in a store: a record or group is taken as one
    // that begins where it and the ones after it have their lines' shape.
    static constexpr int sure = 3;
    // Whether a sure record or group begins at `at`.
    bool followsAt(const HeldPlace& at, After after);
    // Where a record or group begins at the next line whose number or name, or whose count, the
    // damage took: its lines where its count can be read and its number or name cannot, else 0;
    // -1 where none begins. Looked at, not read.
    int damagedEntryLines(After after);
    // How many entries follow the count read after `countAt` (`count`, none where it is no
    // number), as the file can be read: the count, where that many entries have the list's shape
    // and what follows them may follow the list; else the count line itself where it begins
    // what follows the list (it was lost), or as many entries as have the list's shape, which
    // notes the count.
    int entriesFollowing(const HeldPlace& countAt, const std::optional<int>& count, Entries entries,
                         After after);
    // Whether the next line is none of the list's, but what may follow the list begins after it.
    bool strayLineBefore(After after)
    {
        const LookAhead look(c_);
        raw();
        return !listEnds() && follows(after, sure);
    }
    // Reads `count` entries of the list's shape; false at a line that has not its shape.
    bool entriesRead(int count, Entries entries);
    // Whether `count` entries of the list's shape follow, and then what may follow the list.
    bool countFits(int count, Entries entries, After after, int whole)
    {
        const LookAhead look(c_);
        return entriesRead(count, entries) && follows(after, whole);
    }
    // How many lines from the next one on have the shape of the list's entries: numbers, or
    // texts up to what may follow the list, sure. `numberedNext` is set where a comment's lines
    // end at the record numbered next to the one read.
    int entriesByShape(Entries entries, After after, bool* numberedNext = nullptr);
    // A list's count, and how many entries follow it (entriesFollowing) when the file is read
    // as far as it can be.
    int listLength(Entries entries, After after)
    {
        if (readWhatCan_) [[unlikely]]
            return listLengthAsCanBeRead(entries, after);
        const int n = count().value_or(0);
        if (n == 0 && isPersonsNumberList(entries, after)) [[unlikely]]
            damaged(TreeDamage::wrongCount, key_, "0");
        return n;
    }
    // A person's list of photo, document or file numbers is written only when it holds one: a
    // count of 0 there is a count lost, and its line the list's first number.
    static bool isPersonsNumberList(Entries entries, After after)
    {
        return entries == Entries::numbers && after == After::key;
    }
    [[gnu::cold]] int listLengthAsCanBeRead(Entries entries, After after);
    // Notes the count read after `countAt` as one its list's lines do not match: the list is read
    // by its shape.
    void noteWrongCount(const HeldPlace& countAt, std::string countText)
    {
        damage_.push_back(DamageNote{
            static_cast<int>(countAt.lines() + 5), TreeDamage::wrongCount, std::string(key_),
            std::move(countText), block_ == inPerson ? person_ : nullptr, false, DamageOutcome::readByShape});
    }
    // A list of records (a store's, the groups'), `readOne` reading each. Read as far as it can
    // be, the count goes while it agrees with the records that follow: one record more, or a
    // key before the count's last, is noted, and the records are read while they stand.
    template<class ReadOne> void records(After after, ReadOne readOne);
    void lines(std::vector<std::string>& into)
    {
        for (int left = listLength(Entries::texts, After::key); left > 0 && !c_.overrun; --left)
            into.push_back(text());
    }
    // A person's list of notes, after any lines the list already holds. The lines are read into
    // strings that keep their room from one person to the next and packed into the person's
    // block at once.
    [[gnu::noinline]] void keepLines(NoteList which)
    {
        size_t read = 0;
        for (int left = listLength(Entries::texts, After::key); left > 0 && !c_.overrun; --left) {
            if (read == lineScratch_.size())
                lineScratch_.emplace_back();
            lineScratch_[read++].assign(textView());
        }
        person().appendLines(which, std::span<const std::string>(lineScratch_.data(), read));
    }
    Clovek& person() { return person_ ? *person_ : *scratch_; }
    Svatba& partnership() { return *pending().record; }
    PendingPartnership& pending() { return partnership_ ? *partnership_ : scratchPartnership_; }
    bool hasPerson() const { return person_ != nullptr; }

    void newPerson();
    void newPartnership();
    // A partner whose number cannot be read leaves the partnership without one: it is dropped.
    void partner(int which)
    {
        const std::optional<int> n = number();
        if (!n)
            return;
        pending().partner[which] = *n;
        pending().named[which] = true;
        pending().line[which] = static_cast<int>(c_.lines + 4);
    }
    // The person's number. One that cannot be read leaves the person waiting for a free one
    // (checkNumbered), as a person without a number does.
    void personNumber()
    {
        const std::string_view line = raw();
        int value;
        if (!c_.overrun && tryStrToInt(line, value)) [[likely]] {
            person().number = value;
            return;
        }
        if (c_.overrun || !readWhatCan_)
            notANumber(line, DamageOutcome::freeNumber);
        person().number = -1;
        unreadableNumberLine_ = static_cast<int>(c_.lines + 4);
        unreadableNumber_ = shortText(line);
        readKeyAgain(line);
    }
    // Goes back to `line`, the line read last, when it is a key of the file.
    void readKeyAgain(std::string_view line);
    // A parent is only a number until every person is read (linkParents); a second key
    // replaces the first. Kept beside the person, not as a placeholder person for each link.
    void parent(int which)
    {
        const std::optional<int> read = number();
        if (!person_ || !read)
            return; // before the first person, or no number: dropped
        const int n = *read;
        if (parents_.empty() || parents_.back().child != person_)
            parents_.push_back(ParentNumbers{person_, {0, 0}, {false, false}, {0, 0}});
        parents_.back().number[which] = n;
        parents_.back().named[which] = true;
        parents_.back().line[which] = static_cast<int>(c_.lines + 4);
    }
    void linkParents(const ChainIndex& chain);
    // The person of the file a link names. No writer writes a number that names no person:
    // the person it named, or the digit that named it, is what the damage took, so it is noted
    // (and refuses a file read whole), unless the reading stopped before the rest of the persons.
    Clovek* linked(const ChainIndex& chain, int number, int line, std::string_view key,
                   const Clovek* person = nullptr);
    // The same without a note. A person waiting for a free number has none yet: no link
    // reaches it.
    static Clovek* holder(const ChainIndex& chain, int number)
    {
        return number >= 0 ? chain.find(number) : nullptr;
    }
    void period(SparseList Clovek::*list)
    {
        auto e = std::make_unique<CasoveObdobi>(std::string(textView()));
        e->from = textView();
        e->to = textView();
        (person().*list).append(std::move(e));
    }
    void creationTime()
    {
        TDateTime value;
        const std::string line = text();
        const bool read = tryStrToDateTime(line, value);
        person().created = read ? value : opened_;
        // One save writes every person's time in the same form: a time that cannot be read
        // among ones that can took in lines that were not its own. Read as far as it can be,
        // such a time is the open's, as when no time can be read; it is named once the file is
        // read, when it is known whether any could.
        if (readWhatCan_) [[unlikely]] {
            if (!read && block_ == inPerson)
                unreadableTimes_.push_back(DamageNote{static_cast<int>(c_.lines + 4),
                                                      TreeDamage::creationTime, std::string(key_),
                                                      shortText(line), person_, false});
        } else if (createdReads_.value_or(read) != read) {
            damaged(TreeDamage::creationTime, key_, line);
        }
        createdReads_ = createdReads_.value_or(false) || read;
    }
    void portrait();
    // Noted here, where the part is in hand: a walk of every date after the open would cost a
    // big tree's open a trip to each person.
    void datePart(SparseText& part)
    {
        const std::string_view value = textView();
        part = value;
        if (!isReadableDatePart(value) && person_ && (unreadable_.empty() || unreadable_.back() != person_))
            unreadable_.push_back(person_);
    }
    std::vector<const Clovek*> takeUnreadableDates();
    // A number the store does not hold is no link a writer writes: the record it named, with the
    // only name of its stored copy, is what the damage took.
    template<class Link> void mediaLinks(SparseList Clovek::*list)
    {
        // Found among the records read, not by a walk of the store: a walk per link made a tree
        // of thousands of photos take a second to open.
        using Record = std::remove_pointer_t<std::invoke_result_t<decltype(Link::find), Rod&, int>>;
        constexpr int store = std::is_same_v<Record, Fotka> ? 0 : std::is_same_v<Record, Dokument> ? 1 : 2;
        for (int left = listLength(Entries::numbers, After::key); left > 0 && !c_.overrun; --left) {
            const std::optional<int> read = number();
            if (!read)
                continue;
            const int n = *read;
            const auto found = readRecords_[store].find(n);
            if (found != readRecords_[store].end())
                (person().*list)
                    .append(std::make_unique<typename Link::Ref>(static_cast<Record*>(found->second)));
            else if (!c_.overrun) [[unlikely]]
                noteOrRefuse(TreeDamage::unknownRecord, key_, std::to_string(n));
        }
    }
    // The store of photos, documents or files before the first person.
    template<class Record, class Ref> void mediaStore(Prvky& store);
    // A record of a number the store already holds gives its texts to that record and is
    // dropped (true); otherwise false.
    template<class Record> bool takeLaterRecord(Record& later);
    void groups();

private:
    // A record's texts after its number.
    void readRecord(MediaRecord& record, bool withType, std::string* type);
    // A record's text. Read as far as it can be, a key where it should stand ends the record
    // (every block begins with a key): the key is read again, and the text is empty.
    std::string recordText();
    // Notes a stored copy to be fetched into the working folder.
    void fetch(const std::string& name);

    // A line as the person is told it: UTF-8, and no longer than a line of a message.
    static std::string shortText(std::string_view line);

    Rod& tree_;
    TreeFileEnvironment& env_;
    BodyCursor& c_;
    std::string companion_;
    // Whether the file is read as far as it can be, its damage noted, not refused.
    const bool readWhatCan_;
    // The key whose line or values are read.
    std::string_view key_;
    std::vector<DamageNote> damage_;
    // Persons whose creation time could not be read, while reading as far as it can be.
    std::vector<DamageNote> unreadableTimes_;
    // "Now" for the persons read: when the open began.
    const TDateTime opened_ = now();
    Clovek* person_ = nullptr;
    // The file's line of the current person's block opener.
    int personLine_ = 0;
    // The numbers of the persons read, and the persons waiting for one.
    PersonNumbers numbers_;
    // Set when the reading as far as it can be stopped: the persons of the rest are not read.
    bool stopped_ = false;
    // The current person's number that could not be read, and its line (0: none).
    int unreadableNumberLine_ = 0;
    std::string unreadableNumber_;
    // Where keys read before the first block of their kind go, to be dropped.
    std::unique_ptr<Clovek> scratch_ = std::make_unique<Clovek>();
    PendingPartnership scratchPartnership_;
    PendingPartnership* partnership_ = nullptr;
    std::vector<std::unique_ptr<PendingPartnership>> partnerships_;
    // The father's [0] and mother's [1] number of each person whose block names one.
    struct ParentNumbers {
        Clovek* child;
        int number[2];
        bool named[2];
        int line[2];
    };
    // The file's line of each group's first member, in the order of the tree's groups.
    std::vector<int> memberLines_;
    std::vector<ParentNumbers> parents_;
    std::vector<std::string> missing_;
    std::vector<LoadReport::NotFetched> notFetched_;
    // The media the file names, in its order, each fetched once the whole file is read.
    std::vector<std::string> toFetch_;
    std::vector<Clovek*> portraits_;
    std::vector<const Clovek*> unreadable_;
    // The block being read, and the keys it has had (by their numbers in the key table).
    enum : uint8_t { inGeneral = 1, inPerson = 2, inPartnership = 4 };
    uint8_t block_ = inGeneral;
    // The number of the store's record being read, -1 for one that cannot be read.
    int recordNumber_ = -1;
    // Whether `number` is the one after it, as a store numbers its records.
    bool isNextRecordNumber(int number) const { return recordNumber_ >= 0 && number - 1 == recordNumber_; }
    // The store being read is one given again in the general block.
    bool storeReadAgain_ = false;
    // The records read into the photo, document and file stores, by their numbers.
    std::unordered_map<int, MediaRecord*> readRecords_[3];
    uint64_t seen_[2] = {0, 0};
    // Whether the persons' creation times read as times, once the first is read.
    std::optional<bool> createdReads_;
    // Of the keys a writer puts into every block of a kind (and into every dead person's, every
    // wedding's), the ones the first such block had; none before it. Every version writes the same
    // keys each time, so a block that lacks one of them, or has one the first lacked, lost or
    // gained lines.
    struct KeySet {
        uint64_t bits[2] = {0, 0};
        bool operator==(const KeySet&) const = default;
    };
    std::optional<KeySet> blockKeys_[4];
    // Where textView converts a line that is not plain ASCII; its room serves every line.
    std::string converted_;
    // The lines of the list of notes being read (`keepLines`).
    std::vector<std::string> lineScratch_;
};

// The three states of a partnership; any other number is a damaged value, read as the plain
// partnership.
PartnershipType partnershipType(int value)
{
    return value >= 0 && value <= 2 ? static_cast<PartnershipType>(value) : PartnershipType::plain;
}

template<PersonField F> void CurrentFormatLoader::readField(CurrentFormatLoader& l)
{
    constexpr const PersonFieldInfo& f = personField(F);
    if constexpr (f.kind == FieldKind::text)
        f.text.assign(l.person(), l.textView());
    else if constexpr (F == PersonField::portrait)
        l.portrait();
    else if constexpr (f.kind == FieldKind::flag)
        l.person().*f.flag = l.flag();
    else if constexpr (f.kind == FieldKind::number)
        l.personNumber();
    else if constexpr (f.kind == FieldKind::datePart)
        l.datePart(l.person().*f.date.*f.datePart);
    else if constexpr (f.kind == FieldKind::dateAbout)
        l.person().*f.date.*f.dateAbout = l.flag();
    else if constexpr (f.kind == FieldKind::dateTolerance)
        l.numberInto(l.person().*f.date.*f.dateTolerance);
    else if constexpr (f.kind == FieldKind::parent)
        l.parent(F == PersonField::father ? 0 : 1);
    else if constexpr (f.kind == FieldKind::period)
        l.period(f.list);
    else if constexpr (f.kind == FieldKind::created)
        l.creationTime();
    else if constexpr (f.kind == FieldKind::lines)
        l.keepLines(f.noteList);
    else if constexpr (f.kind == FieldKind::mediaLinks)
        l.mediaLinks<PersonMediaLink<F>>(f.list);
    else
        static_assert(F != F, "a kind of person field the loader does not read");
}

void CurrentFormatLoader::newPerson()
{
    checkNumbered();
    unreadableNumberLine_ = 0;
    personLine_ = static_cast<int>(c_.lines + 4);
    auto person = std::make_unique<Clovek>(opened_);
    env_.wait.advance(1);
    person_ = tree_.appendPersonAtTail(std::move(person));
}

void CurrentFormatLoader::newPartnership()
{
    partnerships_.push_back(std::make_unique<PendingPartnership>());
    partnership_ = partnerships_.back().get();
}

void CurrentFormatLoader::fetch(const std::string& name)
{
    toFetch_.push_back(name);
}

void CurrentFormatLoader::fetchAll()
{
    // 0: fetched; -1: not in the companion folder; else why its working copy was not made.
    std::vector<int> outcome(toFetch_.size(), -1);
    // Only a working copy that is a copy is noted (WorkingCopies): a second name is the stored
    // copy itself.
    std::vector<std::unique_ptr<WorkingCopies::Equal>> copied(toFetch_.size());
    if (!companion_.empty())
        carryBySubfolder(toFetch_, env_.wait, [&](size_t i) {
            try {
                WorkingCopies::Equal equal;
                outcome[i] = fetchMedium(companion_, env_.workingFolder, toFetch_[i], &equal) ? 0 : -1;
                if (equal.working.exists())
                    copied[i] = std::make_unique<WorkingCopies::Equal>(equal);
            } catch (const EInOutError& e) {
                outcome[i] = e.ErrorCode > 0 ? e.ErrorCode : EIO;
            } catch (...) {
                outcome[i] = EIO;
            }
        });
    WorkingCopies& known = WorkingCopies::of(env_.workingFolder);
    for (size_t i = 0; i < toFetch_.size(); ++i) {
        if (copied[i])
            known.remember(toFetch_[i], companion_, *copied[i]);
        if (outcome[i] < 0)
            missing_.push_back(companion_ + toFetch_[i]);
        else if (outcome[i] > 0)
            notFetched_.push_back({joinPath(env_.workingFolder, toFetch_[i]), outcome[i]});
    }
    toFetch_.clear();
}

std::vector<std::string> CurrentFormatLoader::unrecorded(const std::vector<std::string>& inFolder) const
{
    const std::unordered_set<std::string_view> named(toFetch_.begin(), toFetch_.end());
    std::vector<std::string_view> left;
    for (const std::string& name : inFolder)
        if (!named.contains(name))
            left.push_back(name);
    if (left.empty())
        return {};
    const std::unordered_set<std::string_view> there(inFolder.begin(), inFolder.end());
    std::unordered_set<std::string> namedInAnotherCase;
    for (const std::string& name : toFetch_)
        if (!there.contains(name))
            namedInAnotherCase.insert(lowerCase(name));
    std::vector<std::string> paths;
    for (std::string_view name : left)
        if (!namedInAnotherCase.contains(lowerCase(name)))
            paths.push_back(companion_ + std::string(name));
    // As the folder is listed, but named the same way at every open.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void CurrentFormatLoader::portrait()
{
    Clovek& p = person();
    p.hasPortrait = flag();
    if (p.hasPortrait && person_)
        portraits_.push_back(person_);
}

void CurrentFormatLoader::fetchPortraits()
{
    // Fetched once the whole file is read: a damaged block may give its number after the
    // portrait key, or twice, and the portrait belongs to the number the save will write.
    std::unordered_set<Clovek*> done;
    for (Clovek* p : portraits_) {
        if (!p->hasPortrait || !done.insert(p).second)
            continue;
        // A portrait whose copy is missing stays: the frame shows empty, and the next save
        // keeps the flag, so the copy shows again once the folder is back.
        fetch(portraitFileName(p->number));
    }
}

void CurrentFormatLoader::readRecord(MediaRecord& record, bool withType, std::string* type)
{
    record.name = recordText();
    record.year = recordText();
    if (withType)
        *type = recordText();
    // A comment's lines are texts, followed by the next record or the key after the store.
    for (int left = listLength(Entries::texts, withType ? After::fileRecord : After::record);
         left > 0 && !c_.overrun; --left)
        record.comment.Add(text());
}

template<class ReadOne> void CurrentFormatLoader::records(After after, ReadOne readOne)
{
    if (!readWhatCan_) [[likely]] {
        for (int left = count().value_or(0); left > 0 && !c_.overrun; --left)
            readOne();
        return;
    }
    const HeldPlace countAt(c_);
    std::optional<int> n = count();
    const std::string countText = n ? std::to_string(*n) : std::string();
    const auto noteCount = [&] { noteWrongCount(countAt, countText); };
    // Every record has the same lines, and the block after the list begins with a key.
    if (!follows(after)) {
        if (followsAt(countAt, after)) {
            // The count's line is lost: it holds the first record's.
            countAt.back();
            if (n)
                noteCount();
            n.reset();
        } else if (strayLineBefore(after)) {
            // A line that stands in the list's way: a count written twice.
            noteOrRefuse(TreeDamage::unknownLine, {}, raw());
        }
    }
    for (int left = n.value_or(INT_MAX); !c_.overrun; --left) {
        if (listEnds()) {
            if (n && left > 0)
                noteCount(); // the count runs past the key after the list
            break;
        }
        if (left <= 0) {
            if (!follows(after, sure))
                break; // what follows is the main reading's
            noteCount(); // a record more than the count
            n.reset();
            left = INT_MAX;
        }
        readOne();
    }
}

template<class Record, class Ref> void CurrentFormatLoader::mediaStore(Prvky& store)
{
    records(std::is_same_v<Record, Soubor> ? After::fileRecord : After::record, [&] {
        // A record whose number cannot be read is left out: its stored copy stays in the folder,
        // named as one that no record names, and the links to it are left out.
        const std::optional<int> number = this->number(DamageOutcome::recordLeftOut);
        auto record = std::make_unique<Record>(number.value_or(-1));
        recordNumber_ = record->number;
        if constexpr (std::is_same_v<Record, Soubor>)
            readRecord(*record, true, &record->type);
        else
            readRecord(*record, false, nullptr);
        // A record whose copy is missing is kept all the same (its preview shows empty): the
        // name, year and comment are the person's work, and the copy may come back.
        if (number && !c_.overrun && !takeLaterRecord(*record)) {
            fetch(record->storedPath());
            store.append(std::make_unique<Ref>(record.release()));
        }
        env_.wait.advance(1);
    });
}

template<class Record> bool CurrentFormatLoader::takeLaterRecord(Record& later)
{
    // A number names one stored copy: two records of it would be two media of one picture, and
    // removing either would delete the other's copy. The later record's texts hold.
    constexpr int store = std::is_same_v<Record, Fotka> ? 0 : std::is_same_v<Record, Dokument> ? 1 : 2;
    const auto [at, first] = readRecords_[store].try_emplace(later.number, &later);
    if (first)
        return false;
    auto* earlier = static_cast<Record*>(at->second);
    earlier->name = later.name;
    earlier->year = later.year;
    earlier->comment.Assign(later.comment);
    if constexpr (std::is_same_v<Record, Soubor>)
        earlier->type = later.type;
    // A list given twice is noted once, as a whole.
    if (!storeReadAgain_)
        noteOrRefuse(TreeDamage::recordTwice, key_, std::to_string(later.number));
    return true;
}

void CurrentFormatLoader::readAgain(std::string_view key)
{
    if (block_ == inGeneral) {
        const bool store =
            key == "[fotky]" || key == "[dokumenty]" || key == "[soubory]" || key == "[skupiny]";
        noteOrRefuse(store ? TreeDamage::storeTwice : TreeDamage::keyTwice, key);
        storeReadAgain_ = store;
        if (key == "[dalsiUdaje]")
            tree_.furtherData.clear();
        return;
    }
    noteOrRefuse(TreeDamage::keyTwice, key);
    if (block_ != inPerson)
        return;
    for (const PersonFieldInfo& f : personFields) {
        if (f.fileKey != key)
            continue;
        if (f.kind == FieldKind::lines)
            person().setLines(f.noteList, {});
        else if (f.kind == FieldKind::mediaLinks)
            (person().*f.list).clear();
    }
}

void CurrentFormatLoader::groups()
{
    records(After::group, [&] {
        Group* group = tree_.groups.append(std::make_unique<Group>(text()));
        memberLines_.push_back(static_cast<int>(c_.lines + 6));
        // The members are numbers, followed by the next group's name or the key after the groups.
        for (int left = listLength(Entries::numbers, After::group); left > 0 && !c_.overrun; --left) {
            const std::optional<int> member = number();
            if (!member)
                continue;
            auto* placeholder = new Clovek;
            placeholder->number = *member;
            group->members.append(std::make_unique<UkGrClovek>(placeholder));
        }
        env_.wait.advance(1);
    });
}

#define WEDDING_TEXT(key, field)                                                                             \
    {                                                                                                        \
        key, [](CurrentFormatLoader& l) { l.partnership().field = l.text(); }                                \
    }

std::unordered_map<std::string_view, CurrentFormatLoader::Action>
CurrentFormatLoader::withPersonFields(std::unordered_map<std::string_view, Action> keys)
{
    // The keys the tree's stores share with a person's fields stay the stores': their actions
    // read the person's field once a person's block has begun.
    [&]<size_t... I>(std::index_sequence<I...>)
    {
        (keys.emplace(personFields[I].fileKey, &CurrentFormatLoader::readField<static_cast<PersonField>(I)>),
         ...);
    }
    (std::make_index_sequence<personFieldCount>());
    return keys;
}

const std::unordered_map<std::string_view, CurrentFormatLoader::Action>& CurrentFormatLoader::actions()
{
    using L = CurrentFormatLoader;
    static const std::unordered_map<std::string_view, Action> table = withPersonFields({
        {"[aktivni]", [](L& l) { l.numberInto(l.tree_.activePersonNumber); }},
        {"[nazev]", [](L& l) { l.tree_.treeName = l.text(); }},
        {"[autor]", [](L& l) { l.tree_.author = l.text(); }},
        {"[vytvoreno]", [](L& l) { l.tree_.createdText = l.text(); }},
        {"[spolupracovali]", [](L& l) { l.tree_.collaborators = l.text(); }},
        {"[rodUser1]", [](L& l) { l.tree_.userCaption1 = l.text(); }},
        {"[rodUser2]", [](L& l) { l.tree_.userCaption2 = l.text(); }},
        {"[rodUser3]", [](L& l) { l.tree_.userCaption3 = l.text(); }},
        {"[rodUser4]", [](L& l) { l.tree_.userCaption4 = l.text(); }},
        {"[rodUser5]", [](L& l) { l.tree_.userCaption5 = l.text(); }},
        {"[dalsiUdaje]", [](L& l) { l.lines(l.tree_.furtherData); }},
        {"[fotky]",
         [](L& l) {
             if (!l.hasPerson())
                 l.mediaStore<Fotka, UkFotka>(l.tree_.photoStore);
         }},
        {"[dokumenty]",
         [](L& l) {
             if (!l.hasPerson())
                 l.mediaStore<Dokument, UkDokument>(l.tree_.documentStore);
             else
                 L::readField<PersonField::documents>(l);
         }},
        {"[soubory]",
         [](L& l) {
             if (!l.hasPerson())
                 l.mediaStore<Soubor, UkSoubor>(l.tree_.fileStore);
             else
                 L::readField<PersonField::files>(l);
         }},
        {"[skupiny]",
         [](L& l) {
             if (!l.hasPerson())
                 l.groups();
         }},
        {"<obecne>", [](L&) {}},
        {"<osoba>", [](L& l) { l.newPerson(); }},
        {"<svatba>", [](L& l) { l.newPartnership(); }},
        {"[partner1]", [](L& l) { l.partner(0); }},
        {"[partner2]", [](L& l) { l.partner(1); }},
        {"[tag1]", [](L& l) { l.numberInto(l.pending().tag[0]); }},
        {"[tag2]", [](L& l) { l.numberInto(l.pending().tag[1]); }},
        {"[typ]",
         [](L& l) {
             if (const std::optional<int> type = l.number())
                 l.partnership().type = partnershipType(*type);
         }},
        WEDDING_TEXT("[obradDen]", wedding.day),
        WEDDING_TEXT("[obradMesic]", wedding.month),
        WEDDING_TEXT("[obradRok]", wedding.year),
        WEDDING_TEXT("[svatbaMisto]", place),
        {"[obradAsi]", [](L& l) { l.partnership().wedding.about = l.flag(); }},
        {"[svatbaAsi]", [](L& l) { l.partnership().wedding.about = l.flag(); }},
        {"[obradTolerance]", [](L& l) { l.numberInto(l.partnership().wedding.tolerance); }},
        {"[svatbaTolerance]", [](L& l) { l.numberInto(l.partnership().wedding.tolerance); }},
        WEDDING_TEXT("[oddavajiciKnez]", officiant),
        WEDDING_TEXT("[svedkove]", witnesses),
        WEDDING_TEXT("[rozvodDen]", divorce.day),
        WEDDING_TEXT("[rozvodMesic]", divorce.month),
        WEDDING_TEXT("[rozvodRok]", divorce.year),
    });
    return table;
}

#undef WEDDING_TEXT

// The actions by their keys, looked up once for every key line of the file: open addressing
// over a hash of the key's first and last eight bytes, which tells the few dozen keys apart,
// where a general map hashed every byte of millions of lines. Each key also has a number of its
// own, below 128, and the blocks it may stand in.
class CurrentFormatLoader::KeyTable {
public:
    struct Key {
        std::string_view key;
        Action action = nullptr;
        uint8_t id = 0;
        uint8_t blocks = 0;
        bool opener = false;
        // The key's bit in its word of a block's keys, and the same unless the key stands once
        // for each entry of a list.
        uint64_t bit = 0;
        uint64_t once = 0;
    };

    explicit KeyTable(const std::unordered_map<std::string_view, Action>& keys)
    {
        size_t size = 64;
        while (size < keys.size() * 4)
            size *= 2;
        slots_.resize(size);
        // The keys a block has had are two words of bits.
        if (keys.size() > 128)
            std::abort();
        uint8_t id = 0;
        for (const auto& [key, action] : keys) {
            size_t i = hashOf(key) & mask();
            while (slots_[i].action)
                i = (i + 1) & mask();
            const uint64_t bit = uint64_t(1) << (id % 64);
            slots_[i] =
                Key{key, action, id, blocksOf(key), key.front() == '<', bit, repeatsOf(key) ? 0 : bit};
            ++id;
            longest_ = std::max(longest_, key.size());
        }
    }

    // The keys of a block's two words of bits, in the file's spelling, for the person to read.
    std::string keysIn(const uint64_t bits[2]) const
    {
        std::vector<std::string_view> keys;
        for (const Key& k : slots_)
            if (k.action && (bits[k.id / 64] & (uint64_t(1) << (k.id % 64))))
                keys.push_back(k.key);
        std::sort(keys.begin(), keys.end());
        std::string text;
        for (std::string_view k : keys)
            text += (text.empty() ? "" : " ") + std::string(k);
        return text;
    }

    // Inline where every line of the body is looked up; the looks ahead share it.
    [[gnu::always_inline]] const Key* find(std::string_view line) const
    {
        if (line.empty() || line.size() > longest_)
            return nullptr;
        for (size_t i = hashOf(line) & mask(); slots_[i].action; i = (i + 1) & mask())
            if (slots_[i].key == line)
                return &slots_[i];
        return nullptr;
    }

private:
    static uint8_t blocksOf(std::string_view key)
    {
        uint8_t blocks = 0;
        for (const PersonFieldInfo& f : personFields)
            if (f.fileKey == key)
                blocks |= inPerson;
        static constexpr std::string_view general[] = {
            "[aktivni]",    "[nazev]",    "[autor]",     "[vytvoreno]", "[spolupracovali]",
            "[rodUser1]",   "[rodUser2]", "[rodUser3]",  "[rodUser4]",  "[rodUser5]",
            "[dalsiUdaje]", "[fotky]",    "[dokumenty]", "[soubory]",   "[skupiny]"};
        if (std::find(std::begin(general), std::end(general), key) != std::end(general))
            blocks |= inGeneral;
        if (key.front() == '<')
            blocks = inGeneral | inPerson | inPartnership; // the openers say themselves where
        return blocks ? blocks : uint8_t(inPartnership);
    }
    static bool repeatsOf(std::string_view key)
    {
        for (const PersonFieldInfo& f : personFields)
            if (f.fileKey == key)
                return f.kind == FieldKind::period;
        return key.front() == '<';
    }
    size_t mask() const { return slots_.size() - 1; }
    static uint64_t hashOf(std::string_view key)
    {
        uint64_t first = 0;
        uint64_t last = 0;
        if (key.size() >= 8) {
            std::memcpy(&first, key.data(), 8);
            std::memcpy(&last, key.data() + key.size() - 8, 8);
        } else {
            for (char c : key)
                first = first << 8 | static_cast<unsigned char>(c);
        }
        uint64_t h = (first * 0x9E3779B97F4A7C15ull) ^ (last * 0xBF58476D1CE4E5B9ull) ^ key.size();
        h = (h ^ (h >> 32)) * 0x94D049BB133111EBull;
        return h ^ (h >> 32);
    }

    std::vector<Key> slots_;
    size_t longest_ = 0;
};

std::string CurrentFormatLoader::recordText()
{
    const std::string_view line = raw();
    if (readWhatCan_ && !line.empty() && table().find(line)) [[unlikely]] {
        readKeyAgain(line);
        return {};
    }
    return cp1250WithReferencesToUtf8(line);
}

bool CurrentFormatLoader::listEnds()
{
    return follows(After::key);
}

bool CurrentFormatLoader::follows(After after, int whole)
{
    const LookAhead look(c_);
    const std::string_view first = raw();
    if (c_.overrun || table().find(first))
        return true;
    // The body's closing empty line is followed by the file's own line end only. (No second line
    // is read for a look at it: the part read in keeps only the line looked at.)
    if (first.empty() && c_.size() - c_.position <= 2)
        return true;
    if (after == After::key)
        return false;
    // A group's name is a text, a record's number a number; a record's name, year and a file's
    // type are texts, and a key there ends the record; then the count of the comment's lines or
    // of the members, and as many of them; then what may follow the record or group.
    const bool group = after == After::group;
    int value;
    if (group == (tryStrToInt(first, value) && value >= 0))
        return false;
    for (int texts = group ? 0 : after == After::fileRecord ? 3 : 2; texts > 0; --texts)
        if (table().find(raw()) || c_.overrun)
            return false;
    int count;
    if (!tryStrToInt(raw(), count) || count < 0 || c_.overrun)
        return false;
    return whole == 0 || countFits(count, group ? Entries::numbers : Entries::texts, after, whole - 1);
}

int CurrentFormatLoader::damagedEntryLines(After after)
{
    const LookAhead look(c_);
    const std::string_view first = raw();
    if (c_.overrun || table().find(first))
        return -1;
    const bool group = after == After::group;
    int value;
    const bool firstRead = group != (tryStrToInt(first, value) && value >= 0);
    const int firstLines = group ? 2 : after == After::fileRecord ? 5 : 4;
    for (int texts = firstLines - 2; texts > 0; --texts)
        if (table().find(raw()) || c_.overrun)
            return -1;
    // A key where the count stands cuts the record or group short.
    const std::string_view countLine = raw();
    int count;
    if (!c_.overrun && tryStrToInt(countLine, count) && count >= 0)
        return firstRead ? 0 : count > INT_MAX - firstLines ? INT_MAX : firstLines + count;
    return firstRead && (!c_.overrun || table().find(countLine)) ? 0 : -1;
}

bool CurrentFormatLoader::followsAt(const HeldPlace& at, After after)
{
    const LookAhead look(c_);
    at.back();
    return follows(after, sure);
}

bool CurrentFormatLoader::entriesRead(int count, Entries entries)
{
    for (int left = count; left > 0; --left) {
        const std::string_view line = raw();
        int value;
        if (c_.overrun ||
            (entries == Entries::numbers ? !tryStrToInt(line, value) : table().find(line) != nullptr))
            return false;
    }
    return true;
}

int CurrentFormatLoader::entriesByShape(Entries entries, After after, bool* numberedNext)
{
    const LookAhead look(c_);
    int found = 0;
    if (entries == Entries::numbers) {
        for (int value;; ++found) {
            const BodyCursor::Place at = c_.place();
            if (!tryStrToInt(raw(), value) || c_.overrun) {
                c_.back(at);
                break;
            }
        }
        return found;
    }
    // A comment's lines end where the next record begins, sure: the one numbered next to the
    // record's own where there is one before the key after the store, as a store numbers its
    // records; else the first.
    int first = -1;
    for (;; ++found, raw()) {
        if (!follows(after, sure))
            continue;
        if (after == After::key || listEnds())
            break;
        const LookAhead atRecord(c_);
        int number;
        if (tryStrToInt(raw(), number) && isNextRecordNumber(number)) {
            if (numberedNext)
                *numberedNext = true;
            return found;
        }
        if (first < 0)
            first = found;
    }
    return first >= 0 ? first : found;
}

int CurrentFormatLoader::entriesFollowing(const HeldPlace& countAt, const std::optional<int>& count,
                                          Entries entries, After after)
{
    if (!count) {
        // Noted as no number. A count's line that holds the next group's name is lost.
        if (after == After::group && followsAt(countAt, after)) {
            countAt.back();
            return 0;
        }
        return entriesByShape(entries, after);
    }
    if (*count == 0 && isPersonsNumberList(entries, after)) {
        countAt.back();
        const int found = entriesByShape(entries, after);
        noteWrongCount(countAt, "0");
        return found;
    }
    // A comment's count whose line holds the next record's number is lost: a sure record begins
    // at the count's line, its number follows the record's own, as a store numbers them, and
    // that record does not begin after the count.
    bool countLost = false;
    if ((after == After::record || after == After::fileRecord) && isNextRecordNumber(*count) &&
        followsAt(countAt, after)) {
        bool numberedNext = false;
        entriesByShape(entries, after, &numberedNext);
        countLost = !numberedNext;
    }
    int found = 0;
    if (countLost) {
        countAt.back();
    } else {
        // The count holds where what follows the list begins after its entries, sure; or where
        // a record or group begins there whose lines the damage changed, ending (where that can
        // be told) where the first sure one stands, two lines or more further on.
        if (countFits(*count, entries, after, sure))
            return *count;
        found = entriesByShape(entries, after);
        if (found - *count >= 2) {
            const LookAhead look(c_);
            const int damaged = entriesRead(*count, entries) ? damagedEntryLines(after) : -1;
            if (damaged == 0 || damaged == found - *count)
                return *count;
        }
    }
    if (countLost || found != *count)
        noteWrongCount(countAt, std::to_string(*count));
    return found;
}

int CurrentFormatLoader::listLengthAsCanBeRead(Entries entries, After after)
{
    const HeldPlace countAt(c_);
    const std::optional<int> n = count();
    return entriesFollowing(countAt, n, entries, after);
}

std::optional<int> CurrentFormatLoader::notANumber(std::string_view line, DamageOutcome outcome, bool read)
{
    if (c_.overrun)
        damaged(TreeDamage::cutShort);
    if (!readWhatCan_)
        damaged(TreeDamage::notANumber, key_, line);
    damage_.push_back(DamageNote{static_cast<int>(c_.lines + 4), TreeDamage::notANumber, std::string(key_),
                                 shortText(line), block_ == inPerson ? person_ : nullptr, false, outcome});
    if (read)
        readKeyAgain(line);
    return std::nullopt;
}

void CurrentFormatLoader::readKeyAgain(std::string_view line)
{
    if (!line.empty() && table().find(line))
        c_.back(c_.startOf(line));
}

namespace {

const char* englishOf(TreeDamage what)
{
    switch (what) {
    case TreeDamage::unknown:
        break;
    case TreeDamage::notAFlag:
        return "Not a flag";
    case TreeDamage::unknownLine:
        return "Not a key of the tree file";
    case TreeDamage::misplaced:
        return "A key or block outside its place";
    case TreeDamage::keyTwice:
        return "A key twice in one block";
    case TreeDamage::blockKeys:
        return "A block without the keys of the others";
    case TreeDamage::creationTime:
        return "A creation time unlike the others";
    case TreeDamage::emptyLine:
        return "An empty line before the body's end";
    case TreeDamage::zeroedBytes:
        return "Zeroed bytes in the body";
    case TreeDamage::notANumber:
        return "Not a number";
    case TreeDamage::cutShort:
        return "The tree file is cut short";
    case TreeDamage::storeTwice:
        return "A list of media or groups twice";
    case TreeDamage::recordTwice:
        return "A medium of a number read before";
    case TreeDamage::unknownRecord:
        return "A link to a medium the tree file does not hold";
    case TreeDamage::noNumber:
        return "A person without a number";
    case TreeDamage::unknownPerson:
        return "A link to a person the tree file does not hold";
    case TreeDamage::numberTwice:
        return "A person number read before";
    case TreeDamage::wrongCount:
        return "A count its lines do not match";
    }
    return "A damaged tree file";
}

} // namespace

std::string CurrentFormatLoader::shortText(std::string_view line)
{
    constexpr size_t longest = 60;
    std::string text = cp1250ToUtf8(line.substr(0, longest));
    // A letter cut in two at the end would show as a sign of its own.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
        text.pop_back();
    if (line.size() > longest)
        text += "…";
    // Zeroed bytes and control bytes say nothing to a person.
    for (char& ch : text)
        if (static_cast<unsigned char>(ch) < 0x20)
            ch = ' ';
    return text;
}

void CurrentFormatLoader::damaged(TreeDamage what, std::string_view key, std::string_view value) const
{
    // Counted as the file's lines: the body's first line follows the four of the header.
    throw EDamagedTreeFile(englishOf(what), static_cast<int>(c_.lines + 4), what, std::string(key),
                           shortText(value));
}

void CurrentFormatLoader::noteOrRefuse(TreeDamage what, std::string_view key, std::string_view value)
{
    if (!readWhatCan_)
        damaged(what, key, value);
    damage_.push_back(DamageNote{static_cast<int>(c_.lines + 4), what, std::string(key), shortText(value),
                                 block_ == inPerson ? person_ : nullptr, false});
}

void CurrentFormatLoader::checkNumbered()
{
    if (!person_)
        return;
    const std::optional<TreeDamage> why = numbers_.check(*person_);
    if (!why) [[likely]]
        return;
    if (!readWhatCan_)
        throw EDamagedTreeFile(englishOf(*why), personLine_, *why, "[cislo]",
                               *why == TreeDamage::numberTwice ? std::to_string(person_->number)
                                                               : std::string());
    if (*why == TreeDamage::noNumber && unreadableNumberLine_ > 0)
        numbers_.wait(*person_, unreadableNumberLine_, TreeDamage::notANumber, "[cislo]", unreadableNumber_);
    else
        numbers_.wait(*person_, personLine_, *why, "[cislo]");
}

void CurrentFormatLoader::numberTheUnnumbered()
{
    numbers_.numberWaiting(tree_, damage_);
}

void CurrentFormatLoader::stoppedAt(const EDamagedTreeFile& e)
{
    stopped_ = true;
    damage_.push_back(
        DamageNote{e.line, e.damage, e.key, e.text, block_ == inPerson ? person_ : nullptr, true});
}

std::vector<DamageNote> CurrentFormatLoader::takeDamage()
{
    // A time that cannot be read is no damage when none can (another system's formats wrote them).
    if (createdReads_.value_or(false))
        damage_.insert(damage_.end(), unreadableTimes_.begin(), unreadableTimes_.end());
    std::stable_sort(damage_.begin(), damage_.end(),
                     [](const DamageNote& a, const DamageNote& b) { return a.line < b.line; });
    unreadableTimes_.clear();
    return std::move(damage_);
}

const CurrentFormatLoader::KeyTable& CurrentFormatLoader::table()
{
    static const KeyTable keys(actions());
    return keys;
}

void CurrentFormatLoader::readAll()
{
    const KeyTable& table = CurrentFormatLoader::table();
    // Every line is accounted for: a key of the block it stands in, once (the entries of a list
    // once each), its values, and at last the body's own empty line. Anything else, a line
    // that damage merged with the next or cut in two among them, refuses the file: read on, it
    // would give its values to the wrong keys or the wrong person.
    // Read as far as it can be, such a line is passed over as a lenient reader passes it, and
    // noted; only damage that leaves the lines after it without a sure meaning (zeroed bytes, the
    // file's end) stops the reading.
    bool endedByEmptyLine = false;
    while (c_.more()) {
        const std::string_view line = raw();
        if (line.empty()) [[unlikely]] {
            if (c_.strayNul)
                damaged(TreeDamage::zeroedBytes);
            if (!c_.lineEndedByCr)
                continue; // the file's own line end
            if (endedByEmptyLine) {
                if (c_.position > c_.zeroedRunAt)
                    damaged(TreeDamage::zeroedBytes);
                noteOrRefuse(TreeDamage::emptyLine);
                continue;
            }
            endedByEmptyLine = true;
            closeBlock();
            continue;
        }
        if (endedByEmptyLine) [[unlikely]] {
            noteOrRefuse(TreeDamage::emptyLine, {}, line);
            endedByEmptyLine = false;
        }
        // An opener may stand in every block; it says itself where it may not.
        const KeyTable::Key* key = table.find(line);
        if (!key) [[unlikely]] {
            // Zeroed bytes are where the reading stops, also inside a line that is no key.
            if (c_.strayNul || c_.position > c_.zeroedRunAt)
                damaged(TreeDamage::zeroedBytes, {}, line);
            noteOrRefuse(TreeDamage::unknownLine, {}, line);
            continue;
        }
        key_ = key->key;
        if (!(key->blocks & block_)) [[unlikely]]
            noteOrRefuse(TreeDamage::misplaced, key_);
        if (key->opener)
            open(line);
        uint64_t& seen = seen_[key->id / 64];
        if (seen & key->once) [[unlikely]]
            readAgain(key_);
        seen |= key->bit;
        key->action(*this);
        storeReadAgain_ = false;
        // A NUL byte or zeroed bytes in the key's line or its values.
        if (c_.overrun | c_.strayNul | (c_.position > c_.zeroedRunAt)) [[unlikely]] {
            if (c_.overrun)
                break;
            damaged(TreeDamage::zeroedBytes, key_);
        }
    }
    if (c_.overrun || !endedByEmptyLine)
        damaged(TreeDamage::cutShort);
    checkNumbered();
}

void CurrentFormatLoader::closeBlock()
{
    if (block_ == inGeneral)
        return;
    // The keys every writer of the format writes into each block of the kind, or into each of
    // the kind that has the event.
    static const auto setOf = [](std::initializer_list<std::string_view> keys) {
        KeySet set;
        for (std::string_view key : keys) {
            const KeyTable::Key* k = table().find(key);
            set.bits[k->id / 64] |= uint64_t(1) << (k->id % 64);
        }
        return set;
    };
    static const KeySet person = setOf({"[cislo]", "[zamek]", "[pohlavi]", "[zije]", "[narozAsi]",
                                        "[narozTolerance]", "[hlava]", "[datumVlozeni]"});
    static const KeySet death = setOf({"[smrtAsi]", "[smrtTolerance]"});
    static const KeySet partnership = setOf({"[partner1]", "[partner2]", "[tag1]", "[tag2]", "[typ]"});
    static const KeySet wedding =
        setOf({"[obradAsi]", "[svatbaAsi]", "[obradTolerance]", "[svatbaTolerance]"});
    auto check = [this](const KeySet& keys, std::optional<KeySet>& first) {
        const KeySet had{{seen_[0] & keys.bits[0], seen_[1] & keys.bits[1]}};
        if (!first) {
            first = had;
        } else if (*first != had) [[unlikely]] {
            const uint64_t differ[2] = {first->bits[0] ^ had.bits[0], first->bits[1] ^ had.bits[1]};
            noteOrRefuse(TreeDamage::blockKeys, table().keysIn(differ));
        }
    };
    if (block_ == inPerson) {
        check(person, blockKeys_[0]);
        if (!person_->alive)
            check(death, blockKeys_[1]);
    } else {
        check(partnership, blockKeys_[2]);
        if (pending().record->hasWedding())
            check(wedding, blockKeys_[3]);
    }
}

void CurrentFormatLoader::open(std::string_view opener)
{
    closeBlock();
    // The general block first, then the persons, then the partnerships, as the writer puts them.
    if (opener == "<obecne>") {
        if (c_.lines != 1)
            noteOrRefuse(TreeDamage::misplaced, opener);
        return;
    }
    if (opener == "<osoba>") {
        if (block_ == inPartnership)
            noteOrRefuse(TreeDamage::misplaced, opener);
        block_ = inPerson;
    } else {
        block_ = inPartnership;
    }
    seen_[0] = seen_[1] = 0;
}

void CurrentFormatLoader::resolvePlaceholders()
{
    tree_.relinkGroupMembers();
}

Clovek* CurrentFormatLoader::linked(const ChainIndex& chain, int number, int line, std::string_view key,
                                    const Clovek* person)
{
    Clovek* found = holder(chain, number);
    if (!found && !stopped_) [[unlikely]] {
        if (!readWhatCan_)
            throw EDamagedTreeFile(englishOf(TreeDamage::unknownPerson), line, TreeDamage::unknownPerson,
                                   std::string(key), std::to_string(number));
        damage_.push_back(DamageNote{line, TreeDamage::unknownPerson, std::string(key),
                                     std::to_string(number), person, false});
    }
    return found;
}

void CurrentFormatLoader::linkParents(const ChainIndex& chain)
{
    for (const ParentNumbers& p : parents_) {
        if (p.named[0])
            p.child->father = linked(chain, p.number[0], p.line[0], "[otec]", p.child);
        if (p.named[1])
            p.child->mother = linked(chain, p.number[1], p.line[1], "[matka]", p.child);
    }
    parents_.clear();
}

void CurrentFormatLoader::dropUnknownMembers(const ChainIndex& chain)
{
    size_t at = 0;
    for (Group* group : tree_.groups.items<Group>()) {
        int line = memberLines_[at++];
        for (Prvek* e = group->members.first(); e; ++line) {
            auto* member = static_cast<UkGrClovek*>(e);
            e = e->next;
            Clovek* placeholder = member->person();
            if (linked(chain, placeholder->number, line, "[skupiny]"))
                continue;
            group->members.remove(member);
            delete placeholder;
        }
    }
}

void CurrentFormatLoader::linkPartnerships(const ChainIndex& chain)
{
    for (auto& pp : partnerships_) {
        Clovek* partner[2] = {nullptr, nullptr};
        for (int which : {0, 1})
            if (pp->named[which])
                partner[which] = holder(chain, pp->partner[which]);
        // A partner named by a number no person has takes the partnership with it: noted with
        // the partner that is there.
        for (int which : {0, 1})
            if (pp->named[which] && !partner[which])
                linked(chain, pp->partner[which], pp->line[which], which == 0 ? "[partner1]" : "[partner2]",
                       partner[1 - which]);
        Clovek* first = partner[0];
        Clovek* second = partner[1];
        if (!first || !second || first == second)
            continue; // dropped with its pending record
        Svatba* s = pp->record.release();
        s->partner1 = first;
        s->partner2 = second;
        if (hasUnreadablePart(s->wedding) || hasUnreadablePart(s->divorce))
            unreadable_.insert(unreadable_.end(), {first, second});
        for (int which : {0, 1}) {
            auto entry = std::make_unique<UkSvatba>(s);
            entry->orderKey = pp->tag[which];
            (which == 0 ? first : second)->partnerships.append(std::move(entry));
        }
    }
    partnerships_.clear();
}

std::vector<const Clovek*> CurrentFormatLoader::takeUnreadableDates()
{
    std::unordered_set<const Clovek*> seen;
    std::vector<const Clovek*> once;
    for (const Clovek* p : unreadable_)
        if (seen.insert(p).second)
            once.push_back(p);
    unreadable_.clear();
    return once;
}

} // namespace

LoadReport loadCurrentFormat(Rod& tree, TreeFileEnvironment& env, bool readWhatCan)
{
    std::string leftOver;
    repairInterruptedSave(tree.fileName,
                          companionFolderForSave(tree.fileName, env.programFolder, env.workingFolder),
                          &leftOver);
    BodyCursor cursor = readSavedState(tree.fileName);
    resetWorkingFolder(env.workingFolder, env.programFolder);
    CurrentFormatLoader loader(tree, env, cursor, readWhatCan);
    try {
        loader.readAll();
    } catch (const EDamagedTreeFile& e) {
        if (!readWhatCan) {
            loader.resolvePlaceholders();
            throw;
        }
        loader.stoppedAt(e);
        loader.checkNumbered();
    } catch (...) {
        loader.resolvePlaceholders();
        throw;
    }
    // Linked before a person waiting for a number gets one: a link naming no person must not
    // reach the number given, and a file read whole is refused before its media are fetched.
    try {
        const ChainIndex chain(tree.firstPerson);
        loader.linkPartnerships(chain);
        env.wait.advance(1);
        loader.linkParents(chain);
        env.wait.advance(5);
        if (tree.groups.count() > 0) {
            loader.dropUnknownMembers(chain);
            tree.relinkGroupMembers(chain);
        }
    } catch (...) {
        loader.resolvePlaceholders();
        throw;
    }
    // No new person or record takes the number of a stored copy the folder holds, also of one
    // whose person or record the damage left out: a person read without a number among them.
    std::vector<std::string> inFolder;
    holdStoredCopyNumbers(tree, companionFolderOf(tree.fileName), &inFolder);
    loader.numberTheUnnumbered();
    loader.fetchPortraits();
    std::vector<std::string> unrecorded = loader.unrecorded(inFolder);
    loader.fetchAll();
    env.wait.advance(1);
    tree.sortPartnershipLists();
    env.wait.advance(5);
    return LoadReport{loader.takeMissingMedia(),
                      {},
                      loader.lastLine(),
                      loader.takeUnreadableDates(),
                      loader.takeDamage(),
                      std::move(leftOver),
                      loader.takeNotFetchedMedia(),
                      std::move(unrecorded)};
}
