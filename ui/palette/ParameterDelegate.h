// The editor of a parameter's formula in the palette's list. It writes back only what the
// user typed (filling the list is never an edit), refuses a text the document could not
// hold, and turns Return, Enter, Tab and Shift-Tab into a move to another parameter row
// instead of Qt's move to the next column.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class ParameterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ParameterDelegate(QObject* parent = nullptr);

    // Told after the text of (row, column) was written back by the user's edit.
    std::function<void(int row, int column)> edited;
    // Told on Return, Enter (forward true) and Tab (forward unless Shift) once the edit is
    // committed: the row being edited and the direction.
    std::function<void(int row, bool forward)> moveRequested;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // Commits and closes the editor that is open, if any.
    void commitOpenEditor();
    // An editor is open with typing not yet written back.
    bool holdsUnconfirmedTyping() const;
    bool isEditing() const { return !openEditor.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    mutable QPointer<QWidget> openEditor;
    mutable int openRow = -1;
};
