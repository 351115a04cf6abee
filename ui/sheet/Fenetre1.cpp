#include "Fenetre1.h"

#include "Beep.h"
#include "CCellule.h"
#include "CTableau.h"
#include "CTitreCol.h"
#include "CTitreRangees.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "DocumentFile.h"
#include "EntryField.h"
#include "Menu.h"
#include "MessageErreur.h"
#include "Preferences.h"
#include "SheetCanvas.h"
#include "ShortText.h"
#include "TextConstants.h"
#include "WindGraph3D.h"
#include "WindowPlacement.h"
#include "caracteristics.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QStandardPaths>

namespace {

// A new document: 200 rows of 20 pixels, 50 columns of 80 pixels.
constexpr std::int64_t newSheetRows = 200;
constexpr std::int64_t newSheetColumns = 50;
constexpr std::int64_t newSheetRowHeight = 20;
constexpr std::int64_t newSheetColumnWidth = 80;
constexpr int entryFieldLength = 100;

// The controls' rectangles in a 400 x 400 window, and the edges each one keeps its
// distance to when the window is resized.
enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
struct Placement {
    int left, top, width, height, anchors;
};
constexpr int designSize = 400;
constexpr Placement tableauPlace{40, 64, 345, 322, Left | Top | Right | Bottom};
constexpr Placement barHoriPlace{40, 385, 347, 16, Left | Right | Bottom};
constexpr Placement barVertPlace{385, 64, 16, 323, Top | Right | Bottom};
constexpr Placement titreColPlace{40, 44, 345, 20, Left | Top | Right};
constexpr Placement titreRangeesPlace{0, 64, 40, 322, Left | Top | Bottom};
constexpr Placement saisiePlace{63, 12, 324, 21, Left | Top | Right};
constexpr Placement validationPlace{40, 13, 20, 20, Left | Top};

QRect placed(const Placement& p, QSize area) {
    int left = p.left;
    int width = p.width;
    if ((p.anchors & Left) && (p.anchors & Right))
        width = area.width() - p.left - (designSize - p.left - p.width);
    else if (p.anchors & Right)
        left = area.width() - (designSize - p.left);
    int top = p.top;
    int height = p.height;
    if ((p.anchors & Top) && (p.anchors & Bottom))
        height = area.height() - p.top - (designSize - p.top - p.height);
    else if (p.anchors & Bottom)
        top = area.height() - (designSize - p.top);
    return QRect(left, top, std::max(width, 0), std::max(height, 0));
}

// The validation square: it draws nothing and commits the entry field when clicked.
class ValidationSquare : public QWidget {
public:
    explicit ValidationSquare(QWidget* parent, std::function<void()> clicked)
        : QWidget(parent), onClick(std::move(clicked)) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        onClick();
        event->ignore();
    }

private:
    std::function<void()> onClick;
};

} // namespace

