#include "dictionary/clue_text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_set>

#include "platform/windows1252.h"

namespace tg {
namespace {

constexpr std::size_t kMinShortened = 12;

// Articles, prepositions, conjunctions, auxiliaries, relative and question words, determiners
// and possessives: a draft never ends on one.
constexpr std::string_view kFunctionWords[] = {
    // articles and determiners
    "a", "an", "the", "this", "these", "those", "some", "any", "each", "every", "no", "such",
    "another", "either", "neither", "both", "all", "many", "much", "several", "various", "very",
    "more", "most", "less", "least",
    // possessives
    "its", "his", "her", "their", "our", "your", "my", "one's", "whose",
    // prepositions
    "of", "to", "in", "on", "at", "by", "for", "from", "with", "without", "into", "onto", "upon",
    "about", "above", "across", "after", "against", "along", "among", "around", "as", "before",
    "behind", "below", "beneath", "beside", "between", "beyond", "during", "except", "inside",
    "like", "near", "off", "out", "outside", "over", "past", "per", "since", "than", "through",
    "throughout", "till", "toward", "towards", "under", "underneath", "until", "unto", "up", "via",
    "within", "down", "away", "back",
    // conjunctions
    "and", "or", "nor", "but", "so", "yet", "if", "because", "although", "though", "while",
    "whereas", "unless", "whether",
    // auxiliaries
    "is", "are", "was", "were", "be", "been", "being", "am", "has", "have", "had", "do", "does",
    "did", "can", "could", "will", "would", "shall", "should", "may", "might", "must",
    // relative and question words
    "that", "which", "who", "whom", "where", "when", "what", "why", "how"};

// Words that may end a definition as the dictionary wrote it, as the particle of a phrasal
// verb ("Look up", "Pass away"), though they end no shortened one.
constexpr std::string_view kParticles[] = {"up",       "down",  "out",     "off",
                                           "away",     "back",  "around",  "along",
                                           "together", "apart", "forward", "aside"};
// Pronouns and words as vague: no content of a draft ("Something or someone"), but a draft may
// end on one ("Make it").
constexpr std::string_view kPronouns[] = {
    "he",       "she",    "it",         "they",     "we",        "you",     "i",
    "me",       "him",    "them",       "us",       "something", "someone", "somebody",
    "anything", "anyone", "everything", "everyone", "thing",     "things"};
// Numbers, which want the noun they count.
constexpr std::string_view kNumbers[] = {"one",   "two",   "three", "four", "five",  "six",
                                         "seven", "eight", "nine",  "ten",  "dozen", "hundred"};

constexpr std::string_view kRelativeWords[] = {"that",  "which", "who", "whom",
                                               "whose", "where", "when"};
// Adverbs that begin a qualification of what comes before them.
constexpr std::string_view kQualifyingAdverbs[] = {
    "usually", "especially", "often",      "typically",    "sometimes",    "chiefly",    "mainly",
    "mostly",  "primarily",  "generally",  "normally",     "commonly",     "frequently", "also",
    "esp",     "formerly",   "originally", "occasionally", "traditionally"};
// Prepositions whose phrase may be cut away; "of" and "to" complete the word before them.
constexpr std::string_view kCuttablePrepositions[] = {
    "with",    "without",    "for",    "in",     "on",     "from",   "by",    "at",      "as",
    "during",  "into",       "over",   "under",  "around", "across", "along", "against", "like",
    "between", "among",      "within", "near",   "after",  "before", "about", "toward",  "towards",
    "through", "throughout", "upon",   "beyond", "behind", "until",  "since"};
// Past participles that end neither in -ed nor in -ing.
constexpr std::string_view kIrregularParticiples[] = {
    "made",   "done",   "found",   "known",   "seen",  "given",  "taken",   "held",
    "worn",   "grown",  "built",   "sold",    "kept",  "born",   "borne",   "drawn",
    "driven", "eaten",  "spoken",  "written", "shown", "thrown", "brought", "bought",
    "caught", "taught", "thought", "sent",    "spent", "put",    "set",     "cut",
    "hung",   "laid",   "led",     "left",    "lost",  "meant",  "paid",    "said",
    "told",   "won",    "woven",   "sewn",    "spun",  "stolen", "chosen",  "frozen",
    "broken", "hidden", "bitten",  "ridden",  "risen", "fallen", "beaten",  "forgotten"};
// Words after which a comma parts the items of a list.
constexpr std::string_view kListWords[] = {"including",  "such", "like",
                                           "especially", "e.g",  "namely"};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool ParenthesesClosed(std::string_view text) {
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth < 0) return false;
    }
    return depth == 0;
}

