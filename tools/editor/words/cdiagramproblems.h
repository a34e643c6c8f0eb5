#ifndef CDIAGRAMPROBLEMS_H
#define CDIAGRAMPROBLEMS_H

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CDiagram;

// What is wrong with a diagram: each placed block whose configuration check says something,
// and each problem its file's open listed. It follows the document's signals, asking a block
// again only when the block changed, and tells its views once per turn of the event loop.
class CDiagramProblems : public QObject
{
    Q_OBJECT

public:
    struct SRow
    {
        // The block, or -1 for a problem of the file.
        int id;
        // "告警拆分 #2", or the file's name.
        QString subject;
        QString message;
    };

    explicit CDiagramProblems(CDiagram *diagram, QObject *parent = nullptr);

    // What the open of the document's file listed; they stay until the diagram is cleared.
    // What the open of the file of that name listed.
    void setFileProblems(const QString &fileName, const QStringList &problems);
    QStringList getFileProblems() const { return m_fileProblems; }
    // The file's problems first, then the blocks in the diagram's order.
    QVector<SRow> getRows() const;
    int getCount() const { return m_fileProblems.size() + m_blockProblems.size(); }
    // "告警拆分 #2：拆分个数必须大于0"
    static QString describeRow(const SRow &row);

Q_SIGNALS:
    void signalChanged();

private:
    void checkBlock(int id);
    void removeBlock(int id);
    void clearAll();
    void noteChange();

    CDiagram *m_diagram;
    QString m_fileName;
    QStringList m_fileProblems;
    // By id, which is the diagram's order.
    QMap<int, QString> m_blockProblems;
    bool m_pending;
};

#endif // CDIAGRAMPROBLEMS_H
