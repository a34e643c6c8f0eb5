/*
 * Checks how diagrams travel between the editor and JSON files: through a main window for most
 * tests, and through the editor's command line for the language test. A typical test builds JSON
 * text with the shared helpers, writes it under m_dir, opens it, and compares the resulting
 * blocks, the reported problems and the modified state. Each function ending in _data fills the
 * rows that the test of the same name fetches. Calls that open a modal dialog block the test, so
 * the answer is put on a timer before the call is made.
 */
#include "editortestcase.h"

// QObject has to stay the first base, because moc requires it of a class that inherits from
// several.
class tst_EditorFile : public QObject, public EditorTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, but runs init() and cleanup() around each data row as well, so no
    // row depends on the window of the row before it.
    void initTestCase() { startCase(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void saveOpenRoundTrip();
    void failedSave_data();
    void failedSave();
    void brokenFile_data();
    void brokenFile();
    void cancelOpen();
    void unknownTypeKept();
    void lossesAskBeforeSaving();
    void saveAddsSuffix_data();
    void saveAddsSuffix();
    void choicesAcrossLanguages_data();
    void choicesAcrossLanguages();
};

// Compares the saved file both with literal values and with a second window that reopens it. The
// reopened window alone would not be enough, since a mistake made alike in writing and reading
// would cancel out.
void tst_EditorFile::saveOpenRoundTrip()
{
    placeBlock();
    driver().typeCount(2);
    driver().choose(2, QStringLiteral("4-优先级ID"));
    m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(420, 200));
    // The count and choices now go to the block just placed. The first block must keep its count
    // of 2, which the check of the file's first record confirms.
    driver().typeCount(3);
    driver().choose(1, QStringLiteral("10-测点标签"));
    driver().choose(3, QStringLiteral("7-专业ID"));
    const QString fileName = m_dir.filePath(QStringLiteral("roundtrip.json"));
    QVERIFY(m_window->saveDiagram(fileName));
    QVERIFY(m_window->getUndoStack()->isClean());

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray blocks = QJsonDocument::fromJson(file.readAll())
                                      .object()
                                      .value(QLatin1String("blocks"))
                                      .toArray();
    QCOMPARE(blocks.size(), 2);
    const QJsonObject first = blocks.at(0).toObject().value(QLatin1String("properties")).toObject();
    QCOMPARE(first.value(QLatin1String("OutputNum")).toInt(), 2);
    QCOMPARE(first.value(QLatin1String("OutputData2")).toString(), QStringLiteral("4-优先级ID"));

    CMainWindow reopened(m_catalog);
    QStringList problems;
    QVERIFY(reopened.openDiagram(fileName, &problems));
    QCOMPARE(problems, QStringList());
    QCOMPARE(describeDiagram(reopened), describeDiagram(*m_window));
    // Opening must not leave undo steps behind, or undo could take a freshly opened diagram apart.
    QCOMPARE(reopened.getUndoStack()->count(), 0);
}

void tst_EditorFile::failedSave_data()
{
    QTest::addColumn<qint64>("room");
    // With no room nothing can be written. The second row lets the write begin, so 100 has to stay
    // below the size of the saved one-block diagram, or that save would succeed.
    QTest::newRow("no room") << qint64(0);
    QTest::newRow("room for a part") << qint64(100);
}