QString Fenetre1::qtSaveDialog(QWidget* parent, const QString& title,
                               const QString& suggestedName) {
    QFileDialog dialog(parent, title, QString(), QStringLiteral("Document (*.sdx)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("sdx"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

std::function<void(Fenetre1&)> Fenetre1::showOptions;

std::function<QString()> Fenetre1::askSaveChanges = [] { return QStringLiteral("Cancel"); };
std::function<QString(QWidget*, const QString&, const QString&)> Fenetre1::chooseSaveFile =
    Fenetre1::qtSaveDialog;

Fenetre1::Fenetre1() : tableau(std::make_shared<CTableau>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TextFenetre::SansTitre());
    setMinimumSize(300, 200);
    setMaximumSize(32000, 32000);
    Menu::instance().installInto(menuBar());
    buildControls();

    const Preferences& prefs = Module1::Prefs;
    placeWindow(*this, prefs.PrefWindowLeft, prefs.PrefWindowTop, prefs.PrefWindowWidth,
                prefs.PrefWindowHeight);

    tableau->InitTableau(newSheetRows, newSheetColumns, newSheetRowHeight, newSheetColumnWidth);
    titreCol->InitTitreCol(newSheetColumns, newSheetColumnWidth);
    titreRangees->InitTitreRangees(newSheetRows, newSheetRowHeight);
    layoutControls();
    myFolderItem.clear();
    AddMenuHandlers();
    // A recalculation asked from the palette repaints this window too.
    changeListener = tableau->addChangeListener([this] { refresh(); });
}

// The sheet may outlive its window (the palette can hold it).
Fenetre1::~Fenetre1() {
    tableau->removeChangeListener(changeListener);
}

void Fenetre1::buildControls() {
    auto* area = new QWidget(this);
    setCentralWidget(area);

    canvas = new SheetCanvas(tableau, area);
    barHori = new QScrollBar(Qt::Horizontal, area);
    barVert = new QScrollBar(Qt::Vertical, area);
    titreCol = new CTitreCol(area);
    titreRangees = new CTitreRangees(area);
    entry = new EntryField(area);
    validation = new ValidationSquare(area, [this] { Validation_MouseDown(); });

    entry->setMaxLength(entryFieldLength);
    QFont entryFont = entry->font();
    entryFont.setPointSize(12);
    entry->setFont(entryFont);
    entry->setToolTip(QString::fromUtf8(
        "Champ pour l'édition du contenu d'une cellule texte ou numérique. Permet également "
        "de donner un nom à une entité graphique."));
    validation->setToolTip(QString::fromUtf8("Bouton de validation d'une saisie."));
    setTabOrder(barHori, barVert);
    setTabOrder(barVert, entry);

    connect(canvas, &SheetCanvas::ClickCell, this,
            [this](std::int64_t column, std::int64_t row) { SelCellule(column, row); });
    connect(canvas, &SheetCanvas::MouseWheel, this,
            [this](std::int64_t dx, std::int64_t dy) { Tableau_MouseWheel(dx, dy); });
    connect(barHori, &QScrollBar::valueChanged, this, [this](int value) {
        tableau->Xpos = value;
        titreCol->Xpos = value;
        canvas->update();
        titreCol->update();
    });
    connect(barVert, &QScrollBar::valueChanged, this, [this](int value) {
        tableau->Ypos = value;
        titreRangees->Ypos = value;
        canvas->update();
        titreRangees->update();
    });
    entry->keyDown = [this](int key, bool shift) {
        return Saisie_KeyDown(key == Qt::Key_Backtab ? Qt::Key_Tab : key,
                              shift || key == Qt::Key_Backtab);
    };
}

void Fenetre1::layoutControls() {
    const QSize area = centralWidget()->size();
    canvas->setGeometry(placed(tableauPlace, area));
    barHori->setGeometry(placed(barHoriPlace, area));
    barVert->setGeometry(placed(barVertPlace, area));
    titreCol->setGeometry(placed(titreColPlace, area));
    titreRangees->setGeometry(placed(titreRangeesPlace, area));
    entry->setGeometry(placed(saisiePlace, area));
    validation->setGeometry(placed(validationPlace, area));
    updateScrollRanges();
}

void Fenetre1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
}

void Fenetre1::updateScrollRanges() {
    // The ranges follow the sheet's own size and geometry, so every column stays reachable
    // whatever the column width; a grid smaller than the canvas does not scroll.
    const auto range = [](std::int64_t count, std::int64_t step, int visible) {
        const std::int64_t extent = count * step - visible;
        return static_cast<int>(std::clamp<std::int64_t>(extent, 0, INT32_MAX));
    };
    barHori->setRange(0, range(tableau->NbColonnes, tableau->LargColonnes, canvas->width()));
    barHori->setPageStep(std::max(canvas->width(), 1));
    barHori->setSingleStep(10);
    barVert->setRange(0, range(tableau->NbRangees, tableau->HautRangees, canvas->height()));
    barVert->setPageStep(std::max(canvas->height(), 1));
    barVert->setSingleStep(10);
}

void Fenetre1::sheetGeometryChanged() {
    titreCol->InitTitreCol(tableau->NbColonnes, tableau->LargColonnes);
    titreRangees->InitTitreRangees(tableau->NbRangees, tableau->HautRangees);
    titreCol->Xpos = tableau->Xpos;
    titreRangees->Ypos = tableau->Ypos;
    updateScrollRanges();
    refresh();
}

void Fenetre1::refresh() {
    canvas->update();
    titreCol->update();
    titreRangees->update();
}

void Fenetre1::ValidEdit() {
    // A text the document cannot hold is refused: the field keeps it for the user to
    // shorten.
    if (!tableau->ValidEdit(entry->text()))
        Beep();
}

void Fenetre1::SelCellule(std::int64_t column, std::int64_t row, bool mayCreatePalette) {
    const auto cell = tableau->cell(row, column);
    const auto showInField = [this](const QString& text) {
        // The field's limit grows to show a longer stored text whole.
        entry->setMaxLength(std::max<int>(entryFieldLength, static_cast<int>(text.size())));
        entry->setText(text);
    };
    if (!cell) {
        showInField(QString());
        entry->setFocus();
    } else if (cell->GetType() == kind::Text) {
        showInField(cell->GetNom());
        entry->setFocus();
        entry->selectAll();
    } else if (cell->GetType() == kind::Number) {
        showInField(cell->GetText(0));
        entry->setFocus();
        entry->selectAll();
    } else {
        showInField(QString());
    }
    canvas->EditCell(column, row, mayCreatePalette);
}

bool Fenetre1::Saisie_KeyDown(int key, bool shift) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
        return false;
    if (!shorttext::fits(entry->text())) {
        Beep();
        return true;
    }
    ValidEdit();
    if (key == Qt::Key_Tab) {
        if (shift)
            tableau->PrecColonne();
        else
            tableau->NextColonne();
    } else {
        tableau->NextRangee();
    }
    SelCellule(tableau->xCell, tableau->yCell);
    tableau->Calcul();
    refresh();
    return true;
}

