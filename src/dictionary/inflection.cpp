/*
 * Builds inflected and derived forms of English words, and names the inflection an irregular form
 * stands in. Inflect folds a word to capitals and lets Irregular search the dictionary's exception
 * forms of that base, each one named by Classify. When none fits, it falls back on spelling rules
 * built from Syllables, DoublesLast and ConsonantY, and returns the result in small letters with
 * the first letter's capital restored. DerivedFrom and Uncountable work the other way: they strip
 * -ly or -ness and ask the dictionary whether the adjective left over exists. Every dictionary
 * question goes through the WordNet reference the Inflector holds, so that object must outlive it.
 */
#include "dictionary/inflection.h"

#include <vector>

#include "dictionary/clue_text.h"

namespace tg {
namespace {

// Only the five capitals A, E, I, O and U count here. Y is left to each caller: Syllables counts
// it as a vowel, while the doubling and y-to-i rules treat it as a consonant.
bool IsVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// The text must be strictly longer than the ending, so a bare ending never counts: EndsWith("ED",
// "ED") is false.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.ends_with(end);
}

// The syllables of a folded word, as its groups of vowels (y counts as one) less a silent
// final e.
int Syllables(std::string_view folded) {
    // Each run of vowels counts once: HAPPY splits as H, A, PP, Y, which gives two groups.
    int groups = 0;
    bool inGroup = false;
    for (const char c : folded) {
        const bool vowel = IsVowel(c) || c == 'Y';
        if (vowel && !inGroup) ++groups;
        inGroup = vowel;
    }
    // A final E is taken as silent only when another group is left and the word does not end in
    // -le. STONE drops from 2 to 1, SIMPLE keeps 2, and THE keeps its single group.
    if (groups > 1 && folded.ends_with('E') && !folded.ends_with("LE")) --groups;
    return groups;
}

// A word of one syllable that ends in a single vowel and a single consonant doubles it (STOP,
// STOPPED); W, X and Y never double.
bool DoublesLast(std::string_view folded) {
    // STOP passes every test: it has four letters and one syllable, P is no vowel, and O is a
    // vowel after the consonant T. STOOP fails because its P follows two vowels. A word under
    // three letters, such as UP, never doubles.
    const std::size_t n = folded.size();
    if (n < 3 || Syllables(folded) != 1) return false;
    const char last = folded[n - 1];
    if (IsVowel(last) || last == 'W' || last == 'X' || last == 'Y') return false;
    return IsVowel(folded[n - 2]) && !IsVowel(folded[n - 3]);
}

// A final Y after a consonant is the case that turns y to i: HAPPY and CARRY qualify, PLAY does
// not.
bool ConsonantY(std::string_view folded) {
    return folded.size() >= 2 && folded.back() == 'Y' && !IsVowel(folded[folded.size() - 2]);
}

// A past participle by its look: GIVEN, FLOWN, TORN, GONE, LAIN.
bool HasParticipleEnding(std::string_view form) {
    return EndsWith(form, "EN") || EndsWith(form, "WN") || EndsWith(form, "RN") ||
           EndsWith(form, "NE") || EndsWith(form, "AIN");
}

// Whether `form` has a U where a sibling form of the same length has an A: SWUM beside SWAM,
// SUNG beside SANG.
bool UForA(std::string_view form, const std::vector<std::string>& siblings) {
    // SWUM against SWAM differs in one place only, with U where the sibling has A, so it counts.
    // SWAM against SWUM fails, because the U must be in `form`. Siblings of another length, or
    // equal to the form, are passed over.
    for (const std::string& other : siblings) {
        if (other.size() != form.size() || other == form) continue;
        std::size_t differences = 0;
        bool swap = false;
        for (std::size_t i = 0; i < form.size(); ++i) {
            if (form[i] == other[i]) continue;
            ++differences;
            // Only the last differing place is recorded. That is enough, because a match needs
            // exactly one difference.
            swap = form[i] == 'U' && other[i] == 'A';
        }
        if (differences == 1 && swap) return true;
    }
    return false;
}

// Past forms the exception lists hold in their British spelling; American English writes them by
// the rule (LEARNED).
constexpr std::string_view kBritishPasts[] = {"LEARNT", "BURNT",  "DREAMT", "SPELT",
                                              "SPILT",  "SPOILT", "SMELT",  "LEAPT"};
// Verbs that end in a doubled l in British English only (TRAVELLED, CANCELLING); those with the
// stress on their last syllable double it in American English too (CONTROLLED).
constexpr std::string_view kStressedL[] = {
    "COMPEL", "PROPEL", "EXPEL", "REPEL",  "DISPEL", "IMPEL",  "EXCEL", "REBEL",   "CONTROL",
    "PATROL", "EXTOL",  "ENROL", "INSTIL", "DISTIL", "FULFIL", "ANNUL", "ENTHRAL", "INSTAL"};
// Verbs whose past and participle are the verb itself, beside those the lists show by a doubled
// -ing form alone (SETTING, PUTTING).
constexpr std::string_view kUnchangedPasts[] = {
    "READ",  "SPREAD",   "COST",  "HURT", "BURST", "CAST", "BROADCAST", "THRUST",
    "UPSET", "FORECAST", "SHED",  "SET",  "PUT",   "CUT",  "HIT",       "LET",
    "SHUT",  "QUIT",     "SPLIT", "BET",  "BID",   "RID",  "SLIT",      "BEAT"};

// Nouns whose plural is the word itself, or that have none (CATTLE, GENITALIA).
constexpr std::string_view kUnchangedPlurals[] = {
    "SHEEP", "DEER",     "CATTLE",     "MOOSE",     "SWINE",   "BISON",     "SALMON",
    "TROUT", "AIRCRAFT", "SPACECRAFT", "OFFSPRING", "POULTRY", "LIVESTOCK", "GENITALIA"};

// Nouns in -man whose plural is regular (the others go as MAN, MEN: WOMAN, CHAIRMAN).
constexpr std::string_view kPluralMans[] = {"HUMAN",  "GERMAN", "ROMAN",   "SHAMAN",   "TALISMAN",
                                            "CAIMAN", "CAYMAN", "OTTOMAN", "DOBERMAN", "DRAGOMAN"};

// Verbs whose participle is the verb itself, though their past is not (RAN, RUN).
constexpr std::string_view kUnchangedParticiples[] = {"COME", "BECOME", "OVERCOME",
                                                      "RUN",  "OUTRUN", "OVERRUN"};

// Only a to z change. Hyphens, blanks and other bytes stay as they are, so Inflect can see them
// and refuse the word, unlike FoldSpelling, which drops them.
std::string Folded(std::string_view word) {
    std::string text(word);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// kNone belongs to no part of speech, so Inflect returns nothing for it.
bool InflectionOf(PartOfSpeech pos, Inflection inflection) {
    switch (inflection) {
        case Inflection::kNone:
            return false;
        case Inflection::kPlural:
            return pos == PartOfSpeech::kNoun;
        case Inflection::kThirdPerson:
        case Inflection::kPast:
        case Inflection::kParticiple:
        case Inflection::kPastOrParticiple:
        case Inflection::kIng:
            return pos == PartOfSpeech::kVerb;
        case Inflection::kComparative:
        case Inflection::kSuperlative:
            return pos == PartOfSpeech::kAdjective || pos == PartOfSpeech::kAdverb;
        case Inflection::kAdverb:
        case Inflection::kNess:
            return pos == PartOfSpeech::kAdjective;
    }
    return false;
}

std::optional<std::pair<std::string, Inflection>> DerivedFrom(std::string_view folded,
                                                              WordNet& wordnet) {
    // Only adjectives of at least three letters that the dictionary holds count as bases.
    auto held = [&](const std::string& base) {
        return base.size() >= 3 && wordnet.Holds(base, PartOfSpeech::kAdjective);
    };
    // A -ness noun is tried only as such. When its adjective is not found, the word gets nothing
    // and is not tried again as an -ly adverb.
    if (EndsWith(folded, "NESS")) {
        std::string base(folded.substr(0, folded.size() - 4));
        // GROUCHINESS leaves GROUCHI, which turns back into GROUCHY.
        if (base.ends_with('I')) base.back() = 'Y';
        if (held(base)) return std::pair{base, Inflection::kNess};
        return std::nullopt;
    }
    if (!EndsWith(folded, "LY")) return std::nullopt;
    const std::string stem(folded.substr(0, folded.size() - 2));
    // QUICKLY, HAPPILY, SIMPLY, FULLY, TRULY.
    std::vector<std::string> bases = {stem};
    // The candidates are tried in this order, and the first one held wins. HAPPILY tries HAPPI and
    // then HAPPY. FULLY tries FUL, FULLE and then FULL. TRULY goes through TRU, TRULE and TRUL
    // before reaching TRUE.
    if (stem.ends_with('I')) bases.push_back(stem.substr(0, stem.size() - 1) + "Y");
    bases.push_back(stem + "LE");
    bases.push_back(stem + "L");
    bases.push_back(stem + "E");
    for (const std::string& base : bases)
        if (held(base)) return std::pair{base, Inflection::kAdverb};
    return std::nullopt;
}

Inflection Inflector::Classify(std::string_view form, std::string_view base, PartOfSpeech pos) {
    // An empty form, or the base itself, is no inflection.
    if (form == base || form.empty()) return Inflection::kNone;
    switch (pos) {
        case PartOfSpeech::kNoun:
            // Any other noun form counts as a plural, whatever its spelling.
            return Inflection::kPlural;
        case PartOfSpeech::kAdjective:
        case PartOfSpeech::kAdverb:
            // BEST, WORST, MOST, LEAST; BETTER, WORSE, LESS.
            return form.ends_with("ST") ? Inflection::kSuperlative : Inflection::kComparative;
        case PartOfSpeech::kVerb:
            break;
    }
    // An -ing ending is settled before the exception lists are read, and so are the forms of BE.
    if (EndsWith(form, "ING")) return Inflection::kIng;
    if (form == "WAS" || form == "WERE") return Inflection::kPast;
    if (form == "AM" || form == "ARE") return Inflection::kNone;
    // The dictionary's irregular forms of the base decide the rest. A form outside them is read by
    // its regular ending: WALKED becomes past or participle, WALKS becomes third person, and
    // anything else gets kNone.
    const std::vector<std::string> siblings = wordnet_.IrregularForms(base, pos);
    bool irregular = false;
    for (const std::string& s : siblings) irregular = irregular || s == form;
    if (!irregular) {
        if (EndsWith(form, "ED")) return Inflection::kPastOrParticiple;
        if (EndsWith(form, "S")) return Inflection::kThirdPerson;
        return Inflection::kNone;
    }
    // HAS, IS, DOES of bases that do not end in S.
    if (form.ends_with('S') && !base.ends_with('S')) return Inflection::kThirdPerson;
    // The tenses are the irregular forms less any -ing form and any third person in -s.
    std::vector<std::string> tenses;
    for (const std::string& s : siblings)
        if (!EndsWith(s, "ING") && !(s.ends_with('S') && !base.ends_with('S'))) tenses.push_back(s);
    // A form is a participle by its ending or by a U for an A. If the lists give SWAM and SWUM for
    // SWIM, SWUM is the participle because of SWAM.
    if (HasParticipleEnding(form) || UForA(form, tenses)) return Inflection::kParticiple;
    // A form that is no participle itself is the past when another tense is a participle, as with
    // SWAM beside SWUM or GAVE beside GIVEN.
    for (const std::string& s : tenses)
        if (s != form && (HasParticipleEnding(s) || UForA(s, tenses))) return Inflection::kPast;
    // With no participle among the tenses, as with TAUGHT alone, the one form serves as both.
    return Inflection::kPastOrParticiple;
}

// Searches the base's exception forms for one that Classify names as the wanted inflection, and
// returns the first exact match in the order IrregularForms gives. A related form, such as a
// past-or-participle when a past is wanted, is kept as a fallback.
std::optional<std::string> Inflector::Irregular(std::string_view folded, PartOfSpeech pos,
                                                Inflection inflection) {
    std::string fallback;
    const std::vector<std::string> forms = wordnet_.IrregularForms(folded, pos);
    const bool past = inflection == Inflection::kPast || inflection == Inflection::kParticiple ||
                      inflection == Inflection::kPastOrParticiple;
    if (pos == PartOfSpeech::kVerb && past) {
        bool doubledIng = false, ed = false;
        for (const std::string& form : forms) {
            // doubledIng is set when a form such as SETTING appears for SET. ed is set for any
            // form not in -ing.
            doubledIng = doubledIng || form == std::string(folded) + folded.back() + "ING";
            ed = ed || !EndsWith(form, "ING");
        }
        // A listed verb, or one whose only exception forms are doubled -ing forms, keeps the base
        // as its past: SET gives SET.
        if (InList(kUnchangedPasts, folded) || (doubledIng && !ed)) {
            // BEAT keeps its form in the past; its participle BEATEN is in the lists.
            if (inflection == Inflection::kParticiple)
                for (const std::string& form : forms)
                    if (Classify(form, folded, pos) == Inflection::kParticiple) return form;
            return std::string(folded);
        }
        if (inflection == Inflection::kParticiple && InList(kUnchangedParticiples, folded))
            return std::string(folded);
    }
    // Three kinds of forms are passed over before any is classified. These are archaic -t pasts,
    // British doubled -l forms of verbs outside kStressedL (TRAVELLED is skipped, CONTROLLED
    // stays), and the listed British pasts.
    for (const std::string& form : forms) {
        // Archaic pasts in -t beside the regular ones (ADDREST, GRIPT, STOPT); KEPT and SLEPT
        // come from a long vowel and stay.
        const std::size_t n = folded.size();
        // ADDRESS with ADDREST meets the first test. STOPT is STOP plus T, with the vowel O before
        // P and the consonant T before O, so it meets the second. KEPT is not KEEP plus T, so it
        // stays.
        if (pos == PartOfSpeech::kVerb && form.ends_with('T') && n >= 3 &&
            ((folded.ends_with("SS") && form == std::string(folded.substr(0, n - 1)) + "T") ||
             (form == std::string(folded) + "T" && IsVowel(folded[n - 2]) &&
              !IsVowel(folded[n - 3]))))
            continue;
        // The drafts spell as American English does.
        if (folded.ends_with('L') && !InList(kStressedL, folded) && form.size() > folded.size() &&
            form.starts_with(std::string(folded) + "L"))
            continue;
        if (InList(kBritishPasts, form)) continue;
        const Inflection is = Classify(form, folded, pos);
        // An exact match ends the search at once.
        if (is == inflection) return form;
        const bool near =
            (inflection == Inflection::kPast && is == Inflection::kPastOrParticiple) ||
            (inflection == Inflection::kParticiple && is == Inflection::kPastOrParticiple) ||
            (inflection == Inflection::kPastOrParticiple && is == Inflection::kPast);
        // Only the first near form found is kept.
        if (near && fallback.empty()) fallback = form;
    }
    if (!fallback.empty()) return fallback;
    return std::nullopt;
}

bool Inflector::Uncountable(const std::string& folded) {
    // FOOTWEAR, TABLEWARE: kinds of goods.
    if (folded.size() > 4 && (folded.ends_with("WEAR") || folded.ends_with("WARE"))) return true;
    // FONDNESS, INKINESS: the quality of an adjective (not WITNESS or BUSINESS).
    if (!folded.ends_with("NESS") || folded.size() < 7) return false;
    // A length of at least seven leaves an adjective of three letters or more: FONDNESS gives
    // FOND.
    std::string adjective = folded.substr(0, folded.size() - 4);
    if (wordnet_.Holds(adjective, PartOfSpeech::kAdjective)) return true;
    // A y turned into i is tried next: INKINESS gives INKI, then INKY.
    if (!adjective.ends_with('I')) return false;
    adjective.back() = 'Y';
    return wordnet_.Holds(adjective, PartOfSpeech::kAdjective);
}

std::optional<std::string> Inflector::Inflect(std::string_view word, PartOfSpeech pos,
                                              Inflection inflection) {
    // Returns nothing for an inflection outside the part of speech, or for an empty word.
    if (!InflectionOf(pos, inflection) || word.empty()) return std::nullopt;
    // Only the first letter's capital survives. Any other capitals in the word come out small.
    const bool capital = word[0] >= 'A' && word[0] <= 'Z';
    const std::string folded = Folded(word);
    const bool derived = inflection == Inflection::kAdverb || inflection == Inflection::kNess;
    // After folding, any character other than A to Z ends the call with nothing, so a blank in
    // "ice cream" does. The one exception is a hyphen in an adjective or adverb being compared,
    // which the comparative rules below send to "more" and "most".
    for (const char c : folded)
        if (c < 'A' || c > 'Z') {
            if (c == '-' && !derived &&
                (pos == PartOfSpeech::kAdjective || pos == PartOfSpeech::kAdverb))
                continue;
            return std::nullopt;
        }
    std::string out;
    // FAR is settled before the lists are read, so its comparatives always come out as FARTHER and
    // FARTHEST.
    if (folded == "FAR" &&
        (inflection == Inflection::kComparative || inflection == Inflection::kSuperlative)) {
        out = inflection == Inflection::kComparative ? "FARTHER" : "FARTHEST";
    } else if (const auto irregular = Irregular(folded, pos, inflection)) {
        out = *irregular;
    } else {
        // doubled repeats the last consonant where DoublesLast allows it, turning STOP into STOPP
        // and leaving WALK unchanged. stem drops the last letter, for the y-to-i and silent-e
        // rules.
        const bool doubles = DoublesLast(folded);
        const std::string doubled = doubles ? folded + folded.back() : folded;
        const std::string stem = folded.substr(0, folded.size() - 1);
        switch (inflection) {
            case Inflection::kPlural:
                // A noun in -ing gets no plural.
                if (EndsWith(folded, "ING")) return std::nullopt;
                if (InList(kUnchangedPlurals, folded) || Uncountable(folded)) {
                    out = folded;
                } else if (folded.ends_with("MAN") && !InList(kPluralMans, folded)) {
                    // WOMAN gives WOMEN. HUMAN, listed in kPluralMans, falls through to the rules
                    // below and gives HUMANS.
                    out = folded.substr(0, folded.size() - 3) + "MEN";
                } else if (folded.ends_with("SS") || folded.ends_with('X') ||
                           folded.ends_with('Z') || folded.ends_with("CH") ||
                           folded.ends_with("SH")) {
                    // Examples: GLASS, BOX, WALTZ, CHURCH and DISH all take -es.
                    out = folded + "ES";
                } else if (folded.ends_with('S')) {
                    // SCISSORS, NEWS, MATHEMATICS: a plural already, or none.
                    return std::nullopt;
                } else if (ConsonantY(folded)) {
                    // CITY becomes CITIES.
                    out = stem + "IES";
                } else {
                    out = folded + "S";
                }
                break;
            case Inflection::kThirdPerson:
                // Unlike the plural, a final O takes -es here: GO gives GOES.
                if (folded.ends_with('S') || folded.ends_with('X') || folded.ends_with('Z') ||
                    folded.ends_with("CH") || folded.ends_with("SH") || folded.ends_with('O')) {
                    out = folded + "ES";
                } else if (ConsonantY(folded)) {
                    out = stem + "IES";
                } else {
                    out = folded + "S";
                }
                break;
            case Inflection::kPast:
            case Inflection::kParticiple:
            case Inflection::kPastOrParticiple:
                // BAKE gives BAKED and CARRY gives CARRIED. Through doubled, STOP gives STOPPED
                // and WALK gives WALKED.
                if (folded.ends_with('E')) {
                    out = folded + "D";
                } else if (ConsonantY(folded)) {
                    out = stem + "IED";
                } else {
                    out = doubled + "ED";
                }
                break;
            case Inflection::kIng:
                // DIE gives DYING. The strict EndsWith keeps a bare IE out.
                if (EndsWith(folded, "IE")) {
                    out = folded.substr(0, folded.size() - 2) + "YING";
                } else if (folded.ends_with('E') && !folded.ends_with("EE") &&
                           !folded.ends_with("OE") && !folded.ends_with("YE") &&
                           folded.size() > 2) {
                    // MAKE gives MAKING. SEE, HOE and DYE keep their E, and so does a two-letter
                    // word: BE gives BEING.
                    out = stem + "ING";
                } else {
                    out = doubled + "ING";
                }
                break;
            case Inflection::kComparative:
            case Inflection::kSuperlative: {
                const bool most = inflection == Inflection::kSuperlative;
                const int syllables = Syllables(folded);
                const bool participle = EndsWith(folded, "ED") || EndsWith(folded, "ING");
                // Words of two syllables take -er when they end in y, -le or -ow (HAPPIER,
                // SIMPLER, NARROWER), "more" otherwise.
                const bool shortTwo =
                    ConsonantY(folded) || EndsWith(folded, "LE") || EndsWith(folded, "OW");
                // HONEST has two syllables and no y, -le or -ow ending, so it becomes MORE HONEST.
                // BIG has one and takes the doubled BIGGER. LARGE counts one syllable after its
                // silent E and takes LARGER. The "more" forms come out as two words.
                if (folded.find('-') != std::string::npos || participle || EndsWith(folded, "EY") ||
                    (pos == PartOfSpeech::kAdverb && EndsWith(folded, "LY")) || syllables > 2 ||
                    (syllables == 2 && !shortTwo)) {
                    out = std::string(most ? "MOST " : "MORE ") + folded;
                } else if (ConsonantY(folded)) {
                    out = stem + (most ? "IEST" : "IER");
                } else if (folded.ends_with('E')) {
                    out = folded + (most ? "ST" : "R");
                } else {
                    out = doubled + (most ? "EST" : "ER");
                }
                break;
            }
            case Inflection::kAdverb:
                // The cases in order: HAPPY to HAPPILY, SIMPLE to SIMPLY (a consonant before -le,
                // with the strict EndsWith leaving at least three letters to index), BASIC to
                // BASICALLY, FULL to FULLY, TRUE to TRULY, and otherwise QUICK to QUICKLY.
                if (ConsonantY(folded)) {
                    out = stem + "ILY";
                } else if (EndsWith(folded, "LE") && !IsVowel(folded[folded.size() - 3])) {
                    out = stem + "Y";
                } else if (folded.ends_with("IC")) {
                    out = folded + "ALLY";
                } else if (folded.ends_with("LL")) {
                    out = folded + "Y";
                } else if (folded.ends_with("UE")) {
                    out = stem + "LY";
                } else {
                    out = folded + "LY";
                }
                break;
            case Inflection::kNess:
                // "Unagitatedness": a participle takes none.
                if (EndsWith(folded, "ED") || EndsWith(folded, "ING")) return std::nullopt;
                // HAPPY gives HAPPINESS and KIND gives KINDNESS.
                out = ConsonantY(folded) ? stem + "INESS" : folded + "NESS";
                break;
            case Inflection::kNone:
                // InflectionOf has already refused kNone, so this case is not reached.
                return std::nullopt;
        }
    }
    std::string text = LowerText(out);
    // out begins with the folded word's first character, so a word that began with a capital has a
    // small letter here to raise.
    if (capital) text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace tg
