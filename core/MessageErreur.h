// The program's fixed messages to the user, by code. The texts are not localised.
// Every message goes through one presenter: the application shows a modal message box,
// tests record the codes.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace Module1 {

// 1 bad numeric value, 2 the file could not be written, 3 a cell kind the reader does not
// know, 4 a damaged document, 5 a document that could not be opened; any other code gives
// the general message.
QString MessageErreurText(std::int64_t code);

// Shows the message of a code through the installed presenter and returns when the user
// has closed it.
void MessageErreur(std::int64_t code);

using MessagePresenter = std::function<void(std::int64_t code, const QString& text)>;
// Installs the presenter and returns the previous one. An empty presenter restores the
// default, which writes the message to the standard error stream.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

} // namespace Module1
