#include "storage/old_format_loader.h"

#include "model/casove_obdobi.h"
#include "model/clovek.h"
#include "model/datum.h"
#include "model/media.h"
#include "model/media_names.h"
#include "model/path_utils.h"
#include "model/person_text_field.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/text_source.h"
#include "storage/media_folders.h"
#include "storage/person_numbers.h"
#include "storage/tree_progress.h"
#include "system/codec.h"
#include "system/exceptions.h"
#include "system/fileio.h"
#include "system/files.h"
#include "system/numbers.h"
#include "system/text.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

TDateTime readOldCreationTime(const std::string& line)
{
    const std::string trimmed = trim(line);
    std::string text = trimmed;
    size_t sep = text.find('.');
    if (sep == std::string::npos)
        sep = text.find(',');
    if (sep != std::string::npos)
        text = text.substr(0, sep) + "," + text.substr(sep + 1);
    if (size_t plus = text.find('+'); plus != std::string::npos)
        text.erase(plus, 1);
    // A value outside the years 1 to 9999 is damaged: the person gets the time of the load, as
    // for a value that is no number.
    double value;
    if (tryStrToFloat(text, value))
        return isDateTimeInRange(value) ? value : now();
    const std::string digits = countDigits(trimmed) > 4 ? firstDigits(trimmed, 5) : trimmed;
    int days;
    if (tryStrToInt(digits, days) && isDateTimeInRange(days))
        return days;
    return now();
}

namespace {

// The lines of the old file, handed out one by one; a read past the last is a damaged file.
class OldLines {
public:
    explicit OldLines(const std::string& fileName)
    {
        const std::string bytes = readFileBytes(fileName);
        size_t pos = 0;
        while (pos < bytes.size()) {
            size_t lf = bytes.find('\n', pos);
            size_t end = lf == std::string::npos ? bytes.size() : lf;
            size_t cut = end > pos && bytes[end - 1] == '\r' ? end - 1 : end;
            lines_.push_back(cp1250ToUtf8(std::string_view(bytes).substr(pos, cut - pos)));
            pos = lf == std::string::npos ? bytes.size() : lf + 1;
        }
    }
    const std::string& next()
    {
        if (next_ >= lines_.size())
            throw EDamagedTreeFile("The old tree file ends too early", static_cast<int>(next_ + 1));
        return lines_[next_++];
    }
    // The line handed out last, counted from 1.
    int number() const { return static_cast<int>(next_); }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

struct OldMediaKind {
    const char* picture; // "foto" + n + ".jpg"
    const char* extension; // of the picture or recording
    const char* caption; // + n + ".rdk": name and year
    const char* comment; // + n + ".rdk": comment lines
    const char* failureKey;
    const char* failureText;
};

const OldMediaKind oldPhotos{"foto",
                             "jpg",
                             "popisek1",
                             "popisek2",
                             "fotkaStara",
                             "Nepodařilo se načíst fotku ze starší verze programu, bude nutno "
                             "vložit ji znovu (tato hláška se může objevit v průběhu nahrávání "
                             "několikrát)."};
const OldMediaKind oldDocuments{"dok",
                                "jpg",
                                "popisdok1",
                                "popisdok2",
                                "dokumentStary",
                                "Nepodařilo se načíst dokument ze starší verze programu, bude "
                                "nutno vložit ji znovu (tato hláška se může objevit v průběhu "
                                "nahrávání několikrát)."};
const OldMediaKind oldRecordings{"zvuk",
                                 "wav",
                                 "popiszv1",
                                 "popiszv2",
                                 "staryZvuk",
                                 "Nepodařilo se načíst zvukový záznam ze starší verze programu, "
                                 "bude nutno vložit ji znovu (tato hláška se může objevit v "
                                 "průběhu nahrávání několikrát)."};

// What a person's tag stands for.
enum class OldField : uint8_t {
    number,
    sex,
    text,
    birthPart,
    deathPart,
    period,
    created,
    father,
    mother,
    partnerships,
    photos,
    documents,
    recordings,
};
struct OldPersonTag {
    OldField field;
    PersonTextField text = {};
    SparseText Datum::*part = nullptr;
    SparseList Clovek::*list = nullptr;
};

// The tags of a person's block.
const std::unordered_map<std::string, OldPersonTag>& oldPersonTags()
{
    using F = OldField;
    static const std::unordered_map<std::string, OldPersonTag> tags = {
        {"<cislo>", {F::number}},
        {"<pohlavi>", {F::sex}},
        {"<jmeno>", {F::text, &Clovek::firstName}},
        {"<prijm>", {F::text, &Clovek::surname}},
        {"<rodprijm>", {F::text, &Clovek::birthSurname}},
        {"<titulpred>", {F::text, &Clovek::titlesBefore}},
        {"<titulza>", {F::text, &Clovek::titlesAfter}},
        {"<naroz_den>", {F::birthPart, {}, &Datum::day}},
        {"<naroz_mesic>", {F::birthPart, {}, &Datum::month}},
        {"<naroz_rok>", {F::birthPart, {}, &Datum::year}},
        {"<naroz_misto>", {F::text, &Clovek::birthPlace}},
        {"<smrt_den>", {F::deathPart, {}, &Datum::day}},
        {"<smrt_mesic>", {F::deathPart, {}, &Datum::month}},
        {"<smrt_rok>", {F::deathPart, {}, &Datum::year}},
        {"<smrt_misto>", {F::text, &Clovek::deathPlace}},
        {"<smrt_pricina>", {F::text, &Clovek::deathCause}},
        {"<pohreb>", {F::text, &Clovek::burial}},
        {"<bydliste>", {F::period, {}, nullptr, &Clovek::residences}},
        {"<vzdelani>", {F::period, {}, nullptr, &Clovek::educations}},
        {"<povolani>", {F::period, {}, nullptr, &Clovek::occupations}},
        {"<narodnost>", {F::text, &Clovek::nationality}},
        {"<prislusnost>", {F::text, &Clovek::citizenship}},
        {"<email>", {F::text, &Clovek::email1}},
        {"<telefon>", {F::text, &Clovek::phone1}},
        {"<www>", {F::text, &Clovek::web1}},
        {"<vyznani>", {F::text, &Clovek::religion}},
        {"<krest>", {F::text, &Clovek::baptism}},
        {"<user1>", {F::text, &Clovek::user1}},
        {"<user2>", {F::text, &Clovek::user2}},
        {"<user3>", {F::text, &Clovek::user3}},
        {"<user4>", {F::text, &Clovek::user4}},
        {"<user5>", {F::text, &Clovek::user5}},
        {"<vlozeni>", {F::created}},
        {"<otec>", {F::father}},
        {"<matka>", {F::mother}},
        {"<kmotr1>", {F::text, &Clovek::godparent1}},
        {"<kmotr2>", {F::text, &Clovek::godparent2}},
        {"<svatby>", {F::partnerships}},
        {"<fotky>", {F::photos}},
        {"<dok>", {F::documents}},
        {"<zv>", {F::recordings}},
    };
    return tags;
}

class OldFormatLoader {
public:
    OldFormatLoader(Rod& tree, TreeFileEnvironment& env)
        : tree_(tree), env_(env), lines_(tree.fileName), companion_(companionFolderOf(tree.fileName))
    {
    }

