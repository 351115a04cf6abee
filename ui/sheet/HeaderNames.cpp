/*
 * Steps column letters and row numbers forward, one heading at a time.
 */
#include "HeaderNames.h"

QString TitreColPlus(const QString& name) {
    QString next = name;
    int carry = 1;
    for (qsizetype i = next.size() - 1; i >= 0 && carry; --i) {
        const int code = next.at(i).unicode() + carry;
        if (code == 'Z' + 1) {
            next[i] = QLatin1Char('A');
        } else {
            next[i] = QChar(code);
            carry = 0;
        }
    }
    // A carry past the first letter adds one letter: "ZZ" gives "AAA".
    if (carry)
        next.prepend(QLatin1Char('A'));
    return next;
}

QString TitreRangeePlus(const QString& label) {
    // A label that is not a number reads as 0, giving "1".
    return QString::number(label.toLongLong() + 1);
}
