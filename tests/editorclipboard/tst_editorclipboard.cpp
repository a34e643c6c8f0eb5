/*
 * Sends cut, copy, paste, duplicate, delete and undo to an editor window as key presses and checks
 * the blocks, wires, selection, numbers and undo steps that result. Each test takes its keys and
 * expected outcome from a table, places blocks, notes the height of the undo stack, presses the
 * keys on the view, compares, and then moves the undo stack back to see the starting state return.
 * The window, its scene and its diagram come from EditorTestCase, and init() opens a window for
 * each row.
 */
#include "editortestcase.h"

#include "cdiagramwords.h"

// QTest finds the tests through the private slots: a slot ending in _data fills the table for the
// slot of the same name without the suffix, so both names must change together.
class tst_EditorClipboard : public QObject, public EditorTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    // Runs before each table row, not just once per test function, as cleanup() runs after each.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void clipboard_data();
    void clipboard();
    void clipboardWires_data();
    void clipboardWires();
    void numbersStay_data();
    void numbersStay();

private:
    // Each block's number as drawn on its title, checked against the name messages give it.
    QList<int> drawnNumbers() const;
};

void tst_EditorClipboard::clipboard_data()
{
    // One shift is listed per paste, and steps counts what the keys add to the undo stack. Copying
    // adds nothing, so a copy and two pastes make 2, as do a cut and one paste.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<QPointF>>("shifts");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("steps");
    QTest::newRow("copy, paste") << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V")}
                                 << QList<QPointF>{{20, 20}} << true << 1;
    QTest::newRow("copy, paste twice")
            << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V"),
                           QStringLiteral("Ctrl+V")}
            << QList<QPointF>{{20, 20}, {40, 40}} << true << 2;
    // Pasting after a cut puts the blocks back where they were; after a copy each paste moves on
    // by another 20 in both directions.
    QTest::newRow("cut, paste") << QStringList{QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+V")}
                                << QList<QPointF>{{0, 0}} << false << 2;
    QTest::newRow("duplicate") << QStringList{QStringLiteral("Ctrl+D")} << QList<QPointF>{{20, 20}}
                               << true << 1;
}

void tst_EditorClipboard::clipboard()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<QPointF>, shifts);
    QFETCH(bool, kept);
    QFETCH(int, steps);
    placeBlock();
    // Gives the first block two outputs and a chosen field, and the second block one output, so
    // that a paste losing the settings or swapping the blocks shows up in the descriptions.
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(420, 200));
    driver().typeCount(1);
    const QVector<int> originals = m_window->getDiagram()->getBlockIds();
    QStringList expected;
    // Shifts form the outer loop because each paste adds a whole group: two pastes of two blocks
    // expect both blocks at 20, then both at 40.
    for (const QPointF &shift : shifts) {
        for (CBlockItem *item : m_window->getScene()->getBlockItems())
            expected << describeBlock(item, shift);
    }
    const int before = m_window->getUndoStack()->count();

    view()->setFocus();
    pressKeys(view(), QKeySequence(Qt::CTRL + Qt::Key_A));
    QCOMPARE(m_window->getScene()->getSelectedBlockItems().size(), 2);
    for (const QString &key : keys)
        pressKeys(view(), QKeySequence::fromString(key));

    QVector<int> made = m_window->getDiagram()->getBlockIds();
    // removeAll() gives the number of ids removed: 1 for an original still in place, 0 after a
    // cut. The 0 also shows that pasted blocks get new ids, not those of the cut blocks. What
    // stays in made is the pasted blocks, in diagram order.
    for (int id : originals)
        QCOMPARE(made.removeAll(id), kept ? 1 : 0);
    QStringList pasted;
    for (int id : made)
        pasted << describeBlock(m_window->getScene()->findBlockItem(id));
    QCOMPARE(pasted, expected);
    // The pasted blocks are the selection, and each paste one step.
    QCOMPARE(m_window->getScene()->getSelectedBlockItems().size(), 2);
    QCOMPARE(m_window->getUndoStack()->count(), before + steps);
    // Undoes everything the keys did in one go. The count taken earlier serves as an index because
    // nothing had been undone at that point.
    m_window->getUndoStack()->setIndex(before);
    QCOMPARE(m_window->getDiagram()->getBlockIds(), originals);
}