    void read();
    std::vector<std::string> takeMessages() { return std::move(messages_); }
    // Once the links are made: each person read with a number a person before it has, or with
    // none, gets a free one, its portrait going with it, and is noted.
    void numberTheUnnumbered();
    // What was read otherwise than it stands, in the file's order.
    std::vector<DamageNote> takeDamage();

private:
    // --- the readers: each takes the value line and the line that closes the entry ---
    std::string readOldText()
    {
        std::string value = lines_.next();
        lines_.next();
        return value;
    }
    bool readOldFlag() { return readOldText() == "1"; }
    // A value that is no number is one value of one person, each standing on a line of its own
    // between its tags: none is given, and it is noted with `tag`, unless `quietly`.
    std::optional<int> readOldNumber(const std::string& tag, const Clovek* person, bool quietly = false)
    {
        const std::string value = lines_.next();
        const int line = lines_.number();
        lines_.next();
        int n;
        if (tryStrToInt(value, n))
            return n;
        unreadable_ = DamageNote{line, TreeDamage::notANumber, tag, value, person, false};
        if (!quietly)
            damage_.push_back(unreadable_);
        return std::nullopt;
    }
    // A block that opens inside one that never closed: its lines would go to the wrong person.
    [[noreturn]] void unclosed() const
    {
        throw EDamagedTreeFile("A block that does not close", lines_.number());
    }
    void readOldPeriod(Prvky& list)
    {
        std::string text = readOldText();
        if (!text.empty())
            list.append(std::make_unique<CasoveObdobi>(text));
    }
    TDateTime readOldCreationTime() { return ::readOldCreationTime(readOldText()); }
    // A link whose number cannot be read is left out.
    void readPlaceholder(Clovek*& link, const std::string& tag, const Clovek* person)
    {
        const std::optional<int> n = readOldNumber(tag, person);
        if (!n)
            return;
        auto* placeholder = new Clovek;
        placeholder->number = *n;
        delete link; // a second tag replaces the first placeholder
        link = placeholder;
    }

