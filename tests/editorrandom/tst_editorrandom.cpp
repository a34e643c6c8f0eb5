/*
 * Takes the main window through 300 random editing steps, by mouse, property panel and actions,
 * and checks after each one that diagram, canvas, selection and panel still agree. step draws a
 * helper by weight, the helper writes what it does into m_lastStep, and checkInvariants returns
 * the first broken rule as text, so that a failure names the seed, the step and the action. At the
 * end the whole undo history is run back to m_base and forward again, comparing saved forms. Since
 * m_base belongs to the start of the history, renew has to take it again after each New or Open.
 */
#include "alarmplugins.h"
#include "blocktestsupport.h"
#include "editordriver.h"

#include "cblockitem.h"
#include "cdiagram.h"
#include "cdiagramwords.h"
#include "cdiagramfile.h"
#include "cdiagramscene.h"
#include "cmainwindow.h"
#include "cpropertypanel.h"
#include "cwireitem.h"

#include <cblock.h>
#include <cplugincatalog.h>

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QUndoStack>

#include <functional>
#include <random>

namespace {

const quint64 fixedSeed = 5;
const int stepCount = 300;
// place draws an index below 3, so that bound has to follow when this list changes.
const char *const blockTypes[] = {"alarmsource", "alarmsplit", "alarmnotice"};

// FBD_SEED=<number> replays the random row.
quint64 randomSeed()
{
    // Text that is not a decimal number converts to 0, which is then the seed.
    if (qEnvironmentVariableIsSet("FBD_SEED"))
        return qgetenv("FBD_SEED").toULongLong();
    std::random_device device;
    // One draw gives 32 bits, so two are joined to fill the 64 of the seed.
    return (quint64(device()) << 32) | device();
}

} // namespace

class tst_EditorRandom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSteps_data();
    void randomSteps();

private:
    // Gives a number from 0 to bound - 1. The bound must be above 0, as the remainder by 0 is
    // undefined, so callers look for empty lists first. The engine's output is fixed by the C++
    // standard, and a plain remainder keeps it so, while the library's distributions may differ
    // between platforms.
    int pick(int bound) { return int(m_generator() % std::uint64_t(bound)); }
    QString step();
    CBlockItem *pickBlock();
    void place();
    void drag();
    void actDuringDrag();
    void wire();
    void edit();
    void remove();
    void cutOrCopyAndPaste();
    void history(const char *action);
    void renew(bool open);
    QByteArray savedForm() const;
    QString checkInvariants() const;

    CPluginCatalog m_catalog;
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order: the driver, which was given the window's pointer,
    // goes before the window, and the window before the catalog and the folder.
    QScopedPointer<CMainWindow> m_window;
    QScopedPointer<EditorDriver> m_driver;
    std::mt19937_64 m_generator;
    // What the current step does, for the failure message. A text that begins with "act" comes
    // from actDuringDrag, and history and renew leave it standing.
    QString m_lastStep;
    // The diagram's saved form where its undo history begins.
    QByteArray m_base;
};

void tst_EditorRandom::initTestCase()
{
    addAlarmPlugins(&m_catalog);
    QVERIFY(m_dir.isValid());
}

void tst_EditorRandom::randomSteps_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("fixed seed") << fixedSeed;
    QTest::newRow("random seed") << randomSeed();
}

