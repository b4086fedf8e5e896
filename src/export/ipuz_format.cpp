/*
 * Turns an export grid into an ipuz crossword as indented JSON text. It walks the squares row by
 * row and builds two parallel grids, one of clue numbers and one of answers, with the same block
 * marker in both. It then gathers the clue lists and the title and author into one object and
 * serializes it.
 */
#include "export/ipuz_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/qt/text.h"

namespace tg {
namespace {

const QString kBlock = QStringLiteral("#");

// Each clue becomes a two-element array [number, text], in the order the grid's list holds them;
// the text stops at the clue's first NUL.
QJsonArray Clues(const std::vector<ExportClue>& clues) {
    QJsonArray list;
    for (const ExportClue& clue : clues)
        list.append(QJsonArray{clue.number, TextToQt(clue.BeforeNul())});
    return list;
}

}  // namespace

std::string EncodeIpuz(const ExportGrid& grid) {
    QJsonArray puzzle, solution;
    for (int row = 0; row < grid.height; ++row) {
        QJsonArray puzzleRow, solutionRow;
        for (int column = 0; column < grid.width; ++column) {
            // The grid's squares are stored row by row, so width 5, row 2, column 3 gives index
            // 13.
            const int i = row * grid.width + column;
            if (grid.IsBlock(i)) {
                puzzleRow.append(kBlock);
                solutionRow.append(kBlock);
            } else {
                // A square that starts no word carries 0 here, since the grid's numbers hold 0
                // there.
                puzzleRow.append(grid.numbers[static_cast<std::size_t>(i)]);
                solutionRow.append(
                    TextToQt(std::string(1, grid.answers[static_cast<std::size_t>(i)])));
            }
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
    }
    const QJsonObject ipuz{
        {"version", "http://ipuz.org/v2"},
        {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
        {"dimensions", QJsonObject{{"width", grid.width}, {"height", grid.height}}},
        {"puzzle", puzzle},
        {"solution", solution},
        {"clues", QJsonObject{{"Across", Clues(grid.across)}, {"Down", Clues(grid.down)}}},
        {"title",
         grid.unicodeTitle.empty() ? TextToQt(grid.title) : QString::fromUtf8(grid.unicodeTitle)},
        {"author", TextToQt(grid.author)},
    };
    return QJsonDocument(ipuz).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace tg
