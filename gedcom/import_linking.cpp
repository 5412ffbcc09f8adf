#include "gedcom/import_linking.h"

#include "gedcom/import_parser.h"
#include "model/clovek.h"
#include "model/datum.h"
#include "model/life_today.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "system/datetime.h"
#include "system/numbers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct ParentLine {
    int father = 0;
    int mother = 0;
    // The families that gave each parent, by index; -1 for none.
    int32_t fatherFamily = -1;
    int32_t motherFamily = -1;
    // The rank of the child in each of them (GFamily::Child).
    int32_t fatherRank = 0;
    int32_t motherRank = 0;
    // Where each of them lists the child among its children.
    int32_t fatherPlace = 0;
    int32_t motherPlace = 0;
};

// Why a parent of a family that binds the child less firmly than the kept one is left out.
std::string parentLeftOut(const Clovek& child, const Clovek& parent, int32_t kept, int32_t left)
{
    const std::string head = "osoba @" + child.importId.str() + "@ ";
    const std::string id = "@" + parent.importId.str() + "@";
    if (kept < GFamily::otherBondRank && left >= GFamily::otherBondRank && left < GFamily::listedOnlyRank)
        return head + "má vlastní rodiče z jiné rodiny, " + id + " (vztah jiný než narození) vynechán(a)";
    if (kept < GFamily::listedOnlyRank && left == GFamily::listedOnlyRank)
        return head + "má rodiče z rodiny, kterou uvádí její řádek FAMC, " + id + " vynechán(a)";
    return head + "už má rodiče z jiné rodiny, " + id + " vynechán(a)";
}

// Drops every parent link that closes a cycle of ancestry, walking the persons in chain order
// and each one's father before its mother, without recursion.
void dropAncestorCycles(Rod& tree, std::vector<Clovek*>& byNumber, const std::vector<ParentLine>& lines,
                        LexAn& log)
{
    enum : uint8_t { unseen, onPath, done };
    std::vector<uint8_t> state(byNumber.size(), unseen);
    struct Frame {
        Clovek* person;
        int step; // 0 father next, 1 mother next, 2 finished
    };
    std::vector<Frame> stack;
    tree.forEachPerson([&](Clovek* start) {
        if (state[size_t(start->number)] != unseen)
            return;
        stack.push_back({start, 0});
        state[size_t(start->number)] = onPath;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.step == 2) {
                state[size_t(top.person->number)] = done;
                stack.pop_back();
                continue;
            }
            const bool father = top.step == 0;
            ++top.step;
            Clovek*& parent = father ? top.person->father : top.person->mother;
            if (!parent)
                continue;
            uint8_t& s = state[size_t(parent->number)];
            if (s == onPath) {
                const ParentLine& at = lines[size_t(top.person->number)];
                log.logError(father ? at.father : at.mother,
                             std::string(father ? "otec" : "matka") + " @" + parent->importId + "@ osoby @" +
                                 top.person->importId + "@ by byl(a) jejím předkem, vztah vynechán");
                parent = nullptr;
            } else if (s == unseen) {
                s = onPath;
                stack.push_back({parent, 0});
            }
        }
    });
}

// A family without two partners makes no partnership: what it held of one is told, and so is a
// family of one partner and no child, which leaves nothing in the tree.
void logUnpairedFamily(const GFamily& f, const Clovek* partner, bool childless, LexAn& log)
{
    std::vector<std::string> held;
    if (f.married || f.divorced) {
        const std::string date = importedDateText(f.marriage);
        held.push_back(f.married ? "sňatek" + (date.empty() ? "" : " " + date) : "manželství");
        if (!f.marriagePlace.empty())
            held.push_back(f.marriagePlace);
        if (f.people && !f.people->officiant.empty())
            held.push_back("oddávající " + f.people->officiant);
        if (f.people && !f.people->witnesses.empty())
            held.push_back("svědkové " + f.people->witnesses);
        if (f.divorced)
            held.push_back("rozvod" +
                           (importedDateText(f.divorce).empty() ? "" : " " + importedDateText(f.divorce)));
    }
    std::string what;
    for (const std::string& h : held)
        what += (what.empty() ? "" : ", ") + h;
    if (partner && childless)
        log.logError(f.line, "rodina jen s partnerem @" + partner->importId.str() + "@ a bez dětí vynechána" +
                                 (what.empty() ? "" : " (" + what + ")"));
    else if (!what.empty())
        log.logError(f.line, "rodina nemá dva partnery, údaje o svazku vynechány (" + what + ")");
}

