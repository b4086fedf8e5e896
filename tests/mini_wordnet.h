/*
 * Builds a small WordNet database in memory and writes it out as the index, data, exception and
 * sense-count files a WordNet reader loads. Synset, Exception and Count only record entries; Write
 * does all the layout, so every one of those calls must come before it. Synsets refer to each
 * other by name, and Write turns each name into a byte offset in the data file of its part of
 * speech, with satellites ('s') sharing the adjective file. Both the index and cntlist.rev number
 * a word's senses by the order its synsets were added.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tg::test {

// A small database in WordNet's own format, written to a folder. Synsets are named; pointers
// name their targets, and the byte offsets are worked out when the files are written. The
// index lists each word's synsets in the order they were added; counts, when given, go into
// cntlist.rev by each sense's number in that order.
class MiniWordNet {
  public:
    struct Pointer {
        std::string symbol;
        std::string target;
        // The two values are written as two hex digits each, forming the pointer's four-digit
        // source/target field; both 0 make a pointer between whole synsets.
        int sourceWord = 0;  // a lexical pointer's words, counted from 1; 0 for the synset
        int targetWord = 0;
    };
    // pos: 'n', 'v', 'a', 's' (an adjective satellite) or 'r'. Words as the lexicographer
    // entered them ("ice_cream").
    void Synset(const std::string& name, char pos, std::vector<std::string> words,
                std::vector<Pointer> pointers, const std::string& gloss) {
        // Offsets are kept by name, so a second synset with the same name would overwrite the
        // first one's offset.
        synsets_.push_back({name, pos, std::move(words), std::move(pointers), gloss});
    }
    // A line of an exception list: "ran run".
    void Exception(char pos, const std::string& line) { exceptions_[pos].push_back(line); }
    // How often a word was counted in a synset's sense.
    void Count(const std::string& lemma, const std::string& synset, int count) {
        // The lemma is matched as given against the lower-cased index words, so it must be written
        // in lower case to be found.
        counts_.push_back({lemma, synset, count});
    }

    // Writes index.*, data.* and *.exc into folder.
    void Write(const std::string& folder) const {
        // Keyed by synset name across all four files. Its operator[] yields 0 for a name not yet
        // seen, which is what a pointer to a later synset reads in the first pass.
        std::map<std::string, long> offsets;
        // Every field has a fixed width once the offsets are eight digits, so two passes
        // settle them.
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass only measures: a pointer to a later synset still reads offset 0. But
            // Eight pads every offset to eight digits, so each line's length, and with it every
            // offset, comes out the same in the second pass, which writes the files.
            for (const char pos : std::string("nvar")) {
                std::string data = Header();
                for (const Entry& s : synsets_) {
                    if (FileOf(s.pos) != pos) continue;
                    // A synset's offset is the number of bytes before its line, counting the two
                    // header lines.
                    offsets[s.name] = static_cast<long>(data.size());
                    data += Line(s, offsets);
                }
                if (pass == 1) WriteFile(folder + "/data." + Name(pos), data);
            }
        }
        std::string cntlist;
        for (const char pos : std::string("nvar")) {
            // Maps each lower-cased word to the offsets of its synsets in the order they were
            // added; std::map keeps the index lines sorted by lemma.
            std::map<std::string, std::vector<long>> lemmas;
            for (const Entry& s : synsets_) {
                if (FileOf(s.pos) != pos) continue;
                for (const std::string& word : s.words)
                    lemmas[Lower(word)].push_back(offsets[s.name]);
            }
            for (const CountLine& c : counts_) {
                const auto lemma = lemmas.find(c.lemma);
                // A count is passed over without a line if its lemma is not in this file, or if
                // its synset is unknown (PosOf gives '?') or belongs to another part of speech.
                if (lemma == lemmas.end() || FileOf(PosOf(c.synset)) != pos) continue;
                // The sense number is the synset's place in the lemma's list, counted from 1: for
                // "cat", sense 1 is the synset "cat" and sense 2 is "guy".
                for (std::size_t i = 0; i < lemma->second.size(); ++i) {
                    if (lemma->second[i] != offsets[c.synset]) continue;
                    // The type follows the file rather than the synset: 1 noun, 2 verb, 3 for the
                    // adjective file (satellites included), 4 adverb.
                    const std::string type = pos == 'n'   ? "1"
                                             : pos == 'v' ? "2"
                                             : pos == 'a' ? "3"
                                                          : "4";
                    // One line reads lemma%type:00:00:: sense count; a count of 5 for the "guy"
                    // sense of cat gives "cat%1:00:00:: 2 5".
                    cntlist += c.lemma + "%" + type + ":00:00:: " + std::to_string(i + 1) + " " +
                               std::to_string(c.count) + "\n";
                }
            }
            std::string index = Header();
            for (const auto& [lemma, senses] : lemmas) {
                // Fields in order: lemma, part of speech, synset count, a single pointer symbol
                // "@" whatever the synsets hold, the sense count again, 0 tagged senses, then the
                // eight-digit offsets. Each line ends with two blanks.
                index += lemma + " " + pos + " " + std::to_string(senses.size()) + " 1 @ " +
                         std::to_string(senses.size()) + " 0";
                for (const long offset : senses) index += " " + Eight(offset);
                index += "  \n";
            }
            WriteFile(folder + "/index." + Name(pos), index);
            std::string exc;
            // Every part of speech gets an exception file, empty when no line was given for it.
            if (const auto it = exceptions_.find(pos); it != exceptions_.end())
                for (const std::string& line : it->second) exc += line + "\n";
            WriteFile(folder + "/" + Name(pos) + ".exc", exc);
        }
        // Written only when counts were given, and then it holds the lines of all four parts of
        // speech, which may be none.
        if (!counts_.empty()) WriteFile(folder + "/cntlist.rev", cntlist);
    }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        // Binary mode keeps each "\n" a single byte, so the offsets computed in Write match the
        // bytes on disk.
        std::ofstream(path, std::ios::binary) << bytes;
    }

  private:
    struct CountLine {
        std::string lemma;
        std::string synset;
        int count;
    };
    struct Entry {
        std::string name;
        char pos;
        std::vector<std::string> words;
        std::vector<Pointer> pointers;
        std::string gloss;
    };
    // Satellite adjectives are written into the adjective files.
    static char FileOf(char pos) { return pos == 's' ? 'a' : pos; }
    char PosOf(const std::string& name) const {
        for (const Entry& s : synsets_)
            if (s.name == name) return s.pos;
        // The value '?' maps to no file, so a count naming an unknown synset is dropped.
        return '?';
    }
    static std::string Lower(std::string word) {
        // Only ASCII capitals change; other bytes such as '-', '_' and '\'' stay as they are.
        std::transform(word.begin(), word.end(), word.begin(),
                       [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        return word;
    }
    // Any letter other than n, v and a, 'r' included, names the adverb files.
    static std::string Name(char pos) {
        switch (pos) {
            case 'n':
                return "noun";
            case 'v':
                return "verb";
            case 'a':
                return "adj";
            default:
                return "adv";
        }
    }
    static std::string Header() {
        // Both lines begin with two blanks, as WordNet's licence lines do. Their combined length
        // sets the first synset's offset in every data file.
        return "  1 This is a small database in the format of WordNet 3.0.  \n"
               "  2 Its licence lines begin with two blanks.  \n";
    }
    static std::string Eight(long n) {
        char text[16];
        std::snprintf(text, sizeof text, "%08ld", n);
        return text;
    }
    // Writes two lowercase hex digits, the form used for the data line's word count and for
    // pointer word numbers.
    static std::string Hex2(std::size_t n) {
        char text[8];
        std::snprintf(text, sizeof text, "%02zx", n);
        return text;
    }
    std::string Line(const Entry& s, std::map<std::string, long>& offsets) const {
        // The line starts with the offset, a fixed file number 05, the synset's own letter ('s'
        // stays 's') and the word count in hex.
        std::string line = Eight(offsets[s.name]) + " 05 " + s.pos + " " + Hex2(s.words.size());
        // Each word is followed by a lex_id of 0.
        for (const std::string& word : s.words) line += " " + word + " 0";
        char count[8];
        // The pointer count is written in three decimal digits.
        std::snprintf(count, sizeof count, " %03zu", s.pointers.size());
        line += count;
        for (const Pointer& p : s.pointers) {
            // A target that names no synset keeps 'n' and, through operator[], offset 0.
            char targetPos = 'n';
            for (const Entry& t : synsets_)
                if (t.name == p.target) targetPos = t.pos;
            line += " " + p.symbol + " " + Eight(offsets[p.target]) + " " + targetPos + " " +
                    Hex2(static_cast<std::size_t>(p.sourceWord)) +
                    Hex2(static_cast<std::size_t>(p.targetWord));
        }
        // Verbs carry their sentence frames before the gloss.
        if (s.pos == 'v') line += " 01 + 02 00";
        // The gloss follows " | ", and the line ends with two blanks before the newline.
        return line + " | " + s.gloss + "  \n";
    }

    // Entries in the order they were added; that order sets both the offsets within a file and the
    // sense numbers.
    std::vector<Entry> synsets_;
    // Exception lines keyed by letter. Write looks up only n, v, a and r, so lines under 's' or
    // any other key are never written.
    std::map<char, std::vector<std::string>> exceptions_;
    std::vector<CountLine> counts_;
};

// The small database of the tests: a few nouns with hypernyms, a verb and an adjective with
// irregular forms, an adverb with an apostrophe, an obscene sense marked by its usage domain,
// glosses with examples and definitions over 50 characters, a noun whose definition cannot be
// made plural (TERM: "a word or phrase").
inline MiniWordNet SmallWordNet() {
    // Several words sit in more than one synset, so the index holds multi-sense lemmas. These
    // include cat (cat, guy), orbit (the orbit and sphere nouns, the revolve verb), puss and zonk.
    MiniWordNet db;
    db.Synset("cat", 'n', {"cat", "true_cat"}, {{"@", "feline"}},
              "feline mammal usually having thick soft fur and no ability to roar: domestic "
              "cats; wildcats");
    db.Synset("feline", 'n', {"feline", "felid"}, {},
              "any of various lithe-bodied roundheaded fissiped mammals");
    db.Synset("guy", 'n', {"guy", "cat", "hombre"}, {{"@", "man"}},
              "an informal term for a youth or man; \"a nice guy\"");
    db.Synset("man", 'n', {"man", "adult_male"}, {}, "an adult person who is male");
    db.Synset("orbit", 'n', {"orbit", "celestial_orbit"}, {{"@", "path"}},
              "the path described by one celestial body in its revolution about another");
    db.Synset("path", 'n', {"path", "route"}, {}, "an established line of travel or access");
    db.Synset("sphere", 'n', {"sphere", "domain", "orbit"}, {{"@", "environment"}},
              "a particular environment or walk of life; \"his social sphere\"");
    db.Synset("environment", 'n', {"environment"}, {}, "the totality of surrounding conditions");
    db.Synset("ice_cream", 'n', {"ice_cream", "icecream"}, {},
              "frozen dessert containing cream and sugar and flavoring");
    // The index lists this lemma as "t-shirt" while the data line keeps "T-shirt".
    db.Synset("t-shirt", 'n', {"T-shirt", "tee_shirt"}, {},
              "(informal) a close-fitting pullover shirt");
    db.Synset("fur", 'n', {"fur", "pelt"}, {}, "the dense coat of fine silky hairs on mammals");
    db.Synset("dessert", 'n', {"dessert", "sweet"}, {}, "a dish served as the last course");
    db.Synset("term", 'n', {"term"}, {}, "a word or phrase used in a particular field");
    db.Synset("goose", 'n', {"goose"}, {},
              "web-footed long-necked typically gregarious migratory aquatic birds usually "
              "larger and less brightly colored than ducks");
    db.Synset("genuflection", 'n', {"genuflection", "genuflexion"}, {},
              "the act of bending the knees in worship");
    db.Synset("obscenity", 'n', {"obscenity", "smut", "vulgarism"}, {},
              "an indecent word or phrase");
    // The ";u" pointer links whole synsets, from bosh to obscenity; drivel, the other sense of
    // zonk, has no such link.
    db.Synset("bosh", 'n', {"bosh", "zonk"}, {{";u", "obscenity"}}, "a rude word for nonsense");
    db.Synset("drivel", 'n', {"drivel", "zonk"}, {}, "a worthless message");
    db.Synset("jerk", 'n', {"jerk", "dork"}, {}, "a dull stupid fellow; a disparaging term");
    db.Synset("puss", 'n', {"cunt", "puss", "pussy", "twat"}, {}, "terms for female genitals");
    db.Synset("kitty", 'n', {"kitty", "puss", "pussycat"}, {{"@", "cat"}},
              "informal terms referring to a domestic cat");
    db.Synset("run", 'v', {"run"}, {{"@", "travel_rapidly"}},
              "move fast by using one's feet, with one foot off the ground at any given time");
    db.Synset("travel_rapidly", 'v', {"travel_rapidly", "speed", "hurry"}, {}, "move fast");
    db.Synset("revolve", 'v', {"revolve", "orbit"}, {}, "go around a center");
    db.Synset("contain", 'v', {"contain", "incorporate"}, {}, "include or contain");
    db.Synset("big", 'a', {"big", "large"}, {},
              "above average in size or number or quantity or magnitude or extent");
    db.Synset("oclock", 'r', {"o'clock"}, {}, "according to the clock; \"it's four o'clock\"");
    // Each exception line maps an inflected form to its base form.
    db.Exception('n', "geese goose");
    db.Exception('v', "ran run");
    db.Exception('a', "biggest big");
    return db;
}

}  // namespace tg::test
