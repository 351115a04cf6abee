/*
 * Builds Qt's save dialogs for documents and exports, and proposes the path Save As offers. The
 * default suffix follows whichever filter is selected, so a name typed without an extension gets
 * that filter's extension.
 */
#include "SaveDialog.h"

#include "CTableau.h"
#include "DocumentFolder.h"

#include <QDir>
#include <QFileDialog>

namespace savedialog {

namespace {
// "STL (*.stl)" gives "stl".
QString extensionOf(const QString& filter) {
    // Takes the text between the first dot and the next closing parenthesis: "Document (*.sdx)"
    // gives "sdx". A filter without a dot, or an empty filter list, gives an empty suffix, so
    // nothing is added.
    return filter.section(QLatin1Char('.'), 1, 1).section(QLatin1Char(')'), 0, 0);
}
} // namespace

QString ask(QWidget* parent, const QString& title, const QString& suggestedPath,
            const QStringList& filters) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(extensionOf(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    dialog.selectFile(suggestedPath);
    // Both a cancel and an accepted dialog with no file selected give an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString askForDocument(QWidget* parent, const QString& title, const QString& suggestedPath) {
    return ask(parent, title, suggestedPath, {QStringLiteral("Document (*.sdx)")});
}

QString proposedPath(const CTableau& sheet) {
    QString name = sheet.displayName();
    // The comparison ignores case, so "Plan.SDX" stays as it is while "Plan" becomes "Plan.sdx".
    if (!name.endsWith(QStringLiteral(".sdx"), Qt::CaseInsensitive))
        name += QStringLiteral(".sdx");
    return QDir(documentfolder::of(sheet)).filePath(name);
}

} // namespace savedialog
