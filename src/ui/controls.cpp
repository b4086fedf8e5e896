#include "ui/controls.h"

#include <QContextMenuEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QValidator>

#include "platform/qt/fonts.h"
#include "ui/list_model.h"

namespace tg {
namespace {

// Refuses an edit by the user that makes the text longer than the limit; edits of a longer
// text that do not make it longer still are allowed, so it can be shortened. Text set by the
// program clears the box's undo history, which tells it apart from the user's edits.
class TypingLimit : public QValidator {
  public:
    TypingLimit(QLineEdit* edit, int maxLength)
        : QValidator(edit), edit_(edit), max_(maxLength), shown_(edit->text().size()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text.size(); });
    }
    State validate(QString& input, int&) const override {
        const bool userEdit = edit_->isUndoAvailable();
        return !userEdit || input.size() <= max_ || input.size() <= shown_ ? Acceptable : Invalid;
    }

  private:
    QLineEdit* edit_;
    int max_;
    qsizetype shown_;  // the length of the text before the edit being checked
};

class KeysOnly : public QObject {
  public:
    explicit KeysOnly(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        edit->setAcceptDrops(false);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            // An input method (dead keys, compose, other scripts) commits text without key
            // presses: the box tells it that it takes none, and drops what it sends anyway.
            case QEvent::InputMethodQuery: {
                auto* query = static_cast<QInputMethodQueryEvent*>(event);
                if (!(query->queries() & Qt::ImEnabled)) return false;
                for (int bit = 0; bit < 32; ++bit) {
                    const auto q = static_cast<Qt::InputMethodQuery>(1u << bit);
                    if (query->queries() & q) query->setValue(q, edit_->inputMethodQuery(q));
                }
                query->setValue(Qt::ImEnabled, false);
                query->accept();
                return true;
            }
            case QEvent::InputMethod:
                return true;
            case QEvent::KeyPress:
                return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
            case QEvent::ContextMenu: {
                // The standard menu's Paste is named "edit-paste" in newer Qt versions; in all
                // it shows the paste key after its text.
                const QString pasteKey =
                    QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                // The menu is a child of the box: should the box go while it is open, the
                // menu goes with it and the pointer is cleared.
                QPointer<QMenu> menu(edit_->createStandardContextMenu());
                for (QAction* action : menu->actions()) {
                    if (action->objectName() == "edit-paste" ||
                        action->text().endsWith('\t' + pasteKey))
                        action->setEnabled(false);
                }
                menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
                delete menu;
                return true;
            }
            default:
                return false;
        }
    }

  private:
    QLineEdit* edit_;
};

}  // namespace

int Px(double twips) {
    return qRound(twips / kTwipsPerPixel);
}

QRect Twips(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QFont ControlFont(bool bold) {
    return FontFor("MS Sans Serif", 8.25, bold);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                  bool centredWithBorder) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(ControlFont());
    label->setGeometry(geometry);
    if (centredWithBorder) {
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ControlFont());
    button->setGeometry(geometry);
    return button;
}

QListView* MakeList(QWidget* parent, const char* name, ListItems& items, QRect geometry) {
    auto* view = new QListView(parent);
    view->setObjectName(name);
    view->setModel(new ListModel(items, view));
    view->setGeometry(geometry);
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

void LimitTyping(QLineEdit* edit, int maxLength) {
    edit->setValidator(new TypingLimit(edit, maxLength));
}

void TakeKeysOnly(QLineEdit* edit) {
    new KeysOnly(edit);
}

void SetTextKeepingCursor(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

}  // namespace tg
