// Kubrane: parametric solids drawn in 3D from a small spreadsheet.
#include "CApp.h"
#include "CommandLine.h"
#include "ExportCommand.h"
#include "TextTables.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace {
// Qt's own dialogs (file dialogs, message boxes) speak the language of the interface:
// English for an English user, French otherwise.
void installQtTranslations(QApplication& app) {
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en"))
        return;
    auto* qtTable = new QTranslator(&app);
    if (qtTable->load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTable);
}

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int runWindows(int argc, char* argv[], const QStringList& documents) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kubrane"));
    QApplication::setApplicationVersion(QStringLiteral(KUBRANE_VERSION));
    texttables::installForUserLanguage();
    installQtTranslations(app);

    CApp application;
    // Documents handed over by the desktop arrive as paths on the command line.
    application.start(documents);
    return QApplication::exec();
}
} // namespace

int main(int argc, char* argv[]) {
    // Read before any application object exists: an export must not need an X server.
    const CommandLine line = parseCommandLine(argumentsOf(argc, argv));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("Kubrane %s\n", KUBRANE_VERSION);
        return 0;
    case CommandLine::Action::Invalid:
        std::fprintf(stderr, "kubrane: %s\n", line.error.toLocal8Bit().constData());
        return 1;
    case CommandLine::Action::Export: {
        QCoreApplication core(argc, argv);
        texttables::installForUserLanguage();
        return runExportCommand(line);
    }
    case CommandLine::Action::OpenWindows:
        break;
    }
    return runWindows(argc, argv, line.documents);
}
