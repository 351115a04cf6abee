// The strip of column names above the grid, scrolled with it.
#pragma once

#include <QWidget>
#include <cstdint>

class CTitreCol : public QWidget {
    Q_OBJECT
public:
    explicit CTitreCol(QWidget* parent = nullptr);

    std::int64_t NbColonnes = 0;
    std::int64_t Xpos = 0;
    std::int64_t LargColonnes = 0;

    void InitTitreCol(std::int64_t nbColonnes, std::int64_t largColonnes);

protected:
    void paintEvent(QPaintEvent* event) override;
};
