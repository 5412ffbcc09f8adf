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

void GEDRodiny::placeChildrenByMarriage()
{
    for (GEDRodina* first : marriedAgain_) {
        // Every child of the couple is in its first family so far.
        std::vector<Clovek*> children;
        children.swap(first->children);
        for (Clovek* child : children) {
            // The latest wedding that the dates tell was not after the birth.
            GEDRodina* in = nullptr;
            for (GEDRodina* f = first; f; f = f->nextOfCouple)
                if (f->partnership && f->partnership->hasWedding() &&
                    f->partnership->wedding.isNotAfter(child->birth) &&
                    (!in || in->partnership->wedding.isNotAfter(f->partnership->wedding)))
                    in = f;
            (in ? in : first)->children.push_back(child);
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
        if (p->father && p->mother && p->father != p->mother)
            families.coupleFamily(p->father, p->mother).children.push_back(p);
        else if (p->father || p->mother)
            families.singleParentFamily(p->father ? p->father : p->mother).children.push_back(p);
    }
    families.placeChildrenByMarriage();
}