std::string WordText(std::string_view text, const TextWord& word) {
    return LowerText(text.substr(word.start, word.size));
}

// The text without what a gloss quotes.
std::string Unquoted(std::string_view text) {
    std::string out;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            out += c;
        }
    }
    return out;
}

bool IsParticiple(std::string_view word, WordClasses& classes) {
    return LooksLikeParticiple(word) && classes.IsForm(word, PartOfSpeech::kVerb);
}

// The last word of a text, in small letters.
std::string LastWord(std::string_view text) {
    const std::vector<TextWord> words = WordsOf(text);
    return words.empty() ? std::string() : WordText(text, words.back());
}

// Whether a relative clause in a shortened text is whole: a cut at a punctuation mark ends it
// where the dictionary did; a cut between words leaves it whole only with two content words or
// more after its relative word ("that forms images", not "where grass" or "when an irritant").
bool RelativeClauseWhole(std::string_view cut, bool atPunctuation) {
    if (atPunctuation) return true;
    const std::vector<TextWord> words = WordsOf(cut);
    for (std::size_t i = words.size(); i-- > 0;) {
        if (InList(kRelativeWords, WordText(cut, words[i])))
            return ContentWords(cut.substr(words[i].start + words[i].size)) >= 2;
    }
    return true;
}

// Whether the comma at `at` parts the items of a list: a list word leads up to it, or the
// words after it up to the next comma are one or two, or begin with "and" or "or".
bool ListComma(std::string_view text, std::size_t at) {
    std::size_t before = text.rfind(',', at == 0 ? 0 : at - 1);
    before = before == std::string_view::npos || before >= at ? 0 : before + 1;
    for (const TextWord& w : WordsOf(text.substr(before, at - before)))
        if (InList(kListWords, WordText(text.substr(before), w))) return true;
    std::size_t next = text.find(',', at + 1);
    const bool last = next == std::string_view::npos;
    if (last) next = text.size();
    const std::string_view segment = text.substr(at + 1, next - at - 1);
    const std::vector<TextWord> words = WordsOf(segment);
    if (words.empty()) return true;
    const std::string first = WordText(segment, words.front());
    if (first == "and" || first == "or") return true;
    return !last && words.size() <= 2;
}

}  // namespace

bool IsWordChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0xC0;
}

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerLetter(c);
    return out;
}

std::vector<std::string> Runs(std::string_view text) {
    std::vector<std::string> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsWordChar(text[i])) ++i;
        std::string run = FoldSpelling(text.substr(start, i - start));
        if (!run.empty()) runs.push_back(std::move(run));
    }
    return runs;
}

std::vector<TextWord> WordsOf(std::string_view text) {
    std::vector<TextWord> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size()) {
            if (IsWordChar(text[i])) {
                ++i;
            } else if ((text[i] == '\'' || text[i] == '-') && i + 1 < text.size() &&
                       IsWordChar(text[i + 1])) {
                i += 2;
            } else {
                break;
            }
        }
        words.push_back({start, i - start});
    }
    return words;
}

bool LooksLikeParticiple(std::string_view word) {
    return (word.size() > 4 && word.ends_with("ing")) ||
           (word.size() > 3 && word.ends_with("ed")) || InList(kIrregularParticiples, word);
}

bool ParticiplePhrase(std::string_view word, std::string_view before, std::string_view after,
                      WordClasses& classes) {
    if (!IsParticiple(word, classes) || IsFunctionWord(before)) return false;
    if (!classes.IsForm(before, PartOfSpeech::kNoun) ||
        classes.IsForm(before, PartOfSpeech::kAdjective))
        return false;
    return word.ends_with("ing") || after.empty() || IsFunctionWord(after);
}

bool OnlyAdverb(std::string_view word, WordClasses& classes) {
    return (word.ends_with("ly") || classes.IsForm(word, PartOfSpeech::kAdverb)) &&
           !classes.IsForm(word, PartOfSpeech::kNoun) &&
           !classes.IsForm(word, PartOfSpeech::kAdjective);
}

bool IsFunctionWord(std::string_view word) {
    static const std::unordered_set<std::string_view> words(std::begin(kFunctionWords),
                                                            std::end(kFunctionWords));
    return words.contains(word);
}

