/*
 * Readies a text cell with no parameters, marked calculated from the start.
 */
#include "CCelText.h"

void CCelText::Constructor() {
    SetType(kind::Text);
    NbVal = 0;
    bCalcul = true;
    bError = false;
}
