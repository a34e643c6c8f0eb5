#ifndef CFILESTAMP_H
#define CFILESTAMP_H

#include <cinputfile.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

// What a diagram's file was when the editor read or wrote it: its status (size, modification
// time, which file it was) and a hash of its bytes, so that a change another program made to it
// is seen before a save replaces it.
class CFileStamp
{
public:
    CFileStamp() = default;
    CFileStamp(const CInputFile::SStatus &status, const QByteArray &bytes);

    bool isValid() const { return !m_hash.isEmpty(); }
    // Whether the file of that name is the one stamped: the same status, or else the same bytes
    // (a file touched, or written again alike). A file that is gone holds nothing to lose and
    // counts as unchanged; one that cannot be read within maxSize bytes as changed.
    bool matches(const QString &fileName, qint64 maxSize) const;
    CInputFile::SStatus getStatus() const { return m_status; }

private:
    static QByteArray hash(const QByteArray &bytes);

    CInputFile::SStatus m_status;
    QByteArray m_hash;
};

#endif // CFILESTAMP_H
