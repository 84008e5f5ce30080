#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace astrivo::testing {

// Compares two texts line by line and stops at the first line that differs,
// telling its number and both lines (cut to 200 characters). Large texts and
// files are compared this way: gtest's own message for two unequal strings
// sets their lines against each other and, for texts of megabytes, needs
// memory as the square of their size. A last line without its line end
// differs from one with it.
//     EXPECT_TRUE(sameLines(ours, reference));
inline ::testing::AssertionResult sameLines(std::string_view actual, std::string_view expected) {
    // One line of a text from `at`, where the texts have been equal so far.
    struct Line {
        bool ended;       // the text ended before it
        bool terminated;  // it has its line end
        std::string_view text;
        std::size_t next;  // where the line after it starts

        Line(std::string_view whole, std::size_t at) {
            const std::size_t end = whole.find('\n', at);
            ended = at >= whole.size();
            terminated = end != std::string_view::npos;
            text = whole.substr(std::min(at, whole.size()),
                                (terminated ? end : whole.size()) - std::min(at, whole.size()));
            next = terminated ? end + 1 : whole.size();
        }
        bool operator==(const Line& other) const {
            return ended == other.ended && terminated == other.terminated && text == other.text;
        }
        std::string shown() const {
            constexpr std::size_t kShown = 200;
            if (ended) return "(the text has ended)";
            std::string line = "\"" + std::string(text.substr(0, kShown)) + "\"";
            if (text.size() > kShown) line += " (" + std::to_string(text.size()) + " characters)";
            return terminated ? line : line + " (no line end)";
        }
    };
    std::size_t at = 0;
    for (std::size_t number = 1;; ++number) {
        const Line a(actual, at), e(expected, at);
        if (!(a == e)) {
            return ::testing::AssertionFailure()
                   << "the texts differ at line " << number << ":\n  actual:   " << a.shown()
                   << "\n  expected: " << e.shown();
        }
        if (a.ended || !a.terminated) return ::testing::AssertionSuccess();
        at = a.next;
    }
}

}  // namespace astrivo::testing