// A save that runs out of room must leave the earlier file byte for byte as it was and must name
// the file in its error.
void tst_EditorFile::failedSave()
{
    QFETCH(qint64, room);
    placeBlock();
    driver().typeCount(2);
    // A directory of its own makes the later listing exact: a temporary file left behind would
    // show up beside kept.json.
    QDir dir(m_dir.filePath(QStringLiteral("full")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString fileName = dir.filePath(QStringLiteral("kept.json"));
    QVERIFY(writeFile(fileName, diagram(QByteArray())));

    {
        // Qt 5.9 removes the temporary file when the QSaveFile goes; newer Qt on Linux never
        // gives it a name.
        CFillingSaveFile file(fileName, room);
        QString error;
        QVERIFY(!CDiagramFile::save(&file, *m_window->getFile(), &error));
        QVERIFY2(error.startsWith(QStringLiteral("无法写入 ") + QDir::toNativeSeparators(fileName)),
                 qPrintable(error));
    }
    // Read only after the save file object has gone out of scope, so that whatever its destruction
    // does to the target or the directory is covered too.
    QFile old(fileName);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), diagram(QByteArray()));
    QCOMPARE(dir.entryList(QDir::Files), QStringList{QStringLiteral("kept.json")});

    // Through the window, a save that fails leaves the diagram modified and says why.
    QVERIFY(!m_window->saveDiagram(m_dir.filePath(QStringLiteral("missing/diagram.json"))));
    QVERIFY(m_window->isWindowModified());
    QVERIFY(!m_window->getUndoStack()->isClean());
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("无法写入")));
}

