/*
 * Turns a value into a picture in layers, from the track at the back to the knob in front.
 * setValue() only stores the value and schedules a repaint; paint() later works out the geometry
 * through the static helpers, so the arcs, dots and knob share one circle. Angles stay in
 * clockwise radians until sixteenths() converts them for the arc calls.
 */
#include "gauge_painter.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace tessaro {

namespace {

// QPainter counts angles in sixteenths of a degree, counter-clockwise on screen.
int sixteenths(double radians)
{
    // The minus sign turns clockwise into QPainter's direction: the start at 150 degrees becomes
    // -2400 and the 240-degree sweep -3840.
    return int(std::lround(-radians * 180.0 / M_PI * 16.0));
}

QPointF onCircle(QPointF centre, double radius, double angle)
{
    return {centre.x() + std::cos(angle) * radius, centre.y() + std::sin(angle) * radius};
}

} // namespace

GaugePainter::GaugePainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GaugePainter::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    // Counts only requests made here; update() merely schedules, and several requests may end in
    // one paint.
    ++m_repaintRequests;
    update();
}

double GaugePainter::arcRadius(double width)
{
    // Leaves 20 pixels on each side: a width of 240 gives a radius of 100.
    return (width - 40.0) / 2.0;
}

QPointF GaugePainter::arcCentre(double width)
{
    // Puts the circle's top at y = 10; at width 240 the centre is (120, 110).
    return {width / 2.0, 10.0 + arcRadius(width)};
}

QPointF GaugePainter::knobCentre(double width, double value)
{
    // At width 240 a value of 0.5 gives 150 + 120 = 270 degrees, the top of the arc at (120, 10).
    // The value is not clamped here.
    return onCircle(arcCentre(width), arcRadius(width), kStartAngle + value * kSweep);
}

void GaugePainter::paint(QPainter *painter)
{
    const double w = width();
    const double r = arcRadius(w);
    // A width of 40 or less leaves no circle to draw.
    if (r <= 0)
        return;
    const QPointF centre = arcCentre(w);
    const QRectF square(20.0, 10.0, 2.0 * r, 2.0 * r);
    const QColor accent = QColor::fromRgba(theme::kGold);
    painter->setRenderHint(QPainter::Antialiasing);

    QPen track(QColor::fromRgba(theme::kGaugeTrack), kStroke, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(track);
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(square, sixteenths(kStartAngle), sixteenths(kSweep));

    painter->setPen(Qt::NoPen);
    QColor tick = QColor::fromRgba(theme::kWhite);
    tick.setAlphaF(0.12f);
    painter->setBrush(tick);
    for (int i = 0; i < kTicks; ++i) {
        // Dividing by kTicks - 1 puts the last dot on the arc's end: 25 dots make 24 steps of 10
        // degrees.
        const double angle = kStartAngle + (double(i) / (kTicks - 1)) * kSweep;
        painter->drawEllipse(onCircle(centre, r - 16.0, angle), 1.5, 1.5);
    }

    // NaN fails this test too, so it draws no progress arc, and its knob is placed at the start
    // below.
    if (m_value > 0) {
        QPen progress(accent, kStroke, Qt::SolidLine, Qt::RoundCap);
        painter->setPen(progress);
        painter->setBrush(Qt::NoBrush);
        painter->drawArc(square, sixteenths(kStartAngle), sixteenths(m_value * kSweep));
        painter->setPen(Qt::NoPen);
    }

    const QPointF knob = knobCentre(w, std::isnan(m_value) ? 0.0 : m_value);
    // A disc of radius 9 blurred with sigma 3, as a gradient: QPainter has no blur of its own.
    constexpr double kGlowRadius = 9.0;
    constexpr double kSigma = 3.0;
    // The glow reaches 9 + 2 * 3 = 15 pixels, so the stops below fall at 6 / 15 = 0.4 and 9 / 15 =
    // 0.6, with half the strength at the disc's edge.
    const double outer = kGlowRadius + 2.0 * kSigma;
    QRadialGradient glow(knob, outer);
    QColor strong = accent;
    strong.setAlphaF(0.3f);
    QColor half = accent;
    half.setAlphaF(0.15f);
    QColor clear = accent;
    clear.setAlphaF(0.0f);
    glow.setColorAt(0.0, strong);
    glow.setColorAt((kGlowRadius - kSigma) / outer, strong);
    glow.setColorAt(kGlowRadius / outer, half);
    glow.setColorAt(1.0, clear);
    painter->setBrush(glow);
    painter->drawEllipse(knob, outer, outer);
    painter->setBrush(accent);
    painter->drawEllipse(knob, 6.5, 6.5);
    painter->setBrush(QColor::fromRgba(theme::kWhite));
    painter->drawEllipse(knob, 3.0, 3.0);
}

} // namespace tessaro
