// The strip of row numbers left of the grid, scrolled with it.
#pragma once

#include <QWidget>
#include <cstdint>

class CTitreRangees : public QWidget {
    Q_OBJECT
public:
    explicit CTitreRangees(QWidget* parent = nullptr);

    std::int64_t NbRangees = 0;
    std::int64_t Ypos = 0;
    std::int64_t HautRangees = 0;

    void InitTitreRangees(std::int64_t nbRangees, std::int64_t hautRangees);

protected:
    void paintEvent(QPaintEvent* event) override;
};
