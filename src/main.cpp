#include <QApplication>
#include <QTimer>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "model/about_box.h"
#include "platform/file_io.h"
#include "ui/app_icon.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    // The commands of the command line need no window and no display.
    const tg::CommandLineOutcome outcome =
        tg::RunCommandLine(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr);
    if (outcome.exitCode) return *outcome.exitCode;
    QApplication app(argc, argv);
    app.setApplicationName("Tessagram");
    app.setApplicationVersion(QString::fromStdString(tg::VersionNumber(tg::ProgramVersion())));
    // Every window, message box and file dialog shows the program's icon; desktops match the
    // running program to its menu entry by this name.
    QApplication::setWindowIcon(tg::AppIcon());
    QGuiApplication::setDesktopFileName("tessagram");
    tg::MainWindow window;
    window.Startup(tg::CurrentDirectory());
    // Files named on the command line (a double-click in the file manager names one) open
    // after the settings' start-up.
    window.OpenNamedFiles(outcome.files);
    window.show();
    // The work of a program that ended without saving is offered once the window is up.
    QTimer::singleShot(0, &window, [&window] { window.OfferRecoveryCopies(); });
    return app.exec();
}
