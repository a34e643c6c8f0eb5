/*
 * Holds a JSON value in one of two forms and writes it out as UTF-8. With m_hasText set, the value
 * is a range of m_source and write copies those bytes; without it, an object or array is laid out
 * from m_children. Children of a value that has text serve lookups only, so adding one does not
 * change what is written. keepOthers and merge work as a pair: the first stores what a caller does
 * not use, with markers for the names it does, and the second puts new values in at those markers.
 */
#include "crawjson.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

const char indentUnit[] = "  ";

// The bytes a UTF-16 unit, or the pair at text[i], takes in a JSON string; *units gets how
// many units that is.
int getEncodedSize(const ushort *text, int i, int size, int *units)
{
    const ushort c = text[i];
    *units = 1;
    if (c == '"' || c == '\\')
        return 2;
    if (c < 0x20)
        return (c >= 8 && c <= 13 && c != 11) ? 2 : 6;
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1])) {
        *units = 2;
        return 4;
    }
    // A surrogate without its pair is written as an escape, since UTF-8 cannot carry it.
    return QChar::isSurrogate(c) ? 6 : 3;
}

// Escapes what JSON requires and a surrogate without its pair, and writes the rest as UTF-8,
// measured first so that the text is added in one piece: a save quotes every name and value.
void appendQuoted(QByteArray *out, const QString &text)
{
    const ushort *units = text.utf16();
    const int size = text.size();
    int length = 2;
    for (int i = 0, taken = 1; i < size; i += taken)
        length += getEncodedSize(units, i, size, &taken);
    const int start = out->size();
    // The length is exact: the loop below goes by the same getEncodedSize and fills the room to
    // the last byte. A change to what one counts has to be made in what the other writes.
    out->resize(start + length);
    char *at = out->data() + start;
    *at++ = '"';
    for (int i = 0, taken = 1; i < size; i += taken) {
        const ushort c = units[i];
        const int bytes = getEncodedSize(units, i, size, &taken);
        if (c == '"' || c == '\\') {
            *at++ = '\\';
            *at++ = char(c);
        } else if (bytes == 6) {
            static const char digits[] = "0123456789abcdef";
            at = std::copy_n("\\u", 2, at);
            for (int shift = 12; shift >= 0; shift -= 4)
                *at++ = digits[(c >> shift) & 0xf];
        } else if (c < 0x20) {
            static const char shortForms[] = "btn\0fr";
            *at++ = '\\';
            *at++ = shortForms[c - 8];
        } else if (bytes == 1) {
            *at++ = char(c);
        } else if (bytes == 2) {
            *at++ = char(0xc0 | (c >> 6));
            *at++ = char(0x80 | (c & 0x3f));
        } else if (bytes == 3) {
            *at++ = char(0xe0 | (c >> 12));
            *at++ = char(0x80 | ((c >> 6) & 0x3f));
            *at++ = char(0x80 | (c & 0x3f));
        } else {
            // getEncodedSize gives 4 only where a low surrogate follows, so units[i + 1] is there.
            // U+1F600, held as d83d de00, comes out as f0 9f 98 80.
            const uint code = QChar::surrogateToUcs4(c, units[i + 1]);
            *at++ = char(0xf0 | (code >> 18));
            *at++ = char(0x80 | ((code >> 12) & 0x3f));
            *at++ = char(0x80 | ((code >> 6) & 0x3f));
            *at++ = char(0x80 | (code & 0x3f));
        }
    }
    *at = '"';
}

ushort readHex(const char *digits)
{
    return ushort(QByteArray(digits, 4).toUInt(nullptr, 16));
}

void newLine(QByteArray *out, int depth)
{
    out->append('\n');
    for (int i = 0; i < depth; ++i)
        out->append(indentUnit);
}

} // namespace

CRawJson::CRawJson()
    : CRawJson(KindNone, QByteArray(), 0, 0)
{ }

