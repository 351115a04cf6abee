// The document options: column width and row height of the grid, outlines and faces of the
// 3D view. One dialog for the whole program, hidden after OK or Cancel and shown again,
// with the tab it was left on, for the next window.
#pragma once

#include "SheetLimits.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>

class Fenetre1;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class OptionDoc : public QDialog {
    Q_OBJECT
public:
    static OptionDoc& instance();

    // The window whose document the dialog works on.
    QPointer<Fenetre1> oFenetre;

    // Remembers the window and shows its document's values.
    void Init(Fenetre1* window);
    // Init, then the dialog until OK or Cancel.
    void showFor(Fenetre1* window);

    void ButtonOK_Action();
    void ButtonAnnuler_Action();

    QTabWidget* TabPanel1() const { return tabs; }
    QLineEdit* tfLargColonnes() const { return columnWidth; }
    QLineEdit* tfHautRangees() const { return rowHeight; }
    QCheckBox* AffContour() const { return outlines; }
    QRadioButton* SurfRien() const { return noFaces; }
    QRadioButton* SurfBlanches() const { return whiteFaces; }

    void reject() override;

private:
    OptionDoc();

    QTabWidget* tabs;
    QLineEdit* columnWidth;
    QLineEdit* rowHeight;
    QCheckBox* outlines;
    QRadioButton* noFaces;
    QRadioButton* whiteFaces;
};

// A size typed in the options: digits and spaces only, within the range; otherwise the
// range's fallback, with a beep.
std::int64_t optionSize(const QString& typed, const limits::SizeRange& range);