bool Fenetre1::Validation_MouseDown() {
    ValidEdit();
    tableau->Calcul();
    refresh();
    return false;
}

bool Fenetre1::Tableau_MouseWheel(std::int64_t deltaX, std::int64_t deltaY) {
    const auto clamped = [](std::int64_t position, const QScrollBar* bar) {
        std::int64_t value = std::clamp<std::int64_t>(position, INT32_MIN, INT32_MAX);
        if (value < 0)
            value = 0;
        if (value > bar->maximum())
            value = bar->maximum();
        return static_cast<int>(value);
    };
    const int v = clamped(tableau->Ypos + deltaY * tableau->HautRangees, barVert);
    const int h = clamped(tableau->Xpos + deltaX, barHori);
    tableau->Ypos = v;
    titreRangees->Ypos = v;
    barVert->setValue(v);
    tableau->Xpos = h;
    titreCol->Xpos = h;
    barHori->setValue(h);
    canvas->update();
    titreRangees->update();
    return true;
}

void Fenetre1::AddMenuHandlers() {
    addMenuHandler(QStringLiteral("FichierEnregistrer"), [this] {
        Enregistre();
        return false;
    });
    addMenuHandler(QStringLiteral("FichierEnregistrerSous"), [this] {
        EnregistreSous();
        return false;
    });
    addMenuHandler(QStringLiteral("OptionsCalcul"), [this] {
        tableau->Calcul();
        refresh();
        return true;
    });
    addMenuHandler(QStringLiteral("FichierFermer"), [this] {
        close();
        return false;
    });
    addMenuHandler(QStringLiteral("OptionsGraphique"), [this] {
        tableau->ScanMinMax();
        WindGraph3D::open(tableau);
        return true;
    });
    const std::pair<const char*, std::int64_t> insertions[] = {
        {"CellulesNouveauPoint", kind::Point},
        {"CellulesNouvelleLigne", kind::Line},
        {"NouveauPlanenX", kind::PlaneX},
        {"NouveauPlanenY", kind::PlaneY},
        {"NouveauPlanenZ", kind::PlaneZ},
        {"CellulesNouveauCube", kind::Box},
        {"CellulesNouveauCylindre", kind::Cylinder},
    };
    for (const auto& [item, kindCode] : insertions) {
        addMenuHandler(QString::fromLatin1(item), [this, kindCode = kindCode] {
            insertSolid(kindCode);
            return false;
        });
    }
    addMenuHandler(QStringLiteral("CellulesCopier"), [this] {
        CopieCellule();
        return false;
    });
    addMenuHandler(QStringLiteral("CellulesColler"), [this] {
        ColleCellule();
        return false;
    });
    addMenuHandler(QStringLiteral("CellulesEffacer"), [this] {
        EffaceCellule();
        return false;
    });
    addMenuHandler(QStringLiteral("CellulesCouper"), [this] {
        CopieCellule();
        EffaceCellule();
        return false;
    });
    addMenuHandler(QStringLiteral("OptionsOptions"), [this] {
        if (showOptions)
            showOptions(*this);
        return true;
    });
}

void Fenetre1::insertSolid(std::int64_t kindCode) {
    std::shared_ptr<CCellule> solid = makeCell(kindCode);
    if (solid && tableau->setCurrentCell(solid)) {
        tableau->Modif = true;
        tableau->bCalcul = false;
        SelCellule(tableau->xCell, tableau->yCell);
        if (tableau->CalculCell(tableau->yCell, tableau->xCell))
            Module1::MessageErreur(1);
    }
    canvas->update();
}

void Fenetre1::CopieCellule() {
    if (const auto cell = tableau->currentCell())
        QGuiApplication::clipboard()->setText(cellclipboard::textOf(*cell));
}

void Fenetre1::ColleCellule() {
    if (!tableau->hasCurrentCell())
        return;
    const cellclipboard::Pasted pasted =
        cellclipboard::cellFrom(QGuiApplication::clipboard()->text());
    if (pasted.outcome == cellclipboard::PasteOutcome::TooLong) {
        // The document could not hold one of its texts: nothing changes.
        Beep();
        return;
    }
    tableau->setCurrentCell(pasted.cell);
    if (tableau->CalculCell(tableau->yCell, tableau->xCell))
        Module1::MessageErreur(1);
    SelCellule(tableau->xCell, tableau->yCell);
    tableau->Modif = true;
    tableau->bCalcul = false;
    canvas->update();
}