std::string Capitalized(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
    return out;
}

std::string DefinitionText(std::string_view gloss) {
    const std::string text = Unquoted(gloss.substr(0, gloss.find(';')));
    std::string_view rest = TrimBlanks(text);
    while (!rest.empty() && rest.front() == '(') {
        const std::size_t close = rest.find(')');
        if (close == std::string_view::npos) break;
        rest = TrimBlanks(rest.substr(close + 1));
    }
    while (!rest.empty() && (rest.back() == ',' || rest.back() == ':' || rest.back() == ' '))
        rest.remove_suffix(1);
    if (rest.empty()) return std::string();
    std::string definition = Capitalized(Utf8ToWindows1252(rest));
    // The dictionary quotes a word as `word'.
    std::replace(definition.begin(), definition.end(), '`', '\'');
    return definition;
}

std::vector<std::string> GlossExamples(std::string_view gloss) {
    std::vector<std::string> examples;
    std::size_t at = gloss.find('"');
    while (at != std::string_view::npos) {
        const std::size_t close = gloss.find('"', at + 1);
        if (close == std::string_view::npos) break;
        const std::string_view example = TrimBlanks(gloss.substr(at + 1, close - at - 1));
        if (!example.empty()) examples.push_back(Utf8ToWindows1252(example));
        at = gloss.find('"', close + 1);
    }
    return examples;
}

bool Offerable(std::string_view text) {
    if (text.size() < 3 || text.size() > kClueCharacters) return false;
    if (text.back() == '.') return false;
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xDF;
    });
}

std::size_t ContentWords(std::string_view text) {
    std::size_t count = 0;
    for (const TextWord& w : WordsOf(text)) {
        const std::string word = WordText(text, w);
        count += !IsFunctionWord(word) && !InList(kPronouns, word);
    }
    return count;
}

bool EndsWhole(std::string_view text, bool shortened, WordClasses& classes) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    if (text.back() == ')' || text.back() == '_') return true;
    const std::vector<TextWord> words = WordsOf(text);
    if (words.empty()) return false;
    const std::string last = WordText(text, words.back());
    // A preposition left at the end of a relative clause is whole ("that you sit on").
    bool relative = false;
    for (std::size_t i = 0; i + 2 < words.size(); ++i)
        relative = relative || InList(kRelativeWords, WordText(text, words[i]));
    const bool stranded = relative && InList(kCuttablePrepositions, last);
    if (IsFunctionWord(last) && !stranded && (shortened || !InList(kParticles, last))) return false;
    if (!shortened) return true;
    if (InList(kNumbers, last) || InList(kQualifyingAdverbs, last)) return false;
    const bool noun = classes.IsForm(last, PartOfSpeech::kNoun);
    const bool verb = classes.IsForm(last, PartOfSpeech::kVerb);
    const bool adjective = classes.IsForm(last, PartOfSpeech::kAdjective);
    const bool adverb = classes.IsForm(last, PartOfSpeech::kAdverb);
    if (verb && !noun && !adjective && !adverb) return false;
    if (adjective && !noun && !verb && !adverb) return false;
    // A participle whose phrase was cut ("made", "cooked until", "long-necked"), also after its
    // noun ("a straight line passing").
    if (LooksLikeParticiple(last) && !noun) return false;
    if (last.ends_with("ing") && verb && words.size() >= 2 &&
        !IsFunctionWord(WordText(text, words[words.size() - 2])))
        return false;
    return true;
}

