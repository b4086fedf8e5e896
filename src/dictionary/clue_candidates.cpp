#include "dictionary/clue_candidates.h"

#include <algorithm>
#include <array>

#include "platform/windows1252.h"

namespace tg {
namespace {

constexpr std::size_t kMinShortened = 12;
constexpr std::size_t kSensesPerPart = 4;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters and digits make the words of a clue; bytes above 127 are the accented letters.
bool IsWordChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0xC0;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string Capitalized(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
    return out;
}

// Whether `word` stands at `at` in text as a whole word (no letter or digit on either side).
bool WordAt(std::string_view text, std::size_t at, std::string_view word) {
    if (text.substr(at, word.size()) != word) return false;
    if (at > 0 && IsWordChar(text[at - 1])) return false;
    const std::size_t end = at + word.size();
    return end >= text.size() || !IsWordChar(text[end]);
}

// The last word of a text, in small letters.
std::string LastWord(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && !IsWordChar(text[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && IsWordChar(text[start - 1])) --start;
    return LowerText(text.substr(start, end - start));
}

bool ParenthesesClosed(std::string_view text) {
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
    }
    return depth == 0;
}

// Where a clause begins: the text before it reads as a whole.
constexpr std::string_view kClauseWords[] = {
    "that",       "which",     "who",        "whose",
    "where",      "when",      "while",      "with",
    "without",    "usually",   "especially", "often",
    "or",         "and",       "but",        "by",
    "for",        "from",      "as",         "in",
    "into",       "on",        "at",         "to",
    "than",       "because",   "if",         "after",
    "before",     "between",   "about",      "over",
    "under",      "through",   "against",    "like",
    "used",       "such",      "including",  "resembling",
    "consisting", "having",    "describing", "resulting",
    "containing", "involving", "caused",     "found",
    "made",       "forming",   "producing",  "characterized",
    "marked",     "typically", "sometimes",  "once"};
constexpr std::string_view kBadEndings[] = {"and", "or", "of", "the", "a", "an", "to"};

// The words that name a usage domain whose senses are never offered.
constexpr std::string_view kOffensiveDomains[] = {"obscenity", "vulgarism", "ethnic slur",
                                                  "disparagement"};
// The words of a gloss that call its sense offensive; "offensive" itself only as the gloss
// calls a term offensive ("offensive term for", "(offensive)"), not the offensive of a team.
constexpr std::string_view kOffensiveGlossWords[] = {
    "obscene",         "obscenely",       "vulgar",         "vulgarly",        "vulgarism",
    "disparaging",     "disparagingly",   "derogatory",     "derogatorily",    "ethnic slur",
    "offensive term",  "offensive terms", "offensive word", "offensive words", "offensive name",
    "offensive slang", "offensive)"};
// Senses the database marks nowhere, by the first words of their synsets.
constexpr std::string_view kBlockedSynsets[] = {"cunt, puss, pussy", "arse, arsehole", "minge",
                                                "the shits"};

std::uint64_t SenseKey(PartOfSpeech pos, std::uint32_t offset) {
    return (static_cast<std::uint64_t>(pos) << 32) | offset;
}

}  // namespace

std::optional<std::string> ShortenDefinition(std::string_view text) {
    if (text.size() <= kClueCharacters) return std::string(text);
    std::optional<std::string> best;
    for (std::size_t at = kMinShortened; at < text.size() && at <= kClueCharacters + 1; ++at) {
        bool boundary = text[at] == ':' || text[at] == ',' || text[at] == '(';
        if (!boundary && text[at] == ' ') {
            for (const std::string_view word : kClauseWords) {
                if (WordAt(text, at + 1, word)) {
                    boundary = true;
                    break;
                }
            }
        }
        if (!boundary) continue;
        std::string_view cut = text.substr(0, at);
        while (!cut.empty() &&
               (cut.back() == ' ' || cut.back() == ',' || cut.back() == ':' || cut.back() == '-'))
            cut.remove_suffix(1);
        if (cut.size() < kMinShortened || cut.size() > kClueCharacters) continue;
        if (!ParenthesesClosed(cut)) continue;
        const std::string last = LastWord(cut);
        if (std::find(std::begin(kBadEndings), std::end(kBadEndings), last) !=
            std::end(kBadEndings))
            continue;
        if (!best || cut.size() > best->size()) best = std::string(cut);
    }
    return best;
}

std::optional<std::string> DefinitionClue(std::string_view gloss) {
    std::string_view definition = gloss.substr(0, gloss.find(';'));
    // The quoted examples go, wherever they stand.
    std::string text;
    bool quoted = false;
    for (const char c : definition) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            text += c;
        }
    }
    std::string_view rest = TrimBlanks(text);
    while (!rest.empty() && rest.front() == '(') {
        const std::size_t close = rest.find(')');
        if (close == std::string_view::npos) break;
        rest = TrimBlanks(rest.substr(close + 1));
    }
    while (!rest.empty() && (rest.back() == ',' || rest.back() == ':')) rest.remove_suffix(1);
    rest = TrimBlanks(rest);
    if (rest.empty()) return std::nullopt;
    std::string clue = Capitalized(Utf8ToWindows1252(rest));
    return ShortenDefinition(clue);
}

