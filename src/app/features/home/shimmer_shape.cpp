/*
 * Draws a row of equal rounded boxes as one triangle strip textured with a moving highlight band.
 * Property changes, resizes and the window's sweep, through the phase, schedule an update, and
 * updatePaintNode then works out the vertices from the current values. It repeats one box's
 * outline per box and turns each point's place along the band's line into a texture coordinate.
 * Points are measured in the area's coordinates, which lets neighbouring shapes continue the same
 * band.
 */
#include "shimmer_shape.h"

#include "core/theme/theme_tokens.h"
#include "shimmer_sweep.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureMaterial>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace tessaro {

ShimmerShape::ShimmerShape(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

// The sweep keeps raw pointers to its shapes, so a shape must leave before it dies. The QPointer
// is already null if the sweep went first with its window.
ShimmerShape::~ShimmerShape()
{
    if (auto *sweep = static_cast<ShimmerSweep *>(m_sweep.data()))
        sweep->leave(this);
}

void ShimmerShape::setSweeping(bool sweeping)
{
    if (m_sweeping == sweeping)
        return;
    m_sweeping = sweeping;
    emit sweepingChanged();
    updateSweep(window());
}

void ShimmerShape::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        updateSweep(window());
    else if (change == ItemSceneChange)
        updateSweep(value.window);
}

// The wanted sweep is null when the shape is hidden, not sweeping or without a window. On a move
// to another window the old sweep is left first, so that it keeps no pointer to the shape.
void ShimmerShape::updateSweep(QQuickWindow *in)
{
    ShimmerSweep *wanted = m_sweeping && isVisible() ? ShimmerSweep::of(in) : nullptr;
    auto *joined = static_cast<ShimmerSweep *>(m_sweep.data());
    if (joined == wanted)
        return;
    if (joined)
        joined->leave(this);
    m_sweep = wanted;
    if (wanted)
        wanted->join(this);
}

void ShimmerShape::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void ShimmerShape::setCount(int count)
{
    // At least one box, since updatePaintNode divides by the count. Clamped before the comparison,
    // so setting 0 on a count of 1 signals nothing.
    count = std::max(count, 1);
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
    update();
}

