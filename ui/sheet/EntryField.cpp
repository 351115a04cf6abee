#include "EntryField.h"

#include "CCellule.h"
#include "CellKinds.h"

#include <QKeyEvent>
#include <algorithm>

namespace {
// What the field takes from typing; a longer stored text still shows whole.
constexpr int kTypedLength = 100;
} // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kTypedLength);
    QFont larger = font();
    larger.setPointSize(12);
    setFont(larger);
    setToolTip(QString::fromUtf8(
        "Champ pour l'édition du contenu d'une cellule texte ou numérique. Permet également "
        "de donner un nom à une entité graphique."));
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!showing && hasSelectedText())
            selectedByUser = true;
    });
}

void EntryField::showCell(const CCellule* cell) {
    if (!cell)
        showCellText(QString(), false);
    else if (cell->GetType() == kind::Text)
        showCellText(cell->GetNom(), true);
    else if (cell->GetType() == kind::Number)
        showCellText(cell->GetText(0), true);
    else {
        showCellText(QString(), false);
        return;
    }
    setFocus();
}

void EntryField::showCellText(const QString& text, bool selectAll) {
    // The field's limit grows to show a longer stored text whole.
    setMaxLength(std::max<int>(kTypedLength, static_cast<int>(text.size())));
    showing = true;
    setText(text); // clears isModified()
    if (selectAll)
        this->selectAll();
    showing = false;
    selectedByUser = false;
}

namespace {
// The keys the window handles before the field: commits, moves between cells, Delete.
bool isOfferedToTheWindow(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Home:
        return key.modifiers().testFlag(Qt::ControlModifier);
    default:
        return false;
    }
}
} // namespace

bool EntryField::event(QEvent* event) {
    // Ctrl+Home is the field's own "start of text" shortcut: the window claims it first.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        keyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isOfferedToTheWindow(*key)) {
            if (event->type() == QEvent::ShortcutOverride) {
                // Not a shortcut of anyone: the key comes to this field as a key press.
                event->accept();
                return true;
            }
            if (keyDown(key->key(), key->modifiers())) {
                event->accept();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}
