#include "alarmplugins.h"
#include "blocktestsupport.h"
#include "wiredescription.h"

#include "cblockstate.h"
#include "cdiagram.h"
#include "cdiagramfile.h"
#include "cdocumentfile.h"
#include "cmoveblockscommand.h"
#include "cplaceblockscommand.h"
#include "csetpropertycommand.h"
#include "cwirerecording.h"

#include <cblock.h>
#include <cplugincatalog.h>

#include <QtCore/QFile>
#include <QtWidgets/QUndoStack>

namespace {

QString dataFile(const QString &name)
{
    return QStringLiteral(FBD_TEST_DATA_DIR "/") + name;
}

// Each block as "type @x,y name=value…", then the wires and the problems.
QStringList describe(const CDiagram &diagram, const QStringList &problems)
{
    // The comparison with the expected file is by position, so the order of getBlockIds and
    // describeWires is part of what is checked.
    QStringList lines;
    for (int id : diagram.getBlockIds()) {
        CBlock *block = diagram.getBlock(id);
        const QPointF at = diagram.getPosition(id);
        // arg() writes a double in its 'g' form, so a block at (40, 40) gives "@40,40" with no
        // decimals.
        QStringList parts{block->getBlockType(), QStringLiteral("@%1,%2").arg(at.x()).arg(at.y())};
        for (const CBlockState::SValue &value : CBlockState::capture(block).getValues())
            parts << value.name + QLatin1Char('=') + value.value.toString();
        lines << parts.join(QLatin1Char(' '));
    }
    for (const QString &wire : describeWires(diagram))
        lines << QStringLiteral("wire ") + wire;
    for (const QString &problem : problems)
        lines << QStringLiteral("problem ") + problem;
    return lines;
}

} // namespace

class tst_EditorDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void version1Corpus_data();
    void version1Corpus();
    void idsNeverRepeat();
    void editsDropAndRestoreWires_data();
    void editsDropAndRestoreWires();
    void stepsOutliveTheirBlocks();
    void notificationWhileNaming();

private:
    CDiagram::FBlockFactory factory() const { return CDiagramFile::getFactory(m_catalog); }
    bool openWired(CDiagram *diagram);

    // Filled once and shared by all tests; the factory is made from it for each diagram.
    CPluginCatalog m_catalog;
};

void tst_EditorDocument::initTestCase()
{
    addAlarmPlugins(&m_catalog);
}

bool tst_EditorDocument::openWired(CDiagram *diagram)
{
    QStringList problems;
    QString error;
    return CDocumentFile(diagram).open(dataFile(QStringLiteral("v1/wired-splits.json")), &problems,
                                       &error)
            && problems.isEmpty();
}

// Saved by version 1 of the format; each must open as its .txt beside it says, for ever.
void tst_EditorDocument::version1Corpus_data()
{
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<QString>("expected");
    QTest::newRow("example diagram") << QStringLiteral(FBD_DOCS_DIR "/example-diagram.json")
                                  << dataFile(QStringLiteral("v1/example-diagram.txt"));
    // One name stands for a pair: "wired-splits" gives v1/wired-splits.json to open and
    // v1/wired-splits.txt to compare with.
    for (const char *name : {"wired-splits", "english-choices", "unknown-type", "dropped-entries"})
        QTest::newRow(name) << dataFile(QStringLiteral("v1/%1.json").arg(QLatin1String(name)))
                            << dataFile(QStringLiteral("v1/%1.txt").arg(QLatin1String(name)));
}

