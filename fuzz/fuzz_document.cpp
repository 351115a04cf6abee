// Arbitrary bytes as a document: reading must never crash, read past the end or allocate
// beyond what the bytes describe; whatever sheet it leaves must save and read back the
// same (doubles bit for bit), unless the save is refused for a text that no longer fits
// (invalid UTF-8 read as U+FFFD takes three bytes per bad byte).
#include "CCellule.h"
#include "CTableau.h"
#include "DocumentFormat.h"
#include "MessageErreur.h"
#include "SheetComparison.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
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

QByteArray saved(const CTableau& sheet, bool& accepted) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    accepted = SaveTableau(sheet, out);
    return bytes;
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
    CTableau first;
    QDataStream in(input);
    if (!document::sheetWasRead(ReadTableau(first, in)))
        return 0;

    bool accepted = false;
    const QByteArray bytes = saved(first, accepted);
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
    if (saved(second, acceptedAgain) != bytes || !acceptedAgain)
        fail("saving the sheet read back gave other bytes");
    return 0;
}
