// The child of the kill test: saves two documents over each other at one path, again and
// again, until it is killed. It says on standard output, unbuffered, when each save begins
// and ends, so that the test knows where each kill landed.
#include "CTableau.h"
#include "DocumentFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
void say(const QByteArray& line) {
    const QByteArray whole = line + '\n';
    if (::write(STDOUT_FILENO, whole.constData(), size_t(whole.size())) != whole.size())
        std::_Exit(3);
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: kubrane_save_loop PATH FIRST SECOND\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString sources[] = {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])};
    CTableau documents[2];
    for (int i = 0; i < 2; ++i) {
        if (document::openFromPath(documents[i], sources[i]) != document::ReadResult::Complete) {
            std::fprintf(stderr, "kubrane_save_loop: cannot read %s\n", argv[2 + i]);
            return 2;
        }
    }
    // The first save replaces whichever of the two the file holds with the other.
    int next = QFileInfo(path).size() == QFileInfo(sources[0]).size() ? 1 : 0;
    say("ready");
    for (long long save = 0;; ++save) {
        say("begin " + QByteArray::number(save));
        if (!document::saveToPath(documents[next], path)) {
            say("failed " + QByteArray::number(save));
            return 1;
        }
        say("end " + QByteArray::number(save));
        next = 1 - next;
    }
}
