#include "gedcom/export_families.h"

#include "model/clovek.h"
#include "model/datum.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <unordered_set>

GEDRodina* GEDRodiny::findPartnership(const Svatba* partnership) const
{
    auto it = byPartnership_.find(partnership);
    return it == byPartnership_.end() ? nullptr : it->second;
}

GEDRodina& GEDRodiny::append(Clovek* husband, Clovek* wife)
{
    auto family = std::make_unique<GEDRodina>();
    family->number = count() + 1;
    family->husband = husband;
    family->wife = wife;
    families_.push_back(std::move(family));
    return *families_.back();
}

GEDRodina& GEDRodiny::coupleFamily(Clovek* husband, Clovek* wife)
{
    // One key for both roles: a couple is one family whichever of the two stands in which.
    const auto key = std::less<const Clovek*>()(husband, wife)
                         ? std::pair<const Clovek*, const Clovek*>{husband, wife}
                         : std::pair<const Clovek*, const Clovek*>{wife, husband};
    auto [it, added] = byCouple_.try_emplace(key, nullptr);
    if (added)
        it->second = &append(husband, wife);
    return *it->second;
}

GEDRodina& GEDRodiny::partnershipFamily(Clovek* husband, Clovek* wife, Svatba* partnership)
{
    GEDRodina* family = &coupleFamily(husband, wife);
    GEDRodina* first = family;
    while (family->nextOfCouple)
        family = family->nextOfCouple;
    if (family->partnership) {
        if (family == first)
            marriedAgain_.push_back(first);
        family->nextOfCouple = &append(husband, wife);
        family = family->nextOfCouple;
    }
    family->partnership = partnership;
    byPartnership_[partnership] = family;
    return *family;
}

namespace {

// The later of two dates, where the dates tell it; else the one held so far.
const Datum* laterOf(const Datum* held, const Datum& date)
{
    if (date.completeness() == 0)
        return held;
    return !held || date.isAfter(*held) ? &date : held;
}

// The first partnership of the two, or null when they are no couple.
const Svatba* partnershipOf(const Clovek& one, const Clovek& other)
{
    for (const UkSvatba* e : one.partnerships.items<UkSvatba>())
        if (e->partnership && e->partnership->hasBothPartners() &&
            (e->partnership->partner1 == &one || e->partnership->partner2 == &one) &&
            e->partnership->otherPartner(&one) == &other)
            return e->partnership;
    return nullptr;
}

// Who of a couple stands as HUSB and who as WIFE: the man of a man and a woman; of two of one
// sex, the first partner, as the import reads HUSB. The partnership and the children of the two
// then go to the family of both, whichever of them the walk meets first.
std::pair<Clovek*, Clovek*> rolesOf(const Svatba& s)
{
    if (s.partner1->sex != s.partner2->sex && s.partner2->sex == 1)
        return {s.partner2, s.partner1};
    return {s.partner1, s.partner2};
}

// Each family's children in the order of its first parent's child list, the order the tree shows;
// the import lists them back in the order of these lines. Each list is read once, however many
// families its parent has.
void orderAsChildLists(GEDRodiny& families)
{
    auto parentOf = [](const GEDRodina& family) { return family.husband ? family.husband : family.wife; };
    // Each child's place in its father's list and in its mother's, where a family of more than one
    // child needs it.
    std::unordered_map<const Clovek*, std::pair<int, int>> places;
    std::unordered_set<const Clovek*> read;
    for (const auto& family : families.families()) {
        const Clovek* p = parentOf(*family);
        if (!p || family->children.size() < 2 || !read.insert(p).second)
            continue;
        int at = 0;
        for (const UkClovek* e : p->children.items<UkClovek>()) {
            if (const Clovek* child = e->person()) {
                auto& place = places.try_emplace(child, INT_MAX, INT_MAX).first->second;
                if (child->father == p)
                    place.first = std::min(place.first, at);
                if (child->mother == p)
                    place.second = std::min(place.second, at);
            }
            ++at;
        }
    }
    for (const auto& family : families.families()) {
        const Clovek* parent = parentOf(*family);
        if (!parent || family->children.size() < 2)
            continue;
        const auto placeOf = [&](const Clovek* child) {
            auto found = places.find(child);
            if (found == places.end())
                return INT_MAX;
            return child->father == parent   ? found->second.first
                   : child->mother == parent ? found->second.second
                                             : INT_MAX;
        };
        std::stable_sort(family->children.begin(), family->children.end(),
                         [&](const Clovek* a, const Clovek* b) { return placeOf(a) < placeOf(b); });
    }
}

} // namespace