// The source is held by implicit sharing, so one value cut from a file keeps the whole file's
// bytes in memory; detached is the way out of that.
CRawJson::CRawJson(EKind kind, const QByteArray &source, int begin, int length)
    : m_kind(kind)
    , m_hasText(kind != KindNone)
    , m_source(source)
    , m_begin(begin)
    , m_length(length)
{ }

CRawJson CRawJson::makeObject()
{
    // Starting from KindNone leaves m_hasText false, which is what makes write lay the object out
    // from its children.
    CRawJson object;
    object.m_kind = KindObject;
    return object;
}

CRawJson CRawJson::makeArray()
{
    CRawJson array;
    array.m_kind = KindArray;
    return array;
}

CRawJson CRawJson::fromString(const QString &text)
{
    QByteArray bytes;
    appendQuoted(&bytes, text);
    return CRawJson(KindString, bytes, 0, bytes.size());
}

CRawJson CRawJson::fromNumber(double number)
{
    if (!std::isfinite(number))
        return CRawJson(KindNull, QByteArrayLiteral("null"), 0, 4);
    // Integers as integers, which most of a diagram's numbers are; otherwise the shortest text
    // that reads back as the same number: 2.7, not 2.7000000000000002.
    const double exact = 9007199254740992.0;
    // Up to 2 to the power 53 each integer has its own double, so the cast to qint64 loses
    // nothing. Negative zero is kept from it because an integer would drop the sign.
    if (std::floor(number) == number && std::abs(number) <= exact
        && !(number == 0 && std::signbit(number)))
        return fromInteger(qint64(number));
    const QByteArray text = QString::number(number, 'g', QLocale::FloatingPointShortest).toLatin1();
    return CRawJson(KindNumber, text, 0, text.size());
}

CRawJson CRawJson::fromInteger(qint64 number)
{
    // Written digit by digit: a diagram's numbers are mostly small integers (places, positions,
    // item indexes), and a save writes hundreds of thousands of them.
    char digits[24];
    char *const end = digits + sizeof(digits);
    char *at = end;
    // Subtracting as unsigned gives the magnitude of the lowest qint64 too, whose negation would
    // overflow. Its 19 digits and the sign fit in the 24 bytes.
    quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        *--at = '-';
    const QByteArray text(at, int(end - at));
    return CRawJson(KindNumber, text, 0, text.size());
}

