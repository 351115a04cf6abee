#include "AtomicWrite.h"

#include <QSaveFile>

namespace fileio {

bool writeAtomically(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // Writing over the old file in place would lose it on a failure half-way.
    file.setDirectWriteFallback(false);
    // Unbuffered: bytes still buffered when commit() flushes them can fail there without
    // commit() noticing (Qt 6.4 then renames the cut file over the old one), so every byte
    // must have reached the file, with its errors seen, before commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Unless committed, the temporary file is removed when `file` goes.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError)
        return false;
    return file.commit();
}

} // namespace fileio
