// The entry field above the grid. Return, Enter, Tab and Shift-Tab are offered to the
// window before the field handles them, so that Tab commits and moves instead of moving
// the keyboard focus.
#pragma once

#include <QLineEdit>
#include <functional>

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryField(QWidget* parent = nullptr);

    // Given the key and whether Shift is held; returns true when the key was consumed.
    std::function<bool(int key, bool shift)> keyDown;

protected:
    bool event(QEvent* event) override;
};
