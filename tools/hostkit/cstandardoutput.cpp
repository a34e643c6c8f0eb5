/*
 * Writes reports to stdout and counts one as delivered only once it is flushed.
 */
#include "cstandardoutput.h"

#include <QtCore/QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool CStandardOutput::print(const QString &text, QString *error)
{
    const QByteArray bytes = text.toUtf8();
    // Cleared so that a failure is not explained by an older error.
    errno = 0;
    // fwrite() may only fill the buffer, so a full disk can first show in fflush().
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout)
                    == size_t(bytes.size())
            && std::fflush(stdout) == 0;
    if (!written) {
        *error = QStringLiteral("cannot write to standard output: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return written;
}

bool CStandardOutput::printJson(const QJsonDocument &document, QString *error)
{
    return print(QString::fromUtf8(document.toJson(QJsonDocument::Indented)), error);
}