// Each person whose FAMS lines name two or more families gets its partnerships in their order;
// one whose FAMS lines leave a family out has it after them, in the order of the records. Each
// partnership's order key holds the index of its family.
void orderAsFamsLines(const ImportParser& parser)
{
    const auto& links = parser.spouseOrder();
    std::unordered_map<size_t, int32_t> rank;
    for (size_t k = 0; k < links.size();) {
        Clovek* person = links[k].person;
        rank.clear();
        for (; k < links.size() && links[k].person == person; ++k)
            rank.try_emplace(links[k].family, int32_t(rank.size()));
        if (person->partnerships.count() < 2)
            continue;
        const auto unnamed = int32_t(rank.size());
        int32_t after = 0;
        for (UkSvatba* e : person->partnerships.items<UkSvatba>()) {
            const auto found = rank.find(size_t(e->orderKey));
            e->orderKey = found != rank.end() ? found->second : unnamed + after++;
        }
        person->partnerships.sort();
    }
}

// The child lists are made from the chain's tail: each family's children change places among
// the places they hold in the chain until a walk from the tail meets them in the order of the
// family's lines. A child is ordered in the family that gave its father, else in the one that gave
// its mother. Numbers stay, and so does the rest of the chain: where the records already stand in
// that order, nothing moves.
void orderChildrenAsListed(Rod& tree, const std::vector<Clovek*>& byNumber,
                           const std::vector<ParentLine>& lines)
{
    struct Listed {
        int32_t family;
        int32_t place;
        Clovek* child;
    };
    std::vector<Listed> listed;
    for (Clovek* child : byNumber) {
        const ParentLine& at = lines[size_t(child->number)];
        if (child->father && at.fatherFamily >= 0)
            listed.push_back({at.fatherFamily, at.fatherPlace, child});
        else if (child->mother && at.motherFamily >= 0)
            listed.push_back({at.motherFamily, at.motherPlace, child});
    }
    if (listed.empty())
        return;
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.family != b.family ? a.family < b.family : a.place < b.place;
    });
    // The chain from its head, and where each person stands in it.
    std::vector<Clovek*> chain;
    chain.reserve(byNumber.size());
    tree.forEachPerson([&](Clovek* p) { chain.push_back(p); });
    std::vector<int32_t> chainPlace(byNumber.size(), -1);
    for (size_t i = 0; i < chain.size(); ++i)
        if (size_t(chain[i]->number) < chainPlace.size())
            chainPlace[size_t(chain[i]->number)] = int32_t(i);
    std::vector<int32_t> places;
    bool moved = false;
    for (size_t from = 0; from < listed.size();) {
        size_t to = from;
        places.clear();
        for (; to < listed.size() && listed[to].family == listed[from].family; ++to)
            places.push_back(chainPlace[size_t(listed[to].child->number)]);
        if (std::find(places.begin(), places.end(), -1) == places.end()) {
            // The place nearest the tail takes the first child listed.
            std::sort(places.begin(), places.end(), std::greater<>());
            for (size_t k = 0; k < places.size(); ++k) {
                Clovek* child = listed[from + k].child;
                moved = moved || chain[size_t(places[k])] != child;
                chain[size_t(places[k])] = child;
            }
        }
        from = to;
    }
    if (moved)
        tree.reorderChain(chain);
}

// What a date that puts a person beyond the oldest age was, as the log tells it.
std::string signText(const Clovek& person, const LifeSign& sign)
{
    using Kind = LifeSign::Kind;
    const Clovek* r = sign.relative;
    const bool father = r && r == person.father;
    const bool man = r && r->sex == 1;
    std::string what;
    switch (sign.kind) {
    case Kind::birth:
        what = "narození";
        break;
    case Kind::wedding:
        what = "sňatek";
        break;
    case Kind::childBirth:
        what = "narození dítěte";
        break;
    case Kind::childDeath:
        what = "úmrtí dítěte";
        break;
    case Kind::partnerBirth:
        what = man ? "narození partnera" : "narození partnerky";
        break;
    case Kind::partnerDeath:
        what = man ? "úmrtí partnera" : "úmrtí partnerky";
        break;
    case Kind::parentBirth:
        what = father ? "narození otce" : "narození matky";
        break;
    case Kind::parentWedding:
        what = father ? "sňatek otce" : "sňatek matky";
        break;
    case Kind::parentDeath:
        what = father ? "úmrtí otce" : "úmrtí matky";
        break;
    case Kind::siblingBirth:
        what = "narození sourozence";
        break;
    }
    if (r)
        what += " @" + r->importId.str() + "@";
    int year = 0;
    datePartNumber(sign.date->year, year);
    return what + " " + intToStr(year);
}

