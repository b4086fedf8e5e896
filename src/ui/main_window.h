#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "commands/import_commands.h"
#include "commands/recovery.h"
#include "dictionary/clue_candidates.h"
#include "dictionary/wordnet.h"
#include "export/export_command.h"
#include "model/main_form.h"
#include "platform/clock.h"
#include "platform/qt/qt_background.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_documents.h"
#include "platform/qt/qt_file_lock.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_progress.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_timer.h"
#include "platform/state_files.h"
#include "print/print_command.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;

namespace tg {

class BuildWindow;
class GridView;
class WordListEditorWindow;
class WordSearchWindow;

// The main window Form1: widgets at their places, each event handed to the form's rules.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // dialogs may be given for tests; by default the window's own Qt dialogs are used. So may
    // the files of the recovery copies; by default they are those on the disk.
    explicit MainWindow(Dialogs* dialogs = nullptr, StateFiles* stateFiles = nullptr);
    ~MainWindow() override;

    MainForm& form() { return *form_; }
    // Runs start-up with the folder current at start, then shows the state.
    void Startup(const std::string& currentDir);
    // Shows the form's state in the widgets.
    void ShowState();
    // Opens files named on the command line, each as its kind opens (see OpenNamedFile).
    void OpenNamedFiles(const std::vector<std::string>& paths);
    // The import window and the progress of long work; tests answer and time them.
    ImportServices& importServices() { return importServices_; }
    QtProgressReports& progressReports() { return progress_; }
    // The WordNet dictionary of the draft clues, read at the first suggestion asked for.
    WordNet& dictionary() { return dictionary_; }
    // The clue box's context menu: the standard entries and "Suggest a Clue".
    QMenu* ClueBoxMenu();
    // Offers the recovery copies of programs that ended without saving; once the window is up.
    void OfferRecoveryCopies();
    RecoveryStore& recovery() { return *recovery_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(QWidget* client);
    void BuildMenus();
    QAction* AddItem(QMenu* menu, const char* name, const char* caption,
                     std::function<void()> handler);
    // Runs a handler of the form, then shows the new state.
    void Run(const std::function<void()>& handler);
    // The editor is made at its first opening and kept; the search window is made again
    // after its close box destroyed it.
    void OpenWordListEditorWindow();
    void ShowWordSearchWindow();
    // The build window is made at its first opening and kept, with what it shows.
    void OpenBuildWindow();
    void OpenSuggestCluesWindow();
    // File, Worksheet Options...: the window, and the choices kept for the next run; true
    // when they changed.
    bool ChooseWorksheetOptions();

    QtDialogs qtDialogs_;
    QtSurface surface_;
    std::unique_ptr<MainForm> form_;
    QtPrinter printer_;
    QtDocuments documents_;
    QtSurface measure_;           // measures texts in the window's own font for printing
    WorksheetOptions worksheet_;  // what the printed pages add for a class
    PrintServices printServices_;
    ExportServices exportServices_;
    QtProgressReports progress_;
    ImportServices importServices_;
    WordNet dictionary_{DictionaryFolder()};
    ClueFinder clueFinder_{dictionary_};
    GridView* grid_ = nullptr;
    QListView* list1_ = nullptr;
    QListView* list2_ = nullptr;
    QLineEdit* txtClue_ = nullptr;
    QLineEdit* txtPuzzleNum_ = nullptr;
    QLabel* lblWordFile_ = nullptr;
    QLabel* lblAnswerLen_ = nullptr;
    QLabel* lblDirect_ = nullptr;
    QLabel* lblAcross_ = nullptr;
    QLabel* lblDown_ = nullptr;
    QList<QAction*> puzzleCommands_;
    QAction* cleanFits_ = nullptr;  // Only Clean Fits
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QPointer<WordListEditorWindow> editorWindow_;
    QPointer<WordSearchWindow> searchWindow_;
    QPointer<BuildWindow> buildWindow_;
    // The recovery copies: their services, then the store, which goes first.
    SystemClock clock_;
    QtTimer recoveryTimer_;
    QtBackground background_;
    DiskStateFiles diskStateFiles_;
    QtFileLocks locks_;
    std::unique_ptr<RecoveryStore> recovery_;
};

}  // namespace tg