// The columns are the file's bytes, whether it opens, the blocks then in the window, a fragment of
// each expected problem, and the modified flag. A refused file expects true there, because the
// unsaved edits made before opening are still in place. An opened file expects true only when
// something was lost in reading.
void tst_EditorFile::brokenFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<bool>("modified");

    // This is the diagram brokenFile() builds before opening, one block with a count of 1, so a
    // refused file must leave exactly this.
    const QStringList untouched{QStringLiteral("alarmsplit OutputNum=1")};
    QTest::newRow("not JSON") << diagram("{") << false << untouched
                              << QStringList{QStringLiteral("不是有效的 JSON")} << true;
    QTest::newRow("not a diagram") << QByteArray(R"({"blocks": []})") << false << untouched
                                   << QStringList{QStringLiteral("不是图")} << true;
    QTest::newRow("other version")
            << QByteArray(R"({"format": "fbd-diagram", "version": 2, "blocks": []})") << false
            << untouched << QStringList{QStringLiteral("版本为 2")} << true;
    // The value is pasted in as a raw JSON token, so a row that wants text has to bring its own
    // quotes.
    const auto version = [](const QByteArray &value) {
        return R"({"format": "fbd-diagram", "version": )" + value + R"(, "blocks": []})";
    };
    QTest::newRow("fractional version")
            << version("1.5") << false << untouched
            << QStringList{QStringLiteral("的图格式版本为 1.5；")} << true;
    // The quotes must appear in the message, since otherwise it would seem to complain about
    // version 1, which is the supported number.
    QTest::newRow("version as text")
            << version(R"("1")") << false << untouched
            << QStringList{QStringLiteral("的图格式版本为 \"1\"；")} << true;
    QTest::newRow("no version") << QByteArray(R"({"format": "fbd-diagram", "blocks": []})") << false
                                << untouched << QStringList{QStringLiteral("没有给出图格式版本")}
                                << true;
    // A type without a plug-in is reported but kept as read, so nothing is lost and the diagram
    // opens unmodified. The known block after it must still load with its count of 2.
    QTest::newRow("unknown block type")
            << diagram(R"({"type": "nosuch", "x": 400, "y": 0}, )" + alarmSplit(R"("OutputNum": 2)"))
            << true
            << QStringList{QStringLiteral("nosuch OutputNum=0"),
                           QStringLiteral("alarmsplit OutputNum=2")}
            << QStringList{QStringLiteral(
                       "nosuch #1：没有插件提供功能块类型“nosuch”；按读取时的原样保留")}
            << false;
    // Unlike a block of unknown type, an entry that is no block at all is left out. That is a
    // loss, so the diagram opens modified.
    QTest::newRow("no block") << diagram("3") << true << QStringList()
                              << QStringList{QStringLiteral(
                                         "\"blocks\" 列表的第 1 项：已略去，它不是功能块")}
                              << true;
    // The refused count leaves the block at 0. Only one problem may be reported, although the
    // record also sets OutputData1, because brokenFile() compares the number of problems too.
    QTest::newRow("refused count")
            << diagram(alarmSplit(R"("OutputNum": 40, "OutputData1": "5-内容")")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("告警拆分 #1：OutputNum=40：输出个数不能超过32个！！！")}
            << true;
    QTest::newRow("count as text")
            << diagram(alarmSplit(R"("OutputNum": "abc")")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("告警拆分 #1：不能写入功能块（OutputNum=abc：“abc”不能转换为属性 OutputNum 的类型 int）")}
            << true;
    // Neither rounding to 3 nor cutting down to 2 is accepted: the value is refused and the count
    // stays 0.
    QTest::newRow("fractional count")
            << diagram(alarmSplit(R"("OutputNum": 2.5)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("OutputNum=2.5：“2.5”不能转换")} << true;
    // 4294967298 is 2^32 + 2, so a conversion that kept only the low 32 bits would quietly give a
    // plausible count of 2.
    QTest::newRow("count beyond int")
            << diagram(alarmSplit(R"("OutputNum": 4294967298)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("OutputNum=4294967298：“4294967298”不能转换")}
            << true;
    QTest::newRow("count with an exponent")
            << diagram(alarmSplit(R"("OutputNum": 1e300)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral("OutputNum=1e300：“1e300”不能转换")} << true;
    QTest::newRow("count 2.7") << diagram(alarmSplit(R"("OutputNum": 2.7)")) << true
                               << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
                               << QStringList{QStringLiteral(
                                          "OutputNum=2.7：“2.7”不能转换")}
                               << true;
    QTest::newRow("NUL in a name")
            << diagram(alarmSplit(R"("OutputNum\u0000junk": 5)")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
            << QStringList{QStringLiteral(
                       "告警拆分 #1：不能写入功能块（OutputNum\\u0000junk=5 中有 NUL 字符）")}
            << true;
    // Only the list is dropped. The valid count in the same record still applies, hence
    // OutputNum=1.
    QTest::newRow("list as value")
            << diagram(alarmSplit(R"("OutputNum": 1, "OutputData1": ["1-域ID"])")) << true
            << QStringList{QStringLiteral("alarmsplit OutputNum=1")}
            << QStringList{QStringLiteral("OutputData1 不是单个值")} << true;
    QTest::newRow("no position") << diagram(R"({"type": "alarmsplit"})") << true
                                 << QStringList{QStringLiteral("alarmsplit OutputNum=0")}
                                 << QStringList{QStringLiteral("告警拆分 #1：没有位置")} << true;

    // A string of the editor's longest, and one byte or one character more: refused where it
    // first goes beyond the limit.
    const int longest = 1024 * 1024;
    // The long string sits in a block of unknown type, whose record is kept as read, so the row
    // within the limit opens without loss.
    const auto withNote = [](const QByteArray &text) {
        return diagram(R"({"type": "nosuch", "x": 0, "y": 0, "note": ")" + text + "\"}");
    };
    // The opening text, from the quote before note to the quote that starts the value, is 9 bytes
    // long. Adding 9 therefore gives the offset of the string's first byte, and firstBeyond counts
    // on from there.
    const auto beyond = [](const QByteArray &content, int firstBeyond) {
        return QStringList{QStringLiteral("字符串超过 1048576 字节（偏移 %1）")
                                   .arg(content.indexOf(R"("note": ")") + 9 + firstBeyond)};
    };
    QTest::newRow("string of the longest")
            << withNote(QByteArray(longest, 'a')) << true
            << QStringList{QStringLiteral("nosuch OutputNum=0")}
            << QStringList{QStringLiteral("没有插件提供功能块类型“nosuch”")} << false;
    const QByteArray tooLong = withNote(QByteArray(longest + 1, 'a'));
    // Bytes 0 to 1048575 fill the limit, so the extra byte is at index 1048576, which is the value
    // of longest.
    QTest::newRow("string a byte too long")
            << tooLong << false << untouched << beyond(tooLong, longest) << true;
    // Three bytes a character: the character that starts beyond the limit is the one refused.
    const QByteArray wide = withNote(QString(longest / 3 + 2, QChar(0x4e2d)).toUtf8());
    // 1048576 / 3 is 349525, so the text has 349527 characters. Character 349525, counted from 0,
    // covers bytes 1048575 to 1048577 and straddles the limit without being the one reported. The
    // next starts at 349526 * 3 = 1048578, the offset expected here.
    QTest::newRow("string of characters too long")
            << wide << false << untouched << beyond(wide, (longest / 3 + 1) * 3) << true;
}

// Opens each file over a diagram with unsaved edits, so that a refusal can be told from a load by
// what the window holds afterwards.
void tst_EditorFile::brokenFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, opened);
    QFETCH(QStringList, blocks);
    QFETCH(QStringList, problems);
    QFETCH(bool, modified);
    placeBlock();
    driver().typeCount(1);
    const QString fileName = m_dir.filePath(QStringLiteral("broken.json"));
    QVERIFY(writeFile(fileName, content));

    QStringList reported;
    QCOMPARE(m_window->openDiagram(fileName, &reported), opened);
    QCOMPARE(blockCounts(*m_window), blocks);
    // The sizes are compared first because a mismatch ends the test here, which keeps the indexes
    // in the loop below within both lists.
    QCOMPARE(reported.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(reported.at(i).contains(problems.at(i)), qPrintable(reported.at(i)));
    const auto *box = m_window->findChild<QMessageBox *>(QStringLiteral("openReport"));
    QVERIFY(box && box->isVisible());
    // A refusal is the box's main text, while problems in a diagram that did open go into the
    // informative text under it.
    QCOMPARE(opened ? box->informativeText() : box->text(), reported.join(QLatin1Char('\n')));
    QCOMPARE(m_window->isModified(), modified);
    QCOMPARE(m_window->isWindowModified(), modified);
}

// Cancelling halfway must bring back the earlier diagram whole, with only a status message and no
// report box.
void tst_EditorFile::cancelOpen()
{
    placeBlock();
    driver().typeCount(1);
    const QStringList before = describeDiagram(*m_window);
    // Ten blocks with three outputs each give the load several steps, so there is something left
    // to cancel.
    QByteArray blocks = alarmSplit(R"("OutputNum": 3)");
    for (int i = 0; i < 9; ++i)
        blocks += ", " + alarmSplit(R"("OutputNum": 3)");
    const QString fileName = m_dir.filePath(QStringLiteral("long.json"));
    QVERIFY(writeFile(fileName, diagram(blocks)));

    m_window->setProgressDelay(0);
    bool shown = false;
    QTimer poll;
    // openDiagram() does not return until it is done, so the click has to come from a timer that
    // fires while the load lets events through. With an interval of 0 it looks again each time
    // events are handled.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *progress = m_window->findChild<QProgressDialog *>(QStringLiteral("openProgress"));
        if (progress && progress->isVisible()) {
            shown = true;
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        }
    });
    poll.start(0);
    QStringList problems;
    QVERIFY(!m_window->openDiagram(fileName, &problems));
    // Without this check the test could not tell a cancelled load from one that failed before the
    // progress dialog appeared.
    QVERIFY(shown);
    QCOMPARE(describeDiagram(*m_window), before);
    QVERIFY(m_window->findChildren<QMessageBox *>().isEmpty());
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("已取消打开")));
}

// A block whose type has no plug-in gets a placeholder in the scene, and saving must give back its
// record with everything the editor does not understand.
void tst_EditorFile::unknownTypeKept()
{
    // The values are deliberately unlike those of a normal block: a nested list with a null, text
    // where wires would be, and a number far beyond int.
    const QByteArray record
            = R"({"type": "nosuch", "x": 5, "y": 6, "properties": {"A": [1, {"b": null}]},
                                  "wires": "its own", "z": 1e300})";
    const QString fileName = m_dir.filePath(QStringLiteral("unknown.json"));
    QVERIFY(writeFile(fileName, diagram(record + ", " + alarmSplit(R"("OutputNum": 1)"))));
    const QJsonObject read = QJsonDocument::fromJson(diagram(record))
                                     .object()
                                     .value(QLatin1String("blocks"))
                                     .toArray()
                                     .first()
                                     .toObject();

    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    CBlockItem *placeholder = m_window->getScene()->getBlockItems().first();
    QCOMPARE(placeholder->getTitle(), QStringLiteral("nosuch"));
    QCOMPARE(placeholder->pos(), QPointF(5, 6));
    QVERIFY(placeholder->getBadge()->isVisible());
    // Saves again on each call, so it shows the current state. A failed save gives an empty
    // object, which cannot equal the expected record.
    const auto savedRecord = [&] {
        const QString savedName = m_dir.filePath(QStringLiteral("saved.json"));
        if (!m_window->saveDiagram(savedName))
            return QJsonObject();
        QFile saved(savedName);
        saved.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(saved.readAll())
                .object()
                .value(QLatin1String("blocks"))
                .toArray()
                .first()
                .toObject();
    };
    QCOMPARE(savedRecord(), read);
    QCOMPARE(QJsonDocument(savedRecord()).toJson(), QJsonDocument(read).toJson());

    // Moving the placeholder may change x and y only; the rest of the record must still come out
    // as read.
    m_window->getDiagram()->setPosition(placeholder->getId(), QPointF(50, 60));
    QJsonObject moved = read;
    moved.insert(QStringLiteral("x"), 50);
    moved.insert(QStringLiteral("y"), 60);
    QCOMPARE(savedRecord(), moved);
}

