#include "shimmer_shape.h"

#include "core/theme/theme_tokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tessaro {

ShimmerShape::ShimmerShape(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ShimmerShape::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void ShimmerShape::setArea(QQuickItem *area)
{
    if (m_area == area)
        return;
    m_area = area;
    emit areaChanged();
    update();
}

void ShimmerShape::setPhase(double phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
    update();
}

QLineF ShimmerShape::bandLine(QSizeF area, double phase)
{
    const double w = area.width();
    const double dx = -w + 2 * w * phase;
    const QRectF band(dx - w, 0, 3 * w, area.height());
    return QLineF(band.topLeft(), QPointF(band.right(), band.center().y()));
}

void ShimmerShape::paint(QPainter *painter)
{
    const QQuickItem *area = m_area ? m_area.data() : this;
    const QPointF origin = mapToItem(area, QPointF(0, 0));
    const QLineF line = bandLine(area->size(), m_phase).translated(-origin);
    QLinearGradient gradient(line.p1(), line.p2());
    const QColor base = QColor::fromRgba(theme::kShimmerBase);
    const QColor highlight = QColor::fromRgba(theme::kShimmerHighlight);
    gradient.setStops({{0.0, base}, {0.35, base}, {0.5, highlight}, {0.65, base}, {1.0, base}});
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(shape, gradient);
}

} // namespace tessaro
