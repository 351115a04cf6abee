/*
 * Finds the folder a file dialog starts in. A saved document gives its file's absolute folder.
 * Otherwise the writable Documents location is used if it is a directory, falling back to the home
 * folder.
 */
#include "DocumentFolder.h"

#include "CTableau.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace documentfolder {

QString userDocuments() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString of(const CTableau& sheet) {
    if (sheet.documentPath.isEmpty())
        return userDocuments();
    return QFileInfo(sheet.documentPath).absolutePath();
}

} // namespace documentfolder
