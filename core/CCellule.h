// The cell record shared by every kind of cell: kind code, name, parameter formulas and
// their values, labels, colour and calculation flags. Kinds differ by constructor and by
// the drawing and extent operations they override.
#pragma once

#include "FormulaFault.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QDataStream;
class QPainter;
class GlSink;
struct ValeursMinMax;

// Kind codes: below 10 are value cells, 10 and above are solids. The file format and the
// clipboard store these numbers.
namespace kind {
inline constexpr std::int32_t Empty = 0; // an empty position, in files only
inline constexpr std::int32_t Text = 1;
inline constexpr std::int32_t Number = 2;
inline constexpr std::int32_t Point = 10;
inline constexpr std::int32_t Line = 11;
inline constexpr std::int32_t PlaneX = 20;
inline constexpr std::int32_t PlaneY = 21;
inline constexpr std::int32_t PlaneZ = 22;
inline constexpr std::int32_t Box = 30;
inline constexpr std::int32_t Cylinder = 40;

inline constexpr bool isSolid(std::int64_t code) {
    return code >= 10;
}
} // namespace kind

class CCellule {
public:
    virtual ~CCellule() = default;

    CCellule(const CCellule&) = default;
    CCellule& operator=(const CCellule&) = default;

    // Fields, in the record's order.
    std::int32_t Type = 0;
    bool bCalcul = false;
    bool bError = false;
    QString Nom;
    QStringList Text{QString(), QString()};
    std::vector<double> ValNum{0.0, 0.0};
    std::int32_t NbVal = 0;
    QStringList Commentaire{QString(), QString()};
    double kAlpha = 1.0;
    double kRed = 0.98;
    double kBlue = 0.72;
    double kGreen = 0.97;
    bool bAffTrait = false;
    // Why each parameter failed at the last calculation, by parameter index. Empty while none
    // has failed, so a cell that never fails carries no more than an empty vector; never
    // written to a document.
    std::vector<FormulaFault> faults;

    // Draws the cell's glyph into its rectangle of the grid. The base draws nothing.
    virtual void Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) const;
    virtual QString GetNom() const;
    virtual void SetNom(const QString& text);
    // Changing a formula makes the cell not calculated and clears its error and its faults.
    // An index outside the parameter arrays is ignored.
    virtual void SetTEXT(const QString& text, std::int64_t i);
    // Outside the parameter arrays: an empty text.
    virtual QString GetText(std::int64_t i) const;
    // Outside the parameter arrays: 0.
    virtual double GetValNum(std::int64_t i) const;
    // The flags are left as they are. An index outside the arrays is ignored.
    virtual void SetValNum(double x, std::int64_t i);
    // The fault of a parameter; code None when it did not fail or i is outside the arrays.
    FormulaFault GetFault(std::int64_t i) const;
    // An index outside the parameter arrays is ignored.
    void SetFault(const FormulaFault& fault, std::int64_t i);
    // Emits the cell's solid; contour and surface are the sheet's display options, each
    // switching its part on only when exactly 1. The base, for value cells, emits nothing.
    virtual void Draw3D(GlSink& gl, std::int64_t contour, std::int64_t surface) const;
    virtual void SetType(std::int64_t n);
    virtual std::int64_t GetType() const;
    // Writes the cell record. False when the stream refused bytes or a text does not fit
    // its one-byte length; nothing is cut.
    virtual bool Write(QDataStream& out) const;
    // Reads the cell record into a cell built by its kind's constructor. False when the
    // record is damaged: a second kind code that differs from the constructed one, a count
    // outside 0..the kind's parameter count, or a stream that ends early.
    virtual bool Read(QDataStream& in);
    // Widens the bounds to include the cell's solid. The base, for value cells, does nothing.
    virtual void ScanMinMax(ValeursMinMax& bounds) const;

protected:
    CCellule() = default;
};
