/*
 * Walks the text once by recursive descent, moving m_position forward and turning each value into
 * a CRawJson that marks a range of m_text. Strings and numbers are checked but not decoded here,
 * except for member names, which getName() decodes. read() starts at readValue(), which picks a
 * reader by the first byte and comes back through readContainer() for nested values. A failure
 * returns false up the whole chain and leaves m_position where reading stopped, which is the error
 * offset. Position and value count are set only in the constructor, so a reader serves one
 * document.
 */
#include "crawjsonreader.h"

#include <cctype>
#include <cstring>
#include <utility>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Continuation bytes have the top bits 10: 0x82 & 0xc0 is 0x80, while 'A' (0x41) gives 0x40.
bool isContinuation(uchar c)
{
    return (c & 0xc0) == 0x80;
}

// The length of the UTF-8 sequence at text, or 0 when it is not one: overlong forms, encoded
// surrogates and code points beyond U+10FFFF are refused as a strict decoder refuses them.
int utf8Length(const uchar *text, int available)
{
    const uchar lead = text[0];
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xbf;
    // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // The second byte alone decides the special cases. After 0xe0 it starts at 0xa0, since e0
        // a0 80 is U+0800, the first to need three bytes; after 0xed it ends at 0x9f, since ed a0
        // 80 would be the surrogate U+D800.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        // In the same way f0 90 80 80 is U+10000, the first to need four bytes, and f4 8f bf bf is
        // U+10FFFF, the last code point.
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    }
    // The length is compared with available before text[1] is read, so a sequence cut off by the
    // end of the text is refused without reading past it.
    if (length == 0 || length > available || text[1] < low || text[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (!isContinuation(text[i]))
            return 0;
    }
    return length;
}

} // namespace

CRawJsonReader::CRawJsonReader(const QByteArray &text, const SLimits &limits)
    : m_text(text)
    , m_limits(limits)
    , m_keptDepth(INT_MAX)
    , m_position(0)
    , m_values(0)
    , m_limitHit(false)
{ }

bool CRawJsonReader::read(CRawJson *document, int keptDepth)
{
    m_keptDepth = keptDepth;
    skipSpace();
    if (!readValue(document, 0))
        return false;
    skipSpace();
    // For "{} x" the position is 3 here, short of the size 4, so the error points at the x.
    return m_position == m_text.size() || fail(tr("文档结束后还有内容"));
}

bool CRawJsonReader::readValue(CRawJson *value, int depth)
{
    // Counted before the value is read, and also when it will be left out of its container.
    // "[1,2,3]" counts as four values; keys go straight to readString() and do not count.
    if (!countValue())
        return false;
    const char c = peek();
    if (c == '{' || c == '[')
        return readContainer(value, depth);
    if (c == '"')
        return readString(value);
    if (c == '-' || isDigit(c))
        return readNumber(value);
    return readLiteral(value);
}

bool CRawJsonReader::readContainer(CRawJson *value, int depth)
{
    // Only containers are held to the depth limit. With maxDepth 2, "[[1]]" passes, while the
    // third bracket of "[[[" is at depth 2 and fails.
    if (depth >= m_limits.maxDepth)
        return failLimit(tr("嵌套超过 %1 层").arg(m_limits.maxDepth));
    const int begin = m_position;
    const bool object = peek() == '{';
    const char close = object ? '}' : ']';
    *value = CRawJson(object ? CRawJson::KindObject : CRawJson::KindArray, m_text, begin, 0);
    ++m_position;
    skipSpace();
    // At the end of the text peek() gives '\0', which is no closing bracket, so the body runs and
    // fails there. The bracket is looked for before the comma only: in "[1,]" the value reader
    // meets "]" after the comma and refuses it.
    for (bool first = true; peek() != close; first = false) {
        if (!first) {
            if (peek() != ',')
                return fail(object ? tr("应为“,”或“}”") : tr("应为“,”或“]”"));
            ++m_position;
            skipSpace();
        }
        CRawJson element;
        // readMember() adds its member to the object itself; an array element is added below.
        if (object ? !readMember(value, depth) : !readValue(&element, depth + 1))
            return false;
        // The children are at depth + 1, so with keptDepth 1 the document (depth 0) keeps its
        // children, and those children stay empty.
        if (!object && depth < m_keptDepth)
            value->append(std::move(element));
        skipSpace();
    }
    ++m_position;
    // The range spans both brackets and includes children that were left out: "[1, 2]" has length
    // 6.
    value->m_length = m_position - begin;
    return true;
}

bool CRawJsonReader::readMember(CRawJson *object, int depth)
{
    CRawJson::SMember member;
    // readString() steps over its first byte unchecked, so the quote must be tested here.
    if (peek() != '"')
        return fail(tr("应为用引号括起的键"));
    if (!readString(&member.key))
        return false;
    skipSpace();
    if (peek() != ':')
        return fail(tr("键后应为“:”"));
    ++m_position;
    skipSpace();
    if (!readValue(&member.value, depth + 1))
        return false;
    // The name is looked up only for a member that is kept, which spares decoding the others.
    if (depth < m_keptDepth) {
        member.name = getName(member.key);
        object->addMember(std::move(member));
    }
    return true;
}

