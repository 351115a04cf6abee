// Any text on the clipboard when the user pastes, through the paste operation into the
// current cell of a small sheet. The bytes are the text as UTF-8, which is how a clipboard
// hands text over (invalid sequences become U+FFFD, as Qt decodes them). Pasting must never
// crash; a refused text changes nothing and tells nobody; anything else tells the
// listeners once and leaves a cell of the kind the text starts with (or an empty position)
// that the document can hold, that saves and reads back the same, and whose own clipboard
// text pastes back as the same cell.
#include "CCellule.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "DocumentBytes.h"
#include "DocumentOperations.h"
#include "MessageErreur.h"
#include "SheetComparison.h"

#include <QByteArray>
#include <QDataStream>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "fuzz_clipboard: %s %s\n", what, qUtf8Printable(detail));
    std::abort();
}

// A 3 x 3 sheet, B2 current: A1 holds a number and C3 a box for formulas to read, and
// nothing has changed since it was opened.
CTableau& freshSheet() {
    static CTableau sheet;
    sheet.InitTableau(3, 3, 20, 80);
    auto number = makeCell(kind::Number);
    number->SetTEXT(QStringLiteral("2.5"), 0);
    number->SetValNum(2.5, 0);
    sheet.setCell(1, 1, number);
    sheet.setCell(3, 3, makeCell(kind::Box));
    sheet.xCell = 2;
    sheet.yCell = 2;
    return sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Module1::SetMessagePresenter([](std::int64_t, const QString&) {});
        return true;
    }();
    (void)quiet;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CTableau& sheet = freshSheet();
    bool acceptedBefore = false;
    const QByteArray before = documentbytes::saved(sheet, acceptedBefore);
    int told = 0;
    const std::uint64_t listener = sheet.addChangeListener([&told] { ++told; });
    const docops::Outcome outcome = docops::pasteCell(sheet, text);
    sheet.removeChangeListener(listener);

    bool accepted = false;
    const QByteArray after = documentbytes::saved(sheet, accepted);
    if (!accepted)
        fail("the sheet cannot be saved after a paste");
    if (outcome == docops::Outcome::TooLong) {
        if (after != before || sheet.Modif || told != 0)
            fail("a refused paste changed the sheet");
        return 0;
    }
    if (outcome == docops::Outcome::Nothing)
        fail("a paste into the current cell did nothing");
    if (told != 1 || !sheet.Modif)
        fail("a paste did not tell the listeners once");

    const std::shared_ptr<CCellule> pasted = sheet.cell(2, 2);
    const std::shared_ptr<CCellule> ofItsKind = makeCell(cellclipboard::kindOf(text));
    if (bool(pasted) != bool(ofItsKind))
        fail("the position does not hold what the text describes:", text);
    if (pasted && pasted->GetType() != ofItsKind->GetType())
        fail("the pasted cell is not of the kind the text starts with");

    CTableau back;
    QDataStream in(after);
    if (ReadTableau(back, in) != document::ReadResult::Complete)
        fail("the sheet after a paste did not read back whole");
    const QString difference = sheetcomparison::documentDifference(sheet, back);
    if (!difference.isEmpty())
        fail("the sheet read back differs:", difference);

    if (pasted) {
        const cellclipboard::Pasted again = cellclipboard::cellFrom(cellclipboard::textOf(*pasted));
        if (again.outcome != cellclipboard::PasteOutcome::Cell ||
            !sheetcomparison::sameTexts(*pasted, *again.cell))
            fail("the pasted cell's own clipboard text is another cell");
    }
    return 0;
}
