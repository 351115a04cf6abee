// Arbitrary bytes as a document: reading must never crash, never read past the end, and
// never size a sheet the bytes cannot hold beyond limits::MaxPositionsBeyondBytes
// positions; whatever sheet it leaves must save and read back the same (doubles bit for
// bit), unless the save is refused for a text that no longer fits (invalid UTF-8 read as
// U+FFFD takes three bytes per bad byte). The same bytes cut short read as a part of the
// same document: the same size, and every cell they give is the cell the whole bytes give
// at its place. Headers of more positions than this target's own cap that the bytes do not
// hold are only checked to be refused when the reader must refuse them: sizing and saving
// a sheet of a million empty positions for every such input would slow the fuzzing down to
// a crawl without reaching any other code.
#include "CCellule.h"
#include "CTableau.h"
#include "DocumentBytes.h"
#include "DocumentFormat.h"
#include "MessageErreur.h"
#include "SheetComparison.h"
#include "SheetLimits.h"

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "fuzz_document: %s %s\n", what, qUtf8Printable(detail));
    std::abort();
}

bool someTextDoesNotFit(const CTableau& sheet) {
    const auto tooLong = [](const QString& text) { return text.toUtf8().size() > 255; };
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
            const auto cell = sheet.cell(row, column);
            if (!cell)
                continue;
            if (tooLong(cell->GetNom()))
                return true;
            for (int i = 0; i < cell->NbVal; ++i) {
                if (tooLong(cell->GetText(i)))
                    return true;
            }
        }
    }
    return false;
}

// Positions the target sizes a sheet for beyond what the bytes hold.
constexpr std::int64_t ownCap = 4'096;

// The positions the header declares beyond those the bytes could hold, 0 for none or for a
// header the reader refuses on its sides.
std::int64_t positionsBeyondBytes(const QByteArray& input) {
    if (input.size() < 16)
        return 0;
    const std::int64_t rows = qFromBigEndian<qint32>(input.constData());
    const std::int64_t columns = qFromBigEndian<qint32>(input.constData() + 4);
    if (rows < 0 || columns < 0 || rows > limits::MaxSide || columns > limits::MaxSide)
        return 0;
    const std::int64_t positions = rows * columns;
    return positions * 4 > input.size() - 16 ? positions : 0;
}

// Each cell the cut bytes gave is the one the whole bytes gave at its place.
void verifyPartOf(const CTableau& part, const CTableau& whole) {
    if (part.NbRangees != whole.NbRangees || part.NbColonnes != whole.NbColonnes ||
        part.HautRangees != whole.HautRangees || part.LargColonnes != whole.LargColonnes)
        fail("the bytes cut short give a sheet of another size");
    for (std::int64_t row = 1; row <= part.NbRangees; ++row) {
        for (std::int64_t column = 1; column <= part.NbColonnes; ++column) {
            const CCellule* cell = part.borrowCell(row, column);
            if (!cell)
                continue;
            const CCellule* same = whole.borrowCell(row, column);
            if (!same)
                fail("the bytes cut short give a cell the whole bytes do not");
            const QString difference = sheetcomparison::cellDifference(*cell, *same);
            if (!difference.isEmpty())
                fail("the bytes cut short give another cell:", difference);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Module1::SetMessagePresenter([](std::int64_t, const QString&) {});
        return true;
    }();
    (void)quiet;

    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::int64_t beyond = positionsBeyondBytes(input);
    if (beyond > ownCap) {
        if (beyond > limits::MaxPositionsBeyondBytes) {
            CTableau refused;
            QDataStream in(input);
            if (ReadTableau(refused, in) != document::ReadResult::HeaderRefused)
                fail("a header of more positions than the reader may size was believed");
        }
        return 0;
    }

    CTableau first;
    QDataStream in(input);
    const document::ReadResult result = ReadTableau(first, in);
    if (!document::sheetWasRead(result))
        return 0;

    // Cut where the input's last byte says, after the header, unless the header was
    // believed only for the bytes that the cut takes away.
    if (input.size() > 16 &&
        first.NbRangees * first.NbColonnes <= limits::MaxPositionsBeyondBytes) {
        const qsizetype cut = 16 + data[size - 1] * (input.size() - 16) / 256;
        CTableau part;
        QDataStream partIn(input.left(cut));
        const document::ReadResult partResult = ReadTableau(part, partIn);
        if (!document::sheetWasRead(partResult))
            fail("the bytes cut short were refused");
        if (partResult == document::ReadResult::Complete &&
            result != document::ReadResult::Complete)
            fail("the bytes cut short read whole when the whole bytes did not");
        verifyPartOf(part, first);
    }

    bool accepted = false;
    const QByteArray bytes = documentbytes::saved(first, accepted);
    if (!accepted) {
        if (!someTextDoesNotFit(first))
            fail("a sheet that was read could not be saved");
        if (!bytes.isEmpty())
            fail("a refused save wrote bytes");
        return 0;
    }

    CTableau second;
    QDataStream again(bytes);
    if (ReadTableau(second, again) != document::ReadResult::Complete)
        fail("a saved sheet did not read back whole");
    const QString difference = sheetcomparison::documentDifference(first, second);
    if (!difference.isEmpty())
        fail("the sheet read back differs:", difference);
    bool acceptedAgain = false;
    if (documentbytes::saved(second, acceptedAgain) != bytes || !acceptedAgain)
        fail("saving the sheet read back gave other bytes");
    return 0;
}
