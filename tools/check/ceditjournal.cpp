/*
 * Writes and reads edits line by line: write() empties the file and sends each edit through
 * append(), and read() restores them in the same order.
 */
#include "ceditjournal.h"

#include <QtCore/QFile>
#include <QtCore/QFileDevice>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

bool CEditJournal::append(QIODevice *device, const CEdit &edit)
{
    // Compact JSON escapes line breaks inside strings, so the added one is the only one in the
    // line.
    const QByteArray line = QJsonDocument(QJsonArray{edit.getName(), edit.getText()})
                                    .toJson(QJsonDocument::Compact)
            + '\n';
    if (device->write(line) != line.size())
        return false;
    // A device that is not a file has nothing to flush here and counts as done.
    QFileDevice *file = qobject_cast<QFileDevice *>(device);
    return !file || file->flush();
}

bool CEditJournal::write(const QString &fileName, const QVector<CEdit> &edits, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = file.errorString();
        return false;
    }
    for (const CEdit &edit : edits) {
        if (!append(&file, edit)) {
            *error = file.errorString();
            return false;
        }
    }
    return true;
}

bool CEditJournal::read(const QString &fileName, QVector<CEdit> *edits, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    edits->clear();
    while (!file.atEnd()) {
        const QJsonArray line = QJsonDocument::fromJson(file.readLine()).array();
        // An unparsable line yields an empty array; reading ends there, keeps the earlier edits
        // and still succeeds.
        if (line.size() != 2)
            break;
        edits->append(CEdit(line.at(0).toString(), line.at(1).toString(), QString()));
    }
    return true;
}
