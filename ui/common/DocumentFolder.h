// The folder a file dialog about a document opens in.
#pragma once

#include <QString>

class CTableau;

namespace documentfolder {

// The user's documents folder, or the home folder when there is none.
QString userDocuments();

// The document's own folder, or the user's documents for a document never saved.
QString of(const CTableau& sheet);

} // namespace documentfolder
