#ifndef EDITORTESTCASE_H
#define EDITORTESTCASE_H

#include "blocktestsupport.h"
#include "catalogsupport.h"
#include "editordriver.h"
#include "wiredescription.h"

#include "cblockitem.h"
#include "cblockpalette.h"
#include "cblockstate.h"
#include "cdiagram.h"
#include "cdiagramfile.h"
#include "cdiagramscene.h"
#include "cdiagramview.h"
#include "cmainwindow.h"
#include "cdrawnport.h"
#include "cportstyle.h"
#include "cpropertypanel.h"
#include "cwarningbadge.h"
#include "cwireitem.h"

#include <cplugincatalog.h>

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtCore/QtMath>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <set>

// What the editor's test suites share: descriptions of what the window shows, input events
// as a person makes them, fixture diagrams, and a window on a catalog of the alarm split block.
inline QStringList drawnPorts(const CBlockItem *item)
{
    QStringList ports;
    for (const CDrawnPort &port : item->getDrawnPorts()) {
        ports << QStringLiteral("%1 %2 %3")
                         .arg(port.getSide() == CDrawnPort::SideInput ? QStringLiteral("in")
                                                                     : QStringLiteral("out"),
                              port.getName(), port.getShowName());
    }
    return ports;
}

// The ports drawn for an alarm split block of two outputs, the second labelled o2.
inline QStringList twoOutputPorts(const QString &o2)
{
    // Outputs of one label show their names too.
    const bool same = o2 == QStringLiteral("时间");
    return {QStringLiteral("in I1 告警"), QStringLiteral("in IL 使能"),
            same ? QStringLiteral("out O1 时间 (O1)") : QStringLiteral("out O1 时间"),
            QStringLiteral("out O2 ") + (same ? o2 + QStringLiteral(" (O2)") : o2),
            QStringLiteral("out OL 使能")};
}

// A block as the user meets it: type, place (moved by shift), panel values and drawn ports.
inline QStringList describeBlock(const CBlockItem *item, const QPointF &shift = QPointF())
{
    const QPointF position = item->pos() + shift;
    QStringList parts{item->getBlock()->getBlockType(),
                      QStringLiteral("@%1,%2").arg(position.x()).arg(position.y())};
    for (const CBlockState::SValue &value : CBlockState::capture(item->getBlock()).getValues())
        parts << value.name + QLatin1Char('=') + value.value.toString();
    return QStringList{parts.join(QLatin1Char(' '))} + drawnPorts(item);
}

inline QStringList describeDiagram(const CMainWindow &window)
{
    QStringList blocks;
    for (CBlockItem *item : window.getScene()->getBlockItems())
        blocks << describeBlock(item);
    return blocks;
}

// The access keys that two entries of one menu share, as "编辑(&E): &U".
inline QStringList sharedAccessKeys(const QMenuBar *bar)
{
    QStringList shared;
    for (const QAction *menu : bar->actions()) {
        QHash<QChar, int> uses;
        for (const QAction *action : menu->menu()->actions()) {
            const QString text = action->text();
            const int at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size() && ++uses[text.at(at + 1).toUpper()] == 2)
                shared << QStringLiteral("%1: &%2").arg(menu->text(), text.at(at + 1).toUpper());
        }
    }
    return shared;
}

