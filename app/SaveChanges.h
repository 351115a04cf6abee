// The question asked before a changed document closes. One dialog for the whole program,
// hidden after each answer and shown again for the next question.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class SaveChanges : public QDialog {
    Q_OBJECT
public:
    static SaveChanges& instance();

    // "Save", "NoSave" or "Cancel": the last button pressed. Escape and the window's close
    // button answer "Cancel".
    QString ButtonPressed;

    // Shows the question about the named document modally and returns the answer.
    QString ask(const QString& documentName);

    QPushButton* Save() const { return saveButton; }
    QPushButton* NoSave() const { return noSaveButton; }
    QPushButton* Cancel() const { return cancelButton; }

    void reject() override;

private:
    SaveChanges();
    void answer(const QString& button);

    QLabel* question;
    QPushButton* saveButton;
    QPushButton* noSaveButton;
    QPushButton* cancelButton;
};
