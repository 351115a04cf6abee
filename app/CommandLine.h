// The program's arguments, read before any window or application object exists: a
// headless export runs on a machine with no X server.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action {
        OpenWindows, // the documents named, in windows, as the desktop hands them over
        Export,      // kubrane --export OUT [--size WxH] DOC.sdx
        Help,
        Version,
        Invalid, // error says why
    };
    Action action = Action::OpenWindows;
    QStringList documents;
    QString exportPath;
    QSize pictureSize{800, 600};
    QString error;
};

// Reads the arguments that follow the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints.
QString commandLineHelp();
