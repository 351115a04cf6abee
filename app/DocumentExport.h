// Exporting a document to a file for another program, chosen by the file's extension: the
// same road for the Exporter... command and the headless command line. The sheet is
// recalculated first, as Ctrl+K would, without marking the document modified.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

class CTableau;

namespace documentexport {

enum class Format { Stl, Obj, Png, Csv };

// The format of a file name's extension, in any letter case; none for any other.
std::optional<Format> formatOf(const QString& path);
// What is said of a path whose extension names no format.
QString unknownFormat(const QString& path);

struct Report {
    bool written = false;
    // Why nothing was written, when nothing was.
    QString failure;
    // One line for each cause of solids left out (STL and OBJ).
    QStringList skipped;
};

// Writes the sheet to path atomically: an existing file is replaced only by a complete new
// one, and a failure leaves no file of ours behind. An OBJ gets its MTL beside it. The
// picture size is used for PNG only.
Report exportSheet(CTableau& sheet, const QString& path, QSize pictureSize = QSize(800, 600));

} // namespace documentexport
