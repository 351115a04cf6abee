/*
 * Every Beep() call goes through one static function object, which starts as QApplication::beep.
 * SetBeeper swaps that object and returns the old one. An empty replacement puts the system beep
 * back.
 */
#include "Beep.h"

#include <QApplication>

namespace {
std::function<void()>& beeper() {
    static std::function<void()> current = [] { QApplication::beep(); };
    return current;
}
} // namespace

void Beep() {
    beeper()();
}

std::function<void()> SetBeeper(std::function<void()> replacement) {
    std::function<void()> previous = std::move(beeper());
    beeper() =
        replacement ? std::move(replacement) : std::function<void()>([] { QApplication::beep(); });
    return previous;
}
