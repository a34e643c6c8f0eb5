#ifndef CSTANDARDOUTPUT_H
#define CSTANDARDOUTPUT_H

#include <QtCore/QString>

class QJsonDocument;

// fbd-inspect's reports on stdout, in UTF-8 whatever the locale.
class CStandardOutput
{
public:
    static void print(const QString &text);
    static void printJson(const QJsonDocument &document);
};

#endif // CSTANDARDOUTPUT_H
