/*
 * Converts text to the type a property declares, choosing the parser by the type's QMetaType id.
 * Integers go through toSigned or toUnsigned, floating-point numbers through toFloating and
 * booleans through toBool; other types are left to QVariant. The numeric helpers check the form of
 * the text first and the range last. *value is written only on success, so a default that the
 * caller put there survives a refusal.
 */
#include "ctextconversion.h"

#include <QtCore/QMetaType>

#include <cmath>
#include <limits>

namespace {

// An optional '-' and ASCII digits, nothing around them: QString's parsers would also take
// white space, a '+' and digits of other scripts.
bool isDecimal(const QString &text, bool negativeAllowed)
{
    const int start = negativeAllowed && text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Refuses empty text and a lone '-', which have no digit.
    if (text.size() == start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

// QString's own parsers stop at the width of long long: the range of the type is checked
// here, so that 4294967298 is not taken as an int 2.
template<typename T>
bool toSigned(const QString &text, QVariant *value)
{
    // Text beyond long long fails in toLongLong through ok. The comparison catches what fits there
    // but not in T: "-129" is refused as a signed char, whose minimum is -128.
    bool ok = isDecimal(text, true);
    const qlonglong number = ok ? text.toLongLong(&ok) : 0;
    if (!ok || number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        return false;
    *value = QVariant::fromValue(T(number));
    return true;
}

template<typename T>
bool toUnsigned(const QString &text, QVariant *value)
{
    // No sign is allowed, so "-1" is refused before it is parsed.
    bool ok = isDecimal(text, false);
    const qulonglong number = ok ? text.toULongLong(&ok) : 0;
    if (!ok || number > std::numeric_limits<T>::max())
        return false;
    *value = QVariant::fromValue(T(number));
    return true;
}

template<typename T>
bool toFloating(const QString &text, QVariant *value)
{
    bool ok = text.trimmed() == text;
    const double number = ok ? text.toDouble(&ok) : 0;
    if (!ok || !std::isfinite(number) || std::fabs(number) > std::numeric_limits<T>::max())
        return false;
    *value = QVariant::fromValue(T(number));
    return true;
}

bool toBool(const QString &text, QVariant *value)
{
    // QVariant takes every text but "", "0" and "false" for true.
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        *value = true;
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

} // namespace

bool CTextConversion::convert(const QString &text, int userType, QVariant *value)
{
    switch (userType) {
    case QMetaType::Int:
        return toSigned<int>(text, value);
    case QMetaType::Short:
        return toSigned<short>(text, value);
    // long has 32 bits on Windows and 64 on 64-bit Linux, so the range accepted here depends on
    // the platform.
    case QMetaType::Long:
        return toSigned<long>(text, value);
    case QMetaType::LongLong:
        return toSigned<qlonglong>(text, value);
    case QMetaType::SChar:
        return toSigned<signed char>(text, value);
    case QMetaType::UInt:
        return toUnsigned<uint>(text, value);
    case QMetaType::UShort:
        return toUnsigned<ushort>(text, value);
    case QMetaType::ULong:
        return toUnsigned<ulong>(text, value);
    case QMetaType::ULongLong:
        return toUnsigned<qulonglong>(text, value);
    case QMetaType::UChar:
        return toUnsigned<uchar>(text, value);
    case QMetaType::Double:
        return toFloating<double>(text, value);
    case QMetaType::Float:
        return toFloating<float>(text, value);
    case QMetaType::Bool:
        return toBool(text, value);
    default:
        break;
    }
    // A failed convert may alter the variant, so it works on a local one and not on *value.
    QVariant converted(text);
    if (!converted.convert(userType))
        return false;
    *value = converted;
    return true;
}
