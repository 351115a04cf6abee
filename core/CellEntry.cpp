// Cell entry: what the text typed for the current cell becomes. Only the first character
// decides; the text is neither evaluated nor checked here, recalculation does that.
#include "CellEntry.h"

#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "NumberText.h"
#include "ShortText.h"

bool isNumericEntry(QStringView entry) {
    return entry.startsWith(u'=') || Module1::Chiffre(entry);
}

bool CTableau::ValidEdit(const QString& entry) {
    // A text the document could not hold is refused whole, never cut.
    if (!shorttext::fits(entry))
        return false;
    if (xCell == 0 || yCell == 0 || !hasCurrentCell())
        return true;
    std::shared_ptr<CCellule> current = currentCell();

    // Emptying a value cell is not counted as a change of the document.
    if (entry.isEmpty() && current && !kind::isSolid(current->GetType())) {
        setCurrentCell(nullptr);
        return true;
    }

    if (!current) {
        current = std::make_shared<CCelNum>();
        setCurrentCell(current);
    }

    const bool numeric = isNumericEntry(entry);
    const std::int64_t type = current->GetType();
    if (type == kind::Number) {
        if (numeric) {
            current->SetTEXT(entry, 0);
        } else {
            auto text = std::make_shared<CCelText>();
            setCurrentCell(text);
            text->SetNom(entry);
        }
    } else if (type == kind::Text || kind::isSolid(type)) {
        // A solid keeps its parameters when given a name; only a numeric entry replaces it.
        if (numeric) {
            auto number = std::make_shared<CCelNum>();
            setCurrentCell(number);
            number->SetTEXT(entry, 0);
        } else {
            current->SetNom(entry);
        }
    }

    Modif = true;
    bCalcul = false;
    return true;
}
