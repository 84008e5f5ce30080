/*
 * Builds a modal or modeless dialog from a table of controls and wraps it in the platform's Dialog
 * interface. ControlDialog lays the controls out on a grid from placeControls, keeps each widget
 * by id and routes every button press to the DialogHandler before ending the dialog on OK or
 * Cancel. QtDialog holds the dialog through a QPointer, so each of its calls does nothing (or
 * returns a neutral value) once Qt has deleted the dialog with its parent.
 */
#include "qt/qt_dialog.h"

#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QShowEvent>
#include <QStringListModel>
#include <algorithm>

#include "core/command_ids.h"
#include "platform/control_grid.h"
#include "qt/qt_controls.h"

namespace astrivo {

ControlDialog::ControlDialog(QWidget* parent, const QString& caption,
                             std::span<const CommandObject> controls, DialogHandler& handler)
    : QDialog(parent), handler_(handler), table_(controls) {
    setWindowTitle(caption);
    auto* grid = new QGridLayout(this);
    // Cells are indexed in step with the controls, so cells[i] is the place of controls[i].
    const std::vector<GridCell> cells = placeControls(controls);
    std::map<int, int> rowControls;  // controls in each row
    for (const GridCell& cell : cells) ++rowControls[cell.row];
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* widget = createControl(controls[i], this, [this](int id) { buttonPressed(id); });
        auto* label = qobject_cast<QLabel*>(widget);
        // A count of 1 means the label has its row to itself; a label sharing a row keeps its own
        // cell.
        if (label != nullptr && rowControls[cells[i].row] == 1) {
            // A label alone in its row (a heading, a message line) spans the
            // dialog and wraps a long text, a refusal's form, rather than
            // widen the dialog.
            label->setWordWrap(true);
            // A column span of -1 stretches the label to the grid's last column.
            grid->addWidget(widget, cells[i].row, cells[i].column, 1, -1);
        } else {
            grid->addWidget(widget, cells[i].row, cells[i].column);
        }
        controls_.emplace(controls[i].id, widget);
        if (controls[i].kind == ControlKind::TextEntry &&
            (controls[i].attributes & AttrCompleted) != 0) {
            offerCompletions(controls[i].id, widget);
        }
    }
}

