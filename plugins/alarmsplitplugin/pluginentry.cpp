// The two entry points through which Qt's plug-in loader reads the module's record and makes
// its plug-in object.
//
// The record is written here, not by moc's Q_PLUGIN_METADATA: from Qt 5.12 on, moc writes it as
// CBOR, which the host's Qt 5.9 loader cannot read. Qt's binary JSON form below is read by every
// Qt 5 loader, and being plain source it builds the same with CMake, qmake or a Visual Studio
// project, with no generator to run at build time.

#include "alarmsplitplugin.h"

#include <QtCore/qplugin.h>
#include <QtCore/qpointer.h>

namespace {

// Binary JSON stores every number little-endian, whatever the machine.
#define LE16(v) ((v) & 0xff), (((v) >> 8) & 0xff)
#define LE32(v) LE16((v) & 0xffff), LE16(((v) >> 16) & 0xffff)

// An entry's first word: the value's type and inline value, and that its key is Latin-1.
enum : unsigned { boolType = 1, numberType = 2, stringType = 3, objectType = 5 };
constexpr unsigned latin1Key = 1u << 4;
constexpr unsigned inlined = 1u << 3; // a Latin-1 string, or a number held in the word

constexpr unsigned entryWord(unsigned type, unsigned flags, unsigned value)
{
    return type | flags | latin1Key | value << 5;
}

#ifdef QT_NO_DEBUG
constexpr unsigned debugBuild = 0;
#else
constexpr unsigned debugBuild = 1;
#endif

} // namespace

// Offsets count from the object's first byte; the table lists the entries in key order.
// clang-format off
QT_PLUGIN_METADATA_SECTION
static const unsigned char qt_pluginMetaData[] = {
    'Q', 'T', 'M', 'E', 'T', 'A', 'D', 'A', 'T', 'A', ' ', ' ',
    'q', 'b', 'j', 's', LE32(1),
    // The object: 156 bytes, five entries, the table at 136.
    LE32(156), LE32(5 << 1 | 1), LE32(136),
    // 12: "IID", its text at 24.
    LE32(entryWord(stringType, inlined, 24)), LE16(3), 'I', 'I', 'D', 0, 0, 0,
    LE16(17), 'F', 'B', 'D', ' ', 'I', 'n', 't', 'e', 'r', 'f', 'a', 'c', 'e', '/', '1', '.', '0',
    0,
    // 44: "MetaData", an empty object at 60.
    LE32(entryWord(objectType, 0, 60)), LE16(8), 'M', 'e', 't', 'a', 'D', 'a', 't', 'a', 0, 0,
    LE32(12), LE32(1), LE32(0),
    // 72: "className", its text at 88.
    LE32(entryWord(stringType, inlined, 88)),
    LE16(9), 'c', 'l', 'a', 's', 's', 'N', 'a', 'm', 'e', 0,
    LE16(16), 'A', 'l', 'a', 'r', 'm', 'S', 'p', 'l', 'i', 't', 'P', 'l', 'u', 'g', 'i', 'n', 0, 0,
    // 108: "debug".
    LE32(entryWord(boolType, 0, debugBuild)), LE16(5), 'd', 'e', 'b', 'u', 'g', 0,
    // 120: "version", the Qt release built against, in the word.
    LE32(entryWord(numberType, inlined, QT_VERSION)),
    LE16(7), 'v', 'e', 'r', 's', 'i', 'o', 'n', 0, 0, 0,
    // 136: the table.
    LE32(12), LE32(44), LE32(72), LE32(108), LE32(120),
};
// clang-format on

extern "C" Q_DECL_EXPORT const char *qt_plugin_query_metadata()
{
    return reinterpret_cast<const char *>(qt_pluginMetaData);
}

extern "C" Q_DECL_EXPORT QObject *qt_plugin_instance()
Q_PLUGIN_INSTANCE(AlarmSplitPlugin)