CRawJson CRawJson::fromVariant(const QVariant &value)
{
    QByteArray text;
    switch (value.userType()) {
    case QMetaType::Bool:
        text = value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
        return CRawJson(KindBool, text, 0, text.size());
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return fromInteger(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        // Unsigned types bypass fromInteger, since a value above the largest qint64 would turn
        // negative there.
        text = QByteArray::number(value.toULongLong());
        return CRawJson(KindNumber, text, 0, text.size());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromNumber(value.toDouble());
    default:
        return fromString(value.toString());
    }
}

QByteArray CRawJson::getText() const
{
    if (m_hasText)
        return m_source.mid(m_begin, m_length);
    return write();
}

QString CRawJson::toString() const
{
    if (m_kind != KindString)
        return QString();
    // The reader has checked the escapes and the UTF-8 already. A value read is decoded where
    // it stands in the file: a diagram's values are read by the hundred thousand.
    const QByteArray copy = m_hasText ? QByteArray() : getText();
    const char *text = m_hasText ? m_source.constData() + m_begin : copy.constData();
    const int size = m_hasText ? m_length : copy.size();
    // end stands on the closing quote and plain just after the opening one, so the search covers
    // the contents only.
    const char *end = text + size - 1;
    const char *plain = text + 1;
    const char *escape = static_cast<const char *>(memchr(plain, '\\', size_t(end - plain)));
    if (!escape)
        return QString::fromUtf8(plain, int(end - plain));
    QString decoded;
    for (; escape; escape = static_cast<const char *>(memchr(plain, '\\', size_t(end - plain)))) {
        decoded.append(QString::fromUtf8(plain, int(escape - plain)));
        static const char names[] = "\"\\/bfnrt";
        static const char values[] = "\"\\/\b\f\n\r\t";
        if (escape[1] == 'u') {
            // A pair written as two escapes is added as two units, which together form one
            // character in UTF-16.
            decoded.append(QChar(readHex(escape + 2)));
            plain = escape + 6;
        } else {
            // names and values run in parallel: for \n, strchr finds place 5, where values holds
            // the line feed. Moving plain past both bytes keeps an escaped backslash from being
            // taken as the start of another escape.
            decoded.append(QLatin1Char(values[strchr(names, escape[1]) - names]));
            plain = escape + 2;
        }
    }
    decoded.append(QString::fromUtf8(plain, int(end - plain)));
    return decoded;
}

bool CRawJson::toNumber(double *number) const
{
    if (m_kind != KindNumber)
        return false;
    // Block numbers and positions are mostly small integers, which a double holds exactly;
    // anything else goes through Qt's conversion.
    if (m_hasText && m_length <= 15) {
        // Fifteen digits stay below 2 to the power 53, so each step of the sum is exact. -12 ends
        // with i at 3 and gives -12; 1.5 stops at the point and a lone sign has no digit, so both
        // go on to the conversion.
        const char *text = m_source.constData() + m_begin;
        const bool negative = text[0] == '-';
        double value = 0;
        int i = negative ? 1 : 0;
        for (; i < m_length && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10 + (text[i] - '0');
        if (i == m_length && i > (negative ? 1 : 0)) {
            *number = negative ? -value : value;
            return true;
        }
    }
    bool ok = false;
    *number = getText().toDouble(&ok);
    return ok && std::isfinite(*number);
}

int CRawJson::toIndex() const
{
    double number = 0;
    // Judged by value and not by spelling: 3.0 gives 3, while 2.5 and 2147483648 give -1. The
    // range is tested before the cast, which is undefined for a double that int cannot hold.
    return toNumber(&number) && number >= 0 && number <= std::numeric_limits<int>::max()
                    && std::floor(number) == number
            ? int(number)
            : -1;
}

const CRawJson &CRawJson::at(int index) const
{
    return m_children.at(index).value;
}

const CRawJson::SMember &CRawJson::getMember(int index) const
{
    return m_children.at(index);
}

CRawJson CRawJson::getValue(const QString &name) const
{
    for (int i = m_children.size() - 1; i >= 0; --i) {
        if (m_children.at(i).name == name)
            return m_children.at(i).value;
    }
    return CRawJson();
}

void CRawJson::append(const CRawJson &value)
{
    m_children.append({QString(), CRawJson(), value});
}

void CRawJson::append(CRawJson &&value)
{
    m_children.append({QString(), CRawJson(), std::move(value)});
}

void CRawJson::addMember(const QString &name, const CRawJson &value)
{
    // The name is quoted as it is written out.
    m_children.append({name, CRawJson(), value});
}

void CRawJson::addMember(const SMember &member)
{
    m_children.append(member);
}

void CRawJson::addMember(SMember &&member)
{
    m_children.append(std::move(member));
}

CRawJson CRawJson::detached() const
{
    // The bytes may still be shared with the source when the range spans all of it, and detach
    // then forces a copy. An invalid key stays invalid, as its kind is carried over. Children are
    // not, so the result can be written but not searched.
    QByteArray text = getText();
    text.detach();
    return CRawJson(m_kind, text, 0, text.size());
}

CRawJson CRawJson::detachMembers() const
{
    CRawJson copy = makeObject();
    for (const SMember &member : m_children)
        copy.m_children.append({member.name, member.key.detached(), member.value.detached()});
    return copy;
}

bool CRawJson::findRepeatedName(int *first, int *second) const
{
    // Small objects, nearly all of a diagram's, are compared name by name; a hostile object
    // may hold a million members.
    const int compared = 16;
    for (int i = 1; i < m_children.size() && m_children.size() <= compared; ++i) {
        for (int j = 0; j < i; ++j) {
            if (m_children.at(j).name == m_children.at(i).name) {
                *first = j;
                *second = i;
                // With i growing, the earliest repeat is found, here as in the hash below: b, a,
                // a, b gives 1 and 2.
                return true;
            }
        }
    }
    if (m_children.size() <= compared)
        return false;
    QHash<QString, int> places;
    places.reserve(m_children.size());
    for (int i = 0; i < m_children.size(); ++i) {
        const auto known = places.constFind(m_children.at(i).name);
        if (known != places.constEnd()) {
            *first = known.value();
            *second = i;
            return true;
        }
        places.insert(m_children.at(i).name, i);
    }
    return false;
}

bool CRawJson::hasEscape() const
{
    return m_hasText && memchr(m_source.constData() + m_begin, '\\', size_t(m_length));
}

bool CRawJson::holdsOnlyPlain(const QStringList &names) const
{
    // More members than names means another name or a repeat.
    if (m_children.size() > names.size())
        return false;
    for (int i = 0; i < m_children.size(); ++i) {
        const SMember &member = m_children.at(i);
        if (!names.contains(member.name) || member.key.hasEscape())
            return false;
        for (int j = 0; j < i; ++j) {
            if (m_children.at(j).name == member.name)
                return false;
        }
    }
    return true;
}

CRawJson CRawJson::keepOthers(const QStringList &names, const CRawJson &nested) const
{
    // Most records hold the used names once each, plainly written, and nothing else.
    if (nested.getSize() == 0 && holdsOnlyPlain(names))
        return CRawJson();
    CRawJson kept = makeObject();
    kept.reserve(m_children.size());
    for (const SMember &member : m_children) {
        const bool used = names.contains(member.name);
        // With names id and x, the members id, note and x become a marker, note with its value,
        // and a marker. A marker without a nested value is invalid, so the result has to go
        // through merge before it is written.
        kept.m_children.append({member.name, member.key.detached(),
                                used ? nested.getValue(member.name) : member.value.detached()});
    }
    return kept;
}

CRawJson CRawJson::merge(const CRawJson &updates) const
{
    if (!isValid())
        return updates;
    CRawJson merged = makeObject();
    merged.reserve(m_children.size());
    QStringList written;
    for (const SMember &member : m_children) {
        const CRawJson update = updates.getValue(member.name);
        // A nested object is merged even without an update, since the markers inside it must be
        // dropped; if nothing remains in it, it goes as well.
        if (member.value.isNested()) {
            const CRawJson inner
                    = member.value.merge(update.getKind() == KindObject ? update : makeObject());
            if (update.isValid() || inner.getSize() > 0)
                merged.m_children.append({member.name, member.key, inner});
            written.append(member.name);
        } else if (!update.isValid()) {
            // An unused marker disappears here; an ordinary member without an update stays,
            // repeats included.
            if (member.value.isValid())
                merged.m_children.append(member);
        } else if (!written.contains(member.name)) {
            // Keeps the key as first written. Members a 1, b 2, a 3 with updates a 9, c 4 give a
            // 9, b 2, c 4: the second a finds its name in written and is dropped.
            merged.m_children.append({member.name, member.key, update});
            written.append(member.name);
        }
    }
    for (const SMember &member : updates.m_children) {
        if (!written.contains(member.name))
            merged.m_children.append(member);
    }
    return merged;
}

QByteArray CRawJson::write() const
{
    QByteArray out;
    write(&out, 0);
    return out;
}

void CRawJson::write(QByteArray *out, int depth) const
{
    if (m_hasText) {
        // Copied as it stood, with its own line breaks and indents, whatever the depth here.
        out->append(m_source.constData() + m_begin, m_length);
        return;
    }
    const bool object = m_kind == KindObject;
    out->append(object ? '{' : '[');
    for (int i = 0; i < m_children.size(); ++i) {
        if (i > 0)
            out->append(',');
        newLine(out, depth + 1);
        if (object) {
            const SMember &member = m_children.at(i);
            if (member.key.isValid())
                member.key.write(out, depth + 1);
            else
                appendQuoted(out, member.name);
            out->append(": ");
        }
        m_children.at(i).value.write(out, depth + 1);
    }
    if (!m_children.isEmpty())
        newLine(out, depth);
    out->append(object ? '}' : ']');
}
