/*
 * Shows the parameters of the solid in a sheet's current cell as read-only rows, in a tool window
 * that does not take the focus when it is shown. The one instance lives in single, a QPointer that
 * Qt clears when the closed window deletes itself, so instance() builds and shows a new window
 * after a close. GetCell rebuilds every row on each call. The window's geometry is read from the
 * preferences at construction and written back in closeEvent.
 */
#include "caracteristics.h"

#include "CCellule.h"
#include "CTableau.h"
#include "Menu.h"
#include "Preferences.h"
#include "TextConstants.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

QPointer<caracteristics> caracteristics::single;

caracteristics* caracteristics::instance() {
    if (!single) {
        single = new caracteristics;
        single->show();
    }
    return single;
}

caracteristics* caracteristics::existing() {
    return single;
}

caracteristics::caracteristics() : QWidget(nullptr, Qt::Tool), list(new QTableWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt leaves this window out when it decides whether the last window has closed, so an open
    // palette does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(TextFenetre::Caracteristiques());
    setMinimumSize(64, 64);
    resize(306, 442);

    list->setColumnCount(3);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setColumnWidth(0, 200);
    list->horizontalHeader()->setStretchLastSection(false);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The hidden third column holds each row's parameter index as text, with "-1" for a heading.
    list->setColumnHidden(2, true);
    list->setShowGrid(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No user action starts an edit in this list, even on formula items flagged editable.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);

    const Preferences& prefs = Module1::Prefs;
    setGeometry(static_cast<int>(prefs.PrefWinCaracLeft), static_cast<int>(prefs.PrefWinCaracTop),
                static_cast<int>(prefs.PrefWinCaracWidth),
                static_cast<int>(prefs.PrefWinCaracHeight));
}

void caracteristics::GetCell(std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> sheet) {
    pTableau = std::move(sheet);
    myCell = std::move(cell);
    // The rows are cleared first, so an empty cell, an empty sheet or a cell that is not a solid
    // leaves the list empty.
    list->setRowCount(0);
    if (!myCell || !kind::isSolid(myCell->GetType()))
        return;

    const auto addRow = [this](const QString& label, const QString& formula, const QString& index,
                               bool heading) {
        const int row = list->rowCount();
        list->insertRow(row);
        auto* labelItem = new QTableWidgetItem(label);
        labelItem->setFlags(Qt::ItemIsEnabled);
        auto* formulaItem = new QTableWidgetItem(formula);
        formulaItem->setFlags(heading
                                  ? Qt::ItemIsEnabled
                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        if (heading) {
            QFont bold = labelItem->font();
            bold.setBold(true);
            labelItem->setFont(bold);
        }
        list->setItem(row, 0, labelItem);
        list->setItem(row, 1, formulaItem);
        list->setItem(row, 2, new QTableWidgetItem(index));
    };

    for (std::int32_t j = 0; j < myCell->NbVal; ++j) {
        const QString label = myCell->Commentaire.value(j);
        // A label with a comma becomes a bold heading from its first field, and the row is named
        // by its second field. For example, labels "Taille,Hauteur" then "Largeur" give three
        // rows: Taille (a heading, "-1"), Hauteur (index 0) and Largeur (index 1).
        const QStringList fields = label.split(QLatin1Char(','));
        QString rowLabel = label;
        if (fields.size() > 1) {
            addRow(fields.at(0), QString(), QStringLiteral("-1"), true);
            rowLabel = fields.at(1);
        }
        addRow(rowLabel, myCell->GetText(j), QString::number(j), false);
    }
}

void caracteristics::EnableMenuItems(Menu& menu) {
    if (pTableau) {
        menu.Enable(QStringLiteral("OptionsGraphique"));
        menu.Enable(QStringLiteral("OptionsCalcul"));
    }
}

void caracteristics::storeGeometry() const {
    Preferences& prefs = Module1::Prefs;
    const QRect area = geometry();
    prefs.PrefWinCaracTop = area.top();
    prefs.PrefWinCaracLeft = area.left();
    prefs.PrefWinCaracHeight = area.height();
    prefs.PrefWinCaracWidth = area.width();
}

void caracteristics::closeEvent(QCloseEvent* event) {
    storeGeometry();
    event->accept();
}
