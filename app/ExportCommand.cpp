/*
 * Runs the headless export: checks the output extension, reads the document into a local sheet,
 * exports it and reports on standard error. The extension is checked before the document is
 * opened, so a bad output name fails without reading anything. Only CannotOpen and HeaderRefused
 * stop early. A damaged read still exports, and that warning joins the skipped-solid lines in
 * turning exit status 0 into 2.
 */
#include "ExportCommand.h"

#include "CTableau.h"
#include "CommandLine.h"
#include "DocumentExport.h"
#include "DocumentFile.h"

#include <cstdio>

namespace {

void say(const QString& line) {
    std::fprintf(stderr, "kubrane: %s\n", line.toLocal8Bit().constData());
}

} // namespace

int runExportCommand(const CommandLine& line) {
    // constFirst needs a non-empty list. parseCommandLine returns the Export action only with
    // exactly one document.
    const QString& documentPath = line.documents.constFirst();
    if (!documentexport::formatOf(line.exportPath)) {
        say(documentexport::unknownFormat(line.exportPath));
        return 1;
    }
    CTableau sheet;
    const document::ReadResult read = document::openFromPath(sheet, documentPath);
    switch (read) {
    case document::ReadResult::CannotOpen:
        say(QStringLiteral("cannot open %1").arg(documentPath));
        return 1;
    case document::ReadResult::HeaderRefused:
        say(QStringLiteral("%1 is not a Kubrane document").arg(documentPath));
        return 1;
    // Every other result goes on to export, Damaged and UnknownKind included; they are warned
    // about only after a successful write.
    default:
        break;
    }
    const documentexport::Report report =
        documentexport::exportSheet(sheet, line.exportPath, line.pictureSize);
    if (!report.written) {
        say(report.failure);
        return 1;
    }
    bool warned = false;
    if (read == document::ReadResult::Damaged || read == document::ReadResult::UnknownKind) {
        say(QStringLiteral("%1 is damaged: exported the cells read before the damage")
                .arg(documentPath));
        warned = true;
    }
    for (const QString& skipped : report.skipped) {
        say(skipped);
        warned = true;
    }
    return warned ? 2 : 0;
}
