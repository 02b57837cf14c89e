/*
 * Paints the dashed outline with QPainter; each setter ignores an equal value, and otherwise
 * signals and schedules a repaint through update().
 */
#include "dashed_round_border.h"

#include <QPainter>
#include <QPen>

namespace tessaro {

DashedRoundBorder::DashedRoundBorder(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DashedRoundBorder::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void DashedRoundBorder::setRadius(qreal radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void DashedRoundBorder::paint(QPainter *painter)
{
    QPen pen(m_color);
    pen.setWidthF(1);
    // Dash lengths are in pen widths; the width is 1, so these are pixels.
    pen.setDashPattern({kDash, kGap});
    // Square caps would lengthen each dash by half a pen width at both ends, turning 5 and 4
    // pixels into 6 and 3.
    pen.setCapStyle(Qt::FlatCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A 100 by 40 box gives a path from 0.5 to 99.5 across and 0.5 to 39.5 down, so the stroke
    // stays inside the item.
    painter->drawRoundedRect(QRectF(0, 0, width(), height()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

} // namespace tessaro
