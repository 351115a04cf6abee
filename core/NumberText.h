// Characters and number texts of the formula language: letters, digits, the check of a
// decimal number (either "." or "," as separator) and of a whole number.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace Module1 {

// ASCII letters only: a reference's column is a run of these.
inline bool Caractere(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}
inline bool Chiffre(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9';
}
// Tests the first character of a text; the empty text is neither a letter nor a digit.
inline bool Caractere(QStringView c) {
    return !c.isEmpty() && Caractere(c.front());
}
inline bool Chiffre(QStringView c) {
    return !c.isEmpty() && Chiffre(c.front());
}

// Accepts digits with at most one separator ("." or ","), spaces anywhere, and signs only
// before the first digit or separator ("+" any number of times, then at most one "-").
// On success the text becomes its normalised form: spaces dropped, the separator written
// ",". On failure the text is left unchanged. The empty text is accepted.
bool CheckFloat(QString& text);

// Accepts digits and spaces only; on success the spaces are dropped.
bool CheckInt(QString& text);

// CheckFloat and the reading of the number in one step, without allocating: false when
// CheckFloat refuses the text. The digits before the separator are the whole part, those
// after it the fraction, each optional (the empty text reads 0); a "-" makes it negative.
// The result is the nearest double; beyond the range of doubles, an infinity or 0.
bool readFloat(QStringView text, double& value);

} // namespace Module1
