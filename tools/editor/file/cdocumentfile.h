#ifndef CDOCUMENTFILE_H
#define CDOCUMENTFILE_H

#include "cdiagramfile.h"
#include "cfilestamp.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>

class CDiagram;

// The file a diagram is kept in: its name, what it held beside the blocks and wires, what saving
// would drop of what it held, and its stamp as last read or written. It opens into the diagram
// and saves from it through the diagram's own interface; the diagram knows nothing of it.
class CDocumentFile : public QObject
{
    Q_OBJECT

public:
    explicit CDocumentFile(CDiagram *diagram, QObject *parent = nullptr);

    CDiagram *getDiagram() const { return m_diagram; }
    QString getFileName() const { return m_fileName; }
    QStringList getLosses() const { return m_losses; }
    // What the file held beside its blocks and wires.
    CDiagramFile::SRecord getRecord() const { return m_record; }
    // What the file was when the diagram was opened from it or last saved to it.
    CFileStamp getStamp() const { return m_stamp; }
    // Changed since it was opened or saved, or opened with things that saving drops.
    bool isModified() const;

    // An empty diagram without a file.
    void clear();
    // Replaces the diagram by what can be read of the file, as CDiagramFile::open says; a
    // failed or cancelled open leaves it as it was.
    bool open(const QString &fileName, QStringList *problems, QString *error,
              const CDiagramFile::FProgress &progress = CDiagramFile::FProgress());
    bool save(const QString &fileName, QString *error,
              CDiagramFile::EChanged changed = CDiagramFile::RefuseChanged);
    // Makes every block anew from what a save would write, as an open makes them, once
    // whileEmpty has run with no block left (the plug-ins are loaded again there). The file
    // name, what the file held beside its blocks and whether the diagram counts as modified
    // stay; the undo history goes. False with *error and nothing changed when the diagram
    // cannot be kept so; *problems gets what did not come back as it was.
    bool rebuild(const std::function<void()> &whileEmpty, QStringList *problems, QString *error);

Q_SIGNALS:
    // The file name, the losses or the modified state changed.
    void signalChanged();

private:
    void forgetFile();

    CDiagram *m_diagram;
    QString m_fileName;
    QStringList m_losses;
    CDiagramFile::SRecord m_record;
    CFileStamp m_stamp;
};

#endif // CDOCUMENTFILE_H