void ControlDialog::offerCompletions(int id, QWidget* widget) {
    auto* entry = qobject_cast<QLineEdit*>(widget);
    if (entry == nullptr) return;
    auto* model = new QStringListModel(this);
    auto* completer = new QCompleter(model, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    entry->setCompleter(completer);
    // textEdited fires only on the user's edits, not on setText, so filling an entry from code
    // asks the handler for nothing.
    connect(entry, &QLineEdit::textEdited, this, [this, id, model, completer](const QString& text) {
        QStringList offered;
        for (const std::string& name : handler_.completions(id, text.toStdString())) {
            offered.append(toQString(name));
        }
        model->setStringList(offered);
        // The prefix filters the new list by the typed text, matched anywhere in each name; with
        // nothing offered, no popup opens.
        completer->setCompletionPrefix(text);
        if (!offered.isEmpty()) completer->complete();
    });
}

QWidget* ControlDialog::control(int id) const {
    auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void ControlDialog::setMessage(const QString& message) {
    for (const CommandObject& control : table_) {
        if (control.kind == ControlKind::Label && (control.attributes & AttrMessageLine) != 0) {
            // Every label marked as a message line gets the text, so a table with none ignores the
            // message.
            setControlText(this->control(control.id), message);
        }
    }
}

void ControlDialog::showBeside() {
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Only the first showing is placed, so later showings keep wherever the user moved the dialog.
    if (!placed_) {
        placeBesideParent();
        placed_ = true;
    }
    show();
    raise();
}

void ControlDialog::placeBesideParent() {
    const QWidget* parent = parentWidget();
    if (parent == nullptr) return;
    const QWidget* main = parent->window();
    // Room for the dialog's own frame, which is not known before it shows.
    constexpr int kGap = 12;
    // Laid out now so that width() and height() below are the dialog's real size.
    adjustSize();
    const QRect frame = main->frameGeometry();
    // The map: the main window's central area, below its menu and tool bars.
    QRect area = main->geometry();
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(main)) {
        if (const QWidget* map = mainWindow->centralWidget()) {
            area = QRect(map->mapToGlobal(QPoint(0, 0)), map->size());
        }
    }
    const QScreen* screen = main->screen();
    // Without a screen, the main window's frame stands in for the desktop.
    const QRect desk = screen != nullptr ? screen->availableGeometry() : frame;
    // Right of the frame, else left of it, else inside the map's right edge.
    QPoint at(frame.right() + 1, area.top());
    // Example: frame right 1000, dialog width 300, desk right 1279: 1001 + 300 + 12 = 1313
    // overflows, so with frame left 200 the left place is 200 - 312 = -112, off the desk, and the
    // dialog goes inside the map at area right 990 - 312 = 678.
    if (at.x() + width() + kGap > desk.right()) {
        const int left = frame.left() - width() - kGap;
        at.setX(left >= desk.left() ? left : area.right() - width() - kGap);
    }
    // The max keeps the upper bound at or above the lower one when the dialog is wider than the
    // desk, as std::clamp requires.
    at.setX(std::clamp(at.x(), desk.left(), std::max(desk.left(), desk.right() - width() - kGap)));
    at.setY(std::clamp(at.y(), desk.top(), std::max(desk.top(), desk.bottom() - height() - kGap)));
    move(at);
}

void ControlDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window restored by the window system is shown again spontaneously;
    // only the program's own showing runs the hook.
    if (!event->spontaneous()) handler_.dialogShown();
}

void ControlDialog::buttonPressed(int id) {
    handler_.buttonPressed(id);
    // done(id) makes exec() return the button's id; other buttons leave the dialog open.
    if (id == cmd::CancelButton || id == cmd::OkButton) done(id);
}

QtDialog::~QtDialog() {
    // data() is null once Qt has deleted the dialog, and deleting null does nothing.
    delete dialog_.data();
}

int QtDialog::showModal(const std::string& message) {
    // With the dialog gone, the caller sees a Cancel.
    if (dialog_ == nullptr) return cmd::CancelButton;
    dialog_->setMessage(toQString(message));
    const int result = dialog_->exec();
    // Closed by Escape or by the window frame: the same as Cancel.
    return result == cmd::OkButton ? cmd::OkButton : cmd::CancelButton;
}

void QtDialog::showModeless(const std::string& message) {
    if (dialog_ == nullptr) return;
    dialog_->setMessage(toQString(message));
    dialog_->showBeside();
}

bool QtDialog::isShown() const {
    return dialog_ != nullptr && dialog_->isVisible();
}

void QtDialog::close() {
    // Hides rather than deletes, so the same dialog can be shown again with its entries and place
    // kept.
    if (dialog_ != nullptr) dialog_->hide();
}

void QtDialog::setCaption(const std::string& caption) {
    if (dialog_ != nullptr) dialog_->setWindowTitle(toQString(caption));
}

void QtDialog::setText(int id, const std::string& text) {
    if (dialog_ == nullptr) return;
    if (QWidget* control = dialog_->control(id)) setControlText(control, toQString(text));
}

std::string QtDialog::readText(int id) const {
    if (dialog_ == nullptr) return {};
    QWidget* control = dialog_->control(id);
    return control != nullptr ? controlText(control).toStdString() : std::string();
}

void QtDialog::setFieldInvalid(int id, bool invalid) {
    if (dialog_ == nullptr) return;
    if (QWidget* control = dialog_->control(id)) setControlInvalid(control, invalid);
}

void QtDialog::setValue(int id, int value) {
    if (dialog_ == nullptr) return;
    if (QWidget* control = dialog_->control(id)) setControlValue(control, value);
}

}  // namespace astrivo
