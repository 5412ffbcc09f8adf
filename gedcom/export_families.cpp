#include "gedcom/export_families.h"

#include "model/clovek.h"
#include "model/datum.h"
#include "model/rod.h"
#include "model/svatba.h"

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
    auto [it, added] = byCouple_.try_emplace({husband, wife}, nullptr);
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

bool arePartners(const Clovek& one, const Clovek& other)
{
    for (const UkSvatba* e : one.partnerships.items<UkSvatba>())
        if (e->partnership && e->partnership->hasBothPartners() &&
            (e->partnership->partner1 == &one || e->partnership->partner2 == &one) &&
            e->partnership->otherPartner(&one) == &other)
            return true;
    return false;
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
            // Of the marriages the dates leave possible, the latest wedding that was not after the
            // birth, else the first of them; with none left, the same among them all.
            const auto place = [&](bool onlyPossible) -> GEDRodina* {
                GEDRodina* in = nullptr;
                GEDRodina* firstPossible = nullptr;
                for (const Span& span : spans) {
                    if (onlyPossible && ((span.from && child->birth.isBefore(*span.from)) ||
                                         (span.to && child->birth.isAfter(*span.to))))
                        continue;
                    if (!firstPossible)
                        firstPossible = span.family;
                    const Svatba* s = span.family->partnership;
                    if (s && s->hasWedding() && s->wedding.isNotAfter(child->birth) &&
                        (!in || in->partnership->wedding.isNotAfter(s->wedding)))
                        in = span.family;
                }
                return in ? in : firstPossible;
            };
            GEDRodina* in = place(true);
            (in ? in : place(false))->children.push_back(child);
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
            Clovek* other = s->otherPartner(p);
            if (p->sex == 1)
                families.partnershipFamily(p, other, s);
            else
                families.partnershipFamily(other, p, s);
        }
        if (p->father && p->mother && p->father != p->mother && arePartners(*p->father, *p->mother)) {
            families.coupleFamily(p->father, p->mother).children.push_back(p);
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
}
