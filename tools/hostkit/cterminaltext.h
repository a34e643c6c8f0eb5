#ifndef CTERMINALTEXT_H
#define CTERMINALTEXT_H

#include <QtCore/QString>

// Text from a plug-in or a file as a terminal may show it: every control character (C0 but
// tab, DEL and C1), every bidirectional control (U+202A to U+202E, U+2066 to U+2069), every
// zero-width or invisible format character (U+200B to U+200F, U+2060 to U+2064, U+FEFF), the
// line and paragraph separators (U+2028, U+2029) and every lone surrogate is written as
// \uXXXX, so that a name cannot clear the screen, hide what follows it or show itself
// reordered. JSON reports escape the control characters themselves.
class CTerminalText
{
public:
    static QString escape(const QString &text);
    // Bytes of a name that is not valid in the locale's encoding: ASCII as it is, others as \xHH.
    static QString escapeBytes(const QByteArray &bytes);
};

#endif // CTERMINALTEXT_H
