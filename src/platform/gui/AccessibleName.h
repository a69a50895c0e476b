#pragma once

class QAbstractButton;

namespace AccessibleName {

// A screen reader names a button by its caption as shown: without the blank the caption may
// start with and without the mnemonic's marker ("&&" stays one "&").
void fromCaption(QAbstractButton &button);

} // namespace AccessibleName
