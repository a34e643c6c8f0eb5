#ifndef CPEERSTRINGHASH_H
#define CPEERSTRINGHASH_H

#include <QtCore/QString>

#include <functional>

// Included before the peer's headers. Debian's build of the peer's library was made against a
// Qt older than 5.14, with the peer's own std::hash<QString>, which is not noexcept, so
// libstdc++ keeps each key's hash code in the nodes of its tables. Qt 5.14 and later declare
// std::hash<QString> noexcept, and the model registry's table, filled in by the peer's inline
// code here, would have nodes without the code, which the library then reads as its own:
// every model would be registered and none found. Both hashes give the same value (qHash with
// seed 0); taking Qt's for a slow hash keeps the codes, as the library does.
#if defined(__GLIBCXX__) && QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
namespace std {
template<>
struct __is_fast_hash<hash<QString>> : false_type
{
};
} // namespace std
#endif

#endif // CPEERSTRINGHASH_H
