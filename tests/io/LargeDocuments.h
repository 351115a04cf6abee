// Two large documents that differ in every position, for the tests that save one over the
// other: a killed save must leave one of them whole. Their cells carry long texts, so that
// writing the file is a good part of the time a save takes, not only encoding the cells.
#pragma once

#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"

#include <memory>
#include <vector>

namespace largedocuments {

// A text of about `length` characters made of the piece repeated.
inline QString longText(const QString& piece, int length) {
    QString text;
    while (text.size() + piece.size() <= length)
        text += piece;
    return text;
}

// A new sheet's 200 x 50 positions, every tenth one from `first` holding a cell of the kinds
// given in turn, with a long name and long formulas of its own.
inline std::unique_ptr<CTableau> filledSheet(const std::vector<qint32>& kinds, int first,
                                             const QString& tag) {
    auto sheet = std::make_unique<CTableau>();
    sheet->InitTableau(200, 50, 20, 80);
    for (int position = first, n = 0; position < 200 * 50; position += 10, ++n) {
        auto cell = makeCell(kinds[std::size_t(n) % kinds.size()]);
        cell->SetNom(longText(tag + QString::number(position) + QLatin1Char(' '), 250));
        for (int i = 0; i < cell->NbVal; ++i) {
            cell->SetTEXT(longText(QStringLiteral("A%1*%2+").arg(i + 1).arg(position), 250), i);
            cell->SetValNum(position + i / 16.0, i);
        }
        sheet->setCell(position / 50 + 1, position % 50 + 1, std::move(cell));
    }
    return sheet;
}

// Boxes and cylinders: about 2.6 MB.
inline std::unique_ptr<CTableau> solids() {
    return filledSheet({kind::Box, kind::Cylinder}, 0, QStringLiteral("solid "));
}

// Numbers, texts and points in other positions, with other display options: about 0.7 MB.
inline std::unique_ptr<CTableau> values() {
    auto sheet = filledSheet({kind::Number, kind::Text, kind::Point}, 2, QStringLiteral("value "));
    sheet->AffContour = 0;
    sheet->SensLectVerti = -1;
    return sheet;
}

} // namespace largedocuments
