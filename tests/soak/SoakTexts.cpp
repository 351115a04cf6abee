// What the soak types and pastes: numbers, formulas, texts and junk of every script.
#include "Soak.h"

namespace {

// Builds a spreadsheet column name in base 26 with no zero digit, so 1 gives A, 26 gives Z and 28
// gives AB (27 % 26 is 1 for B, then 27 / 26 is 1 for A). Zero or a negative column gives an empty
// name.
QString columnName(int column) {
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

} // namespace

QString Soak::numberText() {
    // Seven cases. Case 3 joins two 64-bit numbers into as many as forty digits, and case 2 gives
    // exponents from -20 to 19.
    switch (below(7)) {
    case 0:
        return QString::number(below(1000000));
    case 1:
        return QStringLiteral("%1.%2").arg(below(10000)).arg(below(1000));
    case 2:
        return QStringLiteral("%1e%2").arg(1 + below(9)).arg(below(40) - 20);
    case 3:
        return QString::number(random.generate64()) + QString::number(random.generate64());
    case 4:
        // Pads to five digits, so 42 gives "0.00042".
        return QStringLiteral("0.%1").arg(below(100000), 5, 10, QLatin1Char('0'));
    case 5:
        return QStringLiteral("%1abc").arg(below(100)); // starts as a number: a formula
    default:
        return QString::number(below(10));
    }
}

QString Soak::formulaText() {
    // An expression of references (inside the sheet or past it), numbers, groups, signs and
    // sines, sometimes left unfinished or with a character too many.
    std::function<QString(int)> expression = [&](int depth) -> QString {
        QString text;
        // At depth 0 there are one or two terms and only the leaf cases 0 to 2. Each nested group,
        // sine or sign lowers the depth by one, so the recursion always ends.
        for (int terms = 1 + below(depth > 0 ? 3 : 2); terms > 0; --terms) {
            switch (depth > 0 ? below(6) : below(3)) {
            case 0: {
                // Nine times in ten the reference stays within 12 columns and 20 rows. Otherwise
                // it may reach column 800 or row 0, which lies outside the sheet.
                const int column = chance(90) ? 1 + below(12) : 1 + below(800);
                const int row = chance(90) ? 1 + below(20) : below(100000);
                text += columnName(column) + QString::number(row);
                break;
            }
            case 1:
                // Drops case 5's "abc" so the term is only the number.
                text += numberText().remove(QStringLiteral("abc"));
                break;
            case 2:
                text += QString::number(below(360));
                break;
            case 3:
                text += QLatin1Char('(') + expression(depth - 1) + QLatin1Char(')');
                break;
            case 4:
                text += QStringLiteral("sin(") + expression(depth - 1) + QLatin1Char(')');
                break;
            default:
                text += QLatin1Char('-') + expression(depth - 1);
                break;
            }
            // Puts an operator only between terms, never after the last one. A space places two
            // operands side by side.
            if (terms > 1)
                text += pick(QList<QChar>{u'+', u'-', u'*', u'/', u'^', u' '});
        }
        return text;
    };
    QString formula = QLatin1Char('=') + expression(below(4));
    // The index runs from 1 to size - 1, so the leading "=" is never removed.
    if (chance(10) && formula.size() > 1)
        formula.remove(1 + below(int(formula.size()) - 1), 1);
    if (chance(5))
        formula += pick(QList<QChar>{u')', u'(', u'=', u'.', u'#'});
    return formula;
}

QString Soak::plainText() {
    static const QStringList words{
        QStringLiteral("plan"),
        QStringLiteral("mur nord"),
        QStringLiteral("Bonjour"),
        QString::fromUtf8("côté"),
        QString::fromUtf8("étage 2"),
        QStringLiteral("x"),
        QString::fromUtf8("Ω"),
        QStringLiteral("poteau"),
        QString::fromUtf8("façade"),
        QString::fromUtf8("日本"),
        QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"),
        QStringLiteral("A1"),
        QStringLiteral("-5"),
        QStringLiteral(".5"),
        QStringLiteral(" "),
        QString::fromUtf8("\xf0\x9f\x8f\xa0"),
    };
    QString text = pick(words);
    for (int more = below(4); more > 0; --more)
        text += QLatin1Char(' ') + pick(words);
    return text;
}

QString Soak::junkText(int longest) {
    // Code points a keyboard or an input method may give: ASCII, Latin-1, the rest of the
    // BMP, CJK, Hebrew, combining marks, and characters outside the BMP.
    QString text;
    // The length is drawn once, from 0 to longest. Size counts UTF-16 units, so a character
    // outside the BMP adds two and can pass the length by one.
    for (int length = below(longest + 1); text.size() < length;) {
        char32_t code = 0;
        const int range = below(100);
        if (range < 40)
            code = 0x20 + below(0x5f);
        else if (range < 55)
            code = 0xa0 + below(0x60);
        else if (range < 70)
            code = 0x100 + below(0xd800 - 0x100);
        else if (range < 80)
            code = 0x4e00 + below(0x5200);
        else if (range < 85)
            code = 0x5d0 + below(27);
        else if (range < 90)
            code = 0x300 + below(0x70);
        else
            code = 0x1f300 + below(0x800);
        // Codes from 0x1f300 to 0x1faff come out as surrogate pairs.
        text += QString::fromUcs4(&code, 1);
    }
    return text;
}

QString Soak::clipboardText() {
    // Four times in ten the text is junk, and one time in five of those it may reach 400
    // characters.
    if (chance(40))
        return junkText(chance(20) ? 400 : 40);
    // Another program's text that looks like a cell: a kind, then lines.
    static const QStringList kinds{"01", "02", "10", "11", "20", "21", "22", "30",
                                   "40", "05", "99", " 2", "ab", "3",  "-1", "1.5"};
    QString text = pick(kinds);
    // A lone "\r" is weighted three picks out of five.
    const QString separator = pick(QStringList{"\r", "\r", "\r", "\n", "\r\n"});
    for (int lines = below(12); lines > 0; --lines) {
        text += separator;
        const int what = below(10);
        text += what < 5 ? formulaText() : what < 8 ? numberText() : plainText();
    }
    if (chance(70))
        text += separator;
    return text;
}
