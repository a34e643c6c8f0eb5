/*
 * Measures, lays out and paints one block of the diagram, and keeps that in step with the block's
 * ports and configuration check. A rebuild reads the ports, turns them into drawn ports with
 * labels from the shared cache, and works out the size, the port positions and the bounding
 * rectangle that painting, hit tests and wires then read. On a canvas, a rebuild or a move ends in
 * the ports-moved callback, by which the scene places the wires again. Marks on ports are pulled
 * from the scene when asked for and kept by version. Title, icon and number stay as the
 * constructor took them.
 */
#include "cblockitem.h"

#include "cblockchange.h"
#include "cdiagram.h"
#include "cdiagramscene.h"
#include "citemcache.h"
#include "citemlayer.h"
#include "cportnames.h"
#include "cwarningbadge.h"

#include <cblock.h>
#include <cportinfo.h>

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

const qreal padding = 8;
const int iconSize = CItemCache::iconSize;
const qreal farDetail = CItemCache::farDetail;
const qreal rowHeight = 22;
const qreal middleGap = 24;
const qreal minimumWidth = 110;

} // namespace

CBlockItem::CBlockItem(int id, CBlock *block, int number, CItemCache *cache,
                       const FPortsMoved &portsMoved)
    : m_id(id)
    , m_block(block)
    , m_cache(cache)
    , m_portsMoved(portsMoved)
    , m_icon(cache->getIcon(block))
    , m_title(CDiagram::getBlockTitle(block))
    , m_number(number)
    , m_badge(nullptr)
    , m_marksVersion(-1)
    , m_headerHeight(0)
    , m_overlapping(false)
    , m_raised(false)
{
    // Without ItemSendsGeometryChanges Qt would not report position changes to itemChange, and the
    // wires would stay behind when the block moves.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    rebuildPorts();
    // After rebuildPorts, because a badge made here is placed by the width the layout has just
    // worked out.
    updateCheck();
}

const CDrawnPort *CBlockItem::findDrawnPort(CDrawnPort::ESide side, const QString &name) const
{
    for (const CDrawnPort &port : m_ports) {
        if (port.getSide() == side && port.getName() == name)
            return &port;
    }
    return nullptr;
}

const CDrawnPort *CBlockItem::findDrawnPort(const QString &name) const
{
    const CDrawnPort *input = findDrawnPort(CDrawnPort::SideInput, name);
    return input ? input : findDrawnPort(CDrawnPort::SideOutput, name);
}

const CDrawnPort *CBlockItem::findPortAt(const QPointF &point) const
{
    // Inputs come before outputs in m_ports, so where the areas of an input and an output overlap,
    // the input is found.
    for (const CDrawnPort &port : m_ports) {
        if (port.getBoundingRect().contains(point))
            return &port;
    }
    return nullptr;
}

QRectF CBlockItem::boundingRect() const
{
    return m_bounds;
}

void CBlockItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const bool selected = option->state & QStyle::State_Selected;
    // Far out, as on the overview, titles and ports are smaller than a pixel: the body alone
    // shows where the block is, at a small part of the cost.
    if (option->levelOfDetailFromTransform(painter->worldTransform()) < farDetail) {
        painter->fillRect(getBody(), getFarColor(selected));
        return;
    }
    QPainterPath body;
    body.addRoundedRect(QRectF(QPointF(0, 0), m_size), 4, 4);
    QPainterPath header;
    header.addRect(0, 0, m_size.width(), m_headerHeight);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(body, Qt::white);
    painter->fillPath(body.intersected(header), QColor(0xe4, 0xea, 0xf2));
    painter->setPen(QColor(0xb0, 0xb8, 0xc4));
    painter->drawLine(QPointF(0, m_headerHeight), QPointF(m_size.width(), m_headerHeight));
    painter->setPen(selected ? QPen(QColor(0x20, 0x60, 0xd0), 2)
                             : QPen(QColor(0x60, 0x60, 0x60), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(body);
    if (m_overlapping) {
        painter->setPen(QPen(QColor(0xe0, 0x70, 0x00), 2, Qt::DashLine));
        painter->drawPath(body);
    }
    painter->setFont(m_cache->getLabelFont());
    const QStringList &marked = getHighlightedPorts();
    for (const CDrawnPort &port : m_ports) {
        port.paint(painter);
        if (marked.contains(port.getName()))
            port.paintRing(painter);
    }
    painter->drawPixmap(QPointF(padding, (m_headerHeight - iconSize) / 2), m_icon);
    painter->setFont(m_cache->getTitleFont());
    painter->setPen(Qt::black);
    painter->drawText(m_titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_title);
    painter->setFont(m_cache->getNumberFont());
    painter->setPen(QColor(0x60, 0x60, 0x60));
    painter->drawText(m_numberRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      CItemCache::getNumberText(m_number));
}

QColor CBlockItem::getFarColor(bool selected)
{
    return selected ? QColor(0x20, 0x60, 0xd0) : QColor(0x90, 0x98, 0xa4);
}

bool CBlockItem::isPortHighlighted(const QString &name) const
{
    return getHighlightedPorts().contains(name);
}

const QStringList &CBlockItem::getHighlightedPorts() const
{
    // Off a canvas there is no one to ask, and the list stays as it was, empty at first. On one,
    // the marks are fetched again only when the canvas's version differs from the stored one, so
    // that a repeated paint costs a comparison.
    const auto *canvas = qobject_cast<const CDiagramScene *>(scene());
    if (canvas && canvas->getPortMarksVersion() != m_marksVersion) {
        m_highlightedPorts = canvas->getPortMarks(*this);
        m_marksVersion = canvas->getPortMarksVersion();
    }
    return m_highlightedPorts;
}

void CBlockItem::setOverlapping(bool overlapping)
{
    if (overlapping == m_overlapping)
        return;
    m_overlapping = overlapping;
    updateStacking();
    update();
}

void CBlockItem::setRaised(bool raised)
{
    m_raised = raised;
    updateStacking();
}

void CBlockItem::updateStacking()
{
    // A dragged block gets 2 whatever else holds, an overlapping one gets 1 only while selected,
    // and others get 0. As selection counts here, itemChange calls this when it changes.
    setZValue(m_raised ? 2 : m_overlapping && isSelected() ? 1 : 0);
    CItemLayer::restack(this);
}

QVariant CBlockItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged)
        notifyPortsMoved();
    if (change == ItemSelectedHasChanged)
        updateStacking();
    return QGraphicsItem::itemChange(change, value);
}

QString CBlockItem::getToolTipAt(const QPointF &point) const
{
    if (const CDrawnPort *port = findPortAt(point))
        return port->getToolTip();
    const QString tip = CPortNames::getBlockToolTip(m_block);
    return m_overlapping
            ? tip + QLatin1Char('\n') + tr("与其他功能块重叠：移开它，端口才不会被遮住")
            : tip;
}

void CBlockItem::refresh(const CBlockChange &change)
{
    if (change.isPortCountChanged() || change.arePortsChanged()
        || !change.getRemovedPortUuids().isEmpty())
        rebuildPorts();
    updateCheck();
}

void CBlockItem::rebuildPorts()
{
    // Qt must hear of the change before m_bounds takes its new value, or its index would keep the
    // old rectangle.
    prepareGeometryChange();
    // The marks were asked for with the former ports; dropping their version makes the next look
    // fetch them again.
    m_marksVersion = -1;
    // Pointers handed out by findDrawnPort and findPortAt end here.
    m_ports.clear();
    m_ports.reserve(m_block->getInPortSize() + m_block->getOutPortSize());
    addDrawnPorts(CDrawnPort::SideInput, CPortInfo::getInPorts(m_block));
    addDrawnPorts(CDrawnPort::SideOutput, CPortInfo::getOutPorts(m_block));
    layoutItems();
}

void CBlockItem::addDrawnPorts(CDrawnPort::ESide side, const QVector<CPortInfo> &ports)
{
    // Names are gathered first because whether one is repeated shows only against the whole side.
    // Each side is judged alone, so an input and an output sharing a name do not count as
    // repeated.
    QStringList showNames;
    for (const CPortInfo &port : ports)
        showNames.append(port.getShowName());
    const QVector<bool> repeated = CPortNames::getRepeated(showNames);
    for (int i = 0; i < ports.size(); ++i) {
        const CPortInfo &port = ports.at(i);
        const CItemCache::SLabel label
                = m_cache->getPortLabel(port.getName(), showNames.at(i), repeated.at(i));
        const CDrawnPort::SPort data
                = {port.getName(), port.getUuid(), label.text, port.getDataType()};
        m_ports.emplace_back(side, data, label.size);
    }
}

