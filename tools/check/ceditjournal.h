#ifndef CEDITJOURNAL_H
#define CEDITJOURNAL_H

#include "cedit.h"

#include <QtCore/QVector>

class QIODevice;

// Edits kept in a file, one JSON array [name, text] per line, so that any text survives, line
// breaks included, and a last line cut short by a crash is simply left out.
class CEditJournal
{
public:
    // Appends edit and flushes it, so that it is on disk before the edit is made; false when
    // the device did not take the line whole.
    static bool append(QIODevice *device, const CEdit &edit);
    static bool write(const QString &fileName, const QVector<CEdit> &edits, QString *error);
    static bool read(const QString &fileName, QVector<CEdit> *edits, QString *error);
};

#endif // CEDITJOURNAL_H
