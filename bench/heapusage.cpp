/*
 * Sums arena and mapped bytes in use with glibc 2.33 or newer, else gives -1.
 */
#include "heapusage.h"

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
#include <malloc.h>

qint64 heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}
#else
qint64 heapBytesInUse()
{
    return -1;
}
#endif
