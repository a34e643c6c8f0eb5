#include "cterminaltext.h"

namespace {

// C0 but tab, DEL and C1; and the format characters that reorder or hide text on a terminal:
// bidirectional embeddings, overrides and isolates, zero-width and invisible characters, the
// byte order mark, and the line and paragraph separators.
bool isControl(ushort code)
{
    return (code < 0x20 && code != '\t') || (code >= 0x7f && code <= 0x9f)
            || (code >= 0x200b && code <= 0x200f) || (code >= 0x2028 && code <= 0x202e)
            || (code >= 0x2060 && code <= 0x2069 && code != 0x2065) || code == 0xfeff;
}

QString escaped(ushort code)
{
    return QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
}

} // namespace

QString CTerminalText::escape(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool paired
                = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // A whole pair is copied as two units, and ++i steps over its second half, which would
        // otherwise be escaped as a lone surrogate.
        if (paired) {
            shown += c;
            shown += text.at(++i);
        } else if (c.isSurrogate() || isControl(c.unicode())) {
            shown += escaped(c.unicode());
        } else {
            shown += c;
        }
    }
    return shown;
}

QString CTerminalText::escapeBytes(const QByteArray &bytes)
{
    QString shown;
    for (const char byte : bytes) {
        // char may be signed: without the cast, byte 0xe9 would be negative and print as ffffffe9
        // instead of e9.
        const uchar code = uchar(byte);
        if (code >= 0x20 && code < 0x7f)
            shown += QLatin1Char(byte);
        else
            shown += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
    }
    return shown;
}
