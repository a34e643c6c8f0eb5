/*
 * Each call builds its own stream on stdout, and the stream's destructor writes out the buffered
 * text.
 */
#include "cstandardoutput.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTextStream>

void CStandardOutput::print(const QString &text)
{
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    out << text;
}

void CStandardOutput::printJson(const QJsonDocument &document)
{
    print(QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
}
