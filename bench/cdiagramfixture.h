#ifndef CDIAGRAMFIXTURE_H
#define CDIAGRAMFIXTURE_H

#include <cmainwindow.h>

#include <cdiagram.h>
#include <ceditscript.h>
#include <cplugincatalog.h>
#include <cportinfo.h>
#include <cpropertypanelmodel.h>

#include <cblock.h>

#ifdef FBD_BENCH_QTNODES
#include <cpeerdiagram.h>
#endif

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointF>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QUndoStack>

#include <map>
#include <memory>
#include <vector>

constexpr int allOutputs = 32;
// Each split of the wired diagram feeds this many notices.
constexpr int noticesPerSplit = 10;

// A wire as a bare host would keep it.
struct SWireRecord
{
    int fromBlock;
    QString fromPort;
    int toBlock;
    QString toPort;
};

inline QJsonObject wireObject(const SWireRecord &wire)
{
    return QJsonObject{{QStringLiteral("from"),
                        QJsonObject{{QStringLiteral("block"), wire.fromBlock},
                                    {QStringLiteral("port"), wire.fromPort}}},
                       {QStringLiteral("to"),
                        QJsonObject{{QStringLiteral("block"), wire.toBlock},
                                    {QStringLiteral("port"), wire.toPort}}}};
}

