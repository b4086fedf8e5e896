/*
 * Builds the help contents window from a HelpForm that holds the labels' places and colours, the
 * lines, the outer height and what each hover or click does. Every help label carries an "index"
 * property and this window as event filter, so mouse moves and clicks on it reach the form by
 * index. Moves over the empty area reach the form too. After each of these, ShowColours recolours
 * every label from form_.LabelColor. The form changes a label's pointer through the
 * SetLabelPointer callback, and paintEvent draws form_.Lines.
 */
#include "ui/help_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/qt_surface.h"
#include "ui/controls.h"

namespace tg {
namespace {

// 5520 twips is 368 pixels.
constexpr int kClientWidth = 5520;

// A bold red head above a column of commands.
QLabel* MakeHead(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    QLabel* head = MakeLabel(parent, name, caption, geometry);
    head->setFont(ControlFont(true));
    QPalette palette = head->palette();
    palette.setColor(QPalette::WindowText, ToQColor(kRed));
    head->setPalette(palette);
    return head;
}

}  // namespace

// qtDialogs_ is declared before form_, so it already exists when form_ takes it as its dialogs for
// lack of others.
HelpWindow::HelpWindow(QWidget* parent, Dialogs* dialogs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      qtDialogs_(this),
      form_(dialogs ? *dialogs : static_cast<Dialogs&>(qtDialogs_)) {
    setObjectName("frmhelp");
    setWindowTitle("HELP CONTENTS");
    setFont(ControlFont());
    setMouseTracking(true);

    // Comes before the labels are made, which read their places from form_.LabelRect.
    form_.Load();
    MakeHead(this, "Label1", "File", Twips(360, 240, 852, 252));
    MakeHead(this, "Label2", "Edit", Twips(2160, 240, 855, 255));
    MakeHead(this, "Label3", "Options", Twips(3720, 240, 855, 255));
    QFont underlined = ControlFont();
    underlined.setUnderline(true);
    for (int i = 0; i < kHelpEntryCount; ++i) {
        const TwipsRect& r = form_.LabelRect[i];
        QLabel* label = MakeLabel(this, "lblhelp", TextToQt(HelpEntries()[i].caption),
                                  Twips(r.left, r.top, r.width, r.height));
        // The property marks a help label for eventFilter; the heads and OK have none.
        label->setProperty("index", i);
        label->setFont(underlined);
        label->setMouseTracking(true);
        label->setCursor(HelpForm::HasHandPointer(i) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        label->installEventFilter(this);
        labels_[i] = label;
    }
    // From here on the form sets a label's pointer itself, by the label's index into labels_.
    form_.SetLabelPointer = [this](int index, bool hand) {
        labels_[index]->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    ShowColours();

    auto* ok = MakeButton(this, "btnquit", "OK", Twips(2496, 2400, 1092, 372));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The window is placed at 57 by 80 pixels and is 368 pixels wide; its height first counts the
    // whole outer height as client area.
    setGeometry(Px(855), Px(1200), Px(kClientWidth), Px(form_.OuterHeight));
    // Fixed from here; FitOuterHeight later changes only the height.
    setFixedSize(size());
}

void HelpWindow::ShowColours() {
    for (int i = 0; i < kHelpEntryCount; ++i) {
        QPalette palette = labels_[i]->palette();
        palette.setColor(QPalette::WindowText, ToQColor(form_.LabelColor[i]));
        labels_[i]->setPalette(palette);
    }
}

void HelpWindow::FitOuterHeight() {
    // The frame's share of the height: with a frame geometry of 300 and a client height of 270 it
    // is 30, so an OuterHeight of 4500 twips (300 pixels) leaves a client height of 270.
    const int frame = frameGeometry().height() - height();
    const int client = Px(form_.OuterHeight) - frame;
    // The check keeps the repeated calls, one for each event listed below, from resizing a window
    // that already fits.
    if (client != height()) setFixedHeight(client);
}

// The window manager adds its caption bar and borders some time after the window is shown;
// the window learns their size by the next repaint at the latest.
bool HelpWindow::event(QEvent* event) {
    // The base handling comes first, so the frame geometry read after a Show or Move is current.
    const bool done = QDialog::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::WindowActivate:
        case QEvent::UpdateRequest:
            FitOuterHeight();
            break;
        default:
            break;
    }
    return done;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    const QVariant index = watched->property("index");
    // Anything but a help label gets the default handling.
    if (!index.isValid()) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        form_.MouseMoveLabel(index.toInt());
        ShowColours();
        return true;
    }
    // A click is a press and a release of the left button on the same label.
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            form_.ClickLabel(index.toInt());
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Moves over the button reach the window too; only the empty area counts.
void HelpWindow::mouseMoveEvent(QMouseEvent* event) {
    // No child under the pointer means the empty area.
    if (childAt(event->position().toPoint()) == nullptr) {
        form_.MouseMove();
        ShowColours();
    }
    QDialog::mouseMoveEvent(event);
}

void HelpWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The lines take the window's text colour.
    painter.setPen(palette().color(QPalette::WindowText));
    for (const TwipsLine& line : form_.Lines) {
        painter.drawLine(Px(line.x1), Px(line.y1), Px(line.x2), Px(line.y2));
    }
}

}  // namespace tg
