// What a save or a read of the open tree met, told to the person: storage/ answers in reports
// and shows nothing.
#include "model/clovek.h"
#include "model/rod.h"
#include "model/text_source.h"
#include "shell/tree_session.h"
#include "storage/tree_writer.h"
#include "system/system_reasons.h"
#include "toolkit/dialogs.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// Returns the localized text, a space and the folder path; a failed save appends it to its own
// message, while a successful save and a read show it as a message of its own.
std::string TreeSession::leftOverText(const std::string& folder)
{
    return window_.texts().langText("chyby", "slozkaNesmazana",
                                    "Vedle lipoveta zůstala složka s obrázky, kterou program nemohl "
                                    "smazat; lipoveta má své obrázky ve vlastní složce:") +
           " " + folder;
}

// A failed save ends in one message: a headline, the tree's file name, at most one detail, the
// name of the kept damaged copy and any leftover folder. A successful save may show two messages,
// the leftover folder and then the media that were missing or unreadable and were not already told
// at open.
void TreeSession::tellSaveResult(const SaveResult& result)
{
    TextSource& texts = window_.texts();
    // fileWasThere picks the headline: either the old file stayed as it was, or no file of that
    // name was ever made.
    if (!result.written) {
        // Where no file stood, none was left as it was: nothing was written at all.
        std::string message =
            result.fileWasThere
                ? texts.langText("chyby", "ulozeniSelhalo",
                                 "Lipoveta se nepodařilo uložit, soubor zůstal, jaký byl:")
                : texts.langText("chyby", "ulozeniSelhaloNovy",
                                 "Lipoveta se nepodařilo uložit, nic nebylo zapsáno a soubor tohoto jména "
                                 "nevznikl:");
        message += " " + tree_->fileName;
        // The writer's own error text is the default detail; the checks below replace it in order,
        // so an unsuitable name wins over a foreign folder, which wins over a failed path. With
        // none of them and an empty error, no detail paragraph is added.
        std::string detail = result.error;
        if (result.unsuitableName)
            detail = texts.langText("chyby", "nevhodneJmenoLipoveta",
                                    "Pod tímto jménem nelze lipoveta uložit, jeho složka s obrázky by "
                                    "zasáhla jiná data. Zvolte jiné jméno souboru s příponou .rod.");
        else if (result.foreignFolder)
            detail = texts.langText("chyby", "ciziSlozkaLipoveta",
                                    "Na místě složky s obrázky tohoto lipoveta už je složka nebo soubor, "
                                    "které k němu nepatří. Nic z toho nebylo smazáno; zvolte jiné jméno "
                                    "souboru, nebo to přejmenujte:") +
                     " " + result.failedPath;
        else if (!result.failedPath.empty())
            detail = (result.unreadable ? texts.langText("chyby", "nelzePrecist", "Nepodařilo se přečíst:")
                                        : texts.langText("chyby", "nelzeZapsat", "Nepodařilo se zapsat:")) +
                     " " + result.failedPath + (result.reason.empty() ? "" : "\n" + result.reason);
        // Paragraphs are separated by a blank line, so each part of the failure reads on its own.
        if (!detail.empty())
            message += "\n\n" + detail;
        // The damaged file was kept before the save failed: the copy stays, and is named here.
        if (!damagedCopy_.empty())
            message += "\n\n" + keptDamagedMessage(std::exchange(damagedCopy_, {}));
        // A leftover folder is named even when the save failed, in the same message rather than a
        // second one.
        if (!result.leftOverFolder.empty())
            message += "\n\n" + leftOverText(result.leftOverFolder);
        ShowMessage(message);
        // After a failure the missing-media list is not shown; it belongs to a save that went
        // through.
        return;
    }
    // On success the leftover folder comes first, as its own message, before any list of missing
    // media.
    if (!result.leftOverFolder.empty())
        ShowMessage(leftOverText(result.leftOverFolder));
    // The tree is saved all the same; the person learns which pictures and files were gone,
    // save those they heard of when the tree was opened.
    std::string list;
    const std::string notFound = notFoundText(texts);
    // missingMedia may hold full paths, while mediaMissingAtOpen_ holds relative names; the
    // working folder's prefix is cut off before comparing. With a working folder of "/w/",
    // "/w/foto/foto3.jpg" is compared as "foto/foto3.jpg".
    const std::string workingFolder = window_.workingFolderPath();
    const auto toldAtOpen = [&](const std::string& name) {
        return std::find(mediaMissingAtOpen_.begin(), mediaMissingAtOpen_.end(), name) !=
               mediaMissingAtOpen_.end();
    };
    for (const std::string& path : result.missingMedia)
        if (!toldAtOpen(path.starts_with(workingFolder) ? path.substr(workingFolder.size()) : path))
            list += "\n" + path + " " + notFound;
    const std::string unreadable = texts.langText("chyby", "nelzePrecist", "Nepodařilo se přečíst:");
    // Unreadable media are matched by their name field, which needs no prefix cut; the path is
    // only shown.
    for (const UnreadableMedium& medium : result.unreadableMedia)
        if (!toldAtOpen(medium.name))
            list += "\n" + unreadable + " " + medium.path + " (" + medium.reason + ")";
    // When every missing or unreadable medium was already told at open, the save ends silently.
    if (list.empty())
        return;
    ShowMessage(texts.langText("chyby", "chybejiciMedia",
                               "Lipoveta je uložen, tyto soubory ale v pracovní složce chyběly "
                               "(kde to šlo, zůstala jejich kopie z minulého uložení):") +
                "\n" + list);
}

