#include "headless/headless_printer.h"

namespace astrivo {

HeadlessPrinter::HeadlessPrinter(int width, int height) : page_(width, height) {}

bool HeadlessPrinter::setUp(const std::string& fileName) {
    setUpFileNames_.push_back(fileName);
    confirmed_ = true;
    if (!answers_.empty()) {
        confirmed_ = answers_.front();
        answers_.pop_front();
    }
    return confirmed_;
}

bool HeadlessPrinter::begin(const std::string& title) {
    // A job needs a confirmed set-up and may not begin inside another one.
    if (!confirmed_ || !canBegin_ || printing_) return false;
    titles_.push_back(title);
    printing_ = true;
    ++beginCount_;
    return true;
}

void HeadlessPrinter::end() {
    if (!printing_) return;
    printing_ = false;
    confirmed_ = false;
    ++endCount_;
}

}  // namespace astrivo
