/*
 * Runs the single dialog that asks whether to save changes. ask puts the document's name into the
 * question, focuses Save, runs the dialog modally and returns the answer as text: "Save", "NoSave"
 * or "Cancel". The buttons record their answer through answer(), while Escape and the close box go
 * through reject() and record "Cancel". Between questions the dialog is only hidden.
 */
#include "SaveChanges.h"

#include "TextConstants.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

SaveChanges& SaveChanges::instance() {
    // It is built on the first call and never freed. That is why quit() takes care not to close
    // it.
    static SaveChanges* single = new SaveChanges; // hidden between questions, never destroyed
    return *single;
}

SaveChanges::SaveChanges()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      saveButton(new QPushButton(Module1::bEnregistrer(), this)),
      noSaveButton(new QPushButton(Module1::bNePasEnregistrer(), this)),
      cancelButton(new QPushButton(Module1::bAnnuler(), this)) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Sans titre"));
    setFixedSize(341, 110);
    setModal(true);

    auto* caution = new QLabel(this);
    caution->setObjectName(QStringLiteral("Canvas1"));
    caution->setGeometry(13, 13, 46, 46);
    caution->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The icon comes from the current style's warning icon, drawn at 46 pixels.
    caution->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(46, 46));

    question = new QLabel(Module1::efEnregistrerModif(), this);
    question->setObjectName(QStringLiteral("StaticText1"));
    question->setGeometry(70, 20, 257, 48);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    noSaveButton->setObjectName(QStringLiteral("NoSave"));
    noSaveButton->setGeometry(13, 80, 135, 20);
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    cancelButton->setGeometry(154, 80, 71, 20);
    saveButton->setObjectName(QStringLiteral("Save"));
    saveButton->setGeometry(234, 80, 80, 20);
    saveButton->setDefault(true);
    saveButton->setAutoDefault(true);
    // Return answers Save whichever button has the focus.
    noSaveButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    connect(saveButton, &QPushButton::clicked, this, [this] { answer(QStringLiteral("Save")); });
    connect(noSaveButton, &QPushButton::clicked, this,
            [this] { answer(QStringLiteral("NoSave")); });
    connect(cancelButton, &QPushButton::clicked, this,
            [this] { answer(QStringLiteral("Cancel")); });
}

void SaveChanges::answer(const QString& button) {
    // Cancel ends the dialog Rejected and the other two Accepted. Callers read the answer text
    // that ask returns, not the result code.
    ButtonPressed = button;
    hide();
    done(button == QLatin1String("Cancel") ? Rejected : Accepted);
}

void SaveChanges::reject() {
    // Escape or the close box record Cancel before the default handling ends the dialog.
    ButtonPressed = QStringLiteral("Cancel");
    QDialog::reject();
}

QString SaveChanges::ask(const QString& documentName) {
    // "Enregistrer les modifications de « plan.sdx » ?": two untitled windows are told
    // apart by the window raised behind the question.
    const QString shownName =
        question->fontMetrics().elidedText(documentName, Qt::ElideMiddle, question->width() - 40);
    question->setText(Module1::efEnregistrerModifDe().arg(shownName));
    // With the focus and the default on Save, a bare Return saves.
    saveButton->setFocus();
    exec();
    // The text set by answer or reject while exec() ran.
    return ButtonPressed;
}
