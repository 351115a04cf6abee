/*
 * Writes a sheet to a file in the format its extension names. formatOf maps the extension, and
 * exportSheet sends the sheet to the matching writer. STL and OBJ mesh the sheet and report
 * skipped solids, PNG draws the scene, and CSV encodes the values. PNG and CSV call
 * recalculateForExport first. Every file goes through fileio::writeAtomically, and the outcome
 * comes back as a Report. Either written is true, or failure says why.
 */
#include "DocumentExport.h"

#include "AtomicWrite.h"
#include "CTableau.h"
#include "CsvEncoder.h"
#include "ExportRecalculation.h"
#include "ObjEncoder.h"
#include "SceneMesh.h"
#include "ScenePicture.h"
#include "StlEncoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace documentexport {

namespace {

// A zero count adds no line. For example, inError 1 and noVolume 3 give "skipped 1 solid in error"
// and "skipped 3 solids with no volume", in that order.
QStringList skipLines(const exporting::SkipCounts& skipped) {
    QStringList lines;
    const auto add = [&lines](std::int64_t count, const char* why) {
        if (count > 0)
            lines << QStringLiteral("skipped %1 %2 %3")
                         .arg(count)
                         .arg(count == 1 ? QStringLiteral("solid") : QStringLiteral("solids"))
                         .arg(QLatin1String(why));
    };
    add(skipped.inError, "in error");
    add(skipped.notFinite, "with a value that is not finite");
    add(skipped.noVolume, "with no volume");
    return lines;
}

Report failed(const QString& why) {
    Report report;
    report.failure = why;
    return report;
}

Report writeOrFail(const QString& path, const QByteArray& bytes) {
    if (!fileio::writeAtomically(path, bytes))
        return failed(QStringLiteral("cannot write %1").arg(path));
    Report report;
    report.written = true;
    return report;
}

Report exportObj(CTableau& sheet, const QString& path) {
    const exporting::SceneMesh scene = exporting::meshSheet(sheet);
    // The OBJ's own file name is passed to the encoder, and the library is written in the same
    // directory as the OBJ.
    const exporting::ObjFiles files = exporting::encodeObj(scene, QFileInfo(path).fileName());
    const QString mtlPath = QFileInfo(path).dir().filePath(files.mtlFileName);
    // The materials first: an OBJ is never left naming a library that is not there. When
    // the OBJ then fails, a library this export created goes too.
    const bool mtlExisted = QFileInfo::exists(mtlPath);
    if (!fileio::writeAtomically(mtlPath, files.mtl))
        return failed(QStringLiteral("cannot write %1").arg(mtlPath));
    if (!fileio::writeAtomically(path, files.obj)) {
        if (!mtlExisted)
            QFile::remove(mtlPath);
        return failed(QStringLiteral("cannot write %1").arg(path));
    }
    Report report;
    report.written = true;
    // Skipped lines are attached only on success; the failure returns above carry none.
    report.skipped = skipLines(scene.skipped);
    return report;
}

Report exportPng(CTableau& sheet, const QString& path, QSize size) {
    exporting::recalculateForExport(sheet);
    QString problem;
    // draw fills problem when it returns a null image, and that text goes into the failure.
    const QImage picture = scenepicture::draw(sheet, size, problem);
    if (picture.isNull())
        return failed(QStringLiteral("cannot draw the picture: %1").arg(problem));
    QByteArray bytes;
    // The PNG is encoded into memory first. That way an encoding failure creates no file, and the
    // atomic write gets the complete bytes at once.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return failed(QStringLiteral("cannot encode the picture: %1").arg(writer.errorString()));
    return writeOrFail(path, bytes);
}

} // namespace

std::optional<Format> formatOf(const QString& path) {
    // Only the last suffix counts, in any letter case: "Plan.STL" and "a.tar.stl" are both STL. A
    // name with no extension gives none.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("stl"))
        return Format::Stl;
    if (extension == QLatin1String("obj"))
        return Format::Obj;
    if (extension == QLatin1String("png"))
        return Format::Png;
    if (extension == QLatin1String("csv"))
        return Format::Csv;
    return std::nullopt;
}

QString unknownFormat(const QString& path) {
    return QStringLiteral("unknown extension of %1 (stl, obj, png or csv)").arg(path);
}

Report exportSheet(CTableau& sheet, const QString& path, QSize pictureSize) {
    const std::optional<Format> format = formatOf(path);
    if (!format)
        return failed(unknownFormat(path));
    switch (*format) {
    case Format::Stl: {
        const exporting::SceneMesh scene = exporting::meshSheet(sheet);
        Report report = writeOrFail(path, exporting::encodeStl(scene));
        // As with OBJ, skipped lines go with a successful write only.
        if (report.written)
            report.skipped = skipLines(scene.skipped);
        return report;
    }
    case Format::Obj:
        return exportObj(sheet, path);
    case Format::Png:
        return exportPng(sheet, path, pictureSize);
    case Format::Csv:
        exporting::recalculateForExport(sheet);
        return writeOrFail(path, exporting::encodeCsv(sheet));
    }
    // Not reached for any of the four formats, since each case returns.
    return failed(QStringLiteral("unknown format"));
}

} // namespace documentexport
