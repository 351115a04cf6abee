// kubrane_soak [--views] SECONDS [SEED]: the whole program driven by random user actions for
// SECONDS, reproducibly from SEED (a random one when none is given). With --views, 3D views
// are opened, turned and closed too; run it with leak detection off (Mesa's leaks carry no
// library name to suppress them by). Prints the number of actions and the seed; exits with
// a non-zero status on any fault.
#include "Soak.h"
#include "TextTables.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {
QtMessageHandler qtHandler = nullptr;

// Qt's font database says so once for each installed font and script without OpenType tables
// when the junk typed in other scripts is painted: a remark on the fonts of the machine, not
// on the program, and hundreds of lines of it.
void messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.trimmed().startsWith(QLatin1String("OpenType support missing for")))
        return;
    qtHandler(type, context, message);
}
} // namespace

int main(int argc, char* argv[]) {
    Soak::Options options;
    QStringList numbers;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--views"))
            options.views = true;
        else
            numbers << argument;
    }
    bool secondsRead = false, seedRead = true;
    if (!numbers.isEmpty())
        options.seconds = numbers[0].toLongLong(&secondsRead);
    if (numbers.size() > 1)
        options.seed = numbers[1].toUInt(&seedRead);
    else
        options.seed = QRandomGenerator::system()->generate();
    if (numbers.size() > 2 || !secondsRead || !seedRead || options.seconds < 0) {
        std::fprintf(stderr, "usage: kubrane_soak [--views] SECONDS [SEED]\n");
        return 2;
    }

    // The preferences, Qt's own settings and the documents stay in a folder of the soak's:
    // nothing of the user's is read or written.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));

    qtHandler = qInstallMessageHandler(messages);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // whole lines, even when a sanitizer ends the run
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kubrane"));
    texttables::installForUserLanguage();
    Soak soak(options);
    return soak.run();
}
