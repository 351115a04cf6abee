/*
 * Readies a number cell: one parameter, left uncalculated, so reading it fails.
 */
#include "CCelNum.h"

void CCelNum::Constructor() {
    SetType(kind::Number);
    NbVal = 1;
    bCalcul = false;
    bError = false;
}
