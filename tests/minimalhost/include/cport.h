#ifndef CPORT_H
#define CPORT_H

// The host's block interface as promised to a module, with enumerator names of its own: the
// module relies on the values 0, 2, 3 and 4, never on the names. Built into a library of its
// own, it is a second host beside hostapi/, with its own layout and port identifiers.

#include <QtCore/QString>

#if defined(MINIMALHOST_LIBRARY)
#define MINIMALHOST_EXPORT Q_DECL_EXPORT
#else
#define MINIMALHOST_EXPORT Q_DECL_IMPORT
#endif

class CBlock;

enum EPortDataType {
    PortTypeIdentifier = 0,
    PortTypeEnabling = 2,
    PortTypeString = 3,
    PortTypeAlarmRecord = 4
};

class MINIMALHOST_EXPORT CPort
{
public:
    CPort(CBlock *owner, QString name, EPortDataType dataType);

#ifndef FBD_PROMISED_INTERFACE_ONLY
    QString getName() const
    {
        return m_name;
    }
    QString getIdentifier() const
    {
        return m_identifier;
    }
    QString getLabel() const
    {
        return m_label;
    }
    void setLabel(const QString &label)
    {
        m_label = label;
    }
    EPortDataType getType() const
    {
        return m_type;
    }
    void setType(EPortDataType type)
    {
        m_type = type;
    }
#endif

private:
    EPortDataType m_type;
    QString m_label;
    QString m_identifier;
    QString m_name;
};

#endif // CPORT_H
