#include "DocumentFile.h"

#include "CTableau.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace document {

bool saveToPath(CTableau& sheet, const QString& path) {
    QSaveFile file(path);
    // Writing over the old file in place would lose it on a failure half-way.
    file.setDirectWriteFallback(false);
    // Unbuffered: bytes still buffered when commit() flushes them can fail there without
    // commit() noticing (Qt 6.4 then renames the cut file over the old one), so every byte
    // must have reached the file, with its errors seen, before commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    QDataStream out(&file);
    // Unless committed, the temporary file is removed when `file` goes.
    if (!SaveTableau(sheet, out) || out.status() != QDataStream::Ok || !file.flush() ||
        file.error() != QFileDevice::NoError)
        return false;
    if (!file.commit())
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
