// Writes the export benchmark's document: a new 200 x 50 sheet whose first 20 rows hold
// 1,000 boxes and next 20 rows 1,000 cylinders of 24 facets, each placed and turned
// differently, one in seven mirrored by a negative length. Every parameter is a plain
// number formula, so the document reads back the same in any version that reads it.
// Written with the program's own document writer: the fixture never disagrees with it.
//
//   cmake --build build-release --target bench_fixtures
#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "DocumentFile.h"
#include "SheetLimits.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_scene OUTPUT.sdx\n");
        return 2;
    }
    CTableau sheet;
    sheet.InitTableau(limits::NewSheetRows, limits::NewSheetColumns, 20, 80);
    for (int row = 1; row <= 40; ++row) {
        const bool boxes = row <= 20;
        for (int column = 1; column <= 50; ++column) {
            const auto solid = makeCell(boxes ? kind::Box : kind::Cylinder);
            const int length = (row * 50 + column) % 7 == 0 ? -10 : 10;
            const int values[9] = {column * 12, row * 12,      row + column,
                                   row % 90,    column % 45,   (row * column) % 360,
                                   length,      boxes ? 7 : 5, boxes ? 4 : 24};
            for (int i = 0; i < 9; ++i)
                solid->SetTEXT(QString::number(values[i]), i);
            sheet.setCell(row, column, solid);
        }
    }
    // Saved calculated, as a user saves it after Ctrl+K.
    sheet.Calcul();
    if (!document::saveToPath(sheet, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_scene: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
