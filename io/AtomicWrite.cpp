#include "AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

// A name no person gives a file: what a save killed half-way leaves is recognised by it and
// removed by the next save of the same file, and nothing else ever is.
const QString partialMarker = QStringLiteral(".kubrane-partial-");

// The file a write to path replaces: the target of a symbolic link, as a save through a
// link must keep the link.
QString finalPathOf(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QString() : info.absoluteFilePath();
}

bool writeAll(int descriptor, QByteArrayView bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + at, size_t(bytes.size() - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
    }
    return true;
}

// A new file beside the final one, created for this write only; -1 when none can be.
int createPartial(const QString& finalPath, mode_t mode, QByteArray& partialName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::system()->generate(), 36);
        partialName = QFile::encodeName(finalPath + partialMarker + suffix);
        const int descriptor =
            ::open(partialName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The leftovers of earlier saves of the file that never reached their rename.
void removeLeftovers(const QString& finalPath) {
    const QFileInfo info(finalPath);
    const QString prefix = info.fileName() + partialMarker;
    QDir folder = info.absoluteDir();
    // Compared by hand: a document's own name may hold characters a wildcard would read.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(prefix))
            folder.remove(name);
    }
}

void syncFolder(const QString& finalPath) {
    const QByteArray folder = QFile::encodeName(QFileInfo(finalPath).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

bool writeAtomically(const QString& path, QByteArrayView bytes) {
    const QString finalPath = finalPathOf(path);
    if (finalPath.isEmpty())
        return false;
    const QByteArray finalName = QFile::encodeName(finalPath);
    // A file that exists keeps its permissions; a new one gets the umask's.
    struct stat existing {};
    const bool replacing = ::stat(finalName.constData(), &existing) == 0;
    if (replacing && (S_ISDIR(existing.st_mode) || ::access(finalName.constData(), W_OK) != 0))
        return false;

    QByteArray partialName;
    const int descriptor = createPartial(finalPath, 0666, partialName);
    if (descriptor < 0)
        return false;
    // The new bytes reach the disk before the rename makes them the file: a crash of the
    // machine right after the save must not leave an empty document behind.
    bool whole = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (whole && replacing)
        whole = ::fchmod(descriptor, existing.st_mode & 07777) == 0;
    whole = ::close(descriptor) == 0 && whole;
    // The rename replaces the old file in one step: a reader, or a process killed at any
    // moment, finds the old file or the new one whole, never a part of either.
    if (!whole || ::rename(partialName.constData(), finalName.constData()) != 0) {
        ::unlink(partialName.constData());
        return false;
    }
    syncFolder(finalPath);
    removeLeftovers(finalPath);
    return true;
}

} // namespace fileio