void Fenetre1::EffaceCellule() {
    if (!tableau->hasCurrentCell())
        return;
    tableau->setCurrentCell(nullptr);
    SelCellule(tableau->xCell, tableau->yCell);
    tableau->Modif = true;
    tableau->bCalcul = false;
    canvas->update();
}

void Fenetre1::SetOptions(std::int64_t largColonnes, std::int64_t hautRangees,
                          std::int64_t affContour, std::int64_t affSurface,
                          std::int64_t affSurfGris) {
    tableau->LargColonnes = largColonnes;
    titreCol->LargColonnes = largColonnes;
    tableau->HautRangees = hautRangees;
    titreRangees->HautRangees = hautRangees;
    tableau->AffContour = affContour;
    tableau->AffSurface = affSurface;
    tableau->AffSurfGris = affSurfGris;
    // Every column and row stays reachable at the new sizes.
    updateScrollRanges();
    tableau->Modif = true;
    // This window and the 3D views of the sheet show the new options at once.
    tableau->notifyChanged();
}

void Fenetre1::EnableMenuItems(Menu& menu) {
    if (tableau->Modif) {
        menu.Enable(QStringLiteral("FichierEnregistrer"));
        menu.Enable(QStringLiteral("FichierEnregistrerSous"));
    }
    for (const char* name :
         {"FichierFermer", "CellulesNouveauPoint", "CellulesNouvelleLigne", "CellulesNouveauPlan",
          "NouveauPlanenX", "NouveauPlanenY", "NouveauPlanenZ", "CellulesNouveauCube",
          "CellulesNouveauCylindre", "OptionsGraphique", "OptionsCalcul", "OptionsOptions",
          "CellulesCouper", "CellulesCopier", "CellulesColler", "CellulesEffacer"})
        menu.Enable(QString::fromLatin1(name));
}

void Fenetre1::setTitleFromPath(const QString& path) {
    setWindowTitle(QFileInfo(path).fileName());
}

bool Fenetre1::saveTo(const QString& path) {
    if (!document::saveToPath(*tableau, path)) {
        Module1::MessageErreur(2);
        return false;
    }
    return true;
}

bool Fenetre1::Enregistre() {
    if (myFolderItem.isEmpty())
        return EnregistreSous();
    return saveTo(myFolderItem);
}

bool Fenetre1::EnregistreSous() {
    const QString extension = QStringLiteral(".sdx");
    if (!windowTitle().endsWith(extension, Qt::CaseInsensitive))
        setWindowTitle(windowTitle() + extension);
    // The dialog opens in the document's folder, or the user's documents for a new one.
    QString folder = QFileInfo(myFolderItem).absolutePath();
    if (myFolderItem.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    const QString path =
        chooseSaveFile(this, mMenu::mSauvegarderSous(), QDir(folder).filePath(windowTitle()));
    if (path.isEmpty())
        return false;
    if (!saveTo(path))
        return false;
    // The chosen file becomes the document's file: the next Save writes there.
    myFolderItem = path;
    setTitleFromPath(path);
    return true;
}

bool Fenetre1::openDocument(const QString& path) {
    const document::ReadResult result = document::openFromPath(*tableau, path);
    if (const std::int64_t message = document::messageAfterReading(result))
        Module1::MessageErreur(message);
    if (!document::sheetWasRead(result))
        return false;
    myFolderItem = path;
    setTitleFromPath(path);
    // Opening a document does not bring up the palette, even for a solid in A1.
    SelCellule(tableau->xCell, tableau->yCell, false);
    sheetGeometryChanged();
    return true;
}

void Fenetre1::storeGeometry() const {
    Preferences& prefs = Module1::Prefs;
    storeWindowGeometry(*this, prefs.PrefWindowLeft, prefs.PrefWindowTop, prefs.PrefWindowWidth,
                        prefs.PrefWindowHeight);
}

bool Fenetre1::CancelClose() {
    storeGeometry();
    if (!tableau->Modif)
        return false;
    const QString answer = askSaveChanges();
    if (answer == QLatin1String("Cancel"))
        return true;
    if (answer == QLatin1String("Save")) {
        // The window stays open, with its changes, when the save did not happen.
        const bool saved = myFolderItem.isEmpty() ? EnregistreSous() : Enregistre();
        return !saved;
    }
    return false;
}

void Fenetre1::closeEvent(QCloseEvent* event) {
    if (CancelClose()) {
        event->ignore();
        return;
    }
    storeGeometry();
    if (caracteristics* palette = caracteristics::existing())
        palette->GetCell(nullptr, nullptr);
    event->accept();
}
