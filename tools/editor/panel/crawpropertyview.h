#ifndef CRAWPROPERTYVIEW_H
#define CRAWPROPERTYVIEW_H

#include <QtWidgets/QTreeWidget>

class CDiagram;

// The selected block's properties as the block declared and wrote them, for its author: every
// declared property and every dynamic one, the editor hints (_ShowName, _ValueEditType_…,
// _ComboBoxItem_…) among them, with key, type and value, read-only. A view of the diagram that
// knows the block by id and reads it again, once, after whatever changed it.
class CRawPropertyView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CRawPropertyView(CDiagram *diagram, QWidget *parent = nullptr);

    // Shows the one block selected; nothing for none or several.
    void setBlocks(const QVector<int> &ids);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleRefresh();
    void refresh();

    CDiagram *m_diagram;
    int m_id;
    bool m_pending;
};

#endif // CRAWPROPERTYVIEW_H