namespace {

// Why a stored copy that the load did not get cannot be read, or empty when it is not there.
std::string whyUnreadable(const std::string& path)
{
    // Returns empty when the path does not exist or a part of it is not a folder, so the caller
    // reports it as not found; any other stat failure gives the system's reason.
    struct stat info;
    // errno is read straight after stat, before any other call can change it.
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::string() : systemReasonText(errno);
    // A folder or other non-regular file at that path is reported with a reason built from its
    // mode.
    if (!S_ISREG(info.st_mode))
        return notAFileReasonText(info.st_mode);
    // The file is opened read-only just to test access and closed at once; O_CLOEXEC keeps the
    // descriptor out of any child process.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        // The file exists and opens; the empty result makes the caller report it as not found.
        return {};
    }
    // errno here is the one set by the failed open.
    return systemReasonText(errno);
}

} // namespace

// Builds the kind text, then " key", then the text in Czech quotes, so key "k" and text "2" add "
// k „2“" after the kind text.
std::string TreeSession::damageText(TreeDamage damage, const std::string& key, const std::string& text)
{
    TextSource& texts = window_.texts();
    std::string what;
    // The switch lists kinds with no default, so a compiler can warn when a TreeDamage value gains
    // no text.
    switch (damage) {
    // An unknown kind has no text of its own; only the key and the line's text describe it, and
    // with both empty the result is empty.
    case TreeDamage::unknown:
        break;
    case TreeDamage::notAFlag:
        what = texts.langText("chyby", "poskozeniPriznak", "hodnota příznaku není 1 ani 0");
        break;
    case TreeDamage::unknownLine:
        what = texts.langText("chyby", "poskozeniRadek", "řádek, který soubor lipoveta nezná");
        break;
    case TreeDamage::misplaced:
        what = texts.langText("chyby", "poskozeniMisto", "klíč nebo blok mimo své místo");
        break;
    case TreeDamage::keyTwice:
        what = texts.langText("chyby", "poskozeniDvakrat", "klíč podruhé v jednom bloku");
        break;
    case TreeDamage::blockKeys:
        what = texts.langText("chyby", "poskozeniKlice", "blok nemá tytéž klíče jako ostatní");
        break;
    case TreeDamage::creationTime:
        what = texts.langText("chyby", "poskozeniCasVlozeni", "čas vložení, který nelze přečíst");
        break;
    case TreeDamage::emptyLine:
        what = texts.langText("chyby", "poskozeniPrazdny", "prázdný řádek uprostřed dat");
        break;
    case TreeDamage::zeroedBytes:
        what = texts.langText("chyby", "poskozeniNuly", "vynulované bajty (zbytek přerušeného zápisu)");
        break;
    case TreeDamage::notANumber:
        what = texts.langText("chyby", "poskozeniCislo", "hodnota, která tu má být číslem, jím není");
        break;
    case TreeDamage::cutShort:
        what = texts.langText("chyby", "poskozeniKonec", "soubor končí dřív než jeho data");
        break;
    case TreeDamage::storeTwice:
        what = texts.langText("chyby", "poskozeniSeznamDvakrat", "seznam podruhé v obecném bloku");
        break;
    case TreeDamage::recordTwice:
        what = texts.langText("chyby", "poskozeniCisloDvakrat", "záznam s číslem, které už má jiný záznam");
        break;
    case TreeDamage::unknownRecord:
        what = texts.langText("chyby", "poskozeniOdkaz", "odkaz na záznam, který soubor nemá");
        break;
    case TreeDamage::noNumber:
        what = texts.langText("chyby", "poskozeniBezCisla", "osoba bez čísla");
        break;
    case TreeDamage::unknownPerson:
        what = texts.langText("chyby", "poskozeniOdkazOsoba", "odkaz na osobu, kterou soubor nemá");
        break;
    case TreeDamage::numberTwice:
        what = texts.langText("chyby", "poskozeniCisloOsobyDvakrat", "číslo, které už má osoba před ní");
        break;
    case TreeDamage::wrongCount:
        what = texts.langText("chyby", "poskozeniPocet", "počet, kterému řádky za ním neodpovídají");
        break;
    }
    // An empty key or text adds nothing, so there are no stray spaces and no empty quotes.
    if (!key.empty())
        what += " " + key;
    if (!text.empty())
        what += " „" + text + "“";
    return what;
}

