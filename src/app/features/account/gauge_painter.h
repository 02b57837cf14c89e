#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <qqmlregistration.h>

#include <cmath>

namespace tessaro {

// The subscription gauge's drawing: a 240-degree track open at the bottom, 25 tick dots, the progress
// arc and a glowing knob, laid out from the item's width alone. The ends of the arc reach below a box
// as high as the gauge's 140 pixels, so the item is made taller than that box and nothing is cut.
class GaugePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // 0 to 1; the gauge clamps before it gets here.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)

public:
    // Radians, clockwise from the positive x axis as y points down: from the lower left over the top.
    static constexpr double kStartAngle = 5.0 * M_PI / 6.0;
    static constexpr double kSweep = 4.0 * M_PI / 3.0;
    static constexpr int kTicks = 25;
    static constexpr double kStroke = 8.0;

    explicit GaugePainter(QQuickItem *parent = nullptr);

    [[nodiscard]] double value() const { return m_value; }
    // Repaints only for a value that differs; NaN never equals, so it always repaints.
    void setValue(double value);
    // How many paints were asked for; tests read it.
    [[nodiscard]] int repaintRequests() const { return m_repaintRequests; }

    // The knob's centre on a canvas of `width`.
    [[nodiscard]] static QPointF knobCentre(double width, double value);
    [[nodiscard]] static QPointF arcCentre(double width);
    [[nodiscard]] static double arcRadius(double width);

    void paint(QPainter *painter) override;

signals:
    void valueChanged();

private:
    double m_value = 0.0;
    int m_repaintRequests = 0;
};

} // namespace tessaro