bool GivesAnswerAway(std::string_view clue, std::string_view answer,
                     const std::vector<std::string>& baseForms) {
    if (answer.empty()) return false;
    const std::string_view prefix = answer.substr(0, std::min<std::size_t>(5, answer.size()));
    std::size_t i = 0;
    while (i < clue.size()) {
        if (!IsWordChar(clue[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < clue.size() && IsWordChar(clue[i])) ++i;
        const std::string run = FoldSpelling(clue.substr(start, i - start));
        if (run.find(answer) != std::string::npos || run.starts_with(prefix)) return true;
        for (const std::string& base : baseForms)
            if (!base.empty() && run.find(base) != std::string::npos) return true;
    }
    return false;
}

bool GlossIsOffensive(std::string_view gloss) {
    // What the gloss says, without the examples it quotes.
    std::string text;
    bool quoted = false;
    for (const char c : gloss) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            text += Lower(c);
        }
    }
    for (const std::string_view word : kOffensiveGlossWords) {
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !IsWordChar(text[at - 1])) &&
                (end >= text.size() || !IsWordChar(text[end])))
                return true;
        }
    }
    return false;
}

bool IsBlockedSynset(const Synset& synset) {
    std::string words;
    for (const std::string& word : synset.words) {
        if (!words.empty()) words += ", ";
        words += LowerText(word);
    }
    for (const std::string_view blocked : kBlockedSynsets) {
        if (words.starts_with(blocked) &&
            (words.size() == blocked.size() || words[blocked.size()] == ','))
            return true;
    }
    return false;
}

bool ClueFinder::OffensiveDomain(std::uint32_t offset, PartOfSpeech pos) {
    const std::uint64_t key = SenseKey(pos, offset);
    if (const auto known = offensiveDomains_.find(key); known != offensiveDomains_.end())
        return known->second;
    bool offensive = false;
    if (const auto domain = wordnet_.ReadSynset(pos, offset)) {
        for (const std::string& word : domain->words) {
            const std::string name = LowerText(word);
            if (std::find(std::begin(kOffensiveDomains), std::end(kOffensiveDomains), name) !=
                std::end(kOffensiveDomains))
                offensive = true;
        }
    }
    offensiveDomains_[key] = offensive;
    return offensive;
}

bool ClueFinder::OffensiveSense(PartOfSpeech pos, std::uint32_t offset, const Synset& synset) {
    const std::uint64_t key = SenseKey(pos, offset);
    if (const auto known = offensiveSenses_.find(key); known != offensiveSenses_.end())
        return known->second;
    bool offensive = GlossIsOffensive(synset.gloss) || IsBlockedSynset(synset);
    for (const SynsetPointer& pointer : synset.pointers) {
        if (offensive) break;
        if (pointer.symbol == ";u") offensive = OffensiveDomain(pointer.offset, pointer.pos);
    }
    offensiveSenses_[key] = offensive;
    return offensive;
}

