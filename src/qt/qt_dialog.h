#pragma once

#include <QDialog>
#include <QPointer>
#include <map>
#include <span>

#include "platform/dialog_host.h"

namespace astrivo {

// The QDialog of one control table. A Cancel or OK button ends it with the
// button's id as result; the handler hears of every button first.
class ControlDialog : public QDialog {
  public:
    ControlDialog(QWidget* parent, const QString& caption, std::span<const CommandObject> controls,
                  DialogHandler& handler);

    // Returns the widget of the control with that id, or nullptr.
    QWidget* control(int id) const;
    // Sets the text of every message-line label.
    void setMessage(const QString& message);
    // Shows the dialog beside the work: without taking the focus from the
    // window that has it and, the first time, level with the top of the map
    // (the main window's central area), just right of the frame when the
    // screen has room there, else just left of it, else inside the map's
    // right edge, clear of the middle of any map twice its width; later
    // where the user last put it.
    void showBeside();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buttonPressed(int id);
    void placeBesideParent();
    // Gives an entry a completer whose list the handler fills after every
    // edit, matched anywhere in an entry and in any case.
    void offerCompletions(int id, QWidget* entry);

    DialogHandler& handler_;
    std::map<int, QWidget*> controls_;
    std::span<const CommandObject> table_;
    bool placed_ = false;
};

// A Dialog over a ControlDialog; deletes it unless Qt already did (with its parent).
class QtDialog : public Dialog {
  public:
    explicit QtDialog(ControlDialog* dialog) : dialog_(dialog) {}
    ~QtDialog() override;
    QtDialog(const QtDialog&) = delete;
    QtDialog& operator=(const QtDialog&) = delete;

    int showModal(const std::string& message) override;
    void showModeless(const std::string& message) override;
    bool isShown() const override;
    void close() override;
    void setCaption(const std::string& caption) override;
    void setText(int id, const std::string& text) override;
    std::string readText(int id) const override;
    void setFieldInvalid(int id, bool invalid) override;
    void setValue(int id, int value) override;

  private:
    QPointer<ControlDialog> dialog_;
};

}  // namespace astrivo
