/*
 * Builds the narrative of one couple in a short-lived Summary object that holds the output lines,
 * the partnership, the texts, the settings and the life rules by reference. write empties the
 * lines and gathers the common children once. It then takes the marriage path for a married or
 * divorced couple, or the plain partnership path otherwise, and both paths read the same children
 * list. Each sentence is looked up in section "shrnutiSvatby" with its Czech default. The marriage
 * path asks LifeToday which partner can still be alive to decide how the marriage ended and up to
 * when its length counts.
 */
#include "model/partnership_summary.h"

#include "model/clovek.h"
#include "model/date_texts.h"
#include "model/display_settings.h"
#include "model/life_today.h"
#include "model/svatba.h"
#include "model/text_source.h"
#include "model/uk_clovek.h"

namespace {

class Summary {
public:
    Summary(std::vector<std::string>& lines, Svatba& s, TextSource& texts, const DisplaySettings& settings,
            const LifeToday& life)
        : lines_(lines), s_(s), texts_(texts), settings_(settings), life_(life)
    {
    }

    void write()
    {
        lines_.clear();
        collectChildren();
        // A divorced couple also takes the marriage path, so the divorce is told as the marriage's
        // end.
        if (s_.isMarried() || s_.isDivorced())
            marriage();
        else
            partnership();
    }

private:
    std::string t(const char* key, const char* text) { return texts_.langText("shrnutiSvatby", key, text); }

    // The children of partner 1 that partner 2 is a parent of, in partner 1's list order after it
    // was sorted by birth.
    void collectChildren()
    {
        Clovek* a = s_.partner1;
        Clovek* b = s_.partner2;
        // A missing partner, or one person standing as both partners, leaves the list empty, so
        // the sentence says there were no children.
        if (!a || !b || a == b)
            return;
        auto common = [&] {
            children_.clear();
            for (UkClovek* e : a->children.items<UkClovek>())
                if (Clovek* c = e->person(); c && b->hasChild(c))
                    children_.push_back(c);
        };
        // The first pass only finds out whether any common child exists. Only then is partner 1's
        // list sorted by birth, which changes it, and the second pass reads the children in that
        // sorted order.
        common();
        if (!children_.empty()) {
            a->sortChildren();
            common();
        }
    }

    void childrenSentence(bool married)
    {
        const size_t n = children_.size();
        const std::string had =
            married ? t("manzeleMeli", "Manželé spolu měli") : t("parMel", "Pár spolu měl");
        // Czech counts choose the noun form: one child has its own sentence, 2 to 4 take "děti"
        // and 5 or more take "dětí". For example, 3 children of a married couple give "Manželé
        // spolu měli 3 děti:".
        if (n == 0)
            lines_.push_back(married ? t("manzeleNemeliDeti", "Manželé spolu neměli žádné děti.")
                                     : t("parNemelDeti", "Pár spolu neměl žádné děti."));
        else if (n == 1)
            lines_.push_back(married ? t("manzeleMeli1Dite", "Manželé spolu měli jedno dítě:")
                                     : t("parMel1Dite", "Pár spolu měl jedno dítě:"));
        else if (n <= 4)
            lines_.push_back(had + " " + std::to_string(n) + " " + t("234deti", "děti:"));
        else
            lines_.push_back(had + " " + std::to_string(n) + " " + t("56...deti", "dětí:"));
    }

    std::string childText(const Clovek& c) const
    {
        return c.displayName(settings_.showBirthSurname(), settings_.showBirth(), false);
    }

    void partnership()
    {
        lines_.push_back(t("shrnuti", " SHRNUTÍ PARTNERSKÉHO SVAZKU"));
        lines_.push_back(std::string(39, '='));
        childrenSentence(false);
        for (const Clovek* c : children_)
            lines_.push_back(childText(*c));
    }

    std::string datePart(const Datum& date)
    {
        if (date.completeness() >= 1)
            return t("staloSeTak", "Stalo se tak") + " " + date.longText(texts_) + ".";
        return t("datumNeniZnam", "Datum není znám.");
    }

