#include "DocumentFile.h"

#include "AtomicWrite.h"
#include "CTableau.h"

#include <QDataStream>
#include <QFile>

namespace document {

bool saveToPath(CTableau& sheet, const QString& path) {
    // Encoded whole first: a document the format refuses never touches the disk.
    QByteArray bytes;
    if (!EncodeTableau(sheet, bytes))
        return false;
    if (!fileio::writeAtomically(path, bytes))
        return false;
    sheet.Modif = false;
    return true;
}

ReadResult openFromPath(CTableau& sheet, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::CannotOpen;
    QDataStream in(&file);
    return ReadTableau(sheet, in);
}

} // namespace document
