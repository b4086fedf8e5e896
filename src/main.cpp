#include <QApplication>

#include "platform/file_io.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("Tessagram");
    tg::MainWindow window;
    window.Startup(tg::CurrentDirectory());
    window.show();
    return app.exec();
}