void GEDRodiny::placeChildrenByMarriage()
{
    for (GEDRodina* first : marriedAgain_) {
        // When each marriage began at the earliest and when it ended, as far as the dates tell:
        // one without a date began after the dated ones before it ended, or at least after they
        // began; a divorce ends one. A death ends only the couple's last marriage, so it tells
        // none of them apart.
        struct Span {
            GEDRodina* family;
            const Datum* from;
            const Datum* to;
        };
        std::vector<Span> spans;
        const Datum* before = nullptr;
        for (GEDRodina* f = first; f; f = f->nextOfCouple) {
            const Svatba* s = f->partnership;
            const bool dated = s && s->hasWedding() && s->wedding.completeness() > 0;
            const Datum* to = s && s->isDivorced() && s->divorce.completeness() > 0 ? &s->divorce : nullptr;
            spans.push_back({f, dated ? &s->wedding : before, to});
            if (dated)
                before = laterOf(before, s->wedding);
            if (to)
                before = laterOf(before, *to);
        }
        // Every child of the couple is in its first family so far.
        std::vector<Clovek*> children;
        children.swap(first->children);
        for (Clovek* child : children) {
            // The marriage in force at the birth: of those the dates leave possible, the latest
            // wedding that was not after it, else the first of them. Where none was, the latest
            // that began before the birth, though it had ended; where every one began after it,
            // the first. A child of two partners is always in one of their families.
            GEDRodina* inForce = nullptr;
            GEDRodina* firstPossible = nullptr;
            const Span* lastEnded = nullptr;
            for (const Span& span : spans) {
                if (span.to && child->birth.isAfter(*span.to)) {
                    if (!lastEnded ||
                        !(span.from && lastEnded->from && span.from->isBefore(*lastEnded->from)))
                        lastEnded = &span;
                    continue;
                }
                if (span.from && child->birth.isBefore(*span.from))
                    continue;
                if (!firstPossible)
                    firstPossible = span.family;
                const Svatba* s = span.family->partnership;
                if (s && s->hasWedding() && s->wedding.isNotAfter(child->birth) &&
                    (!inForce || inForce->partnership->wedding.isNotAfter(s->wedding)))
                    inForce = span.family;
            }
            GEDRodina* in = inForce ? inForce : firstPossible;
            if (!in)
                in = lastEnded ? lastEnded->family : first;
            in->children.push_back(child);
        }
    }
}

GEDRodina& GEDRodiny::singleParentFamily(Clovek* parent)
{
    return parent->sex == 1 ? coupleFamily(parent, nullptr) : coupleFamily(nullptr, parent);
}

void buildGedcomFamilies(Rod& tree, const std::vector<Clovek*>& persons, GEDRodiny& families)
{
    tree.setAllPartnershipFlags(0);
    for (Clovek* p : persons) {
        for (UkSvatba* e : p->partnerships.items<UkSvatba>()) {
            Svatba* s = e->partnership;
            if (!s || s->visited)
                continue;
            s->visited = 1;
            if (!s->hasBothPartners() || (s->partner1 != p && s->partner2 != p))
                continue;
            const auto [husband, wife] = rolesOf(*s);
            families.partnershipFamily(husband, wife, s);
        }
        const Svatba* parents = p->father && p->mother && p->father != p->mother
                                    ? partnershipOf(*p->father, *p->mother)
                                    : nullptr;
        if (parents) {
            const auto [husband, wife] = rolesOf(*parents);
            families.coupleFamily(husband, wife).children.push_back(p);
        } else {
            // Parents who are no couple in the tree are no couple in the file either: a family of
            // the two would read back as their partnership. Each parent's own family names the
            // child, and the import joins the two.
            if (p->father)
                families.singleParentFamily(p->father).children.push_back(p);
            if (p->mother && p->mother != p->father)
                families.singleParentFamily(p->mother).children.push_back(p);
        }
    }
    families.placeChildrenByMarriage();
    orderAsChildLists(families);
}
