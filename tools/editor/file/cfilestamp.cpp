/*
 * Compares a file on disk with its stamp from the cheapest test to the dearest: status first, then
 * size, and a SHA-256 of the bytes only when the sizes agree.
 */
#include "cfilestamp.h"

#include <QtCore/QCryptographicHash>

CFileStamp::CFileStamp(const CInputFile::SStatus &status, const QByteArray &bytes)
    : m_status(status)
    , m_hash(hash(bytes))
{ }

bool CFileStamp::matches(const QString &fileName, qint64 maxSize) const
{
    const CInputFile::SStatus now = CInputFile::getStatus(fileName);
    // A stamp never filled in matches any file.
    if (!isValid() || now.size < 0 || now == m_status)
        return true;
    if (now.size != m_status.size)
        return false;
    QByteArray bytes;
    CHostReason reason;
    return CInputFile::read(fileName, &bytes, &reason, maxSize) && hash(bytes) == m_hash;
}

QByteArray CFileStamp::hash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
