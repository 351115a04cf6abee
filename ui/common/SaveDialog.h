// Choosing where a file is written: a document saved under another name, an export.
#pragma once

#include <QString>
#include <QStringList>

class CTableau;
class QWidget;

namespace savedialog {

// Qt's own save dialog (not the system's), with one filter per format; a name typed without
// extension takes the chosen filter's ("STL (*.stl)" adds ".stl"). The chosen path, or an
// empty one when cancelled.
QString ask(QWidget* parent, const QString& title, const QString& suggestedPath,
            const QStringList& filters);

// The same for a document: filtered on documents, adding ".sdx".
QString askForDocument(QWidget* parent, const QString& title, const QString& suggestedPath);

// What Save As proposes: the document's name (never the window's title, which carries the
// modified mark) with ".sdx", in the document's folder or the user's documents for a new one.
QString proposedPath(const CTableau& sheet);

} // namespace savedialog
