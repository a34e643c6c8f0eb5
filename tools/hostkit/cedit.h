#ifndef CEDIT_H
#define CEDIT_H

#include "chostreason.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

class QObject;

// One property edit, NAME=VALUE, as the host's property panel writes it.
class CEdit
{
public:
    CEdit();
    CEdit(const QString &name, const QString &text, const QString &origin);

    // Splits text at its first '='; origin (a file and line, or empty) prefixes messages.
    // Refuses a name with white space around it, and a name or value holding a NUL character.
    static bool parse(const QString &text, const QString &origin, CEdit *edit, CHostReason *error);

    QString getName() const;
    QString getText() const;
    QString getOrigin() const;
    // NAME=VALUE, preceded by the origin if there is one.
    QString describe() const;

    // The value as the panel writes it: converted exactly to the type of a declared property
    // of target, and for any other name the text itself. Refuses a NUL as parse does.
    bool convert(const QObject *target, QVariant *value, CHostReason *error) const;
    // Whether the name is neither a declared property of target nor one of its dynamic ones,
    // so that writing it makes a new property.
    bool isNewProperty(const QObject *target) const;
    // A reason about this edit: its name and text, then details, said after its origin.
    CHostReason getReason(CHostReason::ECode code,
                          const QStringList &details = QStringList()) const;

private:
    // Refuses a NUL in the name or the text.
    bool checkCharacters(CHostReason *error) const;

    QString m_name;
    QString m_text;
    QString m_origin;
};

#endif // CEDIT_H
