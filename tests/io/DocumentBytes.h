// Building documents byte by byte, and small sample documents: the fixtures of the
// document tests and the seeds of the document fuzzer.
#pragma once

#include "CCellule.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "DocumentFormat.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace documentbytes {

inline QByteArray int32(qint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray float64(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToBigEndian(bits, bytes.data());
    return bytes;
}

// A text field: one length byte, then the UTF-8 bytes (the length is not checked, so a
// test can also write a length the bytes do not fill).
inline QByteArray text(const QByteArray& utf8, int length = -1) {
    return QByteArray(1, char(length < 0 ? utf8.size() : length)) + utf8;
}

inline QByteArray header(qint32 rows, qint32 columns, qint32 rowHeight = 20,
                         qint32 columnWidth = 80) {
    return int32(rows) + int32(columns) + int32(rowHeight) + int32(columnWidth);
}

inline QByteArray trailer(qint32 t1 = 1, qint32 t2 = 1, qint32 t3 = 1, qint32 t4 = 1,
                          qint32 t5 = 1) {
    return int32(t1) + int32(t2) + int32(t3) + int32(t4) + int32(t5);
}

inline QByteArray emptyPositions(int count) {
    return QByteArray(4 * count, '\0');
}

// Kind code, second kind code, count, an empty name, then (text, value) pairs.
inline QByteArray entry(qint32 code, const std::vector<std::pair<QByteArray, double>>& params,
                        const QByteArray& name = QByteArray()) {
    QByteArray bytes = int32(code) + int32(code) + int32(qint32(params.size())) + text(name);
    for (const auto& [formula, value] : params)
        bytes += text(formula) + float64(value);
    return bytes;
}

// The bytes SaveTableau writes, and whether it accepted the sheet.
inline QByteArray saved(const CTableau& sheet, bool& accepted) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    accepted = SaveTableau(sheet, out);
    return bytes;
}

// The bytes SaveTableau writes, or "refused".
inline QByteArray saved(const CTableau& sheet) {
    bool accepted = false;
    const QByteArray bytes = saved(sheet, accepted);
    return accepted ? bytes : QByteArrayLiteral("refused");
}

inline document::ReadResult readInto(CTableau& sheet, const QByteArray& bytes) {
    QDataStream in(bytes);
    return ReadTableau(sheet, in);
}

// A cell of the kind with every parameter given a formula and a value of its own.
inline std::shared_ptr<CCellule> filledCell(qint32 code, const QString& name) {
    auto cell = makeCell(code);
    cell->SetNom(name);
    for (int i = 0; i < cell->NbVal; ++i) {
        cell->SetTEXT(QStringLiteral("=A%1*%2").arg(i + 1).arg(code), i);
        cell->SetValNum(code + i / 8.0, i);
    }
    return cell;
}

inline const std::vector<qint32>& everyKind() {
    static const std::vector<qint32> codes = {1, 2, 10, 11, 20, 21, 22, 30, 40};
    return codes;
}

// A 3 x 3 sheet holding one cell of each kind, with options that differ from a new sheet's.
inline CTableau oneOfEachKind() {
    CTableau sheet;
    sheet.InitTableau(3, 3, 25, 90);
    int position = 0;
    for (qint32 code : everyKind()) {
        sheet.setCell(position / 3 + 1, position % 3 + 1,
                      filledCell(code, QStringLiteral("k%1").arg(code)));
        ++position;
    }
    sheet.SensLectHori = -1;
    sheet.AffContour = 0;
    return sheet;
}

// Small documents, well formed and not, named for the seed corpus.
inline std::vector<std::pair<QByteArray, QByteArray>> seedDocuments() {
    std::vector<std::pair<QByteArray, QByteArray>> seeds;
    seeds.emplace_back("one-of-each-kind-3x3.sdx", saved(oneOfEachKind()));

    CTableau sheet;
    sheet.InitTableau(2, 3, 20, 80);
    seeds.emplace_back("empty-2x3.sdx", saved(sheet));
    auto number = makeCell(kind::Number);
    number->SetTEXT(QStringLiteral("=A2+1"), 0);
    number->SetValNum(4.0, 0);
    sheet.setCell(1, 1, number);
    seeds.emplace_back("number-A2+1-2x3.sdx", saved(sheet));
    auto hello = makeCell(kind::Text);
    hello->SetNom(QStringLiteral("hello"));
    sheet.setCell(1, 1, hello);
    seeds.emplace_back("text-hello-2x3.sdx", saved(sheet));

    seeds.emplace_back("kind-99-2x2.sdx", header(2, 2) + int32(99) + emptyPositions(3) + trailer());
    seeds.emplace_back("cylinder-three-parameters-1x1.sdx",
                       header(1, 1) + entry(40, {{"1", 1.0}, {"2", 2.0}, {"3", 3.0}}) +
                           trailer(-1, 0, 0, 1, 0));
    seeds.emplace_back("nan-zero-infinity-1x2.sdx",
                       header(1, 2, 9, 301) +
                           entry(2, {{"=0/0", std::numeric_limits<double>::quiet_NaN()}}) +
                           entry(2, {{"\xc3\xa9", -0.0}}, "\xff\xfe") + trailer(2, -7, 1, 0, 3));
    seeds.emplace_back("truncated-1x1.sdx", header(1, 1) + entry(10, {{"0", 0.0}}).left(13));
    return seeds;
}

} // namespace documentbytes