// Saving a diagram that lost data in reading would make the loss permanent, so the window first
// asks and lists what was dropped.
void tst_EditorFile::lossesAskBeforeSaving()
{
    const QString fileName = m_dir.filePath(QStringLiteral("refused.json"));
    QVERIFY(writeFile(fileName, diagram(alarmSplit(R"("OutputNum": 40)"))));
    QStringList problems;
    QVERIFY(m_window->openDiagram(fileName, &problems));
    QVERIFY(m_window->isModified());

    // Cancel has to come first: its round expects the diagram to be still modified, and a
    // successful save ends that.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Save}) {
        QString asked;
        // Queued before saveDiagram(), this runs inside the event loop of the question box. If the
        // box were missing, asked would stay empty and the comparison below would fail.
        QTimer::singleShot(0, this, [&] {
            auto *box = m_window->findChild<QMessageBox *>(QStringLiteral("confirmLosses"));
            QVERIFY(box);
            asked = box->informativeText();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        const QString savedName = m_dir.filePath(QStringLiteral("dropped.json"));
        // Removed in each round so that the existence check speaks for this round's answer alone.
        QFile::remove(savedName);
        QCOMPARE(m_window->saveDiagram(savedName), answer == QMessageBox::Save);
        QCOMPARE(asked, QStringLiteral("告警拆分 #1：OutputNum=40：输出个数不能超过32个！！！"));
        QCOMPARE(QFile::exists(savedName), answer == QMessageBox::Save);
        QCOMPARE(m_window->isModified(), answer != QMessageBox::Save);
    }
}

void tst_EditorFile::saveAddsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no suffix") << QStringLiteral("plain") << QStringLiteral("plain.json");
    QTest::newRow("json") << QStringLiteral("given.json") << QStringLiteral("given.json");
    // A foreign suffix is not replaced: .json is added after it.
    QTest::newRow("other suffix") << QStringLiteral("other.fbd")
                                  << QStringLiteral("other.fbd.json");
}

