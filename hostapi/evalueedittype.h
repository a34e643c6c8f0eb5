#ifndef EVALUEEDITTYPE_H
#define EVALUEEDITTYPE_H

// The editor that the host's property panel offers for a property <name>, read from the
// block's dynamic property "_ValueEditType_<name>"; without that hint the panel edits the
// value as text. A choice lists the QStringList of "_ComboBoxItem_<name>" and writes the
// chosen item into <name>.
enum EValueEditType { ValueEditText = 0, ValueEditInteger = 1, ValueEditChoice = 3 };

#endif // EVALUEEDITTYPE_H
