// Cell entry (CTableau::ValidEdit): the rule that tells a numeric entry from a text.
#pragma once

#include <QStringView>

// An entry is numeric when its first character is "=" or a digit. A sign, a separator or
// a space first makes it a text: -5 and .5 are texts, =-5 and 0.5 numbers.
bool isNumericEntry(QStringView entry);
