#include "EntryField.h"

#include <QKeyEvent>

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {}

bool EntryField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && keyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (keyDown(key->key(), key->modifiers().testFlag(Qt::ShiftModifier))) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QLineEdit::event(event);
}