bool ClueFinder::OffensiveSense(PartOfSpeech pos, std::uint32_t offset) {
    const std::uint64_t key = SenseKey(pos, offset);
    if (const auto known = offensiveSenses_.find(key); known != offensiveSenses_.end())
        return known->second;
    const auto synset = wordnet_.ReadSynset(pos, offset);
    // A sense that cannot be read cannot be shown either.
    return synset ? OffensiveSense(pos, offset, *synset) : false;
}

// A word that has an offensive sense in any part of speech is not offered as a clue for
// another word.
bool ClueFinder::OffensiveWord(const std::string& folded) {
    if (const auto known = offensiveWords_.find(folded); known != offensiveWords_.end())
        return known->second;
    bool offensive = false;
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        for (const std::uint32_t offset : wordnet_.Senses(folded, pos)) {
            if (OffensiveSense(pos, offset)) {
                offensive = true;
                break;
            }
        }
    }
    offensiveWords_[folded] = offensive;
    return offensive;
}

std::vector<ClueCandidate> ClueFinder::Candidates(std::string_view word, std::size_t limit,
                                                  bool ownFormOnly) {
    std::vector<ClueCandidate> candidates;
    const std::string answer = FoldSpelling(word);
    if (answer.empty() || limit == 0 || !wordnet_.Available()) return candidates;
    // The base forms are looked up also for the own form's candidates: they keep them out.
    const WordSenses senses = wordnet_.LookUp(answer);
    std::vector<std::string> baseForms;
    for (const auto& [base, ignored] : senses.bases)
        if (std::find(baseForms.begin(), baseForms.end(), base.folded) == baseForms.end())
            baseForms.push_back(base.folded);

    // Adds a candidate unless it is too long, a repeat, or gives the answer away; true once
    // the limit is reached.
    auto add = [&](std::string text, const std::string& form) {
        if (text.empty() || text.size() > kClueCharacters) return false;
        for (const ClueCandidate& had : candidates)
            if (LowerText(had.text) == LowerText(text)) return false;
        if (GivesAnswerAway(text, answer, baseForms)) return false;
        candidates.push_back({std::move(text), form});
        return candidates.size() >= limit;
    };
    // The candidates of one sense; true once the limit is reached.
    auto fromSense = [&](PartOfSpeech pos, std::uint32_t offset, const std::string& formFolded,
                         const std::string& label) {
        const auto synset = wordnet_.ReadSynset(pos, offset);
        if (!synset || OffensiveSense(pos, offset, *synset)) return false;
        if (const auto definition = DefinitionClue(synset->gloss))
            if (add(*definition, label)) return true;
        for (const std::string& other : synset->words) {
            const std::string folded = FoldSpelling(other);
            if (folded.empty() || folded == formFolded || OffensiveWord(folded)) continue;
            if (add(Capitalized(Utf8ToWindows1252(other)), label)) return true;
        }
        for (const SynsetPointer& pointer : synset->pointers) {
            if (pointer.symbol != "@" && pointer.symbol != "@i") continue;
            const auto hypernym = wordnet_.ReadSynset(pointer.pos, pointer.offset);
            if (!hypernym || OffensiveSense(pointer.pos, pointer.offset, *hypernym)) break;
            if (add("Kind of " + Utf8ToWindows1252(hypernym->words.front()), label)) return true;
            break;
        }
        return false;
    };
    auto fromSenses = [&](PartOfSpeech pos, const std::vector<std::uint32_t>& offsets,
                          const std::string& formFolded, const std::string& label) {
        const std::size_t count = std::min(offsets.size(), kSensesPerPart);
        for (std::size_t i = 0; i < count; ++i)
            if (fromSense(pos, offsets[i], formFolded, label)) return true;
        return false;
    };

    for (const PartOfSpeech pos : kPartsOfSpeech)
        if (fromSenses(pos, senses.own[static_cast<std::size_t>(pos)], answer, ""))
            return candidates;
    if (ownFormOnly) return candidates;
    for (const auto& [base, offsets] : senses.bases)
        if (fromSenses(base.pos, offsets, base.folded, base.folded)) return candidates;
    return candidates;
}

std::string ClueFinder::FirstOwnCandidate(std::string_view word) {
    std::vector<ClueCandidate> first = Candidates(word, 1, true);
    return first.empty() ? std::string() : std::move(first.front().text);
}

}  // namespace tg