// Shows one message: a headline with the number of persons read, 0 when no tree is open, then one
// line per damage note and a count of the rest. With 23 notes, 20 are listed and the closing line
// gives 3.
void TreeSession::tellDamageRead(const LoadReport& report)
{
    TextSource& texts = window_.texts();
    // What became of each kind of damage when the file was read as far as it could be.
    auto outcome = [&](const DamageNote& note) {
        // A note where reading stopped gets the stop text whatever outcome it carries.
        if (note.stopped)
            return texts.langText("chyby", "poskozeniZbytekVynechan",
                                  "zde čtení skončilo, zbytek souboru je vynechán");
        // An outcome set by the loader decides the text; byKind falls through to a text chosen by
        // the partner check and then by the kind of damage.
        switch (note.outcome) {
        case DamageOutcome::byKind:
            break;
        case DamageOutcome::recordLeftOut:
            return texts.langText("chyby", "poskozeniZaznamVynechan",
                                  "záznam je vynechán, jeho soubor zůstává ve složce s obrázky");
        case DamageOutcome::readByShape:
            return texts.langText("chyby", "poskozeniPrectenSeznam", "přečteno vše, co k seznamu patří");
        case DamageOutcome::freeNumber:
            return texts.langText("chyby", "poskozeniVolneCislo", "dostala volné číslo");
        case DamageOutcome::newPerson:
            return texts.langText("chyby", "poskozeniDalsiOsoba", "odtud se čte jako další osoba");
        }
        // A partnership needs both partners.
        if ((note.damage == TreeDamage::unknownPerson || note.damage == TreeDamage::notANumber) &&
            note.key.find("partner") != std::string::npos)
            return texts.langText("chyby", "poskozeniSvazekVynechan", "svazek je vynechán");
        // Kinds with no explicit outcome: each names what the loader did with that kind of line.
        switch (note.damage) {
        case TreeDamage::notAFlag:
            return texts.langText("chyby", "poskozeniJakoNenastaveny", "čte se jako nenastavený");
        case TreeDamage::keyTwice:
            return texts.langText("chyby", "poskozeniPlatiPozdejsi", "platí pozdější hodnota");
        case TreeDamage::storeTwice:
            return texts.langText("chyby", "poskozeniObaSeznamy",
                                  "přečteny jsou oba seznamy; číslo uvedené v obou je jeden záznam s "
                                  "pozdějším popisem");
        case TreeDamage::recordTwice:
            return texts.langText("chyby", "poskozeniJedenZaznam",
                                  "zůstává jeden záznam s pozdějším popisem");
        case TreeDamage::blockKeys:
            return texts.langText("chyby", "poskozeniVychoziHodnota", "co chybí, má výchozí hodnotu");
        case TreeDamage::creationTime:
            return texts.langText("chyby", "poskozeniCasOtevreni", "vzat čas otevření");
        case TreeDamage::misplaced:
            return texts.langText("chyby", "poskozeniPrectenJakStoji", "přečten, jak stojí");
        // A person without a number, or with one already taken, is described like the freeNumber
        // outcome.
        case TreeDamage::noNumber:
        case TreeDamage::numberTwice:
            return texts.langText("chyby", "poskozeniVolneCislo", "dostala volné číslo");
        default:
            // Every other kind, unknownLine, emptyLine, cutShort and wrongCount among them, is
            // reported as left out.
            return texts.langText("chyby", "poskozeniVynechan", "vynechán");
        }
    };
    // The first lines name what a person looks for; a long list is cut short with its count.
    constexpr size_t named = 20;
    const std::string lineWord = texts.langText("chyby", "radekSouboru", "řádek");
    const std::string personWord = texts.langText("chyby", "poskozeniOsoba", "osoba");
    std::string list;
    // At most the first 20 notes are listed, in the order the report holds them.
    for (size_t i = 0; i < std::min(named, report.damage.size()); ++i) {
        const DamageNote& note = report.damage[i];
        // Each listed entry starts with the file's line number, so the person can find the place
        // in the file.
        list += "\n" + lineWord + " " + std::to_string(note.line);
        // A note without a person gets no person part; the line number alone places it.
        if (note.person)
            list += ", " + personWord + " " + std::to_string(note.person->number) + " " +
                    note.person->fullName(false, true);
        // The en dash separates what was wrong from what the reading made of it.
        list += ": " + damageText(note.damage, note.key, note.text) + " – " + outcome(note);
    }
    // Notes past the first 20 are given only as a count.
    if (report.damage.size() > named)
        list += "\n" + texts.langText("chyby", "aDalsiRadky", "a další řádky:") + " " +
                std::to_string(report.damage.size() - named);
    ShowMessage(
        texts.langText("chyby", "poskozenyNacten",
                       "Z poškozeného souboru je načteno, co šlo přečíst. Při prvním uložení zůstane "
                       "původní soubor vedle nového jako kopie a ze složky s obrázky se nic "
                       "nesmaže. Osob načteno:") +
        " " + std::to_string(tree_ ? tree_->personCount() : 0) + "\n\n" +
        texts.langText("chyby", "poskozenyJinak", "Jinak než v souboru stojí, nebo vůbec, je přečteno:") +
        list);
}

