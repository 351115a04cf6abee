#include "Preferences.h"

#include "AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>
#include <cmath>
#include <limits>

Preferences Module1::Prefs;

namespace preferences {
namespace {

const QString fileName = QStringLiteral("Kubrane prefs");
constexpr std::int64_t marker = -200;
// Any first line below this is taken for the marker: older files had no marker line.
constexpr std::int64_t markerBelow = -100;
// Thirteen short numbers never need more; a larger file is read from its start only.
constexpr qint64 mostBytesRead = 64 * 1024;

// The fields in the order of the file's lines, which is not their declaration order.
using Field = std::int64_t Preferences::*;
constexpr std::array<Field, 12> fileOrder = {
    &Preferences::PrefWindowLeft,      &Preferences::PrefWindowTop,
    &Preferences::PrefWindowHeight,    &Preferences::PrefWindowWidth,
    &Preferences::PrefGraphiqueLeft,   &Preferences::PrefGraphiqueTop,
    &Preferences::PrefGraphiqueHeight, &Preferences::PrefGraphiqueWidth,
    &Preferences::PrefWinCaracLeft,    &Preferences::PrefWinCaracTop,
    &Preferences::PrefWinCaracHeight,  &Preferences::PrefWinCaracWidth,
};

// A line as a number: 0 unless the whole line (spaces aside) is a decimal number;
// fractions go toward zero.
double lineNumber(const QByteArray& line) {
    bool ok = false;
    const double number = line.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::trunc(number) : 0.0;
}

// Numbers beyond what a window coordinate can be give 0, hence the default, rather than a
// window nobody can reach.
std::int64_t asValue(double number) {
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<std::int64_t>(number);
}

class Lines {
public:
    explicit Lines(const QByteArray& text) : text(text) {}
    // The next line without its end-of-line ("\n" or "\r\n"); past the end, an empty line.
    QByteArray next() {
        if (at >= text.size())
            return QByteArray();
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(at, end - at);
        at = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

private:
    const QByteArray& text;
    qsizetype at = 0;
};

} // namespace

Preferences defaults() {
    Preferences values;
    values.PrefWindowLeft = 20;
    values.PrefWindowTop = 50;
    values.PrefWindowHeight = 418;
    values.PrefWindowWidth = 418;
    values.PrefGraphiqueLeft = 80;
    values.PrefGraphiqueTop = 50;
    values.PrefGraphiqueHeight = 380;
    values.PrefGraphiqueWidth = 459;
    values.PrefWinCaracLeft = 440;
    values.PrefWinCaracTop = 50;
    values.PrefWinCaracHeight = 418;
    values.PrefWinCaracWidth = 300;
    return values;
}

QString filePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(fileName);
}

Preferences parse(const QByteArray& text) {
    Lines lines(text);
    Preferences values;
    double first = lineNumber(lines.next());
    if (first < markerBelow)
        first = lineNumber(lines.next());
    values.*fileOrder[0] = asValue(first);
    for (std::size_t i = 1; i < fileOrder.size(); ++i)
        values.*fileOrder[i] = asValue(lineNumber(lines.next()));

    const Preferences fallback = defaults();
    for (Field field : fileOrder) {
        if (values.*field == 0)
            values.*field = fallback.*field;
    }
    return values;
}

QByteArray format(const Preferences& values) {
    QByteArray text = QByteArray::number(marker) + '\n';
    for (Field field : fileOrder)
        text += QByteArray::number(static_cast<qlonglong>(values.*field)) + '\n';
    return text;
}

Preferences read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return defaults();
    return parse(file.read(mostBytesRead));
}

bool save(const Preferences& values, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return fileio::writeAtomically(path, format(values));
}

} // namespace preferences

namespace Module1 {

void ReadPrefs() {
    Prefs = preferences::read(preferences::filePath());
}

bool savePrefs() {
    return preferences::save(Prefs, preferences::filePath());
}

} // namespace Module1
