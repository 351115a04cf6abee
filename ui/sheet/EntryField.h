// The entry field above the grid. Return, Enter, Tab and Shift-Tab, the moves (Up, Down,
// Page Up, Page Down, Ctrl+Home) and Delete are offered to the window before the field
// handles them, so that Tab commits and moves instead of moving the keyboard focus and the
// arrows move between cells. The field knows whether the user has worked in it since it
// was given a cell's text: only then do undo and the clipboard keys act on its text.
#pragma once

#include <QLineEdit>
#include <functional>

class CCellule;

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryField(QWidget* parent = nullptr);

    // Given the key and its modifiers; returns true when the key was consumed.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> keyDown;

    // Shows what the field edits of a cell, as not yet worked on, and takes the focus for it:
    // a text cell's name or a number's formula, all of it selected; nothing for an empty
    // position. A solid is named in its palette, not here: the field is emptied and the
    // focus left where it is.
    void showCell(const CCellule* cell);
    // The user typed in the field since its cell was shown.
    bool wasEdited() const { return isModified(); }
    // The user typed or selected text in the field since its cell was shown (the selection
    // made when the cell was shown does not count).
    bool wasTouched() const { return isModified() || selectedByUser; }

protected:
    bool event(QEvent* event) override;

private:
    // Shows a text, all of it selected when asked, as not yet worked on.
    void showCellText(const QString& text, bool selectAll);

    bool showing = false;
    bool selectedByUser = false;
};
