#include "cli/export_command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <utility>

#include "cli/stream_dialogs.h"
#include "commands/puzzle_commands.h"
#include "commands/session.h"
#include "platform/file_io.h"
#include "platform/null_surface.h"
#include "platform/qt/qt_documents.h"
#include "platform/qt/qt_surface.h"

namespace tg {
namespace {

constexpr std::pair<const char*, ExportFormat> kExtensions[] = {
    {".ipuz", ExportFormat::kIpuz}, {".puz", ExportFormat::kPuz}, {".pdf", ExportFormat::kPdf},
    {".png", ExportFormat::kPng},   {".svg", ExportFormat::kSvg}, {".html", ExportFormat::kHtml},
};

// Qt's own notes (the platform's remark on a runtime folder that is not set, say) are not
// the command's messages: only its critical ones reach the error stream.
void CriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The Qt application that fonts and painters need, on the offscreen platform: painting from
// the command line needs no display.
class OffscreenPainting {
  public:
    OffscreenPainting() {
        if (QCoreApplication::instance()) return;
        qInstallMessageHandler(CriticalOnly);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

  private:
    int argc_ = 1;
    char name_[10] = "tessagram";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace

std::optional<ExportFormat> ExportFormatOfName(const std::string& name) {
    for (const auto& [extension, format] : kExtensions) {
        if (EndsWithIgnoringCase(name, extension)) return format;
    }
    return std::nullopt;
}

bool IsPictureFormat(ExportFormat format) {
    return format == ExportFormat::kPng || format == ExportFormat::kSvg;
}

bool IsWebPageFormat(ExportFormat format) {
    return format == ExportFormat::kHtml;
}

int ExportFromCommandLine(const std::string& out, const std::string& in,
                          const PictureOptions& picture, const WebPageOptions& web,
                          std::ostream& err, const WorksheetOptions& worksheet) {
    const auto format = ExportFormatOfName(out);
    if (!format) {
        err << "tessagram: " << out
            << ": the name of the exported file must end in .ipuz, .puz, .pdf, .png, .svg or "
               ".html\n";
        return 2;
    }
    if (IsSameFile(out, in)) {
        err << "tessagram: " << ExportOverPuzzleMessage(out) << "\n";
        return 1;
    }
    StreamDialogs dialogs(err);
    NullSurface surface;
    MainForm form(dialogs, surface);
    form.PuzzlePath = in;
    // The puzzle name is the file's title before its first period, as Open CrossWord gives it.
    if (!ReadPuzzleNamedByFile(form, FileTitle(in))) return 1;
    if (*format == ExportFormat::kIpuz || *format == ExportFormat::kPuz ||
        *format == ExportFormat::kHtml) {
        const auto grid = GridToExport(form);
        return grid && WriteExport(dialogs, *grid, *format, out, web) ? 0 : 1;
    }
    form.SettingsPath = JoinPath(CurrentDirectory(), "tessagram.cfg");
    ReadPrintoutSettings(form);
    OffscreenPainting painting;
    QtDocuments documents;
    if (*format == ExportFormat::kPdf) {
        // Clue lists are split where the main window's font would split them.
        QtSurface measure(15, 15, Qt::white);
        return WritePdfExport(form, documents, measure, out, worksheet) ? 0 : 1;
    }
    if (!GridToExport(form)) return 1;
    const PictureFormat pictureFormat =
        *format == ExportFormat::kSvg ? PictureFormat::kSvg : PictureFormat::kPng;
    return WritePicture(form, documents, pictureFormat, picture, out) ? 0 : 1;
}

}  // namespace tg