void tst_EditorFile::saveAddsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    placeBlock();
    bool answered = false;
    // The timer fires once the file dialog's own event loop runs. The flag is set last, so a
    // dialog that never came up fails the check after the trigger.
    QTimer::singleShot(0, this, [this, typed, &answered] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(m_dir.filePath(typed));
        // QFileDialog::accept() is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        answered = true;
    });
    driver().trigger("saveAs");
    QVERIFY(answered);
    QVERIFY(QFileInfo::exists(m_dir.filePath(saved)));
    QVERIFY(m_window->windowTitle().startsWith(saved));
    QVERIFY(m_window->getUndoStack()->isClean());
}

// A choice is saved as its text and as its position in the list. When the text is not among the
// items of the current language, the position finds the translated item; when that fails too, the
// text is kept as it was.
void tst_EditorFile::choicesAcrossLanguages_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("saved");
    // Saved only for a value among the items.
    QTest::addColumn<int>("savedIndex");

    // The literal stops right after itemIndexes, so each row using it must add that object and the
    // brace that closes the block.
    const QByteArray chinese = R"({"type": "alarmsplit", "x": 0, "y": 0,
        "properties": {"OutputNum": 2, "OutputData2": "4-优先级ID"}, "itemIndexes": )";
    QTest::newRow("Chinese in English")
            << chinese + R"({"OutputData2": 4}})" << QStringLiteral("en")
            << QStringLiteral("4-Priority ID") << 4;
    QTest::newRow("English in Chinese") << QByteArray(
            R"({"type": "alarmsplit", "x": 0, "y": 0, "itemIndexes": {"OutputData2": 4},
                "properties": {"OutputNum": 2, "OutputData2": "4-Priority ID"}})")
                                        << QString() << QStringLiteral("4-优先级ID") << 4;
    // The text matches item 4 although the position says 7. The text wins, and the position is
    // saved corrected to 4.
    QTest::newRow("Chinese in Chinese")
            << chinese + R"({"OutputData2": 7}})" << QString() << QStringLiteral("4-优先级ID") << 4;
    QTest::newRow("without positions")
            << chinese + "{}}" << QStringLiteral("en") << QStringLiteral("4-优先级ID") << -1;
    QTest::newRow("position past the items")
            << chinese + R"({"OutputData2": 12}})" << QStringLiteral("en")
            << QStringLiteral("4-优先级ID") << -1;
    // 4.5 must not be cut down to 4, which would pick the English item.
    QTest::newRow("position not whole")
            << chinese + R"({"OutputData2": 4.5}})" << QStringLiteral("en")
            << QStringLiteral("4-优先级ID") << -1;
}