void tst_EditorRandom::randomSteps()
{
    QFETCH(quint64, seed);
    qInfo("seed %llu", seed);
    m_generator.seed(seed);
    m_window.reset(new CMainWindow(m_catalog));
    m_window->resize(1400, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    m_driver.reset(new EditorDriver(m_window.data()));
    // The empty diagram of a new window is where the history starts.
    m_base = savedForm();
    for (int i = 0; i < stepCount; ++i) {
        const QString failure = step();
        QVERIFY2(failure.isEmpty(),
                 qUtf8Printable(QStringLiteral("seed %1, step %2 (%3): %4")
                                        .arg(seed)
                                        .arg(i)
                                        .arg(m_lastStep, failure)));
    }
    const QByteArray last = savedForm();
    QUndoStack *stack = m_window->getUndoStack();
    qInfo("%d blocks, %d wires, %d steps to undo", m_window->getDiagram()->getBlockCount(),
          m_window->getDiagram()->getWires().size(), stack->index());
    // The index and not the count: the last steps of the run may have been undone, and redoing
    // those as well would go past the form held in last.
    const int top = stack->index();
    stack->setIndex(0);
    QCoreApplication::processEvents();
    QVERIFY2(checkInvariants().isEmpty(), qUtf8Printable(checkInvariants()));
    // Undoing each step must restore the start of the history to the byte, whatever the steps
    // were, and redoing them must give the last form again.
    QCOMPARE(QString::fromUtf8(savedForm()), QString::fromUtf8(m_base));
    stack->setIndex(top);
    QCoreApplication::processEvents();
    QCOMPARE(QString::fromUtf8(savedForm()), QString::fromUtf8(last));
    // The driver goes first because it works on the window.
    m_driver.reset();
    m_window.reset();
}

QString tst_EditorRandom::step()
{
    // Weighted so that the diagram grows and its history gets long; New and Open come seldom.
    const struct
    {
        int weight;
        std::function<void()> run;
    } steps[] = {
            {6,
             [this] {
                 place();
             }},
            {3,
             [this] {
                 drag();
             }},
            {2,
             [this] {
                 actDuringDrag();
             }},
            {8,
             [this] {
                 wire();
             }},
            {6,
             [this] {
                 edit();
             }},
            {2,
             [this] {
                 remove();
             }},
            {2,
             [this] {
                 cutOrCopyAndPaste();
             }},
            {2,
             [this] {
                 history("undo");
             }},
            {2,
             [this] {
                 history("redo");
             }},
    };
    int total = 0;
    for (const auto &candidate : steps)
        total += candidate.weight;
    // The weights add up to 33, and the draw is counted down entry by entry until it falls below
    // 0. A draw of 10 becomes 4 after place, 1 after drag and -1 after the third entry, so
    // actDuringDrag runs. An entry of weight 8 thus owns 8 of the 33 values.
    int chosen = pick(total);
    for (const auto &candidate : steps) {
        chosen -= candidate.weight;
        if (chosen < 0) {
            candidate.run();
            break;
        }
    }
    // Work that the editor put off, such as new rows in the panel, has to be done before the state
    // is checked.
    QCoreApplication::processEvents();
    return checkInvariants();
}

CBlockItem *tst_EditorRandom::pickBlock()
{
    const QList<CBlockItem *> blocks = m_window->getScene()->getBlockItems();
    // With no blocks the result is null and nothing is drawn, since pick cannot take a bound of 0.
    // Callers treat null as a step that does nothing.
    return blocks.isEmpty() ? nullptr : blocks.at(pick(blocks.size()));
}

void tst_EditorRandom::place()
{
    const QString type = QString::fromLatin1(blockTypes[pick(3)]);
    // Sixteen places, x from 40 to 580 and y from 40 to 520. Blocks soon share places, so overlaps
    // are part of the run.
    const QPointF at(40 + 180 * pick(4), 40 + 160 * pick(4));
    m_lastStep = QStringLiteral("place %1 at %2,%3").arg(type).arg(at.x()).arg(at.y());
    m_window->placeBlock(type, at);
}

void tst_EditorRandom::drag()
{
    CBlockItem *block = pickBlock();
    m_lastStep = QStringLiteral("drag");
    if (!block)
        return;
    const QPointF from = block->sceneBoundingRect().center();
    // Each direction moves by -80 to 80 in steps of 20. Both can come out as 0, which makes it a
    // press and release on the spot.
    m_driver->drag(from, from + QPointF(20 * (pick(9) - 4), 20 * (pick(9) - 4)));
}

// What the keys do while the mouse holds a block: undo, redo, New, Open.
void tst_EditorRandom::actDuringDrag()
{
    CBlockItem *block = pickBlock();
    m_lastStep = QStringLiteral("act during a drag");
    if (!block)
        return;
    const QPointF from = block->sceneBoundingRect().center();
    m_driver->press(from);
    // The block is on its way when the action comes, not merely pressed.
    m_driver->moveTo(from + QPointF(40, 40));
    // Of the 16 values one means New, one Open, six redo and eight undo. With this helper's 2 in
    // 33, New or Open comes about twice in 300 steps.
    switch (pick(16)) {
    case 0:
        m_lastStep += QStringLiteral(": new");
        renew(false);
        break;
    case 1:
        m_lastStep += QStringLiteral(": open");
        renew(true);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        m_lastStep += QStringLiteral(": redo");
        history("redo");
        break;
    default:
        m_lastStep += QStringLiteral(": undo");
        history("undo");
        break;
    }
    // From here on the mouse goes by the point alone, because the action may have removed the
    // block. The rest of the drag must do no harm when what it held is gone.
    m_driver->moveTo(from + QPointF(80, 60));
    m_driver->release();
}

// Mostly from an output to an input of its type; now and then any two ports.
void tst_EditorRandom::wire()
{
    CBlockItem *from = pickBlock();
    CBlockItem *to = pickBlock();
    m_lastStep = QStringLiteral("wire");
    // Both draws may give the same block, and a block may have no ports, for which pick would get
    // a bound of 0.
    if (!from || !to || from->getDrawnPorts().empty() || to->getDrawnPorts().empty())
        return;
    const CDrawnPort *start = &from->getDrawnPorts().at(pick(int(from->getDrawnPorts().size())));
    QVector<const CDrawnPort *> ends;
    for (const CDrawnPort &port : to->getDrawnPorts()) {
        // The draw comes first in the condition, so it is made for each port, and about a quarter
        // get in whether they fit or not. The others must lie on the other side and carry the same
        // type. The start may be an input as well, in which case the fitting ends are outputs.
        if (pick(4) == 0
            || (port.getSide() != start->getSide() && port.getDataType() == start->getDataType()))
            ends.append(&port);
    }
    if (ends.isEmpty())
        return;
    const CDrawnPort *end = ends.at(pick(ends.size()));
    m_lastStep = QStringLiteral("wire %1 to %2").arg(start->getName(), end->getName());
    m_driver->drag(from->mapToScene(start->getPosition()), to->mapToScene(end->getPosition()));
}

void tst_EditorRandom::edit()
{
    CBlockItem *block = pickBlock();
    m_lastStep = QStringLiteral("edit");
    if (!block)
        return;
    // The panel shows a block when it is the one selected, and events must run before its editors
    // can be searched for.
    m_window->getScene()->selectBlocks({block->getId()});
    QCoreApplication::processEvents();
    CPropertyPanel *panel = m_window->getPropertyPanel();
    const QList<QComboBox *> choices = panel->findChildren<QComboBox *>();
    auto *count = panel->findChild<QSpinBox *>(QStringLiteral("OutputNum"));
    // The count is edited when there is no choice to edit, and otherwise one time in three. It is
    // set from 1 to 4.
    if (count && (choices.isEmpty() || pick(3) == 0)) {
        const int value = 1 + pick(4);
        m_lastStep = QStringLiteral("edit OutputNum=%1").arg(value);
        count->setValue(value);
    } else if (!choices.isEmpty()) {
        QComboBox *choice = choices.at(pick(choices.size()));
        // A choice without entries gives pick a bound of 1 instead of 0, and setting index 0 on it
        // changes nothing.
        const int index = pick(std::max(choice->count(), 1));
        m_lastStep = QStringLiteral("edit %1=%2").arg(choice->objectName()).arg(index);
        choice->setCurrentIndex(index);
    }
}

void tst_EditorRandom::remove()
{
    CDiagramScene *scene = m_window->getScene();
    // The delete action takes whatever is selected, so what earlier steps left selected has to go
    // first.
    scene->clearSelection();
    const QVector<CWire> wires = m_window->getDiagram()->getWires();
    if (!wires.isEmpty() && pick(2) == 0) {
        m_lastStep = QStringLiteral("delete a wire");
        // The item is used without a check, because the step before ended with checkInvariants
        // finding one for each wire.
        scene->findWireItem(wires.at(pick(wires.size())))->setSelected(true);
    } else if (CBlockItem *block = pickBlock()) {
        m_lastStep = QStringLiteral("delete a block");
        block->setSelected(true);
    } else {
        m_lastStep = QStringLiteral("delete nothing");
        return;
    }
    m_driver->trigger("delete");
}

void tst_EditorRandom::cutOrCopyAndPaste()
{
    CDiagramScene *scene = m_window->getScene();
    scene->clearSelection();
    // Runs one to three times. The same block may be drawn again, so one to three blocks end up
    // selected, or none in an empty diagram.
    for (int i = pick(3); i >= 0; --i) {
        if (CBlockItem *block = pickBlock())
            block->setSelected(true);
    }
    if (scene->getSelectedBlockIds().isEmpty()) {
        m_lastStep = QStringLiteral("copy nothing");
        return;
    }
    const bool cut = pick(2) == 0;
    m_lastStep = cut ? QStringLiteral("cut and paste") : QStringLiteral("copy and paste");
    m_driver->trigger(cut ? "cut" : "copy");
    m_driver->trigger("paste");
}

void tst_EditorRandom::history(const char *action)
{
    if (m_lastStep.isEmpty() || !m_lastStep.startsWith(QLatin1String("act")))
        m_lastStep = QString::fromLatin1(action);
    QAction *found = m_window->findChild<QAction *>(QString::fromLatin1(action));
    // A disabled action turns the step into one that does nothing, which is a normal outcome of a
    // random draw.
    if (found->isEnabled())
        found->trigger();
}

// New or Open of what was saved: saved first, so that no question is asked.
void tst_EditorRandom::renew(bool open)
{
    if (!m_lastStep.startsWith(QLatin1String("act")))
        m_lastStep = open ? QStringLiteral("save and open") : QStringLiteral("save and new");
    const QString fileName = m_dir.filePath(QStringLiteral("random.json"));
    // When the save fails, New or Open would ask about the changes, so the step ends here.
    if (!m_window->saveDiagram(fileName))
        return;
    const QByteArray saved = savedForm();
    if (open) {
        QStringList problems;
        const bool opened = m_window->openDiagram(fileName, &problems);
        // Random places put blocks over each other, which opening moves apart as one step.
        QUndoStack *stack = m_window->getUndoStack();
        // A single command right after opening is that move. Undoing it puts the blocks back where
        // the file has them, the one state that can equal what was saved.
        if (opened && stack->count() == 1) {
            QCOMPARE(stack->undoText(), QStringLiteral("布局"));
            stack->undo();
        }
        if (opened && savedForm() != saved)
            qWarning("the diagram opened differs from the one saved");
        QVERIFY(problems.isEmpty());
        QCOMPARE(QString::fromUtf8(savedForm()), QString::fromUtf8(saved));
    } else {
        m_driver->trigger("new");
    }
    // New and Open begin a new history, and the final run back to index 0 must arrive at this
    // form. After Open it is taken with the layout step undone, which is index 0 as well.
    m_base = savedForm();
}

QByteArray tst_EditorRandom::savedForm() const
{
    const CDiagram &diagram = *m_window->getDiagram();
    // All blocks and wires are passed, so the bytes stand for the whole diagram and two states can
    // be compared by them.
    return CDiagramFile::toJson(diagram, diagram.getBlockIds(), diagram.getWires());
}

// Every wire joins two ports of placed blocks that carry one data type, an input has one wire
// at most, and the canvas holds one item for each block and wire of the diagram, no more.
QString tst_EditorRandom::checkInvariants() const
{
    const CDiagram &diagram = *m_window->getDiagram();
    const CDiagramScene &scene = *m_window->getScene();
    QSet<CWire::SPortKey> inputs;
    for (const CWire &wire : diagram.getWires()) {
        const QString name = CDiagramWords::describeWire(diagram, wire);
        SWireRefusal refusal;
        // Asked apart from the ports, since the diagram also hands out blocks that are no longer
        // placed.
        if (!diagram.isPlaced(wire.getFrom().block) || !diagram.isPlaced(wire.getTo().block))
            return QStringLiteral("%1 ends at a block that is not placed").arg(name);
        if (!CDiagram::checkPorts(wire, diagram.getBlock(wire.getFrom().block),
                                  diagram.getBlock(wire.getTo().block), &refusal))
            return QStringLiteral("%1: %2").arg(name, CDiagramWords::describeRefusal(diagram, refusal));
        if (inputs.contains(wire.getInputKey()))
            return QStringLiteral("%1: a second wire into its input").arg(name);
        // No input is entered twice, so after the loop the size of this set is also the number of
        // wires, which the comparison of items below relies on.
        inputs.insert(wire.getInputKey());
        if (!scene.findWireItem(wire))
            return QStringLiteral("%1 has no item").arg(name);
    }
    int blockItems = 0;
    int wireItems = 0;
    for (QGraphicsItem *item : scene.items()) {
        // A matching type adds 1 and any other item 0. Equal totals, together with the lookup of
        // each wire and block, leave no room for a stray item.
        blockItems += item->type() == CBlockItem::Type;
        wireItems += item->type() == CWireItem::Type;
    }
    if (blockItems != diagram.getBlockCount() || wireItems != inputs.size())
        return QStringLiteral("%1 block items and %2 wire items for %3 blocks and %4 wires")
                .arg(blockItems)
                .arg(wireItems)
                .arg(diagram.getBlockCount())
                .arg(inputs.size());
    for (int id : diagram.getBlockIds()) {
        const CBlockItem *item = scene.findBlockItem(id);
        if (!item || item->getBlock() != diagram.getBlock(id))
            return QStringLiteral("block %1 has no item of its own").arg(id);
    }
    const QVector<int> selected = scene.getSelectedBlockIds();
    CBlock *shown = m_window->getPropertyPanel()->getBlock();
    // With none or several blocks selected the panel must hold no block at all, so null is
    // expected then.
    if (shown != (selected.size() == 1 ? diagram.getBlock(selected.first()) : nullptr))
        return QStringLiteral("the panel shows a block that is not the one selected");
    return QString();
}

QTEST_MAIN(tst_EditorRandom)
#include "tst_editorrandom.moc"
