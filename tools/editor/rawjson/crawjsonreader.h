#ifndef CRAWJSONREADER_H
#define CRAWJSONREADER_H

#include "crawjson.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

#include <climits>

// Reads one JSON document of a file into CRawJson values, standard JSON only (no NaN, no
// comments, UTF-8 throughout), within limits that keep a small file from making a huge tree.
class CRawJsonReader
{
    Q_DECLARE_TR_FUNCTIONS(CRawJsonReader)

public:
    struct SLimits
    {
        int maxDepth;
        int maxValues;
        int maxStringBytes;
    };

    CRawJsonReader(const QByteArray &text, const SLimits &limits);

    // False with getError() and getErrorOffset() when the text is no JSON document or breaks
    // a limit (isLimitHit()). Values nested deeper than keptDepth (the document is at depth 0)
    // are read and checked all the same, but left out of their containers.
    bool read(CRawJson *document, int keptDepth = INT_MAX);
    QString getError() const { return m_error; }
    int getErrorOffset() const { return m_position; }
    bool isLimitHit() const { return m_limitHit; }

private:
    bool readValue(CRawJson *value, int depth);
    bool readContainer(CRawJson *value, int depth);
    bool readMember(CRawJson *object, int depth);
    bool readString(CRawJson *value);
    QString getName(const CRawJson &key);
    bool readEscape();
    bool readCharacter();
    bool readNumber(CRawJson *value);
    bool readDigits();
    bool readLiteral(CRawJson *value);
    bool countValue();
    void skipSpace();
    char peek() const;
    bool fail(const QString &error);
    bool failLimit(const QString &error);

    QByteArray m_text;
    SLimits m_limits;
    int m_keptDepth;
    int m_position;
    int m_values;
    QString m_error;
    bool m_limitHit;
    struct SName
    {
        QByteArray text;
        QString name;
    };
    // Member names as written, decoded once each, by the hash of their text.
    QHash<uint, SName> m_names;
};

#endif // CRAWJSONREADER_H
