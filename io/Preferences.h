// Where the three kinds of window (sheet, 3D view, characteristics) open: twelve values
// kept in memory while the program runs and in the text file "Kubrane prefs" between
// runs. The file holds the marker line "-200" and then one decimal integer per line, the
// four values of each window in the order left, top, height, width.
#pragma once

#include <QString>
#include <cstdint>

// The twelve window-geometry values, in pixels. 0 means "not set": reading replaces it by
// the default.
struct Preferences {
    std::int64_t PrefWindowTop = 0;
    std::int64_t PrefWindowLeft = 0;
    std::int64_t PrefWindowHeight = 0;
    std::int64_t PrefWindowWidth = 0;
    std::int64_t PrefGraphiqueLeft = 0;
    std::int64_t PrefGraphiqueTop = 0;
    std::int64_t PrefGraphiqueHeight = 0;
    std::int64_t PrefGraphiqueWidth = 0;
    std::int64_t PrefWinCaracTop = 0;
    std::int64_t PrefWinCaracLeft = 0;
    std::int64_t PrefWinCaracWidth = 0;
    std::int64_t PrefWinCaracHeight = 0;

    bool operator==(const Preferences&) const = default;
};

namespace Module1 {
// The program's values: all 0 until ReadPrefs fills them at start-up; each window reads
// its four when it opens and stores its geometry back when it closes.
extern Preferences Prefs;
} // namespace Module1

namespace preferences {

// The value every field takes when the file is missing or gives 0 for it.
Preferences defaults();

// The file "Kubrane prefs" directly in the user's configuration folder.
QString filePath();

// The values of the file's text: line 1 may be the marker (any number below -100) and is
// then skipped; a missing line, or one that is not a number, gives 0; fractions are
// truncated toward zero; then every 0 becomes its default.
Preferences parse(const QByteArray& text);
// The file's text: the marker, then the twelve values, one per line.
QByteArray format(const Preferences& values);

// The values of the file at path; the defaults when it is missing or cannot be read.
Preferences read(const QString& path);
// Writes the file at path, creating its folder when missing and replacing the file whole
// (an old file stays as it was if the new one cannot be written). False on failure.
bool save(const Preferences& values, const QString& path);

} // namespace preferences

namespace Module1 {
// Start-up: Prefs from the user's preferences file.
void ReadPrefs();
// Quit: Prefs to the user's preferences file. A failure is not reported to the user, who
// could do nothing about it; the result is there for the caller that cares.
bool savePrefs();
} // namespace Module1
