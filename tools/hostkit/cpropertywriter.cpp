/*
 * Sets one property while listening to the block's error signal, and takes silence as acceptance.
 */
#include "cpropertywriter.h"

#include <cblock.h>

bool CPropertyWriter::write(CBlock *block, const QString &name, const QVariant &value,
                            QString *refusal)
{
    bool refused = false;
    const QMetaObject::Connection connection
            = QObject::connect(block, &CBlock::signalErrorDisplay, [&](const QString &text) {
                  // Later messages are dropped, and *refusal stays untouched when there is none.
                  if (!refused)
                      *refusal = text;
                  refused = true;
              });
    block->setProperty(name.toUtf8().constData(), value);
    // The lambda refers to locals of this call, so the connection must not outlive it.
    QObject::disconnect(connection);
    return !refused;
}