// Opens and saves in one command-line run of the editor, since the language is given there as an
// argument. A row with an empty language leaves --lang out.
void tst_EditorFile::choicesAcrossLanguages()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, language);
    QFETCH(QString, saved);
    QFETCH(int, savedIndex);
    const QString fileName = m_dir.filePath(QStringLiteral("language.json"));
    QVERIFY(writeFile(fileName, diagram(block)));
    const QString out = m_dir.filePath(QStringLiteral("language-out.json"));
    QStringList arguments{QStringLiteral("--plugin"), QStringLiteral(ALARMSPLIT_PLUGIN_PATH),
                          fileName, QStringLiteral("--save"), out};
    if (!language.isEmpty())
        arguments << QStringLiteral("--lang") << language;

    QString err;
    QCOMPARE(runEditor(arguments, &err), 0);
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(written.readAll())
                                       .object()
                                       .value(QLatin1String("blocks"))
                                       .toArray()
                                       .first()
                                       .toObject();
    const QJsonObject properties = record.value(QLatin1String("properties")).toObject();
    QCOMPARE(properties.value(QLatin1String("OutputData2")).toString(), saved);
    const QJsonObject indexes = record.value(QLatin1String("itemIndexes")).toObject();
    // The record never mentions OutputData1, yet with two outputs its default choice is saved too,
    // at position 0. The fallback of -1 keeps a missing entry from passing as 0.
    QCOMPARE(indexes.value(QLatin1String("OutputData1")).toInt(-1), 0);
    // Here -1 is the expected result for rows whose text is not among the items: no position may
    // be written for it.
    QCOMPARE(indexes.value(QLatin1String("OutputData2")).toInt(-1), savedIndex);
}

QTEST_MAIN(tst_EditorFile)
#include "tst_editorfile.moc"
