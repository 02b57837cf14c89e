#pragma once

#include <QPointer>
#include <QQuickItem>
#include <qqmlregistration.h>

namespace tessaro {

// One shape under the home shimmer: a rounded box filled with the part of the shimmer's moving band
// that lies over it, so shapes side by side show one continuous sweep across the shimmer's area. Drawn
// as geometry over a one-line gradient texture: a frame of the sweep moves texture coordinates only,
// where a painted item would clear and paint its whole canvas for every shape.
class ShimmerShape : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // The item the band sweeps across (the shimmer's area); this shape itself when null.
    Q_PROPERTY(QQuickItem *area READ area WRITE setArea NOTIFY areaChanged)
    // Where the sweep is, from 0 (band left of the area) to 1 (band right of it).
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    // The phase follows the window's one sweep (ShimmerSweep) while the shape is visible, in step with
    // every other sweeping shape: no animation of its own is needed.
    Q_PROPERTY(bool sweeping READ sweeping WRITE setSweeping NOTIFY sweepingChanged)
    // How many boxes share the shape's width, side by side and `spacing` apart: a row of placeholders
    // as one item.
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit ShimmerShape(QQuickItem *parent = nullptr);

    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] QQuickItem *area() const { return m_area; }
    void setArea(QQuickItem *area);
    [[nodiscard]] double phase() const { return m_phase; }
    void setPhase(double phase);
    [[nodiscard]] bool sweeping() const { return m_sweeping; }
    void setSweeping(bool sweeping);
    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    // From the sweep this shape has joined.
    void followSweep(double phase) { setPhase(phase); }

    // The band's gradient line in the area's coordinates at `phase`: from the top left corner of a rect
    // three areas wide towards the middle of its right edge, the rect sliding from one area width left
    // of the area to one width right of it.
    [[nodiscard]] static QLineF bandLine(QSizeF area, double phase);

    // The outline of a box of `size` with corners of `radius` (clamped to half the shorter side), as
    // a convex polygon, clockwise from the top left corner's start.
    [[nodiscard]] static QList<QPointF> outline(QSizeF size, double radius);
    // Where `point` lies along `line`, as QLinearGradient places colours: 0 at its start, 1 at its end.
    [[nodiscard]] static double along(const QLineF &line, QPointF point);

    ~ShimmerShape() override;

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

signals:
    void radiusChanged();
    void areaChanged();
    void phaseChanged();
    void sweepingChanged();
    void countChanged();
    void spacingChanged();

private:
    // Joins the window's sweep while sweeping and visible in a window, leaves it otherwise.
    void updateSweep(QQuickWindow *in);

    QPointer<QQuickItem> m_area;
    QPointer<QObject> m_sweep;
    double m_radius = 0;
    double m_phase = 0;
    double m_spacing = 0;
    int m_count = 1;
    bool m_sweeping = false;
};

} // namespace tessaro
