#pragma once

namespace astrivo {

// Where a command came from; passed as the command's type.
enum CommandType : int {
    MenuCommand = 1,     // a menu item or its accelerator
    ButtonCommand = 2,   // a button of a command pane
    TimerCommand = 3,    // a timer's expiry
    ProgramCommand = 4,  // issued by the program itself (e.g. the canvas)
};

// The receiver of every command id of the window: menu items, accelerators,
// the command panes' buttons, the canvas and the time-lapse timer.
class CommandSink {
  public:
    virtual ~CommandSink() = default;
    // Carries out command `id`; `value` and `type` (a CommandType) only say
    // how it was issued.
    virtual void handleCommand(int id, int value, int type) = 0;
};

}  // namespace astrivo
