#ifndef EVALUEEDITTYPE_H
#define EVALUEEDITTYPE_H

// The editor that the host's property panel offers for a property <name>, read from the
// block's dynamic property "_ValueEditType_<name>". A choice lists the QStringList of
// "_ComboBoxItem_<name>" and writes the chosen item into <name>.
enum EValueEditType { ValueEditInt = 1, ValueEditChoice = 3 };

#endif // EVALUEEDITTYPE_H
