#ifndef CEDIT_H
#define CEDIT_H

#include <QtCore/QString>
#include <QtCore/QVariant>

class QObject;

// One property edit, NAME=VALUE, as the host's property panel writes it.
class CEdit
{
public:
    // Why convert refused, for a host that words the refusal in its own language.
    enum EProblem { ProblemNone, ProblemNul, ProblemNotWritable, ProblemNotConvertible };

    CEdit();
    CEdit(const QString &name, const QString &text, const QString &origin);

    // Splits text at its first '='; origin (a file and line, or empty) prefixes messages.
    // Refuses a name with white space around it, and a name or value holding a NUL character.
    static bool parse(const QString &text, const QString &origin, CEdit *edit, QString *error);

    QString getName() const;
    QString getText() const;
    QString getOrigin() const;
    // NAME=VALUE, preceded by the origin if there is one.
    QString describe() const;

    // The value as the panel writes it: converted exactly to the type of a declared property
    // of target, and for any other name the text itself. Refuses a NUL as parse does;
    // *problem, when given, gets which refusal it was.
    bool convert(const QObject *target, QVariant *value, QString *error,
                 EProblem *problem = nullptr) const;
    // Whether the name is neither a declared property of target nor one of its dynamic ones,
    // so that writing it makes a new property.
    bool isNewProperty(const QObject *target) const;

private:
    // Refuses a NUL in the name or the text.
    bool checkCharacters(QString *error) const;

    QString m_name;
    QString m_text;
    QString m_origin;
};

#endif // CEDIT_H