inline void pressKeys(QWidget *widget, const QKeySequence &keys)
{
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(widget, Qt::Key(keys[i] & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(keys[i] & Qt::KeyboardModifierMask));
}

inline QStringList blockCounts(const CMainWindow &window)
{
    QStringList counts;
    for (CBlockItem *item : window.getScene()->getBlockItems()) {
        counts << QStringLiteral("%1 OutputNum=%2")
                          .arg(item->getBlock()->getBlockType())
                          .arg(item->getBlock()->property("OutputNum").toInt());
    }
    return counts;
}

// A mouse event with the buttons held, which QTest's own mouse moves do not carry.
inline void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button,
                      Qt::MouseButtons buttons, const QPoint &at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void sendControlWheel(QWidget *widget, const QPoint &at, int delta)
{
    const QPoint global = widget->mapToGlobal(at);
    // The constructor that Qt 5.9 has was deprecated when 5.12 brought the one after it.
#if QT_VERSION >= QT_VERSION_CHECK(5, 12, 0)
    QWheelEvent event(at, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
#else
    QWheelEvent event(at, global, QPoint(), QPoint(0, delta), delta, Qt::Vertical, Qt::NoButton,
                      Qt::ControlModifier);
#endif
    QCoreApplication::sendEvent(widget, &event);
}

inline void drag(QWidget *widget, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    sendMouse(widget, QEvent::MouseButtonPress, button, button, from);
    sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, (from + to) / 2);
    sendMouse(widget, QEvent::MouseMove, Qt::NoButton, button, to);
    sendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

inline QByteArray diagram(const QByteArray &blocks)
{
    return R"({"format": "fbd-diagram", "version": 1, "blocks": [)" + blocks + "]}";
}

inline QByteArray alarmSplit(const QByteArray &properties)
{
    return R"({"type": "alarmsplit", "x": 10, "y": 20, "properties": {)" + properties + "}}";
}

// A file on a disk that fills up: it takes room bytes, then no more.
class CFillingSaveFile : public QSaveFile
{
public:
    CFillingSaveFile(const QString &fileName, qint64 room)
        : QSaveFile(fileName)
        , m_room(room)
    { }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 taken = std::min(length, m_room);
        m_room -= taken;
        return taken > 0 ? QSaveFile::writeData(data, taken) : -1;
    }

private:
    qint64 m_room;
};

// A test suite's window: its slots initTestCase(), init() and cleanup() call startCase(),
// openWindow() and closeWindow().
class EditorTestCase
{
protected:
    void startCase();
    void openWindow();
    void closeWindow();
    CBlockItem *placeBlock();
    EditorDriver driver() const { return EditorDriver(m_window.data()); }
    QStringList panelRows() const;
    QString panelMessage() const;
    CDiagramView *view() const { return m_window->getView(); }
    CWireItem *joinEnables(CBlockItem *from, CBlockItem *to);
    // By the blocks' places in blocks, by default the canvas's present order.
    QString zoomShown() const
    {
        return m_window->statusBar()->findChild<QLabel *>(QStringLiteral("zoom"))->text();
    }
    // guarded: with the graphics guard preloaded, where the platform has it. out, when given,
    // gets what the editor wrote on stdout.
    int runEditor(const QStringList &arguments, QString *err, bool guarded = false,
                  QString *out = nullptr) const;
    QString newerQtPluginPath() const;

    CPluginCatalog m_catalog;
    QScopedPointer<CMainWindow> m_window;
    QTemporaryDir m_dir;
};

inline void EditorTestCase::startCase()
{
    addPlugins(&m_catalog, {ALARMSPLIT_PLUGIN_PATH});
    QVERIFY(m_dir.isValid());
    // Recent files go to settings of the test's own, never to the user's.
    QCoreApplication::setOrganizationName(QStringLiteral("fbd-test"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("settings")));
}

// A plug-in whose record names the next minor release of Qt.
inline QString EditorTestCase::newerQtPluginPath() const
{
    return QStringLiteral(NEWER_QT_PLUGIN_PATH);
}

inline void EditorTestCase::openWindow()
{
    QSettings().clear();
    m_window.reset(new CMainWindow(m_catalog));
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

inline void EditorTestCase::closeWindow()
{
    m_window.reset();
}

inline CBlockItem *EditorTestCase::placeBlock()
{
    return m_window->placeBlock(QStringLiteral("alarmsplit"), QPointF(40, 40));
}

// The panel's rows as shown: property name, label and the editor's value.
inline QStringList EditorTestCase::panelRows() const
{
    QStringList rows;
    for (const QLabel *label : m_window->getPropertyPanel()->findChildren<QLabel *>()) {
        QWidget *editor = label->buddy();
        if (!editor)
            continue;
        const auto *spinBox = qobject_cast<QSpinBox *>(editor);
        const auto *comboBox = qobject_cast<QComboBox *>(editor);
        rows << QStringLiteral("%1 %2 %3")
                        .arg(editor->objectName(), label->text(),
                             spinBox            ? spinBox->text()
                                     : comboBox ? comboBox->currentText()
                                                : QString());
    }
    return rows;
}

inline QString EditorTestCase::panelMessage() const
{
    const auto *label
            = m_window->getPropertyPanel()->findChild<QLabel *>(QStringLiteral("message"));
    return label->isVisibleTo(m_window.data()) ? label->text() : QString();
}

// A wire from the enable output of one block to the enable input of the other.
inline CWireItem *EditorTestCase::joinEnables(CBlockItem *from, CBlockItem *to)
{
    const CWire wire(
            {from->getId(), QStringLiteral("OL"),
             from->findDrawnPort(QStringLiteral("OL"))->getUuid()},
            {to->getId(), QStringLiteral("IL"), to->findDrawnPort(QStringLiteral("IL"))->getUuid()});
    m_window->getDiagram()->addWires({wire});
    return m_window->getScene()->findWireItem(wire);
}

inline int EditorTestCase::runEditor(const QStringList &arguments, QString *err, bool guarded,
                                     QString *out) const
{
    QStringList expanded;
    for (QString argument : arguments)
        expanded.append(argument.replace(QLatin1String("@tmp"), m_dir.path()));
    QProcess editor;
#ifdef GRAPHICS_GUARD_PATH
    if (guarded) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GRAPHICS_GUARD_PATH));
        editor.setProcessEnvironment(environment);
    }
#else
    Q_UNUSED(guarded)
#endif
    editor.setWorkingDirectory(m_dir.path());
    editor.start(QStringLiteral(FBD_EDITOR_PATH), expanded);
    if (!editor.waitForFinished(60000) || editor.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = QString::fromUtf8(editor.readAllStandardOutput());
    // Only the editor's own lines: Qt's platform plug-ins have their say too.
    const QStringList lines
            = QString::fromUtf8(editor.readAllStandardError()).split(QLatin1Char('\n'));
    err->clear();
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("fbd-editor: "))
            || line.startsWith(QLatin1String("graphicsguard: ")))
            *err += line + QLatin1Char('\n');
    }
    return editor.exitCode();
}

#endif // EDITORTESTCASE_H
