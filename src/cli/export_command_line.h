#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "export/export_command.h"

namespace tg {

// The format that the name of an exported file ends in (letters in either case); nothing for
// a name of no format.
std::optional<ExportFormat> ExportFormatOfName(const std::string& name);

// Whether the format is a picture of the grid (.png or .svg).
bool IsPictureFormat(ExportFormat format);

// Whether the format is the web page (.html).
bool IsWebPageFormat(ExportFormat format);

// tessagram --export OUT IN.tgp: reads the puzzle file as Open CrossWord does and exports it in
// the format that OUT's extension names, without any window: .ipuz, .puz and .html (the web
// page, with the options of web) as Export Puzzle writes them, .pdf the printed pages with the
// worksheet options and .png and .svg the picture of the grid made with picture. Pages and
// pictures take the printout's square size and background from tessagram.cfg in the current
// folder when there is one, and are painted with no display. OUT that is IN, once links are
// followed, is refused. Messages go to err. Returns the exit status: 0 when written, 1 when the
// puzzle could not be read, exported or written or OUT is IN, 2 for a name of no format.
int ExportFromCommandLine(const std::string& out, const std::string& in,
                          const PictureOptions& picture, const WebPageOptions& web,
                          std::ostream& err, const WorksheetOptions& worksheet = {});

}  // namespace tg
