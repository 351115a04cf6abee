#include "OptionDoc.h"

#include "Beep.h"
#include "CTableau.h"
#include "Fenetre1.h"
#include "NumberText.h"
#include "TextConstants.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

std::int64_t optionSize(const QString& typed, std::int64_t minimum, std::int64_t maximum,
                        std::int64_t fallback) {
    QString digits = typed;
    if (!Module1::CheckInt(digits)) {
        Beep();
        return fallback;
    }
    const std::int64_t value = digits.toLongLong(); // an empty or too long text gives 0
    if (value < minimum || value > maximum) {
        Beep();
        return fallback;
    }
    return value;
}

OptionDoc& OptionDoc::instance() {
    static OptionDoc* single = new OptionDoc; // hidden between uses, never destroyed
    return *single;
}

OptionDoc::OptionDoc()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tabs(new QTabWidget(this)) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(TextFenetre::OptionsDocument());
    setFixedSize(363, 250);
    setModal(true);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    tabs->setGeometry(6, 8, 348, 193);

    auto* sheetTab = new QWidget;
    auto* widthLabel = new QLabel(TextFenetre::LargeurColonnes(), sheetTab);
    widthLabel->setGeometry(43, 67 - 30, 164, 20);
    columnWidth = new QLineEdit(sheetTab);
    columnWidth->setObjectName(QStringLiteral("tfLargColonnes"));
    columnWidth->setGeometry(219, 66 - 30, 80, 22);
    auto* heightLabel = new QLabel(TextFenetre::HauteurRangees(), sheetTab);
    heightLabel->setGeometry(43, 114 - 30, 164, 20);
    rowHeight = new QLineEdit(sheetTab);
    rowHeight->setObjectName(QStringLiteral("tfHautRangees"));
    rowHeight->setGeometry(219, 113 - 30, 80, 22);
    tabs->addTab(sheetTab, TextFenetre::Tableur());

    auto* viewTab = new QWidget;
    outlines = new QCheckBox(TextFenetre::AffContSurf(), viewTab);
    outlines->setObjectName(QStringLiteral("AffContour"));
    outlines->setGeometry(37, 59 - 30, 282, 20);
    auto* faces = new QGroupBox(TextFenetre::Surfaces(), viewTab);
    faces->setObjectName(QStringLiteral("GroupBox3"));
    faces->setGeometry(25, 102 - 30, 314, 56);
    noFaces = new QRadioButton(TextFenetre::Rien(), faces);
    noFaces->setObjectName(QStringLiteral("SurfRien"));
    noFaces->setGeometry(35 - 25, 126 - 102, 80, 20);
    whiteFaces = new QRadioButton(TextFenetre::Blanches(), faces);
    whiteFaces->setObjectName(QStringLiteral("SurfBlanches"));
    whiteFaces->setGeometry(202 - 25, 126 - 102, 80, 20);
    auto* group = new QButtonGroup(this);
    group->addButton(noFaces);
    group->addButton(whiteFaces);
    whiteFaces->setChecked(true);
    tabs->addTab(viewTab, TextFenetre::Graphique());

    auto* cancel = new QPushButton(TextFenetre::Annuler(), this);
    cancel->setObjectName(QStringLiteral("ButtonAnnuler"));
    cancel->setGeometry(60, 215, 71, 20);
    cancel->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setGeometry(226, 215, 71, 20);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { ButtonOK_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { ButtonAnnuler_Action(); });
}

void OptionDoc::Init(Fenetre1* window) {
    oFenetre = window;
    const CTableau& sheet = *window->sheet();
    columnWidth->setText(QString::number(sheet.LargColonnes));
    rowHeight->setText(QString::number(sheet.HautRangees));
    outlines->setChecked(sheet.AffContour > 0);
    (sheet.AffSurface > 0 ? whiteFaces : noFaces)->setChecked(true);
}

void OptionDoc::showFor(Fenetre1* window) {
    // The values are in place before the dialog shows: a modal exec() returns only when it
    // is dismissed.
    Init(window);
    exec();
}

void OptionDoc::ButtonOK_Action() {
    const std::int64_t width = optionSize(columnWidth->text(), 20, 300, 80);
    const std::int64_t height = optionSize(rowHeight->text(), 10, 100, 20);
    const std::int64_t outlineFlag = outlines->isChecked() ? 1 : 0;
    const std::int64_t surfaceFlag = noFaces->isChecked() ? 0 : 1;
    if (oFenetre)
        oFenetre->SetOptions(width, height, outlineFlag, surfaceFlag, surfaceFlag);
    hide();
    done(Accepted);
}

void OptionDoc::ButtonAnnuler_Action() {
    hide();
    done(Rejected);
}

void OptionDoc::reject() {
    ButtonAnnuler_Action();
}
