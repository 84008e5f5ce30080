#include "qt/qt_command_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

#include "core/command_ids.h"
#include "qt/map_focus.h"
#include "qt/qt_controls.h"
#include "qt/qt_file_selection.h"
#include "qt/qt_menu_bar.h"
#include "qt/qt_timer.h"
#include "qt/table_notice.h"

namespace astrivo {

QtCommandWindow::QtCommandWindow(const WindowLayout& layout, const std::string& name, int width,
                                 int height) {
    setWindowTitle(toQString(name));
    resize(width, height);
    // The panes are the program's to show and hide, not the user's.
    setContextMenuPolicy(Qt::PreventContextMenu);

    buildMenuBar(
        menuBar(), layout.menuBar, [this](int id) { deliverCommand(id, 0, MenuCommand); },
        actions_);
    // Accelerators work wherever the focus is in the program: in the window
    // and in its modeless dialogs (the info box, the progress dialog). A
    // modal dialog still holds them off while it is open.
    for (const auto& [id, action] : actions_) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        addAction(action);
        if (!action->shortcut().isEmpty()) accelerators_.push_back(action->shortcut()[0]);
    }

    skyViewPane_ = buildPane("skyViewPane", layout.skyViewPane);
    geoViewPane_ = buildPane("geoViewPane", layout.geoViewPane);
    setCentralWidget(new QWidget(this));
    buildStatusBar(layout.statusBar, layout.pointerReadout);
    new MapFocus(*this);
}

QtCommandWindow::~QtCommandWindow() = default;

QToolBar* QtCommandWindow::buildPane(const char* objectName,
                                     std::span<const CommandObject> controls) {
    auto* pane = new QToolBar(this);
    pane->setObjectName(objectName);
    pane->setMovable(false);
    pane->setFloatable(false);
    pane->toggleViewAction()->setEnabled(false);
    for (const CommandObject& control : controls) {
        QWidget* widget =
            createControl(control, pane, [this](int id) { deliverCommand(id, 0, ButtonCommand); });
        pane->addWidget(widget);
        if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
            entry->installEventFilter(this);
            // Return in an entry plots what was typed, as the Plot button does.
            connect(entry, &QLineEdit::returnPressed, this,
                    [this] { deliverCommand(cmd::PlotButton, 0, ButtonCommand); });
        }
        controls_.emplace(control.id, widget);
    }
    addToolBar(Qt::TopToolBarArea, pane);
    return pane;
}

void QtCommandWindow::buildStatusBar(std::span<const StatusItem> fields,
                                     std::span<const StatusItem> readout) {
    for (const StatusItem& field : fields) statusBar()->addWidget(statusLabel(field));
    // The readout keeps its place at the right end, never covered by the
    // window system's own messages. It takes only the room the messages
    // leave: on a narrow window its text's end is cut, never the messages'.
    for (const StatusItem& field : readout) {
        QLabel* label = statusLabel(field);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        statusBar()->addPermanentWidget(label, 1);
    }
}

QLabel* QtCommandWindow::statusLabel(const StatusItem& field) {
    QLabel* label = createPlainLabel(toQString(field.text), statusBar());
    label->setProperty("astrivoId", field.id);
    label->setEnabled(field.sensitive != 0);
    // Width in dialog units, a quarter of the average character width.
    label->setMinimumWidth(field.width * label->fontMetrics().averageCharWidth() / 4);
    controls_.emplace(field.id, label);
    return label;
}

bool QtCommandWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
        // Not accepted, the override lets the shortcut through.
        if (std::find(accelerators_.begin(), accelerators_.end(), keys) != accelerators_.end()) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void QtCommandWindow::setCanvasWidget(QWidget* canvas) {
    setCentralWidget(canvas);
}

void QtCommandWindow::deliverCommand(int id, int value, int type) {
    if (sink_ != nullptr) sink_->handleCommand(id, value, type);
}

QAction* QtCommandWindow::menuAction(int id) const {
    auto found = actions_.find(id);
    return found != actions_.end() ? found->second : nullptr;
}

QToolBar* QtCommandWindow::paneToolBar(Pane pane) const {
    switch (pane) {
        case Pane::SkyView:
            return skyViewPane_;
        case Pane::GeoView:
            return geoViewPane_;
        case Pane::StatusBar:
            break;
    }
    return nullptr;
}

void QtCommandWindow::setCheckMark(int id, bool on) {
    if (QAction* action = menuAction(id)) setActionCheckMark(action, on);
}

void QtCommandWindow::setText(int id, const std::string& text) {
    const QString qtext = toQString(text);
    auto [first, last] = controls_.equal_range(id);
    for (auto it = first; it != last; ++it) setControlText(it->second, qtext);
}

std::string QtCommandWindow::readText(int id) const {
    auto found = controls_.find(id);
    if (found == controls_.end()) return {};
    return controlText(found->second).toStdString();
}

void QtCommandWindow::setFieldInvalid(int id, bool invalid) {
    auto [first, last] = controls_.equal_range(id);
    for (auto it = first; it != last; ++it) setControlInvalid(it->second, invalid);
}

void QtCommandWindow::showPane(Pane pane, bool on) {
    if (pane == Pane::StatusBar) {
        statusBar()->setVisible(on);
    } else {
        paneToolBar(pane)->setVisible(on);
    }
}

void QtCommandWindow::setTitle(const std::string& title) {
    setWindowTitle(toQString(title));
}

void QtCommandWindow::processPendingEvents() {
    QCoreApplication::processEvents();
}

void QtCommandWindow::tableNotice(const std::string& text) {
    showTableNotice(this, toQString(text));
}

void QtCommandWindow::notice(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Notice"), toQString(text),
                    QMessageBox::NoButton, this);
    // A notice may quote a typed name or a file's contents: shown as it is.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral(" OK "), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool QtCommandWindow::chooseFileToOpen(FileSelection& selection) {
    return chooseFile(this, selection, FileDialogMode::Open);
}

bool QtCommandWindow::chooseFileToSave(FileSelection& selection) {
    return chooseFile(this, selection, FileDialogMode::Save);
}

std::unique_ptr<Timer> QtCommandWindow::createTimer() {
    return std::make_unique<QtTimer>(
        [this] { deliverCommand(cmd::TimeLapseTick, 0, TimerCommand); });
}

void QtCommandWindow::exitApplication() {
    close();
    QCoreApplication::quit();
}

}  // namespace astrivo
