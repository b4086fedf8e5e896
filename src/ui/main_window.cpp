/*
 * Builds the fixed-size main window, its controls and its menus, and hands each user event to the
 * MainForm, which holds all the program's state. Most handlers go through Run, which calls the
 * form and then copies the form's fields back into the widgets with ShowState. The constructor
 * builds the print, export and import services from the window's own members and lambdas, and
 * creates the recovery store last because it needs both the form and those services. An
 * application-wide event filter gives the form every key in this window before the focused control
 * sees it, and it turns a file drop anywhere in the window into opening that file. Closing the
 * window runs the form's exit routine, which can cancel the close.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "commands/clue_commands.h"
#include "commands/puzzle_commands.h"
#include "commands/session.h"
#include "commands/word_list_commands.h"
#include "export/export_command.h"
#include "model/fit_finder.h"
#include "model/undo_commands.h"
#include "platform/qt/fonts.h"
#include "platform/qt/keys.h"
#include "ui/about_window.h"
#include "ui/build_window.h"
#include "ui/controls.h"
#include "ui/grid_view.h"
#include "ui/help_window.h"
#include "ui/import_window.h"
#include "ui/list_model.h"
#include "ui/picture_options_window.h"
#include "ui/printout_setup_window.h"
#include "ui/suggest_clues_window.h"
#include "ui/web_page_options_window.h"
#include "ui/word_list_editor_window.h"
#include "ui/word_search_window.h"
#include "ui/worksheet_options_window.h"

namespace tg {
namespace {

// The client area's fixed size, converted by Px; the window adds the menu bar's height to the
// height.
constexpr int kClientWidth = 8115;
constexpr int kClientHeight = 5880;

}  // namespace

// Members are set up in the header's declaration order. qtDialogs_ comes before form_, so form_
// can bind to it when no dialogs are given. worksheet_ comes before printServices_ and
// exportServices_, which keep its address. The lambdas capture this but run only later.
MainWindow::MainWindow(Dialogs* dialogs, StateFiles* stateFiles)
    : qtDialogs_(this),
      surface_(5076, 3825, QColor(0xF0, 0xF0, 0xF0)),
      form_(std::make_unique<MainForm>(dialogs ? *dialogs : static_cast<Dialogs&>(qtDialogs_),
                                       surface_)),
      printer_(false, this),
      measure_(15, 15, Qt::white),
      worksheet_(ReadWorksheetOptions()),
      printServices_{[this] { PrintoutSetupWindow(*form_, this).exec(); },
                     printer_,
                     documents_,
                     measure_,
                     &worksheet_,
                     [this] { return ChooseWorksheetOptions(); }},
      exportServices_{documents_, measure_,
                      [this](const PictureRequest& request) {
                          return PictureOptionsWindow::Ask(request, this);
                      },
                      &worksheet_, [this] { return WebPageOptionsWindow::Ask(this); }},
      progress_(this),
      importServices_{[this](const ImportQuestion& q) { return ImportWindow::Ask(q, this); },
                      progress_} {
    setObjectName("Form1");
    setWindowTitle("Tessagram");
    // With no maximise button and the fixed size set below, the window cannot be resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(FontFor("MS Sans Serif", 12, true));
    // The client holds every control; the destructor takes it back with takeCentralWidget and
    // deletes it while the form still exists.
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFont(ControlFont());
    setCentralWidget(client);
    BuildControls(client);
    BuildMenus();
    client->setFixedSize(Px(kClientWidth), Px(kClientHeight));
    // The menu bar's size hint is read only after BuildMenus has filled the bar, so the client
    // keeps its full height under the menus.
    setFixedSize(Px(kClientWidth), Px(kClientHeight) + menuBar()->sizeHint().height());
    setAcceptDrops(true);
    move(Px(300), Px(100));
    // The hourglass shows over this window only, so a message box shown meanwhile has the
    // normal pointer.
    form_->SetHourglass = [this](bool on) {
        if (on) {
            setCursor(Qt::WaitCursor);
        } else {
            unsetCursor();
        }
    };
    // A message box shows the window as the handler has left it so far (the puzzle check
    // moves the cursor onto each run it reports).
    qtDialogs_.beforeShow = [this] { ShowState(); };
    // Key preview: the window sees every key that goes down in it before its controls.
    qApp->installEventFilter(this);
    // The store is created once the controls exist. It writes through diskStateFiles_ unless the
    // caller passed its own state files.
    recovery_ = std::make_unique<RecoveryStore>(
        *form_,
        RecoveryServices{clock_, recoveryTimer_, background_,
                         stateFiles ? *stateFiles : static_cast<StateFiles&>(diskStateFiles_),
                         locks_},
        RecoveryFolder());
    // The store counts a command as under way whenever any modal window is open.
    recovery_->CommandUnderWay = [] { return QApplication::activeModalWidget() != nullptr; };
}

MainWindow::~MainWindow() {
    // The filter is removed first, so no key reaches the form while the window is being torn down.
    qApp->removeEventFilter(this);
    // The controls and the word and build windows work on the form: they go before the form
    // does.
    delete editorWindow_;
    // These are QPointers: one that was never opened, or that its close box destroyed, reads null,
    // and deleting null does nothing.
    delete searchWindow_;
    delete buildWindow_;
    delete takeCentralWidget();
}

void MainWindow::BuildControls(QWidget* client) {
    auto* label4 = MakeLabel(client, "Label4", "Puzzle..", Twips(192, 96, 540, 192), false);
    // The label's size is made to fit its text, which replaces the width and height given in the
    // rectangle.
    label4->adjustSize();

    txtPuzzleNum_ = new QLineEdit(client);
    txtPuzzleNum_->setObjectName("txtpuzzlenum");
    txtPuzzleNum_->setGeometry(Twips(192, 288, 1116, 288));
    LimitTyping(txtPuzzleNum_, kMaxPuzzleNameLength);
    // Every typed character, Backspace included, counts as a change; it is taken unchanged.
    OnKeyPress(txtPuzzleNum_, [this](int code) {
        form_->PuzzleNameKeyPress();
        recovery_->Notice();
        return code;
    });
    // textEdited fires only for the user's own edits, not for the setText calls in ShowState, so a
    // refresh never writes back into the form. The name is stored twice: once converted by
    // QtToText, and once as UTF-8.
    connect(txtPuzzleNum_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_->PuzzleName = QtToText(text);
        form_->PuzzleNameUnicode = text.toStdString();
        recovery_->Notice();
    });

    auto* frame = new QGroupBox("CLUE", client);
    frame->setObjectName("Frame1");
    frame->setGeometry(Twips(3648, 0, 4116, 612));
    txtClue_ = new QLineEdit(frame);
    txtClue_->setObjectName("TxtClue");
    txtClue_->setGeometry(Twips(96, 192, 3948, 288));
    // Not wrapped in Run, so no ShowState follows each keystroke and the box keeps the text and
    // cursor just as they were typed.
    connect(txtClue_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_->ClueText = QtToText(text); });
    txtClue_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A fresh menu is built on each request. exec blocks until the user chooses or dismisses it,
    // so any chosen action has already run by the time the menu is deleted.
    connect(txtClue_, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = ClueBoxMenu();
        menu->exec(txtClue_->mapToGlobal(at));
        delete menu;
    });

    lblWordFile_ = MakeLabel(client, "lblwordfile", "", Twips(6048, 672, 1932, 252), false);

    auto makeList = [&](const char* name, ListItems& items, QRect geometry) {
        // wireList below casts the model to ListModel, so it depends on MakeList installing a
        // ListModel.
        QListView* view = MakeList(client, name, items, geometry);
        view->setFont(ControlFont(true));
        return view;
    };
    list1_ = makeList("List1", form_->List1, Twips(5952, 864, 1860, 1065));
    list2_ = makeList("List2", form_->List2, Twips(5952, 3072, 1860, 1065));
    // Pointers to members let one routine wire both lists; for example, List1 gets List1Index,
    // ClickList1 and DblClickList1.
    auto wireList = [this](QListView* view, int MainForm::*index, void (MainForm::*click)(),
                           void (MainForm::*doubleClick)()) {
        auto* model = static_cast<ListModel*>(view->model());
        auto select = [this, model, index, click](const QModelIndex& current) {
            // The current index is invalid when the view's current row is cleared, as the
            // rowsRemoved handler below does; that is no click.
            if (!current.isValid()) return;
            // The selected item is being removed (by the word list editor) and the view moves
            // on to a neighbour: that is no click, and the list keeps no item selected.
            if (model->Removing()) {
                // The index is set directly, without Run, so no state refresh happens partway
                // through the removal.
                form_.get()->*index = -1;
                return;
            }
            Run([&] {
                form_.get()->*index = current.row();
                (form_.get()->*click)();
            });
        };
        // Click fires when the selected item changes, by mouse or by key; a second click on
        // the selected item keeps whatever the clue box holds now.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, select);
        connect(view, &QListView::doubleClicked, this,
                [this, index, doubleClick](const QModelIndex& at) {
                    Run([&] {
                        form_.get()->*index = at.row();
                        (form_.get()->*doubleClick)();
                    });
                });
        // At the end of a removal that left no item selected, the view's current row is cleared
        // too, so nothing stays highlighted. The clear itself reaches select with an invalid index
        // and is ignored.
        connect(model, &QAbstractItemModel::rowsRemoved, view, [this, view, index] {
            if (form_.get()->*index < 0) view->selectionModel()->clearCurrentIndex();
        });
        // A list that is filled anew has no selected item.
        connect(view->model(), &QAbstractItemModel::modelReset, this,
                [this, index] { form_.get()->*index = -1; });
    };
    wireList(list1_, &MainForm::List1Index, &MainForm::ClickList1, &MainForm::DblClickList1);
    wireList(list2_, &MainForm::List2Index, &MainForm::ClickList2, &MainForm::DblClickList2);

    grid_ = new GridView(surface_, client);
    grid_->setObjectName("Pict1");
    grid_->setGeometry(Twips(96, 864, 5076, 3825));
    // The grid's position is passed as doubles, and the form acts on mouse up rather than mouse
    // down.
    grid_->onMouseUp = [this](double x, double y) { Run([&] { form_->MouseUpGrid(x, y); }); };
    grid_->onDoubleClick = [this] { Run([&] { form_->DblClickGrid(); }); };

    lblAnswerLen_ =
        MakeLabel(client, "lblanswerlen", "Word Length = ", Twips(6048, 2688, 1812, 252), false);

    auto* across = MakeButton(client, "Btnacross", "Across", Twips(576, 4896, 972, 350));
    connect(across, &QPushButton::clicked, this, [this] { Run([&] { form_->ClickAcross(); }); });
    lblDirect_ =
        MakeLabel(client, "Lbldirect", "Across selected", Twips(2016, 4896, 1356, 300), true);
    auto* down = MakeButton(client, "Btndown", "Down", Twips(3840, 4896, 972, 350));
    connect(down, &QPushButton::clicked, this, [this] { Run([&] { form_->ClickDown(); }); });
    auto* wordSearch =
        MakeButton(client, "BtnWordSearch", "Word Search....", Twips(6144, 4896, 1452, 350));
    // Not wrapped in Run: opening the search window triggers no ShowState.
    connect(wordSearch, &QPushButton::clicked, this, [this] { ShowWordSearchWindow(); });
    // These starting texts last only until the first ShowState, which Startup calls.
    lblAcross_ = MakeLabel(client, "lblacross", "20", Twips(864, 5376, 400, 252), true);
    lblDown_ = MakeLabel(client, "lbldown", "15", Twips(4128, 5376, 400, 252), true);
}

// A null handler gets no triggered connection, so the caller must wire the action itself, as Only
// Clean Fits does. Every wired handler runs through Run.
QAction* MainWindow::AddItem(QMenu* menu, const char* name, const char* caption,
                             std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler) connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
    return action;
}

void MainWindow::BuildMenus() {
    MainForm& f = *form_;
    // Setting the application's menu-bar font keeps the bar from inheriting the window font set in
    // the constructor.
    menuBar()->setFont(QApplication::font(menuBar()));
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("menfile");
    // The File menu opens with a separator line above New.
    file->setSeparatorsCollapsible(false);
    // Qt would otherwise hide a separator at the top of a menu.
    file->addSeparator()->setObjectName("menfsep0");
    AddItem(file, "menFnewfile", "&New", [&f] { NewCommand(f); });
    file->addSeparator()->setObjectName("menfsepx");
    AddItem(file, "menFopenword", "&Open Word File...", [&f] { OpenWordFile(f); });
    AddItem(file, "menFimport", "&Import Word List...",
            [this] { ImportWordListCommand(*form_, importServices_); });
    AddItem(file, "menFopencross", "Open &CrossWord...", [&f] { OpenCrossWord(f); });
    file->addSeparator()->setObjectName("menfsep");
    QAction* save = AddItem(file, "menFsave", "&Save Puzzle", [&f] { SavePuzzle(f); });
    QAction* saveAs = AddItem(file, "menFsaveas", "Save Puzzle &As...", [&f] { SavePuzzleAs(f); });
    AddItem(file, "menFexport", "&Export Puzzle...",
            [this] { ExportPuzzleCommand(*form_, exportServices_); });
    file->addSeparator()->setObjectName("menFsep2");
    AddItem(file, "menFsavelist", "Save &Word List", [&f] { SaveWordList(f); });
    AddItem(file, "menFsavelistas", "SaveWord &List As...", [&f] { SaveWordListAs(f); });
    AddItem(file, "menFexportlist", "Expo&rt Word List...", [&f] { ExportWordListCommand(f); });
    file->addSeparator()->setObjectName("mensep5");
    QAction* print =
        AddItem(file, "menFprint", "&Print...", [this] { PrintCommand(*form_, printServices_); });
    QAction* preview = AddItem(file, "menFpreview", "Print Pre&view...",
                               [this] { PrintPreviewCommand(*form_, printServices_); });
    AddItem(file, "menFworksheet", "Wor&ksheet Options...", [this] { ChooseWorksheetOptions(); });
    file->addSeparator()->setObjectName("menfsep4");
    AddItem(file, "menFquit", "E&xit", [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("menEdit");
    // ShowState replaces the captions of Undo and Redo and their enabled state with the values
    // from the form's History.
    undo_ = AddItem(edit, "menEundo", "&Undo", [&f] { UndoCommand(f); });
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = AddItem(edit, "menEredo", "&Redo", [&f] { RedoCommand(f); });
    redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    edit->addSeparator()->setObjectName("menEsepundo");
    QAction* remove = AddItem(edit, "menEdelete", "&Delete Word", [&f] { f.DeleteWord(); });
    edit->addSeparator()->setObjectName("menEsep0");
    AddItem(edit, "menEeditlist", "&Edit word list...", [this] { OpenWordListEditorWindow(); });
    QAction* fit = AddItem(edit, "menEfit", "Words That &Fit Here", [&f] { ShowWordsThatFit(f); });
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    AddItem(edit, "menEsuggest", "Su&ggest Clues...", [this] { OpenSuggestCluesWindow(); });
    // Toggling writes OnlyCleanFits straight into the form, without Run. The check mark starts
    // from the form's value when the menu is built.
    cleanFits_ = AddItem(edit, "menEclean", "Only &Clean Fits", nullptr);
    cleanFits_->setCheckable(true);
    cleanFits_->setChecked(f.OnlyCleanFits);
    connect(cleanFits_, &QAction::toggled, this, [&f](bool on) { f.OnlyCleanFits = on; });
    edit->addSeparator()->setObjectName("menEsepbuild");
    QAction* build = AddItem(edit, "menEbuild", "&Build Puzzle...", [this] { OpenBuildWindow(); });
    build->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu* options = menuBar()->addMenu("&Options");
    options->setObjectName("menoptions");
    AddItem(options, "menOscale", "&Printout Setup...",
            [this] { PrintoutSetupCommand(*form_, printServices_.showPrintoutSetup); });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("menHelp");
    AddItem(help, "menHcontents", "&Contents", [this] {
        // Message boxes of the help window stand over it, unless a test gave its own dialogs.
        Dialogs* given = &form_->dialogs == &qtDialogs_ ? nullptr : &form_->dialogs;
        HelpWindow(this, given).exec();
    });
    AddItem(help, "menHabout", "&About...", [this] {
        // One box at a time: a second choice brings the open box forward.
        for (auto* open : findChildren<AboutWindow*>()) {
            if (open->isVisible()) {
                open->raise();
                open->activateWindow();
                return;
            }
        }
        (new AboutWindow(this))->show();
    });

    // ShowState enables or disables these five actions together from PuzzleCommandsEnabled.
    puzzleCommands_ = {save, saveAs, print, preview, remove};
}

bool MainWindow::ChooseWorksheetOptions() {
    // From the print preview the window stands over the preview.
    QWidget* over = QApplication::activeModalWidget();
    const auto chosen = WorksheetOptionsWindow::Ask(worksheet_, over ? over : this);
    // Returns false on cancel or on an unchanged choice. Otherwise the new choice is written for
    // the next run, and the print and export services, which hold worksheet_'s address, see it at
    // once.
    if (!chosen || *chosen == worksheet_) return false;
    worksheet_ = *chosen;
    WriteWorksheetOptions(worksheet_);
    return true;
}

void MainWindow::OpenWordListEditorWindow() {
    if (!editorWindow_) {
        editorWindow_ = new WordListEditorWindow(*form_, this);
        // The editor's edits are reported to the recovery store as they happen.
        editorWindow_->changed = [this] { recovery_->Notice(); };
    }
    editorWindow_->Open();
}

void MainWindow::OpenBuildWindow() {
    if (!buildWindow_)
        buildWindow_ = new BuildWindow(
            *form_, progress_, [this] { ShowState(); }, this);
    buildWindow_->Open();
}

void MainWindow::ShowWordSearchWindow() {
    // A QPointer reads null once the window has been destroyed, so a new search window is made
    // here.
    if (!searchWindow_) searchWindow_ = new WordSearchWindow(*form_, this);
    searchWindow_->show();
    searchWindow_->raise();
    searchWindow_->activateWindow();
}

void MainWindow::OpenSuggestCluesWindow() {
    if (!clueFinder_.Available()) {
        // The message goes through the form's dialogs, which are a test's own when it gave some.
        form_->dialogs.MessageBox(kNoDictionaryMessage);
        return;
    }
    SuggestCluesWindow(
        *form_, clueFinder_, progress_, [this] { ShowState(); }, this)
        .exec();
}

QMenu* MainWindow::ClueBoxMenu() {
    QMenu* menu = txtClue_->createStandardContextMenu();
    menu->addSeparator();
    QMenu* suggest = menu->addMenu("Suggest a Clue");
    suggest->setObjectName("mnuSuggestClue");
    // The candidates are looked up when the menu opens, not before.
    for (const ClueBoxEntry& entry : ClueBoxMenuEntries(*form_, clueFinder_)) {
        // A '&' in a caption is doubled so that it shows as itself instead of marking a shortcut
        // key.
        QAction* action = suggest->addAction(TextToQt(entry.caption).replace('&', "&&"));
        action->setEnabled(entry.enabled);
        if (!entry.enabled) continue;
        // The clue the box holds has a check mark; the others none, as they are no options.
        action->setCheckable(entry.marked);
        action->setChecked(entry.marked);
        // The clue is copied, because entry belongs to a temporary vector that is gone once the
        // loop ends.
        const std::string clue = entry.clue;
        connect(action, &QAction::triggered, this,
                [this, clue] { Run([&] { TakeClueBoxSuggestion(*form_, clue); }); });
    }
    return menu;
}

void MainWindow::Startup(const std::string& currentDir) {
    tg::Startup(*form_, currentDir);
    ShowState();
}

void MainWindow::OfferRecoveryCopies() {
    // Run refreshes the widgets after any copy has been restored.
    Run([&] { recovery_->OfferCopies(); });
}

void MainWindow::OpenNamedFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        Run([&] { OpenNamedFile(*form_, importServices_, path); });
}

void MainWindow::Run(const std::function<void()>& handler) {
    // Each control and menu handler passes through here. The state is shown after the handler,
    // even when it has changed nothing.
    handler();
    ShowState();
}

void MainWindow::ShowState() {
    const MainForm& f = *form_;
    // The caption is decoded as a file name, the reverse of QFile::encodeName used for dragged
    // paths below.
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(f.Caption)));
    lblAcross_->setText(QString::fromStdString(f.LblAcross));
    lblDown_->setText(QString::fromStdString(f.LblDown));
    lblDirect_->setText(QString::fromStdString(f.LblDirect));
    // The two editable boxes are set in a way that keeps the user's cursor position, where plain
    // setText would move it.
    SetTextKeepingCursor(txtClue_, TextToQt(f.ClueText));
    QPalette palette = txtClue_->palette();
    palette.setColor(QPalette::Text, ToQColor(f.ClueColor));
    txtClue_->setPalette(palette);
    lblAnswerLen_->setText(QString::fromStdString(f.LblAnswerLen));
    SetTextKeepingCursor(txtPuzzleNum_, TextToQt(f.PuzzleName));
    lblWordFile_->setText(TextToQt(f.LblWordFile));
    for (QAction* action : puzzleCommands_) action->setEnabled(f.PuzzleCommandsEnabled);
    undo_->setText(TextToQt(f.History.UndoCaption()));
    undo_->setEnabled(f.History.CanUndo());
    redo_->setText(TextToQt(f.History.RedoCaption()));
    redo_->setEnabled(f.History.CanRedo());
    grid_->update();
    // A word list read meanwhile has refilled the editor.
    if (editorWindow_) editorWindow_->ShowState();
    if (buildWindow_) buildWindow_->ShowState();
    // recovery_ is still null until the end of the constructor, hence the test. Every other
    // refresh counts as a change for the store.
    if (recovery_) recovery_->Notice();
}

// Exit and every other way of closing the window run the exit routine; a cancelled prompt
// keeps the window open.
// The recovery copy goes with a normal end, unless the user kept the word list's changes
// without saving them.
void MainWindow::closeEvent(QCloseEvent* event) {
    ExitOutcome outcome;
    // ExitRoutine runs inside Run, so the widgets show its result even when the user cancels. A
    // false outcome means the prompt was cancelled.
    Run([&] { outcome = ExitRoutine(*form_); });
    if (!outcome) {
        event->ignore();
        return;
    }
    recovery_->End(outcome.keepsUnsavedList);
    event->accept();
    // Ends the application's event loop once the close is accepted.
    QCoreApplication::quit();
}

namespace {

// The local files that a drag carries; empty for any other drag.
std::vector<std::string> DraggedFiles(const QMimeData* data) {
    // Paths are converted with QFile::encodeName. A single non-local URL rejects the whole drag: a
    // local file dragged together with a web link yields an empty list.
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return files;
}

}  // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees events for every object in the application. Only widgets whose top-level
    // window is this one are handled here; other windows' events pass straight on.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            form_->KeyDown(ShiftMask(key->key(), key->modifiers()));
            // The form sees the key, and the event then still goes on to the focused control.
            break;
        }
        // A file dropped anywhere on the window opens as a file named on the command line,
        // also over the text boxes, which would take its name as text.
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DraggedFiles(drag->mimeData()).empty()) break;
            drag->acceptProposedAction();
            // Returning true keeps the event from the control underneath; a drag that carries no
            // local files falls through to normal handling.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<std::string> files = DraggedFiles(drop->mimeData());
            if (files.empty()) break;
            drop->acceptProposedAction();
            // Each dropped file opens in its own Run.
            OpenNamedFiles(files);
            return true;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tg
