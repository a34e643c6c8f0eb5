/*
 * Registers with its diagram from construction to destruction and collects the wires handed to it,
 * so the diagram must outlive it.
 */
#include "cwirerecording.h"

#include "cdiagram.h"

CWireRecording::CWireRecording(CDiagram *diagram, const FNamer &namer)
    : m_diagram(diagram)
    , m_namer(namer)
{
    m_diagram->addRecording(this);
}

CWireRecording::~CWireRecording()
{
    m_diagram->removeRecording(this);
}

void CWireRecording::addWire(const CWire &wire)
{
    m_wires.append(wire);
    if (m_namer)
        m_names.append(m_namer(wire));
}
