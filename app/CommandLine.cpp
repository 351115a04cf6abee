/*
 * Turns the program's arguments into a CommandLine in a single pass from left to right. "--help"
 * and "--version" end the pass at once. "--export" and "--size" each take the next argument as
 * their value, "--" makes everything after it a document, and any other "--" word is invalid. Once
 * the pass is over, the combinations are checked: "--size" needs "--export", and an export needs
 * an output path and exactly one document. Every error goes through invalid(), which carries the
 * reason in error.
 */
#include "CommandLine.h"

#include "ScenePicture.h"

#include <QRegularExpression>

namespace {

// "800x600": two whole numbers of 1 to the largest picture side.
bool readSize(const QString& text, QSize& size) {
    // The pattern is anchored and allows one to five digits on each side, with a lowercase or
    // capital x between them. "800X600" matches; "800x" and "123456x1" do not.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    // At most five digits means at most 99999, so toInt cannot overflow. Zero or a side above
    // MaxSide is caught by the range check below.
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    const auto inRange = [](int side) { return side >= 1 && side <= scenepicture::MaxSide; };
    if (!inRange(width) || !inRange(height))
        return false;
    // size is written only on success, so a rejected value never replaces the default 800x600.
    size = QSize(width, height);
    return true;
}

CommandLine invalid(const QString& why) {
    CommandLine line;
    line.action = CommandLine::Action::Invalid;
    line.error = why;
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool exporting = false;
    bool sizeGiven = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After "--" even "--help" or "-h" is a file name. For example, "-- --help" opens a
        // document called "--help".
        if (optionsEnded) {
            line.documents << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // This returns at the first help word, whatever follows. Anything before it has already
        // been checked, though: "--bogus --help" is Invalid, not Help.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == QLatin1String("--export") || argument == QLatin1String("--size")) {
            // A value-taking option as the last argument is an error. For example, a lone "--size"
            // gives "--size needs a value".
            if (i + 1 >= arguments.size())
                return invalid(QStringLiteral("%1 needs a value").arg(argument));
            // The ++i consumes the value, so it is never read as a document or an option.
            // "--export --help" therefore exports to a file named "--help".
            const QString& value = arguments.at(++i);
            if (argument == QLatin1String("--export")) {
                exporting = true;
                // When "--export" is given twice, the last path wins; the same holds for "--size".
                line.exportPath = value;
            } else if (!readSize(value, line.pictureSize)) {
                return invalid(
                    QStringLiteral("size \"%1\" is not WIDTHxHEIGHT with sides of 1 to %2 pixels")
                        .arg(value)
                        .arg(scenepicture::MaxSide));
            } else {
                sizeGiven = true;
            }
            continue;
        }
        // Only a double dash marks an option. A word such as "-v" falls through and is taken as a
        // document.
        if (argument.startsWith(QLatin1String("--")))
            return invalid(QStringLiteral("unknown option %1 (see --help)").arg(argument));
        line.documents << argument;
    }
    // Checked only after every argument is read, so "--size 10x10 --export a.png d.sdx" is
    // accepted in either order.
    if (!exporting) {
        if (sizeGiven)
            return invalid(QStringLiteral("--size goes with --export"));
        return line;
    }
    // Reached with `--export ""`: the option was present but named no file.
    if (line.exportPath.isEmpty())
        return invalid(QStringLiteral("--export needs an output file"));
    // Zero documents, or two such as "a.sdx b.sdx", are both refused for an export.
    if (line.documents.size() != 1)
        return invalid(QStringLiteral("--export takes exactly one document"));
    line.action = CommandLine::Action::Export;
    return line;
}

QString commandLineHelp() {
    // These lines describe what the rest of the program is expected to do. Changes to the options
    // or exit codes must be made here as well.
    return QStringLiteral(
        "Usage: kubrane [DOCUMENT.sdx ...]\n"
        "       kubrane --export OUT [--size WxH] DOCUMENT.sdx\n"
        "\n"
        "Without --export, opens each document in a window.\n"
        "\n"
        "Options:\n"
        "  --export OUT   recalculate the document and write OUT, with no window;\n"
        "                 the format follows OUT's extension:\n"
        "                   .stl  binary STL of the boxes and cylinders\n"
        "                   .obj  Wavefront OBJ of every solid, with its .mtl beside it\n"
        "                   .png  the scene as a new 3D view of that size shows it\n"
        "                   .csv  the sheet's values (RFC 4180)\n"
        "  --size WxH     picture size for .png (default 800x600)\n"
        "  --help         show this help\n"
        "  --version      show the version\n"
        "\n"
        "Exit status: 0 written; 2 written, but the document was damaged or solids were\n"
        "skipped; 1 nothing written.\n");
}
