#include "CellClipboardText.h"

#include "CCellule.h"
#include "CellFactory.h"
#include "ShortText.h"

namespace cellclipboard {
namespace {
constexpr QChar carriageReturn(u'\r');

// The texts of a cell start after three characters: the two digits of the kind and their
// carriage return. A character outside the BMP counts as one, so that a text another
// program left, with such a character third, never starts with half of it: the document
// could not store that half, and the text would read back otherwise than it was pasted.
qsizetype firstTextPosition(const QString& text) {
    qsizetype position = 0;
    for (int characters = 0; characters < 3 && position < text.size(); ++characters) {
        const bool pair = text[position].isHighSurrogate() && position + 1 < text.size() &&
                          text[position + 1].isLowSurrogate();
        position += pair ? 2 : 1;
    }
    return position;
}
} // namespace

QString textOf(const CCellule& cell) {
    QString text = QStringLiteral("%1").arg(cell.GetType(), 2, 10, QLatin1Char('0'));
    text += carriageReturn;
    if (cell.GetType() == kind::Text) {
        text += cell.GetNom();
    } else {
        for (std::int32_t i = 0; i < cell.NbVal; ++i) {
            text += cell.GetText(i);
            text += carriageReturn;
        }
    }
    return text;
}

std::int64_t kindOf(const QString& text) {
    const QStringView head = QStringView(text).left(2);
    qsizetype i = 0;
    while (i < head.size() && head[i] == u' ')
        ++i;
    std::int64_t sign = 1;
    if (i < head.size() && (head[i] == u'-' || head[i] == u'+')) {
        sign = head[i] == u'-' ? -1 : 1;
        ++i;
    }
    std::int64_t value = 0;
    for (; i < head.size() && head[i] >= u'0' && head[i] <= u'9'; ++i)
        value = value * 10 + (head[i].unicode() - u'0');
    return sign * value; // a fraction, or anything after the digits, is dropped
}

Pasted cellFrom(const QString& text) {
    Pasted pasted;
    std::shared_ptr<CCellule> cell = makeCell(kindOf(text));
    if (!cell)
        return pasted;

    if (cell->GetType() == kind::Text) {
        const QString name = text.mid(firstTextPosition(text));
        if (!shorttext::fits(name)) {
            pasted.outcome = PasteOutcome::TooLong;
            return pasted;
        }
        cell->SetNom(name);
    } else {
        qsizetype position = firstTextPosition(text);
        for (std::int32_t i = 0; i < cell->NbVal && position < text.size(); ++i) {
            qsizetype end = text.indexOf(carriageReturn, position);
            if (end < 0)
                end = text.size();
            const QString parameter = text.mid(position, end - position);
            if (!shorttext::fits(parameter)) {
                pasted.outcome = PasteOutcome::TooLong;
                return pasted;
            }
            cell->SetTEXT(parameter, i);
            position = end + 1;
        }
    }
    pasted.outcome = PasteOutcome::Cell;
    pasted.cell = std::move(cell);
    return pasted;
}

} // namespace cellclipboard