    std::string diedLine(const Clovek& deceased)
    {
        std::string line = t("ukoncenoKdyzZemrel", "Manželství bylo ukončeno, když zemřel");
        // Sex 0 is read as a woman, and the verb gets the feminine ending: with the default texts,
        // "zemřel" becomes "zemřela".
        if (deceased.sex == 0)
            line += texts_.langText("ruzne", "zenskaKoncovka", "a");
        // The date comes from recordedDeath, so a stored death date is not told for a person still
        // marked alive.
        return line + " " + deceased.displayName(settings_.showBirthSurname(), false, false) + ". " +
               datePart(recordedDeath(deceased));
    }

    void marriage()
    {
        const Datum& w = s_.wedding;
        lines_.push_back(t("shrnuti2", " SHRNUTÍ MANŽELSTVÍ"));
        lines_.push_back(std::string(30, '='));
        std::string wedding;
        if (w.completeness() >= 1)
            wedding = t("obradSeUskutecnil", "Svatební obřad této dvojice se uskutečnil") + " " +
                      w.longText(texts_) + ".";
        else
            wedding = t("neniZnamoKdy", "Není známo, kdy se uskutečnila svatba této dvojice.");
        if (!s_.place.empty())
            wedding += " " + t("mistoOddani", "Místo oddání páru je") + " " + s_.place + ".";
        if (!s_.officiant.empty())
            wedding += " " + t("oddavajiciKnez", "Obřad vedl") + " " + s_.officiant + ".";
        if (!s_.witnesses.empty())
            wedding += " " + t("svedkove", "Jako svědek se účastnil") + " " + s_.witnesses + ".";
        lines_.push_back(wedding);
        lines_.push_back("");

        childrenSentence(true);
        for (const Clovek* c : children_) {
            std::string line = childText(*c);
            // A birth before the wedding is checked first, and a birth after the divorce only
            // otherwise, so each child gets at most one remark.
            if (c->birth.isBefore(w))
                line += " " + t("narozenPredSvatbou", "(narozen(a) před svatbou)");
            else if (s_.isDivorced() && c->birth.isAfter(s_.divorce))
                line += " " + t("narozenPoRozvodu", "(narozen(a) po rozvodu)");
            lines_.push_back(line);
        }
        lines_.push_back("");

        Datum end;
        const Clovek* a = s_.partner1;
        const Clovek* b = s_.partner2;
        // Dead here means that LifeToday rules out being alive, not just the alive flag. A partner
        // with no recorded death can therefore still count as dead.
        const bool aDead = a && !life_.canBeAlive(*a);
        const bool bDead = b && !life_.canBeAlive(*b);
        const Datum aDeath = a ? recordedDeath(*a) : Datum();
        const Datum bDeath = b ? recordedDeath(*b) : Datum();
        const bool lasts = life_.marriageLasts(s_);
        if (s_.isDivorced()) {
            lines_.push_back(t("ukoncenoRozvodem", "Manželství bylo ukončeno rozvodem.") + " " +
                             datePart(s_.divorce));
            end = s_.divorce;
        } else if (aDead && (!bDead || aDeath.isBefore(bDeath))) {
            lines_.push_back(diedLine(*a));
            end = aDeath;
        } else if (bDead && (!aDead || aDeath.isAfter(bDeath))) {
            lines_.push_back(diedLine(*b));
            end = bDeath;
        } else if (lasts) {
            lines_.push_back(t("trvaDodnes", "Manželství trvá dodnes."));
            end = life_.today();
        } else {
            lines_.push_back(t("ukoncenSmrti", "Svazek byl ukončen smrtí."));
        }

        // If lengthText gives an empty text, no length line is written. The present-tense "Trvá
        // již" is used only for a lasting marriage; every other end uses the past tense.
        if (const std::string length = lengthText(w, end, texts_); !length.empty()) {
            const std::string prefix = lasts ? t("trvaJiz", "Trvá již") : t("trvalo", "Trvalo");
            lines_.push_back(prefix + " " + length + ".");
        }
    }

    std::vector<std::string>& lines_;
    Svatba& s_;
    TextSource& texts_;
    const DisplaySettings& settings_;
    const LifeToday& life_;
    std::vector<const Clovek*> children_;
};

} // namespace

// A fresh Summary is made for each call, so no children list carries over from one partnership to
// the next.
void writePartnershipSummary(std::vector<std::string>& lines, Svatba& partnership, TextSource& texts,
                             const DisplaySettings& settings, const LifeToday& life)
{
    Summary(lines, partnership, texts, settings, life).write();
}
