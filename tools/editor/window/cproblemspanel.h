#ifndef CPROBLEMSPANEL_H
#define CPROBLEMSPANEL_H

#include <QtWidgets/QTreeWidget>

class CDiagramProblems;

// The diagram's problems, one row each: the block or the file, and the message. A
// double-click on a block's row asks for that block.
class CProblemsPanel : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CProblemsPanel(CDiagramProblems *problems, QWidget *parent = nullptr);

Q_SIGNALS:
    void signalBlockActivated(int id);

private:
    void showRows();

    CDiagramProblems *m_problems;
};

#endif // CPROBLEMSPANEL_H
