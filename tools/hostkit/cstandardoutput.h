#ifndef CSTANDARDOUTPUT_H
#define CSTANDARDOUTPUT_H

#include <QtCore/QString>

class QJsonDocument;

// The hosts' reports on stdout, in UTF-8 whatever the locale. A report that stdout did not
// take whole, flushed, is an error: "cannot write to standard output: <reason>" in *error.
class CStandardOutput
{
public:
    static bool print(const QString &text, QString *error);
    static bool printJson(const QJsonDocument &document, QString *error);
};

#endif // CSTANDARDOUTPUT_H