std::optional<std::string> ShortenDefinition(std::string_view text, WordClasses& classes,
                                             const std::function<bool(std::string_view)>& accept) {
    if (text.size() <= kClueCharacters) return std::string(text);
    const std::vector<TextWord> words = WordsOf(text);
    // Where the text may be cut, and whether what remains must end on a noun: a cut before
    // "and" or "or" keeps the items of a list whole ("points and lines").
    std::vector<std::pair<std::size_t, bool>> cuts;
    for (std::size_t at = 0; at < text.size() && at <= kClueCharacters + 1; ++at) {
        const char c = text[at];
        if (c == ';' || c == ':' || c == '(' || (c == ',' && !ListComma(text, at)))
            cuts.push_back({at, false});
    }
    for (std::size_t i = 1; i < words.size() && words[i].start <= kClueCharacters + 1; ++i) {
        const std::string word = WordText(text, words[i]);
        const std::string before = WordText(text, words[i - 1]);
        const std::string after = i + 1 < words.size() ? WordText(text, words[i + 1]) : "";
        const bool cut =
            InList(kRelativeWords, word) || InList(kQualifyingAdverbs, word) ||
            InList(kCuttablePrepositions, word) ||
            ((word == "of" || word == "to") && (after == "which" || after == "whom")) ||
            ParticiplePhrase(word, before, after, classes);
        if (cut) cuts.push_back({words[i].start, false});
        // "and" or "or" may part the items of a list ("points and lines and curves", "fur
        // and no ability"), but not the words before one noun ("food and game fishes").
        if ((word == "and" || word == "or") && i + 1 < words.size()) {
            const std::string further = i + 2 < words.size() ? WordText(text, words[i + 2]) : "";
            const std::size_t end = words[i + 1].start + words[i + 1].size;
            const std::string next = WordText(text, words[i + 1]);
            const bool alone =
                further.empty() || IsFunctionWord(next) || IsFunctionWord(further) ||
                text.substr(end, words[std::min(i + 2, words.size() - 1)].start - end)
                        .find_first_of(",;:(") != std::string_view::npos;
            if (alone) cuts.push_back({words[i].start, true});
        }
    }
    // The longest first: most cuts are never looked at.
    std::stable_sort(cuts.begin(), cuts.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [at, noun] : cuts) {
        std::string_view cut = text.substr(0, at);
        while (!cut.empty() &&
               (cut.back() == ' ' || cut.back() == ',' || cut.back() == ':' || cut.back() == '-'))
            cut.remove_suffix(1);
        if (cut.size() < kMinShortened || cut.size() > kClueCharacters) continue;
        if (!ParenthesesClosed(cut) || !EndsWhole(cut, true, classes)) continue;
        if (noun && !classes.IsForm(LastWord(cut), PartOfSpeech::kNoun)) continue;
        // "..., take": one word after a comma begins a list or a clause the cut leaves open.
        const std::size_t comma = cut.rfind(',');
        if (comma != std::string_view::npos && WordsOf(cut.substr(comma)).size() < 2) continue;
        const bool punctuation = std::string_view(",;:(").find(text[at]) != std::string_view::npos;
        if (!RelativeClauseWhole(cut, punctuation) || ContentWords(cut) < 2) continue;
        if (!accept || accept(cut)) return std::string(cut);
    }
    return std::nullopt;
}

std::optional<std::string> BlankDraft(std::string_view example, std::string_view answer) {
    const std::vector<TextWord> words = WordsOf(example);
    if (words.size() < 3 || answer.empty()) return std::nullopt;
    std::optional<std::pair<std::size_t, std::size_t>> found;  // first and last word
    int times = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string run;
        for (std::size_t j = i; j < words.size() && j < i + 3; ++j) {
            // Only words joined by a blank or a hyphen make one run.
            if (j > i) {
                const std::size_t gap = words[j].start - (words[j - 1].start + words[j - 1].size);
                const char joint = example[words[j - 1].start + words[j - 1].size];
                if (gap != 1 || (joint != ' ' && joint != '-')) break;
            }
            run += FoldSpelling(example.substr(words[j].start, words[j].size));
            if (run == answer) {
                ++times;
                found = {i, j};
            }
            if (run.size() >= answer.size()) break;
        }
    }
    if (times != 1) return std::nullopt;
    const std::size_t start = words[found->first].start;
    const std::size_t end = words[found->second].start + words[found->second].size;
    std::string draft =
        std::string(example.substr(0, start)) + "___" + std::string(example.substr(end));
    std::string_view trimmed = TrimBlanks(draft);
    while (!trimmed.empty() && (trimmed.back() == '.' || trimmed.back() == ' '))
        trimmed.remove_suffix(1);
    draft = Capitalized(trimmed);
    // "A towel ___", "The bells ___" say too little.
    if (!Offerable(draft) || ContentWords(draft) < 2) return std::nullopt;
    return draft;
}

bool GivesAnswerAway(std::string_view clue, std::string_view answer,
                     const std::vector<std::string>& baseForms) {
    if (answer.empty()) return false;
    const std::string_view prefix = answer.substr(0, std::min<std::size_t>(5, answer.size()));
    for (const std::string& run : Runs(clue)) {
        if (run.find(answer) != std::string::npos || run.starts_with(prefix)) return true;
        for (const std::string& base : baseForms)
            if (!base.empty() && run.find(base) != std::string::npos) return true;
    }
    return false;
}

}  // namespace tg
