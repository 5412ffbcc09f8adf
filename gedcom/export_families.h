#pragma once
// The families a GEDCOM file needs, derived from the tree's partnerships and parent links: one
// per partnership and one per parent of a child whose parents are no couple. A
// couple married twice has two families; the tree links a child to its parents, not to one of
// their marriages, so the child goes to the marriage in force at its birth; where none was, to
// the latest that began before the birth, though it had ended; where the dates tell nothing, to
// the first. Only a child whose parents are no couple goes to each parent's own family.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class Clovek;
class Rod;
class Svatba;

struct GEDRodina {
    // 1, 2, 3 ... in the order the families were made.
    int number = 0;
    // HUSB and WIFE: the man and the woman of a couple, of two of one sex the partnership's first
    // and second partner; a single father or mother by sex. Either may be null.
    Clovek* husband = nullptr;
    Clovek* wife = nullptr;
    // The partnership of the family, null for a family known from children only.
    Svatba* partnership = nullptr;
    // In the order the first parent's child list holds them.
    std::vector<Clovek*> children;
    // The couple's next family, for a couple married more than once.
    GEDRodina* nextOfCouple = nullptr;
};

class GEDRodiny {
public:
    // The family of a partnership, or null.
    GEDRodina* findPartnership(const Svatba* partnership) const;
    // The first family of these two, whichever role each had when it was made; made at the tail,
    // in these roles, when there is none.
    GEDRodina& coupleFamily(Clovek* husband, Clovek* wife);
    // The family of a partnership of this husband and wife: the couple's family that has none
    // yet (one known from its children), else a new one at the tail.
    GEDRodina& partnershipFamily(Clovek* husband, Clovek* wife, Svatba* partnership);
    // Moves each child of a couple married more than once to the marriage in force at its birth,
    // else to the latest that began before it.
    void placeChildrenByMarriage();
    // A single parent's family: a father as the husband without a wife, a mother as the wife
    // without a husband.
    GEDRodina& singleParentFamily(Clovek* parent);

    const std::vector<std::unique_ptr<GEDRodina>>& families() const { return families_; }
    int count() const { return int(families_.size()); }

private:
    struct PairHash {
        size_t operator()(const std::pair<const Clovek*, const Clovek*>& p) const
        {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };
    GEDRodina& append(Clovek* husband, Clovek* wife);

    std::vector<std::unique_ptr<GEDRodina>> families_;
    // Each couple's first family; the others follow it by nextOfCouple.
    std::unordered_map<std::pair<const Clovek*, const Clovek*>, GEDRodina*, PairHash> byCouple_;
    std::unordered_map<const Svatba*, GEDRodina*> byPartnership_;
    // The first families of the couples that have more than one.
    std::vector<GEDRodina*> marriedAgain_;
};

// Walks the tree's persons in the given order: each partnership not yet met makes the family of
// its own (in each person's order of partnerships), and each person with a parent joins the
// family of its parents. A
// partnership without two distinct partners (a damaged file) makes no family. Uses the
// partnerships' visited flags.
void buildGedcomFamilies(Rod& tree, const std::vector<Clovek*>& persons, GEDRodiny& families);
