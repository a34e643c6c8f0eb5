#ifndef CWIRERECORDING_H
#define CWIRERECORDING_H

#include "cwire.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class CDiagram;

// The wires that the blocks' notifications remove from a diagram while it lives, so that the
// edit that caused them can bring them back on undo. Recordings nest: each one sees every wire
// removed in its lifetime. The namer, when given, names each wire as it goes, as the user knew
// it: a port about to be retyped still has its label then.
class CWireRecording
{
public:
    typedef std::function<QString(const CWire &wire)> FNamer;

    explicit CWireRecording(CDiagram *diagram, const FNamer &namer = FNamer());
    ~CWireRecording();
    CWireRecording(const CWireRecording &) = delete;
    CWireRecording &operator=(const CWireRecording &) = delete;

    QVector<CWire> getWires() const { return m_wires; }
    QStringList getNames() const { return m_names; }

private:
    friend class CDiagram;
    void addWire(const CWire &wire);

    CDiagram *m_diagram;
    FNamer m_namer;
    QVector<CWire> m_wires;
    QStringList m_names;
};

#endif // CWIRERECORDING_H
