/*
 * Runs the single document-options dialog. Init loads a window's column width, row height, outline
 * and face settings into the controls, and showFor runs it modally. OK reads the two sizes through
 * optionSize and applies everything with docops::setOptions. That happens only when the window
 * still exists, which the QPointer oFenetre tracks. Cancel, Escape and closing the window all hide
 * the dialog and end it Rejected, leaving the sheet as it was.
 */
#include "OptionDoc.h"

#include "Beep.h"
#include "CTableau.h"
#include "DocumentOperations.h"
#include "Fenetre1.h"
#include "NumberText.h"
#include "SheetLimits.h"
#include "TextConstants.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

// CheckInt is given a copy, and the number is read from that copy. For example, "abc" beeps and
// gives range.fallback; an in-range "40" gives 40.
std::int64_t optionSize(const QString& typed, const limits::SizeRange& range) {
    QString digits = typed;
    if (!Module1::CheckInt(digits)) {
        Beep();
        return range.fallback;
    }
    const std::int64_t value = digits.toLongLong(); // an empty or too long text gives 0
    if (!range.contains(value)) {
        Beep();
        return range.fallback;
    }
    return value;
}

OptionDoc& OptionDoc::instance() {
    // It is built on the first call and hidden rather than closed, so it keeps its tab and
    // controls from one use to the next.
    static OptionDoc* single = new OptionDoc; // hidden between uses, never destroyed
    return *single;
}

OptionDoc::OptionDoc()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tabs(new QTabWidget(this)) {
    // A hidden options dialog must not keep the program alive, nor end it when closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(TextFenetre::OptionsDocument());
    setFixedSize(363, 250);
    setModal(true);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    tabs->setGeometry(6, 8, 348, 193);

    auto* sheetTab = new QWidget;
    auto* viewTab = new QWidget;
    tabs->addTab(sheetTab, TextFenetre::Tableur());
    tabs->addTab(viewTab, TextFenetre::Graphique());
    // The controls of the tabs are placed in the dialog's coordinates: a page starts below
    // the tab bar, inside the panel's frame.
    const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    // The tab bar's height depends on the style, so the page origin is measured. For example, with
    // a frame of 2 and a bar 24 high, the page starts at (8, 34). A label designed at (43, 67)
    // then sits at (35, 33) on its page.
    const QPoint page(6 + frame, 8 + tabs->tabBar()->sizeHint().height() + frame);
    const auto place = [&page](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(QRect(left, top, width, height).translated(-page));
    };

    auto* widthLabel = new QLabel(TextFenetre::LargeurColonnes(), sheetTab);
    place(widthLabel, 43, 67, 164, 20);
    columnWidth = new QLineEdit(sheetTab);
    columnWidth->setObjectName(QStringLiteral("tfLargColonnes"));
    place(columnWidth, 219, 66, 80, 22);
    auto* heightLabel = new QLabel(TextFenetre::HauteurRangees(), sheetTab);
    place(heightLabel, 43, 114, 164, 20);
    rowHeight = new QLineEdit(sheetTab);
    rowHeight->setObjectName(QStringLiteral("tfHautRangees"));
    place(rowHeight, 219, 113, 80, 22);

    outlines = new QCheckBox(TextFenetre::AffContSurf(), viewTab);
    outlines->setObjectName(QStringLiteral("AffContour"));
    place(outlines, 37, 59, 282, 20);
    auto* faces = new QGroupBox(TextFenetre::Surfaces(), viewTab);
    faces->setObjectName(QStringLiteral("GroupBox3"));
    place(faces, 25, 102, 314, 56);
    noFaces = new QRadioButton(TextFenetre::Rien(), faces);
    noFaces->setObjectName(QStringLiteral("SurfRien"));
    // These coordinates are relative to the group box placed at (25, 102). For example, (35, 126)
    // becomes (10, 24).
    noFaces->setGeometry(35 - 25, 126 - 102, 80, 20);
    whiteFaces = new QRadioButton(TextFenetre::Blanches(), faces);
    whiteFaces->setObjectName(QStringLiteral("SurfBlanches"));
    whiteFaces->setGeometry(202 - 25, 126 - 102, 80, 20);
    // Being in one group makes the two choices exclusive, so checking one unchecks the other.
    auto* group = new QButtonGroup(this);
    group->addButton(noFaces);
    group->addButton(whiteFaces);
    whiteFaces->setChecked(true);

    auto* cancel = new QPushButton(TextFenetre::Annuler(), this);
    cancel->setObjectName(QStringLiteral("ButtonAnnuler"));
    cancel->setGeometry(60, 215, 71, 20);
    // Return triggers OK, even while Cancel has the focus.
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
    const CTableau& sheet = *window->sheet;
    columnWidth->setText(QString::number(sheet.LargColonnes));
    rowHeight->setText(QString::number(sheet.HautRangees));
    // Any positive value counts as on. When AffSurface is zero or negative, "Rien" is checked.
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
    docops::DocumentOptions options;
    options.largColonnes = optionSize(columnWidth->text(), limits::ColumnWidth);
    options.hautRangees = optionSize(rowHeight->text(), limits::RowHeight);
    options.affContour = outlines->isChecked() ? 1 : 0;
    // Faces are on unless "Rien" is checked. The grey setting always follows them.
    options.affSurface = noFaces->isChecked() ? 0 : 1;
    options.affSurfGris = options.affSurface;
    // oFenetre is null if its window was destroyed meanwhile; the choices are then dropped.
    if (oFenetre)
        docops::setOptions(*oFenetre->sheet, options);
    hide();
    done(Accepted);
}

void OptionDoc::ButtonAnnuler_Action() {
    hide();
    done(Rejected);
}

// Escape and the close box go through the same path as Cancel.
void OptionDoc::reject() {
    ButtonAnnuler_Action();
}