// Messages come in a fixed order, each as its own dialog: a leftover folder, the damage read, one
// combined message for media, each message from the loader, and last the persons with dates that
// are not numbers.
void TreeSession::tellLoadReport(const LoadReport& report)
{
    TextSource& texts = window_.texts();
    if (!report.leftOverFolder.empty())
        ShowMessage(leftOverText(report.leftOverFolder));
    if (!report.damage.empty())
        tellDamageRead(report);
    // The three media lists share one message; lines are joined by newlines with none before the
    // first.
    if (!report.missingMedia.empty() || !report.notFetchedMedia.empty() || !report.unrecordedMedia.empty()) {
        // A copy that is there but cannot be read is called so, as a save calls it; one whose
        // working copy could not be made (a full disk) is there too, and is named with why.
        const std::string notFound = notFoundText(texts);
        const std::string unreadable = texts.langText("chyby", "nelzePrecist", "Nepodařilo se přečíst:");
        const std::string unwritable = texts.langText("chyby", "nelzeZapsat", "Nepodařilo se zapsat:");
        std::string message;
        for (const std::string& path : report.missingMedia) {
            // Each missing medium is checked again on the disk, so a copy that is there but cannot
            // be read is shown with its reason instead of as not found.
            const std::string why = whyUnreadable(path);
            message += (message.empty() ? "" : "\n") +
                       (why.empty() ? path + " " + notFound : unreadable + " " + path + " (" + why + ")");
        }
        // A medium whose working copy could not be made carries an error number, turned into the
        // system's reason text.
        for (const LoadReport::NotFetched& medium : report.notFetchedMedia)
            message += (message.empty() ? "" : "\n") + unwritable + " " + medium.path + " (" +
                       systemReasonText(medium.error) + ")";
        const std::string unrecorded =
            texts.langText("chyby", "bezZaznamu", "Soubor, který žádný záznam nejmenuje, zůstává ve složce:");
        // Files that no record names are listed last; they stay in the folder.
        for (const std::string& path : report.unrecordedMedia)
            message += (message.empty() ? "" : "\n") + unrecorded + " " + path;
        ShowMessage(message);
    }
    // Loader messages are shown verbatim, one dialog each.
    for (const std::string& message : report.messages)
        ShowMessage(message);
    // Named once, so the person knows why they sort as undated; a long list is cut short.
    if (!report.unreadableDates.empty()) {
        // The same limit of 20 as the damage list; the rest are given as a count.
        constexpr size_t named = 20;
        std::string names;
        for (size_t i = 0; i < std::min(named, report.unreadableDates.size()); ++i)
            names += "\n" + report.unreadableDates[i]->fullName(false, true);
        if (report.unreadableDates.size() > named)
            names += "\n" + texts.langText("chyby", "aDalsiOsoby", "a další osoby:") + " " +
                     std::to_string(report.unreadableDates.size() - named);
        ShowMessage(
            texts.langText("chyby", "neciselneDatum",
                           "Data těchto osob mají část, která není číslo. Zůstala, jak byla uložena, a "
                           "při řazení a porovnávání se berou jako neznámá:") +
            names);
    }
}
