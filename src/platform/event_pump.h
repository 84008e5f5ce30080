#pragma once

namespace astrivo {

// Lets a long operation keep the window alive: a command chosen meanwhile
// runs, nested, inside the call.
class EventPump {
  public:
    virtual ~EventPump() = default;
    // Dispatches every event waiting in the queue, then returns.
    virtual void processPendingEvents() = 0;
};

}  // namespace astrivo
