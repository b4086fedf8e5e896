// Feeds arbitrary bytes to the WordNet reader as its noun files and asks it for draft clues.
// The input holds index.noun, data.noun, noun.exc and cntlist.rev (the sense counts), separated
// by NUL bytes; the files of the other parts of speech are empty. Every candidate keeps to the
// clue limits.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/clue_candidates.h"
#include "dictionary/wordnet.h"

namespace {

// A folder of this process for the files, made once and removed at the end.
struct TempFolder {
    TempFolder() {
        std::string pattern = "/tmp/tessagram-wordnet-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
        for (const char* name :
             {"index.verb", "index.adj", "index.adv", "data.verb", "data.adj", "data.adv"})
            std::ofstream(path + "/" + name);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const std::string& Folder() {
    static const TempFolder folder;
    return folder.path;
}

void Write(const std::string& name, std::string_view bytes) {
    std::ofstream(Folder() + "/" + name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) break;
        parts.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(bytes.substr(std::min(start, bytes.size())));
    parts.resize(4);
    Write("index.noun", parts[0]);
    Write("data.noun", parts[1]);
    Write("noun.exc", parts[2]);
    Write("cntlist.rev", parts[3]);

    tg::WordNet wordnet(Folder());
    tg::ClueFinder finder(wordnet);
    if (!finder.Available()) std::abort();
    // The words the index names, and a few that only rules or exceptions could reach.
    std::vector<std::string> words = {"CATS", "GEESE", "A", "S"};
    std::size_t line = 0;
    for (int i = 0; i < 16 && line < parts[0].size(); ++i) {
        const std::size_t end = std::min(parts[0].find('\n', line), parts[0].size());
        const std::string_view text = parts[0].substr(line, end - line);
        words.push_back(tg::FoldSpelling(text.substr(0, text.find(' '))));
        line = end + 1;
    }
    for (const std::string& word : words) {
        const auto candidates = finder.Candidates(word);
        if (candidates.size() > tg::kMaxClueCandidates) std::abort();
        for (const tg::ClueCandidate& c : candidates) {
            if (c.text.empty() || c.text.size() > tg::kClueCharacters) std::abort();
            if (!word.empty() && tg::GivesAnswerAway(c.text, word, {})) std::abort();
        }
    }
    for (const std::uint32_t offset : {0u, 1u, 100u, 4294967295u})
        wordnet.ReadSynset(tg::PartOfSpeech::kNoun, offset);
    return 0;
}
