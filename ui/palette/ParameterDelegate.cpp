/*
 * Tracks the one open editor in openEditor and its row in openRow; both are set by createEditor
 * and are mutable because it is const. Committing goes through commitData, which makes the view
 * call setModelData, which in turn tells edited. eventFilter and commitOpenEditor both commit and
 * then close with NoHint themselves, so the view does not move to another cell on its own.
 */
#include "ParameterDelegate.h"

#include "Beep.h"
#include "ShortText.h"

#include <QKeyEvent>
#include <QLineEdit>

ParameterDelegate::ParameterDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    // An editor closed by the list itself (focus leaving it, Escape) is no longer open, even
    // before it is deleted: committing it again would be refused by the list.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        if (editor == openEditor)
            openEditor.clear();
    });
}

QWidget* ParameterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    openEditor = editor;
    openRow = index.row();
    return editor;
}

void ParameterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    if (!shorttext::fits(line->text())) {
        Beep();
        return;
    }
    // QLineEdit::setText clears isModified, so an editor that was only filled from the model and
    // left untouched writes nothing back.
    if (model->data(index, Qt::EditRole).toString() == line->text() && !line->isModified())
        return; // opened and left without typing: nothing was edited
    model->setData(index, line->text(), Qt::EditRole);
    if (edited)
        edited(index.row(), index.column());
}

void ParameterDelegate::commitOpenEditor() {
    if (!openEditor)
        return;
    QWidget* editor = openEditor;
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
    openEditor.clear();
}

bool ParameterDelegate::holdsUnconfirmedTyping() const {
    const auto* editor = qobject_cast<const QLineEdit*>(openEditor.data());
    return editor && editor->isModified();
}

bool ParameterDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* editor = qobject_cast<QLineEdit*>(watched);
        const int code = key->key();
        if (editor && (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Tab ||
                       code == Qt::Key_Backtab)) {
            if (!shorttext::fits(editor->text())) {
                Beep(); // the text stays in the editor for the user to shorten
                return true;
            }
            // Backtab, which is how Shift-Tab often arrives, and Tab with Shift both go backward.
            // Return and Enter go forward whether or not Shift is held.
            const bool forward = code == Qt::Key_Return || code == Qt::Key_Enter ||
                                 (code == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            // The row is read before the commit and close, and moveRequested runs only after both,
            // so the next row is chosen from the row just left.
            const int row = openRow;
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            openEditor.clear();
            if (moveRequested)
                moveRequested(row, forward);
            // Returning true keeps the key away from the line edit and from Qt's own move to the
            // next column.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