// Marks the string with both quotes and its escapes as written, so "ab" gives a range of length 4.
bool CRawJsonReader::readString(CRawJson *value)
{
    const int begin = m_position++;
    const char *text = m_text.constData();
    while (peek() != '"') {
        // The difference counts the opening quote, hence the bytes including the one about to be
        // read. With a limit of 4, "abcd" reaches its closing quote first and passes; in "abcde"
        // the difference is 5 at the e and fails.
        if (m_position - begin > m_limits.maxStringBytes)
            return failLimit(tr("字符串超过 %1 字节").arg(m_limits.maxStringBytes));
        // Plain printable ASCII, most of a diagram's strings, is taken without further checks.
        const uchar c = m_position < m_text.size() ? uchar(text[m_position]) : 0;
        if (c >= 0x20 && c < 0x80 && c != '\\') {
            ++m_position;
            continue;
        }
        // The end of the text arrives here as c == 0, and readCharacter() tells it from a real NUL
        // byte.
        if (!(c == '\\' ? readEscape() : readCharacter()))
            return false;
    }
    ++m_position;
    *value = CRawJson(CRawJson::KindString, m_text, begin, m_position - begin);
    return true;
}

QString CRawJsonReader::getName(const CRawJson &key)
{
    // A diagram repeats a few dozen names thousands of times; the names share one decoded
    // copy. A file of ever new names is decoded name by name past a bound, as is a name whose
    // hash another name took first.
    const int maxNames = 4096;
    const char *text = m_text.constData() + key.m_begin;
    // The hash and the comparison cover the raw text with its quotes, so one name written with and
    // without an escape takes two entries.
    const uint hash = qHashBits(text, size_t(key.m_length));
    const auto known = m_names.constFind(hash);
    if (known != m_names.constEnd()) {
        // Sizes are compared first, so memcmp() stays within both texts. Equal hashes alone do not
        // prove equal names.
        if (known->text.size() == key.m_length
            && memcmp(known->text.constData(), text, size_t(key.m_length)) == 0)
            return known->name;
        return key.toString();
    }
    const QString name = key.toString();
    if (m_names.size() < maxNames)
        m_names.insert(hash, SName{QByteArray(text, key.m_length), name});
    return name;
}

// Called with m_position on the backslash, and leaves it there on failure.
bool CRawJsonReader::readEscape()
{
    const char escape = m_position + 1 < m_text.size() ? m_text.at(m_position + 1) : '\0';
    if (escape == 'u') {
        for (int i = 2; i < 6; ++i) {
            // The cast to uchar is needed because isxdigit() is undefined for negative values,
            // which bytes from 0x80 up have where char is signed.
            if (m_position + i >= m_text.size() || !isxdigit(uchar(m_text.at(m_position + i))))
                return fail(tr("“\\u”后应为四位十六进制数"));
        }
        m_position += 6;
        return true;
    }
    // strchr() also finds the terminating '\0', so a missing escape character needs its own test.
    if (!escape || !strchr("\"\\/bfnrt", escape))
        return fail(tr("字符串中有无效的转义"));
    m_position += 2;
    return true;
}

bool CRawJsonReader::readCharacter()
{
    const uchar c = uchar(peek());
    // Must precede the control character test, since peek() returns '\0' at the end as well.
    if (m_position >= m_text.size())
        return fail(tr("字符串没有结束"));
    if (c < 0x20)
        return fail(tr("字符串中有未转义的控制字符"));
    if (c < 0x80) {
        ++m_position;
        return true;
    }
    const int length = utf8Length(reinterpret_cast<const uchar *>(m_text.constData()) + m_position,
                                  m_text.size() - m_position);
    if (length == 0)
        return fail(tr("字符串中有无效的 UTF-8"));
    m_position += length;
    return true;
}

// Takes the longest number and leaves what follows to the caller. "-0.5e+3" passes through sign,
// zero, fraction and exponent; in "012" the number ends after the 0, and the caller refuses the 1.
bool CRawJsonReader::readNumber(CRawJson *value)
{
    const int begin = m_position;
    if (peek() == '-')
        ++m_position;
    if (peek() == '0')
        ++m_position;
    else if (!readDigits())
        return fail(tr("无效的数"));
    if (peek() == '.') {
        ++m_position;
        if (!readDigits())
            return fail(tr("小数点后应为数字"));
    }
    if (peek() == 'e' || peek() == 'E') {
        ++m_position;
        if (peek() == '+' || peek() == '-')
            ++m_position;
        if (!readDigits())
            return fail(tr("指数中应为数字"));
    }
    *value = CRawJson(CRawJson::KindNumber, m_text, begin, m_position - begin);
    return true;
}

bool CRawJsonReader::readDigits()
{
    const int begin = m_position;
    while (isDigit(peek()))
        ++m_position;
    return m_position > begin;
}

bool CRawJsonReader::readLiteral(CRawJson *value)
{
    static const struct
    {
        const char *text;
        CRawJson::EKind kind;
    } literals[] = {{"true", CRawJson::KindBool},
                    {"false", CRawJson::KindBool},
                    {"null", CRawJson::KindNull}};
    for (const auto &literal : literals) {
        const int length = int(strlen(literal.text));
        // Near the end mid() returns fewer bytes, so a truncated "tru" does not match.
        if (m_text.mid(m_position, length) == literal.text) {
            *value = CRawJson(literal.kind, m_text, m_position, length);
            m_position += length;
            return true;
        }
    }
    return fail(m_position < m_text.size() ? tr("应为值") : tr("文档没有结束"));
}

bool CRawJsonReader::countValue()
{
    if (++m_values > m_limits.maxValues)
        return failLimit(tr("值超过 %1 个").arg(m_limits.maxValues));
    return true;
}

void CRawJsonReader::skipSpace()
{
    while (m_position < m_text.size() && isSpace(m_text.at(m_position)))
        ++m_position;
}

// A NUL byte in the text looks the same as its end, so code that must tell them apart compares
// m_position with the size.
char CRawJsonReader::peek() const
{
    return m_position < m_text.size() ? m_text.at(m_position) : '\0';
}

// Returns false so that callers can report and leave in one expression.
bool CRawJsonReader::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool CRawJsonReader::failLimit(const QString &error)
{
    m_limitHit = true;
    return fail(error);
}
