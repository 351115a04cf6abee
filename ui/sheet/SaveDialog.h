// Choosing where a document is saved under another name.
#pragma once

#include <QString>

class CTableau;
class QWidget;

namespace savedialog {

// Qt's own save dialog (not the system's), filtered on documents, adding ".sdx" to a name
// typed without extension: the chosen path, or an empty one when cancelled.
QString ask(QWidget* parent, const QString& title, const QString& suggestedPath);

// What Save As proposes: the document's name (never the window's title, which carries the
// modified mark) with ".sdx", in the document's folder or the user's documents for a new one.
QString proposedPath(const CTableau& sheet);

} // namespace savedialog