// A diagram of blocks with every output's choice set, beside the same edits as scripts that
// a host replays on bare blocks.
class CDiagramFixture
{
public:
    // splitCount alarm split blocks; wired, each is fed by an alarm source and feeds ten alarm
    // notices, their identifier and text inputs from twenty of its outputs and their enable
    // inputs from OL.
    CDiagramFixture(int splitCount, bool wired)
    {
        CHostReason refusal;
        for (const char *file :
             {ALARMSPLIT_PLUGIN_PATH, ALARMSOURCE_PLUGIN_PATH, ALARMNOTICE_PLUGIN_PATH}) {
            if (!m_catalog.addFile(QString::fromUtf8(file), &refusal)
                || !m_catalog.getPlugins().last()->load(&refusal))
                return;
        }
        const QStringList items = readItems();
        QJsonArray blocks;
        QJsonArray wires;
        for (int i = 0; i < splitCount && !items.isEmpty(); ++i) {
            QJsonObject properties{{QStringLiteral("OutputNum"), allOutputs}};
            CEditScript script;
            script.addArgument(QStringLiteral("OutputNum=%1").arg(allOutputs), &refusal);
            for (int k = 1; k <= allOutputs; ++k) {
                const QString name = QStringLiteral("OutputData%1").arg(k);
                const QString item = items.at((i + k) % items.size());
                properties.insert(name, item);
                script.addArgument(name + QLatin1Char('=') + item, &refusal);
            }
            const int x = (i % 40) * 800;
            // Rows and notices apart, so that the editor finds no block over another.
            const int y = (i / 40) * 1400;
            if (wired)
                addBlock(&blocks, QStringLiteral("alarmsource"), x, y);
            const int split = blocks.size();
            blocks.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("alarmsplit")},
                                      {QStringLiteral("x"), x + 200},
                                      {QStringLiteral("y"), y},
                                      {QStringLiteral("properties"), properties}});
            m_types.push_back(0);
            m_positions.emplace_back(x + 200, y);
            m_scripts.emplace(split, script);
            m_splitOutputs.emplace(split, getOutputs(i % items.size(), split));
            if (wired)
                addWires(&blocks, split, x + 450, y);
        }
        for (const SWireRecord &wire : m_wires)
            wires.append(wireObject(wire));
        QFile file(m_dir.filePath(QStringLiteral("diagram.json")));
        if (!blocks.isEmpty() && file.open(QIODevice::WriteOnly)) {
            const QJsonObject document{{QStringLiteral("format"), QStringLiteral("fbd-diagram")},
                                       {QStringLiteral("version"), 1},
                                       {QStringLiteral("blocks"), blocks},
                                       {QStringLiteral("wires"), wires}};
            // Compact, so that the largest diagram stays within the editor's file size limit.
            if (file.write(QJsonDocument(document).toJson(QJsonDocument::Compact)) > 0)
                m_fileName = file.fileName();
        }
    }

    bool usable(benchmark::State &state) const
    {
        if (m_fileName.isEmpty())
            state.SkipWithError("the module does not load or the diagram cannot be written");
        return !m_fileName.isEmpty();
    }

    // A window may reload the plug-ins; the diagram the fixture stands for stays the same.
    CPluginCatalog &getCatalog() const { return m_catalog; }
    QString getFileName() const { return m_fileName; }

    // The editor's work: the window opens the file, with everything drawn on its canvas.
    // problem, where given, is the first thing the window found wrong.
    bool open(CMainWindow *window, QString *problem = nullptr) const
    {
        QStringList problems;
        const bool opened = window->openDiagram(m_fileName, &problems);
        if (problem)
            *problem = problems.value(0);
        // Nothing in the file is a problem, and no block is moved off another.
        return opened && problems.isEmpty() && window->getDiagram()->getUndoStack()->count() == 0;
    }

    // The host kit's replay of the same edits on bare blocks, the wires kept as plain records.
    void replay(std::vector<std::unique_ptr<CBlock>> *blocks, std::vector<SWireRecord> *wires) const
    {
        for (int i = 0; i < int(m_types.size()); ++i) {
            CHostReason message;
            blocks->emplace_back(m_catalog.getPlugins().at(m_types.at(i))->createBlock(&message));
            const auto script = m_scripts.find(i);
            int applied = 0;
            CHostReason refusal;
            if (script != m_scripts.end())
                script->second.apply(blocks->back().get(), &applied, &refusal);
        }
        *wires = m_wires;
    }

    // The same diagram for a peer node editor: a model per plug-in made from its block (the
    // split's with all its outputs, each split's node with outputs of its own), the same
    // blocks at the same places, each split with the outputs its choices gave it, and the same
    // wires.
    template<typename Peer>
    bool fillPeer(Peer *peer) const
    {
        std::vector<QString> typeNames;
        for (CBlockPlugin *plugin : m_catalog.getPlugins()) {
            CHostReason error;
            const std::unique_ptr<CBlock> block(plugin->createBlock(&error));
            if (!block)
                return false;
            const bool split = typeNames.empty();
            if (split)
                block->setProperty("OutputNum", allOutputs);
            if (!peer->addModel(block.get(), split))
                return false;
            typeNames.push_back(block->getBlockType());
        }
        for (int i = 0; i < int(m_types.size()); ++i) {
            const auto outputs = m_splitOutputs.find(i);
            const QVector<CPortInfo> none;
            if (peer->addNode(typeNames.at(m_types.at(i)), m_positions.at(i),
                              outputs != m_splitOutputs.end() ? outputs->second : none)
                != i)
                return false;
        }
        for (const SWireRecord &wire : m_wires) {
            if (!peer->addConnection(wire.fromBlock, wire.fromPort, wire.toBlock, wire.toPort))
                return false;
        }
        return true;
    }

#ifdef FBD_BENCH_QTNODES
    // The diagram in QtNodes 2's save, which the peer then opens.
    bool writePeer(CPeerDiagram *peer) const
    {
        if (!fillPeer(peer))
            return false;
        peer->write();
        return true;
    }
#endif

    // The first split's place in the file.
    int getFirstSplit() const
    {
        return m_splitOutputs.empty() ? -1 : m_splitOutputs.begin()->first;
    }