void tst_EditorDocument::version1Corpus()
{
    QFETCH(QString, diagram);
    QFETCH(QString, expected);
    CDiagram opened(factory());
    CDocumentFile document(&opened);
    QStringList problems;
    QString error;
    QVERIFY2(document.open(diagram, &problems, &error), qPrintable(error));
    QFile file(expected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    QCOMPARE(describe(opened, problems), lines);
    QCOMPARE(document.isModified(), !document.getLosses().isEmpty());
}

void tst_EditorDocument::idsNeverRepeat()
{
    CDiagram diagram(factory());
    QString error;
    const int first = diagram.createBlock(QStringLiteral("alarmsplit"), QPointF(), &error);
    diagram.placeBlocks({first});
    diagram.removeBlocks({first});
    diagram.discardBlocks({first});
    QVERIFY(!diagram.getBlock(first));
    const int second = diagram.createBlock(QStringLiteral("alarmsplit"), QPointF(), &error);
    // Greater, not merely different: a discarded id must not come back, and neither must a lower
    // one.
    QVERIFY(second > first);
    // Emptying the diagram must not start the numbering again.
    diagram.clear();
    QVERIFY(diagram.createBlock(QStringLiteral("alarmsplit"), QPointF(), &error) > second);
}

void tst_EditorDocument::editsDropAndRestoreWires_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("dropped");
    // A smaller count: the wire of O3 goes, OL keeps its wire.
    QTest::newRow("count") << QStringLiteral("OutputNum") << QVariant(2)
                           << QStringList{QStringLiteral("1.O3>2.I2")};
    // A field chosen for O2 retypes it: its wire goes, whatever the new type.
    QTest::newRow("field") << QStringLiteral("OutputData2") << QVariant(QStringLiteral("1-域ID"))
                           << QStringList{QStringLiteral("1.O2>2.I1")};
}

// Without any view, as a batch run edits: the document follows the block's notifications, and
// the undo step puts the value and the wires back together.
void tst_EditorDocument::editsDropAndRestoreWires()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QStringList, dropped);
    CDiagram diagram(factory());
    QVERIFY(openWired(&diagram));
    const QStringList all = describeWires(diagram);
    QStringList kept = all;
    for (const QString &wire : dropped)
        kept.removeOne(wire);
    // The dropped wires in the rows start with "1.", matching index 1 here; the two must change
    // together.
    const int split = diagram.getBlockIds().at(1);

    // push() runs the command's redo at once, so the wires are compared straight after it.
    diagram.getUndoStack()->push(new CSetPropertyCommand(&diagram, split, name, value));
    QCOMPARE(describeWires(diagram), kept);
    diagram.getUndoStack()->undo();
    QCOMPARE(describeWires(diagram), all);
    diagram.getUndoStack()->redo();
    QCOMPARE(describeWires(diagram), kept);
}

// A step names its blocks by id: one whose block another step discarded does nothing.
void tst_EditorDocument::stepsOutliveTheirBlocks()
{
    CDiagram diagram(factory());
    QUndoStack *stack = diagram.getUndoStack();
    QString error;
    const int id = diagram.createBlock(QStringLiteral("alarmsplit"), QPointF(40, 40), &error);
    stack->push(new CPlaceBlocksCommand(CPlaceBlocksCommand::ActionPlace, &diagram, {id}));
    stack->undo();
    // Pushed over the undone placement, which discards the block as it goes.
    stack->push(new CMoveBlocksCommand(&diagram, {{id, QPointF(40, 40)}}, {{id, QPointF(90, 90)}}));
    QVERIFY(!diagram.getBlock(id));
    // The placement left the stack with the push above, so neither call can bring the block back
    // through it.
    stack->undo();
    stack->redo();
    QCOMPARE(diagram.getBlockCount(), 0);
}

QTEST_MAIN(tst_EditorDocument)
// Naming a removed wire runs plug-in code (the block's display name), which may notify again and
// remove further wires while the first are being taken off: each wire goes once, told once.
void tst_EditorDocument::notificationWhileNaming()
{
    CDiagram diagram(factory());
    QVERIFY(openWired(&diagram));
    const QStringList all = describeWires(diagram);
    const int split = diagram.getBlockIds().at(1);
    CBlock *block = diagram.getBlock(split);
    QStringList told;
    connect(&diagram, &CDiagram::signalWireRemoved, this, [&](const CWire &wire) {
        told << describeWire(wire, diagram.getBlockIds());
    });
    QStringList named;
    {
        CWireRecording recording(&diagram, [&](const CWire &wire) {
            if (named.isEmpty())
                block->setProperty("OutputData2", QStringLiteral("1-域ID"));
            named << describeWire(wire, diagram.getBlockIds());
            return named.last();
        });
        block->setProperty("OutputNum", 2);
        QCOMPARE(recording.getNames(), named);
        QCOMPARE(recording.getWires().size(), named.size());
    }
    const QStringList gone{QStringLiteral("1.O2>2.I1"), QStringLiteral("1.O3>2.I2")};
    told.sort();
    named.sort();
    QCOMPARE(told, gone);
    QCOMPARE(named, gone);
    QStringList kept = all;
    for (const QString &wire : gone)
        kept.removeOne(wire);
    QCOMPARE(describeWires(diagram), kept);
}

#include "tst_editordocument.moc"
