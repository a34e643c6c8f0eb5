#ifndef HEAPUSAGE_H
#define HEAPUSAGE_H

#include <QtCore/QtGlobal>

// Bytes the C heap holds in use, chunk headers included: Qt's containers and strings
// allocate with malloc, not operator new, so only the heap itself sees all of a block.
// Negative where the C library cannot tell.
qint64 heapBytesInUse();

#endif // HEAPUSAGE_H
