// Where the document window's controls stand: each control's rectangle as designed in a
// 400 x 400 window and the edges it keeps its distance to when the window is resized; and
// the validation square beside the entry field.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

namespace sheetlayout {

enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
struct Placement {
    int left, top, width, height, anchors;
};
inline constexpr Placement tableauPlace{40, 64, 345, 322, Left | Top | Right | Bottom};
inline constexpr Placement barHoriPlace{40, 385, 347, 16, Left | Right | Bottom};
inline constexpr Placement barVertPlace{385, 64, 16, 323, Top | Right | Bottom};
inline constexpr Placement titreColPlace{40, 44, 345, 20, Left | Top | Right};
inline constexpr Placement titreRangeesPlace{0, 64, 40, 322, Left | Top | Bottom};
inline constexpr Placement saisiePlace{63, 12, 324, 21, Left | Top | Right};
inline constexpr Placement validationPlace{40, 13, 20, 20, Left | Top};

// The control's rectangle in an area of that size.
QRect placed(const Placement& placement, QSize area);

} // namespace sheetlayout

// The validation square: it draws nothing and commits the entry field when clicked.
class ValidationSquare : public QWidget {
public:
    ValidationSquare(QWidget* parent, std::function<void()> clicked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick;
};
