// Whether two sheets hold the same document: everything a file stores, doubles compared
// bit for bit (a NaN equals itself, 0 and -0 differ). Shared by the tests and the fuzzer.
#pragma once

#include "CCellule.h"
#include "CTableau.h"

#include <QString>
#include <cstring>

namespace sheetcomparison {

inline bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Empty when the cells hold the same record, otherwise what differs.
inline QString cellDifference(const CCellule& a, const CCellule& b) {
    if (a.GetType() != b.GetType())
        return QStringLiteral("kind %1 / %2").arg(a.GetType()).arg(b.GetType());
    if (a.NbVal != b.NbVal)
        return QStringLiteral("count %1 / %2").arg(a.NbVal).arg(b.NbVal);
    if (a.GetNom() != b.GetNom())
        return QStringLiteral("name \"%1\" / \"%2\"").arg(a.GetNom(), b.GetNom());
    for (int i = 0; i < a.NbVal; ++i) {
        if (a.GetText(i) != b.GetText(i))
            return QStringLiteral("text %1: \"%2\" / \"%3\"")
                .arg(i)
                .arg(a.GetText(i), b.GetText(i));
        if (!sameBits(a.GetValNum(i), b.GetValNum(i)))
            return QStringLiteral("value %1: %2 / %3")
                .arg(i)
                .arg(a.GetValNum(i))
                .arg(b.GetValNum(i));
    }
    return QString();
}

// The same cell as far as its texts go: kind, parameter count, name and formulas.
inline bool sameTexts(const CCellule& a, const CCellule& b) {
    if (a.GetType() != b.GetType() || a.NbVal != b.NbVal || a.GetNom() != b.GetNom())
        return false;
    for (int i = 0; i < a.NbVal; ++i) {
        if (a.GetText(i) != b.GetText(i))
            return false;
    }
    return true;
}

// Empty when the sheets hold the same document, otherwise the first difference.
inline QString documentDifference(const CTableau& a, const CTableau& b) {
    const auto number = [](std::int64_t n) { return QString::number(n); };
    const struct {
        const char* name;
        std::int64_t left, right;
    } fields[] = {
        {"NbRangees", a.NbRangees, b.NbRangees},
        {"NbColonnes", a.NbColonnes, b.NbColonnes},
        {"HautRangees", a.HautRangees, b.HautRangees},
        {"LargColonnes", a.LargColonnes, b.LargColonnes},
        {"SensLectHori", a.SensLectHori, b.SensLectHori},
        {"SensLectVerti", a.SensLectVerti, b.SensLectVerti},
        {"AffContour", a.AffContour, b.AffContour},
        {"AffSurface", a.AffSurface, b.AffSurface},
        {"AffSurfGris", a.AffSurfGris, b.AffSurfGris},
    };
    for (const auto& field : fields) {
        if (field.left != field.right)
            return QStringLiteral("%1 %2 / %3")
                .arg(QLatin1String(field.name), number(field.left), number(field.right));
    }
    for (std::int64_t row = 1; row <= a.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= a.NbColonnes; ++column) {
            const auto left = a.cell(row, column);
            const auto right = b.cell(row, column);
            const QString where = QStringLiteral("row %1 column %2: ").arg(row).arg(column);
            if (bool(left) != bool(right))
                return where + QStringLiteral("empty on one side only");
            if (left) {
                const QString difference = cellDifference(*left, *right);
                if (!difference.isEmpty())
                    return where + difference;
            }
        }
    }
    return QString();
}

} // namespace sheetcomparison