void ShimmerShape::setSpacing(double spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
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

// For an area of 100 by 50, phase 0 gives the line (-200, 0) to (100, 25) and phase 1 gives (0, 0)
// to (300, 25). Its midpoint, where the highlight peaks, moves from x = -50 to x = 150, so the
// peak starts and ends outside the area.
QLineF ShimmerShape::bandLine(QSizeF area, double phase)
{
    const double w = area.width();
    const double dx = -w + 2 * w * phase;
    const QRectF band(dx - w, 0, 3 * w, area.height());
    return QLineF(band.topLeft(), QPointF(band.right(), band.center().y()));
}

// A radius of 30 on a 100 by 20 box becomes 10. Each rounded corner gives 9 points, both ends of
// its quarter circle included, so 36 in all; without a radius the 4 corner points are enough.
QList<QPointF> ShimmerShape::outline(QSizeF size, double radius)
{
    constexpr int kSteps = 8;
    const double w = size.width();
    const double h = size.height();
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    // Corner centres and the angle each arc starts at, clockwise on screen (y grows downwards).
    const std::array<std::pair<QPointF, double>, 4> corners = {{
        {QPointF(r, r), M_PI},
        {QPointF(w - r, r), 1.5 * M_PI},
        {QPointF(w - r, h - r), 0.0},
        {QPointF(r, h - r), 0.5 * M_PI},
    }};
    QList<QPointF> points;
    points.reserve(r > 0 ? 4 * (kSteps + 1) : 4);
    for (const auto &[centre, start] : corners) {
        if (r <= 0) {
            points.append(centre);
            continue;
        }
        for (int step = 0; step <= kSteps; ++step) {
            const double angle = start + (M_PI / 2) * step / kSteps;
            points.append(centre + QPointF(std::cos(angle) * r, std::sin(angle) * r));
        }
    }
    return points;
}

// Projects the point onto the line, so colours stay the same at right angles to it. A line of no
// length, as from an area of zero size, gives 0 instead of a division by zero.
double ShimmerShape::along(const QLineF &line, QPointF point)
{
    const QPointF d = line.p2() - line.p1();
    const double length = QPointF::dotProduct(d, d);
    return length > 0 ? QPointF::dotProduct(point - line.p1(), d) / length : 0;
}

void ShimmerShape::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // A move matters as much as a resize: the shape's origin in the area shifts its texture
    // coordinates.
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

namespace {

// The band's colours along its line, as one row of texels; clamped at both ends like a padded gradient.
QImage bandStrip()
{
    QImage strip(256, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&strip);
    QLinearGradient gradient(0, 0, strip.width(), 0);
    const QColor base = QColor::fromRgba(theme::kShimmerBase);
    const QColor highlight = QColor::fromRgba(theme::kShimmerHighlight);
    gradient.setStops({{0.0, base}, {0.35, base}, {0.5, highlight}, {0.65, base}, {1.0, base}});
    // Source mode replaces the new image's uninitialised pixels, alpha included, instead of
    // blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(strip.rect(), gradient);
    return strip;
}

// Owns its texture. Geometry and material are plain members, so the node's ownership flags must
// stay unset, or the scene graph would delete them.
class ShimmerNode : public QSGGeometryNode {
public:
    explicit ShimmerNode(QSGTexture *texture)
        : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0)
        , m_texture(texture)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        setGeometry(&m_geometry);
        m_material.setTexture(m_texture.get());
        m_material.setFiltering(QSGTexture::Linear);
        m_material.setHorizontalWrapMode(QSGTexture::ClampToEdge);
        setMaterial(&m_material);
    }

    // Convex polygons, the outline shifted by each of `shifts`, drawn as one strip: each polygon first,
    // second, last, third, second to last, ...; between two, its last and the next one's first point
    // repeated, which draws nothing.
    void set(const QList<QPointF> &points, const QList<QPointF> &shifts, const QLineF &band, QPointF origin)
    {
        const qsizetype perBox = points.size();
        // Two boxes of 4 points need 8 vertices and 2 more to join them, 10 in all. A phase change
        // keeps the count, so the buffer is reused.
        const qsizetype total = perBox * shifts.size() + 2 * (shifts.size() - 1);
        if (m_geometry.vertexCount() != total)
            m_geometry.allocate(int(total));
        QSGGeometry::TexturedPoint2D *vertices = m_geometry.vertexDataAsTexturedPoint2D();
        qsizetype at = 0;
        const auto put = [&](QPointF point) {
            // Past either end the texture's clamped edge gives the base colour, as the padded gradient.
            const double u = ShimmerShape::along(band, point + origin);
            vertices[at++].set(float(point.x()), float(point.y()), float(u), 0.5f);
        };
        for (const QPointF &shift : shifts) {
            qsizetype low = 0;
            qsizetype high = perBox - 1;
            for (qsizetype index = 0; index < perBox; ++index) {
                // Taking points from both ends in turn, 0, 3, 1, 2 for four of them, fills a
                // convex outline without a centre vertex.
                const QPointF point = points[(index % 2 == 0) ? low++ : high--] + shift;
                if (index == 0 && at > 0) {
                    vertices[at] = vertices[at - 1];
                    ++at;
                    put(point);
                }
                put(point);
            }
        }
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry m_geometry;
    std::unique_ptr<QSGTexture> m_texture;
    QSGTextureMaterial m_material;
};

} // namespace

QSGNode *ShimmerShape::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (width() <= 0 || height() <= 0 || !window()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<ShimmerNode *>(old);
    if (!node) {
        static const QImage strip = bandStrip();
        node = new ShimmerNode(window()->createTextureFromImage(strip));
    }
    const QQuickItem *area = m_area ? m_area.data() : this;
    // A width of 320 with 3 boxes 10 apart gives boxes of 100 at 0, 110 and 220. Gaps wider than
    // the item give boxes of no width, not negative ones.
    const double boxWidth = std::max(0.0, (width() - (m_count - 1) * m_spacing) / m_count);
    QList<QPointF> shifts;
    shifts.reserve(m_count);
    for (int box = 0; box < m_count; ++box)
        shifts.append(QPointF(box * (boxWidth + m_spacing), 0));
    node->set(outline(QSizeF(boxWidth, height()), m_radius), shifts, bandLine(area->size(), m_phase),
              mapToItem(area, QPointF(0, 0)));
    return node;
}

} // namespace tessaro
