// The system beep, behind one replaceable function so that tests can hear it.
#pragma once

#include <functional>

void Beep();
// Installs the function that beeps and returns the previous one; empty restores the
// system's beep.
std::function<void()> SetBeeper(std::function<void()> beeper);
