#ifndef CTEXTCONVERSION_H
#define CTEXTCONVERSION_H

#include <QtCore/QString>
#include <QtCore/QVariant>

// Turns the text a host was given for a declared property into the property's type, exactly
// or not at all: a number is never wrapped, cut or rounded to fit.
class CTextConversion
{
public:
    // Integer types take a whole decimal number within their range, and no fraction or
    // exponent; floating-point types take a finite number within their range; bool takes
    // "true", "false", "1" or "0". Any other type converts as QVariant converts it.
    static bool convert(const QString &text, int userType, QVariant *value);
};

#endif // CTEXTCONVERSION_H