void CBlockItem::layoutItems()
{
    const QSizeF title = m_cache->getTitleSize(m_title);
    m_headerHeight = std::max(title.height(), qreal(iconSize)) + 2 * padding;
    m_titleRect
            = QRectF(QPointF(2 * padding + iconSize, (m_headerHeight - title.height()) / 2), title);
    const QSizeF number = m_number > 0 ? m_cache->getNumberSize(m_number) : QSizeF();
    const qreal numberGap = m_number > 0 ? padding / 2 : 0;
    m_numberRect = QRectF(m_titleRect.right() + numberGap, m_titleRect.top(), number.width(),
                          title.height());

    // The three paddings stand left of the icon, between icon and title, and at the right end. A
    // title 60 wide with a number 12 wide needs 24 + 60 + 4 + 12 = 100 plus the icon.
    const qreal headerWidth = 3 * padding + iconSize + title.width() + numberGap + number.width();
    const qreal portsWidth = getLabelWidth(CDrawnPort::SideInput)
            + getLabelWidth(CDrawnPort::SideOutput) + middleGap;
    // Labels 40 and 30 wide ask for 94 with the gap between them, so such a block stays at 110
    // unless its header needs more.
    const qreal width = std::max({minimumWidth, headerWidth, portsWidth});

    // Inputs and outputs count their rows apart, so both columns start at the top. Markers sit in
    // the middle of their rows: 15 below the header for the first, 37 for the second.
    int rows[2] = {0, 0};
    for (CDrawnPort &port : m_ports) {
        const bool input = port.getSide() == CDrawnPort::SideInput;
        const int row = rows[input ? 0 : 1]++;
        port.setPosition(
                QPointF(input ? 0 : width, m_headerHeight + rowHeight * (row + 0.5) + padding / 2));
    }
    // A block without ports still gets one row. With three inputs and one output the body is the
    // header plus 22 * 3 + 8 = 74, which leaves 15 below the last marker, as above the first.
    const int rowCount = std::max({1, rows[0], rows[1]});
    m_size = QSizeF(width, m_headerHeight + rowHeight * rowCount + padding);
    placeBadge();
    // While the canvas listens to QGraphicsScene::changed, Qt repaints the place a block
    // leaves by the block's own bounding rectangle only; the port markers on its edges and
    // the badge on its corner reach beyond the body, so the rectangle takes them in.
    const qreal extent = CDrawnPort::getMarkerExtent();
    // The 1 above and below takes in the outer half of the outline, which is up to 2 wide.
    m_bounds = QRectF(QPointF(0, 0), m_size).adjusted(-extent, -1, extent, 1)
            | CWarningBadge::getArea().translated(width, 0);
    update();
    // Last, since the callback reads the new port positions and bounds.
    notifyPortsMoved();
}

void CBlockItem::notifyPortsMoved()
{
    // Only on a canvas: an item being made or measured has no wires to move yet.
    if (scene() && m_portsMoved)
        m_portsMoved();
}

qreal CBlockItem::getLabelWidth(CDrawnPort::ESide side) const
{
    qreal width = 0;
    for (const CDrawnPort &port : m_ports) {
        if (port.getSide() == side)
            width = std::max(width, port.getLabelWidth());
    }
    return width;
}

void CBlockItem::updateCheck()
{
    const QString text = m_block->getErrorInfo();
    if (!m_badge && !text.isEmpty()) {
        m_badge = new CWarningBadge(this);
        m_badge->setZValue(1);
        placeBadge();
    }
    if (m_badge)
        m_badge->setText(text);
}

void CBlockItem::placeBadge()
{
    // On the body's top right corner, which moves as the ports widen the block.
    if (m_badge)
        m_badge->setPos(m_size.width(), 0);
}