    // A person's block, from the line after its "<osoba>", or from `first`, a person's tag that
    // stands where a block should begin (noted as `damage`). Returns the tag that begins the next
    // person's fields within the block (one the person has had), or nothing when it closed.
    std::string readPerson(const std::string& first = {}, TreeDamage damage = TreeDamage::unknown);
    bool readPersonEntry(const std::string& tag, Clovek& p);
    void readPartnerships(Clovek& p);
    void readOldMedia(Clovek& p, const std::string& tag, const OldMediaKind& kind);
    bool convertMedium(Clovek& p, const OldMediaKind& kind, const std::string& source, int n);
    std::string personFolder(const Clovek& p) const
    {
        return companion_ + "osoba" + std::to_string(p.number) + "/";
    }
    // The existing file `name` in `folder` (of the companion folder), in whatever letter case
    // it was copied; else empty. A tree file without an extension has no companion folder.
    std::string existing(const std::string& folder, const std::string& name) const
    {
        return companion_.empty() ? std::string() : findFileCaseInsensitive(folder + name);
    }

    Rod& tree_;
    TreeFileEnvironment& env_;
    OldLines lines_;
    std::string companion_;
    std::vector<std::string> messages_;
    PersonNumbers numbers_;
    std::vector<DamageNote> damage_;
    // The value read last that was no number.
    DamageNote unreadable_;
};

void OldFormatLoader::read()
{
    for (int i = 0; i < 4; ++i)
        lines_.next();
    tree_.treeName = lines_.next();
    while (lines_.next() != "<=start>") { }
    const std::unordered_map<std::string, std::string Rod::*> treeTags = {
        {"<autor>", &Rod::author},
        {"<vytvoreno>", &Rod::createdText},
        {"<spolupracovali>", &Rod::collaborators},
        {"<username1>", &Rod::userCaption1},
        {"<username2>", &Rod::userCaption2},
        {"<username3>", &Rod::userCaption3},
        {"<username4>", &Rod::userCaption4},
        {"<username5>", &Rod::userCaption5},
    };
    for (std::string line = lines_.next(); line != "</osoby>"; line = lines_.next()) {
        if (auto found = treeTags.find(line); found != treeTags.end()) {
            tree_.*found->second = readOldText();
            continue;
        }
        // A person's fields without the line that opens the block, or with a field of the
        // person before them, are a person of their own: read, and noted.
        std::string next = line == "<osoba>"                ? readPerson()
                           : oldPersonTags().contains(line) ? readPerson(line, TreeDamage::misplaced)
                                                            : std::string();
        while (!next.empty())
            next = readPerson(next, TreeDamage::keyTwice);
    }
    if (std::string info = existing(companion_, "obecne/info.rdk"); !info.empty()) {
        try {
            tree_.furtherData = readCp1250Lines(info);
        } catch (const EInOutError&) {
        }
    }
}

std::string OldFormatLoader::readPerson(const std::string& first, TreeDamage damage)
{
    const int blockLine = lines_.number();
    auto person = std::make_unique<Clovek>();
    env_.wait.advance(1);
    Clovek* p = tree_.appendPersonAtTail(std::move(person));
    if (!first.empty())
        damage_.push_back(DamageNote{blockLine, damage, first, {}, p, false, DamageOutcome::newPerson});
    // Every field but a period stands once in a person's block.
    std::set<std::string> read;
    std::string next;
    for (std::string line = first.empty() ? lines_.next() : first; line != "</osoba>"; line = lines_.next()) {
        const auto tag = oldPersonTags().find(line);
        if (tag != oldPersonTags().end() && tag->second.field != OldField::period &&
            !read.insert(line).second) {
            next = line;
            break;
        }
        if (!readPersonEntry(line, *p) && (line == "<osoba>" || line == "</osoby>"))
            unclosed();
    }

    for (SparseText* part : {&p->birth.day, &p->birth.month, &p->birth.year})
        if (!isDigitText(*part))
            *part = "?";
    p->alive = 0;
    for (SparseText* part : {&p->death.day, &p->death.month, &p->death.year})
        if (sameText(*part, "X")) {
            p->alive = 1;
            *part = "?";
        }
    p->dropPartnershipsWithoutPartner();
    p->convertOldPartnershipDates();

    const std::string folder = personFolder(*p);
    if (std::string head = existing(folder, "hlava.jpg"); !head.empty()) {
        try {
            p->importPortraitJpeg(head, env_.workingFolder, env_.portraitHeight, env_.portraitWidth);
        } catch (const Exception&) {
            // An unreadable old portrait is left behind; the person simply has none.
        }
        env_.wait.advance(1);
    }
    if (std::string texts = existing(folder, "texty.rdk"); !texts.empty()) {
        try {
            p->setFurtherTexts(readCp1250Lines(texts));
        } catch (const EInOutError&) {
        }
        env_.wait.advance(1);
    }
    // Its media came from the folder of the number as the file gives it.
    if (const std::optional<TreeDamage> why = numbers_.check(*p)) {
        if (*why == TreeDamage::noNumber && unreadable_.key == "<cislo>" && unreadable_.person == p)
            numbers_.wait(*p, unreadable_.line, TreeDamage::notANumber, "<cislo>", unreadable_.text);
        else
            numbers_.wait(*p, blockLine, *why, "<cislo>");
    }
    return next;
}

void OldFormatLoader::numberTheUnnumbered()
{
    std::vector<std::pair<Clovek*, int>> portraits;
    for (const PersonNumbers::Waiting& w : numbers_.waiting())
        if (w.person->hasPortrait)
            portraits.emplace_back(w.person, w.read);
    numbers_.numberWaiting(tree_, damage_);
    // The portrait was imported under the number read, which the first person of that number
    // keeps, with a copy of the same picture.
    for (const auto& [person, read] : portraits) {
        const std::string from = joinPath(env_.workingFolder, portraitFileName(read));
        try {
            linkOrCopyFile(from, joinPath(env_.workingFolder, portraitFileName(person->number)));
        } catch (const EInOutError&) {
            person->hasPortrait = 0; // as a portrait that could not be imported
        }
    }
}

std::vector<DamageNote> OldFormatLoader::takeDamage()
{
    std::stable_sort(damage_.begin(), damage_.end(),
                     [](const DamageNote& a, const DamageNote& b) { return a.line < b.line; });
    return std::move(damage_);
}

bool OldFormatLoader::readPersonEntry(const std::string& tag, Clovek& p)
{
    const auto found = oldPersonTags().find(tag);
    if (found == oldPersonTags().end())
        return false;
    const OldPersonTag& t = found->second;
    switch (t.field) {
    case OldField::number:
        p.number = readOldNumber(tag, &p, true).value_or(-1);
        break;
    case OldField::sex:
        p.sex = readOldFlag();
        break;
    case OldField::text:
        t.text.set(p, readOldText());
        break;
    case OldField::birthPart:
        p.birth.*t.part = readOldText();
        break;
    case OldField::deathPart:
        p.death.*t.part = readOldText();
        break;
    case OldField::period:
        readOldPeriod((p.*t.list).own());
        break;
    case OldField::created:
        p.created = readOldCreationTime();
        break;
    case OldField::father:
        readPlaceholder(p.father, tag, &p);
        break;
    case OldField::mother:
        readPlaceholder(p.mother, tag, &p);
        break;
    case OldField::partnerships:
        readPartnerships(p);
        break;
    case OldField::photos:
        readOldMedia(p, tag, oldPhotos);
        break;
    case OldField::documents:
        readOldMedia(p, tag, oldDocuments);
        break;
    case OldField::recordings:
        readOldMedia(p, tag, oldRecordings);
        break;
    }
    return true;
}

void OldFormatLoader::readPartnerships(Clovek& p)
{
    static const std::unordered_map<std::string, SparseText Datum::*> wedding = {
        {"<sv_den>", &Datum::day}, {"<sv_mesic>", &Datum::month}, {"<sv_rok>", &Datum::year}};
    static const std::unordered_map<std::string, SparseText Datum::*> divorce = {
        {"<sv_xden>", &Datum::day}, {"<sv_xmesic>", &Datum::month}, {"<sv_xrok>", &Datum::year}};
    // Entries before the first "<svatba>" have no partnership to go to.
    Svatba scratch;
    struct DropPlaceholder {
        Svatba& s;
        ~DropPlaceholder() { delete s.partner2; }
    } dropScratchPartner{scratch};
    Svatba* current = &scratch;
    for (std::string line = lines_.next(); line != "</svatby>"; line = lines_.next()) {
        if (line == "<svatba>") {
            current = new Svatba;
            current->partner1 = &p;
            p.partnerships.append(std::make_unique<UkSvatba>(current));
        } else if (auto w = wedding.find(line); w != wedding.end()) {
            current->wedding.*w->second = readOldText();
        } else if (auto d = divorce.find(line); d != divorce.end()) {
            current->divorce.*d->second = readOldText();
        } else if (line == "<sv_misto>") {
            current->place = readOldText();
        } else if (line == "<partner>") {
            readPlaceholder(current->partner2, line, &p);
        } else if (line == "<svatby>" || line == "<osoba>" || line == "</osoba>" || line == "</osoby>") {
            unclosed();
        }
    }
}

void OldFormatLoader::readOldMedia(Clovek& p, const std::string& tag, const OldMediaKind& kind)
{
    // A count that cannot be read bounds nothing: every medium the person's folder holds is
    // taken, rather than any left behind.
    int count;
    if (const std::string& value = lines_.next(); !tryStrToInt(value, count)) {
        damage_.push_back(DamageNote{lines_.number(), TreeDamage::notANumber, tag, value, &p, false,
                                     DamageOutcome::readByShape});
        count = INT_MAX;
    }
    // Only the media that exist are converted, so a count read from the file never makes the
    // loop longer than the folder.
    const std::string folder = personFolder(p);
    const std::string prefix = kind.picture;
    const std::string suffix = std::string(".") + kind.extension;
    std::set<int> present;
    for (const std::string& name : listFolder(folder, prefix + "*" + suffix)) {
        const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        int n;
        if (isDigitText(middle) && tryStrToInt(middle, n) && n >= 1 && n <= count && intToStr(n) == middle)
            present.insert(n);
    }
    for (int n : present) {
        const std::string source = existing(folder, prefix + intToStr(n) + suffix);
        if (source.empty())
            continue;
        if (!convertMedium(p, kind, source, n))
            messages_.push_back(env_.texts.langText("chyby", kind.failureKey, kind.failureText));
        env_.wait.advance(1);
    }
}

bool OldFormatLoader::convertMedium(Clovek& p, const OldMediaKind& kind, const std::string& source, int n)
{
    const std::string folder = personFolder(p);
    std::string name, year;
    TStringList comment;
    try {
        if (std::string caption = existing(folder, kind.caption + intToStr(n) + ".rdk"); !caption.empty()) {
            const std::vector<std::string> lines = readCp1250Lines(caption);
            if (lines.size() < 2)
                return false;
            name = lines[0];
            year = lines[1];
        }
        if (std::string text = existing(folder, kind.comment + intToStr(n) + ".rdk"); !text.empty())
            for (const std::string& line : readCp1250Lines(text))
                comment.Add(line);

        MediaRecord* record = nullptr;
        if (&kind == &oldPhotos) {
            Fotka* photo = tree_.addPhotoFromJpeg(source, env_.workingFolder);
            p.photos.append(std::make_unique<UkFotka>(photo));
            record = photo;
        } else if (&kind == &oldDocuments) {
            Dokument* document = tree_.addDocumentFromJpeg(source, env_.workingFolder);
            p.documents.append(std::make_unique<UkDokument>(document));
            record = document;
        } else {
            const int number = tree_.firstFreeFileNumber();
            if (!copyFile(source, joinPath(env_.workingFolder, attachedFileName(number, "wav")), true))
                return false;
            auto* file = new Soubor(number);
            file->type = "wav";
            tree_.fileStore.append(std::make_unique<UkSoubor>(file));
            p.files.append(std::make_unique<UkSoubor>(file));
            record = file;
        }
        record->name = name;
        record->year = year;
        record->comment.Assign(comment);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

LoadReport loadOldFormat(Rod& tree, TreeFileEnvironment& env)
{
    OldFormatLoader loader(tree, env);
    try {
        loader.read();
    } catch (...) {
        // Placeholders still stand for parents and partners; resolving them frees them.
        tree.relinkParentsAndPartners();
        throw;
    }
    env.wait.advance(5);
    tree.relinkParentsAndPartners();
    // A partner number that names nobody, or the person itself, leaves no partnership.
    tree.forEachPerson([](Clovek* p) { p->dropPartnershipsWithoutPartner(); });
    env.wait.advance(5);
    tree.sharePartnerships();
    loader.numberTheUnnumbered();
    LoadReport report{{}, loader.takeMessages(), {}, {}, loader.takeDamage(), {}, {}};
    tree.forEachPerson([&](const Clovek* p) {
        if (hasUnreadablePart(p->birth) || hasUnreadablePart(p->death))
            report.unreadableDates.push_back(p);
    });
    return report;
}
