#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/command_sink.h"

namespace astrivo::testing {

// Records every command it receives.
struct RecordingSink : CommandSink {
    std::vector<int> ids;
    std::vector<int> types;
    void handleCommand(int id, int /*value*/, int type) override {
        ids.push_back(id);
        types.push_back(type);
    }
};

// Once a modal widget comes up (a modal call is about to block), hands it to
// `answer`, which must close it, as a user would.
inline void answerNextModal(std::function<void(QWidget*)> answer) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer = std::move(answer), poll] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(modal);
            *poll = nullptr;  // break the cycle that keeps this alive
        } else {
            QTimer::singleShot(10, *poll);
        }
    };
    QTimer::singleShot(0, *poll);
}

// Returns the child widget with that control id, or nullptr.
template <typename T>
T* findControl(const QWidget* parent, int id) {
    for (T* child : parent->findChildren<T*>()) {
        if (child->property("astrivoId").toInt() == id) return child;
    }
    return nullptr;
}

}  // namespace astrivo::testing