// A person without a death whose own or nearest family's dates lie further back than anyone
// lives is dead, at a date unknown: else the tree tells of marriages a thousand years long. The
// child lists are not made yet, so the children are read from their parent links.
void markLongDead(const ImportParser& parser, const std::vector<Clovek*>& byNumber,
                  const ImportOptions& options, LexAn& log)
{
    if (parser.livingRecords().empty())
        return;
    const LifeToday now(Datum(today()), options.maxAge, options.minParentAge);
    const ChildrenByNumber children(byNumber);
    for (const auto& [person, line] : parser.livingRecords()) {
        const std::optional<LifeSign> sign = now.signBeyondALife(*person, children);
        if (!sign)
            continue;
        person->alive = 0;
        log.logError(line, "osoba bez údaje o úmrtí by byla starší než " + intToStr(options.maxAge) +
                               " let (" + signText(*person, *sign) +
                               "), vedena jako zemřelá s neznámým datem úmrtí");
    }
}

} // namespace

int linkImportedFamilies(Rod& tree, ImportParser& parser, const ImportOptions& options, LexAn& log)
{
    std::vector<Clovek*> byNumber;
    byNumber.reserve(size_t(tree.personCount()));
    int number = 0;
    tree.forEachPerson([&](Clovek* p) {
        p->number = number++;
        byNumber.push_back(p);
        if ((p->sex == 1 && options.manCopy) || (p->sex == 0 && options.womanCopy)) {
            if (p->surname.empty())
                p->surname = p->birthSurname;
            if (p->birthSurname.empty())
                p->birthSurname = p->surname;
        }
    });

    const auto& persons = parser.persons();
    auto find = [&](const std::string& id, int line) -> Clovek* {
        if (id.empty())
            return nullptr;
        Clovek* person = persons.find(id);
        if (!person)
            log.logError(line, "osoba @" + id + "@ nenalezena");
        return person;
    };

    std::vector<ParentLine> parentLines(byNumber.size());
    int made = 0;
    const std::vector<GFamily>& families = parser.families();
    std::vector<bool> oneParentFamily(families.size());
    for (size_t fi = 0; fi < families.size(); ++fi) {
        const GFamily& f = families[fi];
        Clovek* husband = find(f.husband, f.husbandLine);
        Clovek* wife = find(f.wife, f.wifeLine);
        if (husband && husband == wife) {
            if (f.children.empty()) {
                log.logError(f.line, "rodina, v níž je osoba svým vlastním partnerem, vynechána");
                continue;
            }
            // No partnership, but the children keep the one parent the family names.
            log.logError(f.line, "rodina, v níž je osoba @" + husband->importId.str() +
                                     "@ svým vlastním partnerem: partnerství vynecháno, dětem zůstává jako " +
                                     (husband->sex == 1 ? "otec" : "matka"));
            (husband->sex == 1 ? wife : husband) = nullptr;
        }
        std::vector<std::pair<Clovek*, const GFamily::Child*>> children;
        for (const GFamily::Child& c : f.children) {
            const int childLine = c.line;
            Clovek* child = find(c.id, childLine);
            if (!child)
                continue;
            // A partner named as the family's child too: that link alone is wrong, the couple
            // and the other children stay.
            if (child == husband || child == wife) {
                log.logError(childLine, "osoba @" + child->importId +
                                            "@ je v rodině partnerem i dítětem, odkaz na dítě vynechán");
                continue;
            }
            children.emplace_back(child, &c);
        }
        oneParentFamily[fi] = !husband != !wife;
        // Each parent comes from the family that binds the child most firmly, whatever the order
        // of the records; of two as firm, from the first.
        for (const auto& [child, c] : children) {
            ParentLine& at = parentLines[size_t(child->number)];
            for (auto [parent, slot, line, family, rank, place] :
                 {std::tuple{husband, &child->father, &at.father, &at.fatherFamily, &at.fatherRank,
                             &at.fatherPlace},
                  std::tuple{wife, &child->mother, &at.mother, &at.motherFamily, &at.motherRank,
                             &at.motherPlace}}) {
                if (!parent || (*slot == parent && c->rank >= *rank))
                    continue;
                if (*slot && *slot != parent) {
                    if (c->rank >= *rank) {
                        log.logError(c->line, parentLeftOut(*child, *parent, *rank, c->rank));
                        continue;
                    }
                    log.logError(*line, parentLeftOut(*child, **slot, c->rank, *rank));
                }
                *slot = parent;
                *line = c->line;
                *family = int32_t(fi);
                *rank = c->rank;
                *place = int32_t(c - f.children.data());
            }
        }
        if (!husband || !wife) {
            logUnpairedFamily(f, husband ? husband : wife, children.empty(), log);
            // The tree makes siblings of the children of one parent only.
            if (!husband && !wife && children.size() > 1) {
                std::string ids;
                for (const auto& [child, c] : children)
                    ids += (ids.empty() ? "@" : ", @") + child->importId.str() + "@";
                log.logError(f.line, "rodina @" + parser.familyRef(fi) +
                                         "@ nemá rodiče, sourozenectví dětí " + ids + " nelze uložit");
            }
            continue;
        }
        auto* s = new Svatba;
        s->partner1 = husband;
        s->partner2 = wife;
        // A divorce implies the marriage even when the file names no MARR.
        if (f.married || f.divorced) {
            s->type = f.divorced ? PartnershipType::divorced : PartnershipType::married;
            s->place = f.marriagePlace;
            if (f.people) {
                s->officiant = f.people->officiant;
                s->witnesses = f.people->witnesses;
            }
            storeImportedDate(s->wedding, f.marriage);
            storeImportedDate(s->divorce, f.divorce);
        }
        // The family's place among the records, until the partners' own order is known.
        for (Clovek* partner : {husband, wife})
            partner->partnerships.append(std::make_unique<UkSvatba>(s))->orderKey = int32_t(fi);
        ++made;
    }
    for (Clovek* child : byNumber) {
        // The child's parents came from two families of one parent each: the tree holds the child
        // with both, so the two families become one couple.
        const ParentLine& at = parentLines[size_t(child->number)];
        if (at.fatherFamily < 0 || at.motherFamily < 0 || at.fatherFamily == at.motherFamily ||
            !oneParentFamily[size_t(at.fatherFamily)] || !oneParentFamily[size_t(at.motherFamily)])
            continue;
        const bool fatherFirst = at.fatherFamily < at.motherFamily;
        log.logError(fatherFirst ? at.mother : at.father,
                     "rodiny @" + parser.familyRef(size_t(std::min(at.fatherFamily, at.motherFamily))) +
                         "@ a @" + parser.familyRef(size_t(std::max(at.fatherFamily, at.motherFamily))) +
                         "@ spojeny v jednu: dítě @" + child->importId + "@ má z jedné otce @" +
                         child->father->importId + "@, z druhé matku @" + child->mother->importId + "@");
    }
    // A bond the tree cannot hold is told where the child keeps a parent of its family; where it
    // keeps none, the parents left out are told.
    for (const ImportParser::OtherPedigree& o : parser.otherPedigrees()) {
        const ParentLine& at = parentLines[size_t(o.person->number)];
        if (o.family != std::string::npos &&
            (at.fatherFamily == int32_t(o.family) || at.motherFamily == int32_t(o.family)))
            log.logError(o.line, o.message);
    }
    orderAsFamsLines(parser);
    tree.forEachPerson([](Clovek* p) {
        int32_t key = 0;
        for (UkSvatba* e : p->partnerships.items<UkSvatba>())
            e->orderKey = key++;
    });
    dropAncestorCycles(tree, byNumber, parentLines, log);
    orderChildrenAsListed(tree, byNumber, parentLines);
    markLongDead(parser, byNumber, options, log);
    return made;
}
