#ifndef CTERMINALTEXT_H
#define CTERMINALTEXT_H

#include <QtCore/QString>

// Text from a plug-in or a file as a terminal may show it: every control character (C0 but
// tab, DEL and C1) and every lone surrogate is written as \uXXXX, so that a name cannot
// clear the screen or hide what follows it. JSON reports escape these themselves.
class CTerminalText
{
public:
    static QString escape(const QString &text);
    // Bytes of a name that is not valid in the locale's encoding: ASCII as it is, others as \xHH.
    static QString escapeBytes(const QByteArray &bytes);
};

#endif // CTERMINALTEXT_H
