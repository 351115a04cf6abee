/*
 * Builds the Save As dialog and the path it proposes for a document.
 */
#include "SaveDialog.h"

#include "CTableau.h"
#include "DocumentFolder.h"

#include <QDir>
#include <QFileDialog>

namespace savedialog {

QString ask(QWidget* parent, const QString& title, const QString& suggestedPath) {
    QFileDialog dialog(parent, title, QString(), QStringLiteral("Document (*.sdx)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("sdx"));
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString proposedPath(const CTableau& sheet) {
    QString name = sheet.displayName();
    // The comparison ignores case, so a name already ending in ".SDX" gets no second extension.
    if (!name.endsWith(QStringLiteral(".sdx"), Qt::CaseInsensitive))
        name += QStringLiteral(".sdx");
    return QDir(documentfolder::of(sheet)).filePath(name);
}

} // namespace savedialog