void tst_EditorClipboard::clipboardWires_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("wires");
    // Of the three blocks joined in a row, the first two are copied: the wire between them
    // comes along, the one to the third does not.
    const QStringList kept{QStringLiteral("0.OL>1.IL"), QStringLiteral("1.OL>2.IL"),
                           QStringLiteral("3.OL>4.IL")};
    QTest::newRow("copy, paste") << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V")}
                                 << kept;
    QTest::newRow("duplicate") << QStringList{QStringLiteral("Ctrl+D")} << kept;
    // The numbers are positions in the diagram's block list, not ids. Once two blocks are cut, the
    // third moves to position 0 and the pasted pair follows as 1 and 2; its old wire went with the
    // cut.
    QTest::newRow("cut, paste") << QStringList{QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+V")}
                                << QStringList{QStringLiteral("1.OL>2.IL")};
}

void tst_EditorClipboard::clipboardWires()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, wires);
    QList<CBlockItem *> blocks;
    for (int i = 0; i < 3; ++i)
        blocks << m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40 + 260 * i, 40));
    joinEnables(blocks.at(0), blocks.at(1));
    joinEnables(blocks.at(1), blocks.at(2));
    const QStringList before = describeWires(*m_window->getDiagram());
    const QVector<int> placed = m_window->getDiagram()->getBlockIds();
    const int steps = m_window->getUndoStack()->count();
    blocks.at(0)->setSelected(true);
    blocks.at(1)->setSelected(true);
    // Cleared explicitly so that the copy takes just the first two, whatever selection placing and
    // joining left behind.
    blocks.at(2)->setSelected(false);

    view()->setFocus();
    for (const QString &key : keys)
        pressKeys(view(), QKeySequence::fromString(key));
    QCOMPARE(describeWires(*m_window->getDiagram()), wires);
    m_window->getUndoStack()->setIndex(steps);
    QCOMPARE(m_window->getDiagram()->getBlockIds(), placed);
    // Passing the ids in their placed order fixes the positions the wires are described by, so the
    // text can match the one taken before the keys.
    QCOMPARE(describeWires(*m_window->getDiagram(), placed), before);
}

QList<int> tst_EditorClipboard::drawnNumbers() const
{
    QList<int> numbers;
    for (const CBlockItem *item : m_window->getScene()->getBlockItems()) {
        const QString named = CDiagramWords::describeEnd(
                *m_window->getDiagram(), {item->getId(), QStringLiteral("IL"), QString()});
        // A block whose two numbers disagree is warned about and left out, so the list comes back
        // short and the caller's comparison fails.
        if (named != QStringLiteral("告警拆分 #%1 使能").arg(item->getNumber()))
            qWarning("block %d is drawn as #%d and named %s", item->getId(), item->getNumber(),
                     qPrintable(named));
        else
            numbers << item->getNumber();
    }
    return numbers;
}

void tst_EditorClipboard::numbersStay_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("numbers");
    // The middle block is the one cut: number 2 disappears, and the paste takes the next unused
    // number, 4, rather than filling the gap.
    QTest::newRow("cut, paste") << QStringList{QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+V")}
                                << QList<int>{1, 3, 4};
    QTest::newRow("delete, undo") << QStringList{QStringLiteral("Del"), QStringLiteral("Ctrl+Z")}
                                  << QList<int>{1, 2, 3};
    QTest::newRow("duplicate") << QStringList{QStringLiteral("Ctrl+D")} << QList<int>{1, 2, 3, 4};
    // The first paste's block is gone with its step; its number is not given again.
    QTest::newRow("paste, undo, paste")
            << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V"),
                           QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+V")}
            << QList<int>{1, 2, 3, 5};
}

// A block keeps its number while others come and go, through undo and redo too.
void tst_EditorClipboard::numbersStay()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, numbers);
    QList<CBlockItem *> blocks;
    for (int i = 0; i < 3; ++i)
        blocks << m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40 + 260 * i, 40));
    QCOMPARE(drawnNumbers(), (QList<int>{1, 2, 3}));
    const int placed = m_window->getUndoStack()->count();
    driver().select(blocks.at(1));

    view()->setFocus();
    for (const QString &key : keys)
        pressKeys(view(), QKeySequence::fromString(key));
    QCOMPARE(drawnNumbers(), numbers);
    // Takes index(), not count(): after a delete and an undo the stack still holds the undone
    // step, and going to its count would delete the block again.
    const int end = m_window->getUndoStack()->index();
    m_window->getUndoStack()->setIndex(placed);
    QCOMPARE(drawnNumbers(), (QList<int>{1, 2, 3}));
    // Redoing must bring back the same numbers, such as 5 for the second paste, and not hand out
    // new ones.
    m_window->getUndoStack()->setIndex(end);
    QCOMPARE(drawnNumbers(), numbers);
}

// The .moc file has to be included after this because the Q_OBJECT class is declared in a source
// file, not a header.
QTEST_MAIN(tst_EditorClipboard)
#include "tst_editorclipboard.moc"
