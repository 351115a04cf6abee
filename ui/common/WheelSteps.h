// Turns wheel events into whole steps: one notch is 120 units of angleDelta(), down and
// right count positive, and the fractions a touchpad sends add up until they make a step.
#pragma once

#include <QPoint>

class WheelSteps {
public:
    // Adds an event's angleDelta and returns the whole steps it completes (x, y).
    QPoint add(QPoint angleDelta);

private:
    QPoint remainder;
};