private:
    void addBlock(QJsonArray *blocks, const QString &type, int x, int y)
    {
        blocks->append(QJsonObject{{QStringLiteral("type"), type},
                                   {QStringLiteral("x"), x},
                                   {QStringLiteral("y"), y}});
        m_types.push_back(type == QLatin1String("alarmsource") ? 1 : 2);
        m_positions.emplace_back(x, y);
    }

    // The source's two wires into the split and the notices' wires out of it, each notice's
    // identifier and text from the next outputs of those types.
    void addWires(QJsonArray *blocks, int split, int x, int y)
    {
        const QVector<CPortInfo> outputs = m_splitOutputs.at(split);
        const QVector<CPortInfo> inputs = CPortInfo::getInPorts(getNotice());
        m_wires.push_back({split - 1, QStringLiteral("O1"), split, QStringLiteral("I1")});
        m_wires.push_back({split - 1, QStringLiteral("OL"), split, QStringLiteral("IL")});
        std::map<int, int> next;
        for (int j = 0; j < noticesPerSplit; ++j) {
            const int notice = blocks->size();
            addBlock(blocks, QStringLiteral("alarmnotice"), x, y + 130 * j);
            for (const CPortInfo &input : inputs) {
                if (input.getName() == QLatin1String("IL")) {
                    m_wires.push_back({split, QStringLiteral("OL"), notice, input.getName()});
                    continue;
                }
                int &at = next[input.getDataType()];
                for (int tried = 0; tried < outputs.size(); ++tried, ++at) {
                    const CPortInfo &output = outputs.at(at % outputs.size());
                    if (output.getDataType() == input.getDataType()) {
                        m_wires.push_back({split, output.getName(), notice, input.getName()});
                        ++at;
                        break;
                    }
                }
            }
        }
    }

    // The outputs of the split, whose choices start at item rotation.
    QVector<CPortInfo> getOutputs(int rotation, int split)
    {
        auto known = m_outputs.find(rotation);
        if (known != m_outputs.end())
            return known->second;
        CHostReason error;
        const std::unique_ptr<CBlock> block(m_catalog.getPlugins().first()->createBlock(&error));
        int applied = 0;
        CHostReason refusal;
        m_scripts.at(split).apply(block.get(), &applied, &refusal);
        const QVector<CPortInfo> outputs = CPortInfo::getOutPorts(block.get());
        m_outputs.emplace(rotation, outputs);
        return outputs;
    }

    CBlock *getNotice()
    {
        if (!m_notice) {
            CHostReason error;
            m_notice.reset(m_catalog.getPlugins().at(2)->createBlock(&error));
        }
        return m_notice.get();
    }

    QStringList readItems() const
    {
        CHostReason error;
        const std::unique_ptr<CBlock> block(m_catalog.getPlugins().first()->createBlock(&error));
        if (!block)
            return QStringList();
        block->setProperty("OutputNum", 1);
        return block->property(CPropertyPanelModel::getItemsKey(QStringLiteral("OutputData1")))
                .toStringList();
    }

    mutable CPluginCatalog m_catalog;
    QTemporaryDir m_dir;
    QString m_fileName;
    // Each block's plug-in and place, by place in the file, and the scripts of the splits
    // among them.
    std::vector<int> m_types;
    std::vector<QPointF> m_positions;
    std::map<int, CEditScript> m_scripts;
    std::vector<SWireRecord> m_wires;
    std::map<int, QVector<CPortInfo>> m_outputs;
    // The outputs of each split, by place in the file.
    std::map<int, QVector<CPortInfo>> m_splitOutputs;
    std::unique_ptr<CBlock> m_notice;
};

// A window that opened the fixture's diagram as written; none, with the benchmark stopped and
// told why, when the diagram cannot be made or does not open so.
inline std::unique_ptr<CMainWindow> openWindow(const CDiagramFixture &fixture, benchmark::State &state)
{
    if (!fixture.usable(state))
        return nullptr;
    std::unique_ptr<CMainWindow> window(new CMainWindow(fixture.getCatalog()));
    QString problem;
    if (fixture.open(window.get(), &problem))
        return window;
    state.SkipWithError(("the diagram does not open as written: " + problem.toStdString()).c_str());
    return nullptr;
}

// A new window in place of one that opened a diagram, once that window has had the events of
// the open as it would on screen: Qt searches its list of items still to be polished for each
// item deleted before then.
inline void renewWindow(std::unique_ptr<CMainWindow> *window, const CDiagramFixture &fixture)
{
    QCoreApplication::processEvents();
    window->reset(new CMainWindow(fixture.getCatalog()));
}

// The wired diagram's sizes, in splits, timed by hand and fitted to a line.
inline void atWiredSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1000)
            ->Arg(4000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Complexity(benchmark::oN);
}

#endif // CDIAGRAMFIXTURE_H
