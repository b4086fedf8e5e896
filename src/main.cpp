#include <QApplication>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "export/command_line.h"
#include "model/about_box.h"
#include "platform/file_io.h"
#include "ui/app_icon.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    // Converting a puzzle on the command line needs no window and no display.
    if (argc > 1 && std::string_view(argv[1]) == tg::kExportOption) {
        return tg::ExportFromCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                         std::cerr);
    }
    QApplication app(argc, argv);
    app.setApplicationName("Tessagram");
    app.setApplicationVersion(QString::fromStdString(tg::VersionNumber(tg::ProgramVersion())));
    // Every window, message box and file dialog shows the program's icon; desktops match the
    // running program to its menu entry by this name.
    QApplication::setWindowIcon(tg::AppIcon());
    QGuiApplication::setDesktopFileName("tessagram");
    tg::MainWindow window;
    window.Startup(tg::CurrentDirectory());
    window.show();
    return app.exec();
}
