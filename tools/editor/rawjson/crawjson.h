#ifndef CRAWJSON_H
#define CRAWJSON_H

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

// A JSON value that remembers the text it was read from. Written out, a value that was read
// gives back exactly that text (numbers beyond a double's precision, -0.0, escapes and all);
// a value put together here is laid out with a two-space indent. Qt 5's QJsonDocument
// keeps numbers as doubles and could do neither.
class CRawJson
{
public:
    enum EKind { KindNone, KindNull, KindBool, KindNumber, KindString, KindArray, KindObject };

    struct SMember;

    CRawJson();
    // A value read from source[begin, begin + length); children are added by the reader.
    CRawJson(EKind kind, const QByteArray &source, int begin, int length);

    static CRawJson makeObject();
    static CRawJson makeArray();
    static CRawJson fromString(const QString &text);
    // Numbers as integers or in their shortest exact form; a text for anything else.
    static CRawJson fromVariant(const QVariant &value);
    static CRawJson fromNumber(double number);
    static CRawJson fromInteger(qint64 number);

    EKind getKind() const { return m_kind; }
    // Room for that many members or elements, made before they are added.
    void reserve(int count) { m_children.reserve(count); }
    bool isValid() const { return m_kind != KindNone; }
    QByteArray getText() const;
    // The decoded text of a string; empty for any other kind.
    QString toString() const;
    // False for anything but a number within a double's range.
    bool toNumber(double *number) const;
    // An integer from 0 to INT_MAX, or -1 for anything else.
    int toIndex() const;

    int getSize() const { return m_children.size(); }
    const CRawJson &at(int index) const;
    const SMember &getMember(int index) const;
    // The last member of that name, as a JSON reader would take it; an invalid value if none.
    CRawJson getValue(const QString &name) const;
    // Where a value or a member's key that was read begins in the text it was read from.
    int getOffset() const { return m_begin; }
    // False when no name of an object's members occurs twice; otherwise the places of the
    // first name that does, at its first and its second occurrence.
    bool findRepeatedName(int *first, int *second) const;

    void append(const CRawJson &value);
    void append(CRawJson &&value);
    void addMember(const QString &name, const CRawJson &value);
    void addMember(const SMember &member);
    void addMember(SMember &&member);
    // The same text held on its own, apart from the file it was read from, as plain text.
    CRawJson detached() const;
    // An object of the same members, each held on its own as plain text.
    CRawJson detachMembers() const;

    // An object's members whose names are not among names, held on their own, with a marker
    // where each of the names stood that keeps its key as written; a marker holds the member
    // of that name in nested when nested has one (what an object the editor reads keeps of
    // its own). An invalid value when nothing is left that the editor would not write itself:
    // no other member, no name written with an escape, no nested value.
    CRawJson keepOthers(const QStringList &names, const CRawJson &nested = CRawJson()) const;
    // This object's members in their order, each one that updates has taking its value from
    // there (once, where it first stood), a marker holding a nested object merged with the
    // update of its name in the same way, then the rest of updates; updates when this object
    // is invalid.
    CRawJson merge(const CRawJson &updates) const;

    QByteArray write() const;

private:
    friend class CRawJsonReader;

    void write(QByteArray *out, int depth) const;
    // Whether the object's members are those names, once each, written without escapes.
    bool holdsOnlyPlain(const QStringList &names) const;
    // Whether a text that was read holds a backslash.
    bool hasEscape() const;
    bool isNested() const { return m_kind == KindObject && !m_hasText; }

    EKind m_kind;
    // Set for a value that was read or made of a single text: it is written as that text.
    bool m_hasText;
    QByteArray m_source;
    int m_begin;
    int m_length;
    QVector<SMember> m_children;
};

struct CRawJson::SMember
{
    QString name;
    // The name as it was written, escapes included; none for a member made here.
    CRawJson key;
    CRawJson value;
};

// Both hold only implicitly shared data and numbers: a list of them grows by moving bytes.
Q_DECLARE_TYPEINFO(CRawJson, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(CRawJson::SMember, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(CRawJson)

#endif // CRAWJSON_H
