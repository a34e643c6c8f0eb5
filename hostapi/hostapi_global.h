/*
 * Exports the host's classes while building its library, imports them elsewhere.
 */
#ifndef HOSTAPI_GLOBAL_H
#define HOSTAPI_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(HOSTAPI_LIBRARY)
#define HOSTAPI_EXPORT Q_DECL_EXPORT
#else
#define HOSTAPI_EXPORT Q_DECL_IMPORT
#endif

#endif // HOSTAPI_GLOBAL_H
