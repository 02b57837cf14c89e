#include "side_strip.h"

#include "quick_properties.h"
#include "scroll_bounds.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace tessaro {

namespace {

constexpr double kHalfPixel = 0.5;

// Signals of the strip that move its resting place.
constexpr const char *kLayoutSignals[] = {"widthChanged()", "contentWidthChanged()", "originXChanged()",
                                          "leftMarginChanged()", "rightMarginChanged()"};

bool turnsUpOrDown(const QWheelEvent &wheel)
{
    const QPoint angle = wheel.angleDelta();
    if (!angle.isNull())
        return std::abs(angle.y()) > std::abs(angle.x());
    const QPoint pixels = wheel.pixelDelta();
    return std::abs(pixels.y()) > std::abs(pixels.x());
}

} // namespace

SideStrip::SideStrip(QObject *attachee)
    : QObject(attachee)
{
    auto *item = qobject_cast<QQuickItem *>(attachee);
    if (isFlickable(item))
        m_strip = item;
}

SideStrip::~SideStrip()
{
    unwire();
}

SideStrip *SideStrip::qmlAttachedProperties(QObject *attachee)
{
    return new SideStrip(attachee);
}

void SideStrip::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        wire();
    else
        unwire();
    emit enabledChanged();
}

void SideStrip::wire()
{
    if (!m_strip)
        return;
    const QMetaMethod layoutChanged = metaObject()->method(metaObject()->indexOfSlot("followLayout()"));
    for (const char *signature : kLayoutSignals) {
        const QMetaMethod notifier = signalOf(m_strip, signature);
        if (notifier.isValid())
            m_links.append(connect(m_strip, notifier, this, layoutChanged));
    }
    m_links.append(connect(m_strip, signalOf(m_strip, "contentXChanged()"), this,
                           metaObject()->method(metaObject()->indexOfSlot("followScroll()"))));
    m_strip->installEventFilter(this);
    m_atStart = true;
    followLayout();
}

void SideStrip::unwire()
{
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    if (m_strip)
        m_strip->removeEventFilter(this);
}

SideStrip::Layout SideStrip::layout() const
{
    return {m_strip->width(), numberProperty(m_strip, "contentWidth"), numberProperty(m_strip, "originX"),
            numberProperty(m_strip, "leftMargin"), numberProperty(m_strip, "rightMargin")};
}

std::optional<double> SideStrip::rightEnd() const
{
    if (m_strip->width() <= 0) // not laid out yet
        return std::nullopt;
    const auto [low, high] = scrollBounds(m_strip, Qt::Horizontal);
    if (high <= low + kHalfPixel)
        return std::nullopt;
    return high;
}

void SideStrip::followLayout()
{
    m_layout = layout();
    const std::optional<double> end = rightEnd();
    // Content that fits shows from its start, wherever the strip had been moved before.
    if (!end)
        m_atStart = true;
    if (!end || !m_atStart || std::abs(numberProperty(m_strip, "contentX") - *end) < kHalfPixel)
        return;
    m_placing = true;
    m_strip->setProperty("contentX", *end);
    m_placing = false;
}

void SideStrip::followScroll()
{
    // A move that comes with a new layout is the strip's own fixing up (or this object's placing),
    // which the layout's signal answers; any other leaves the strip where it was put.
    if (m_placing || layout() != m_layout)
        return;
    const std::optional<double> end = rightEnd();
    m_atStart = !end || std::abs(numberProperty(m_strip, "contentX") - *end) < kHalfPixel;
}

bool SideStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || watched != m_strip || m_turning)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    // Sideways turns, and the empty beginning and end of a touchpad's scroll, are the Flickable's own.
    if (!turnsUpOrDown(*wheel))
        return false;
    wheel->setAccepted(!pageMoving() && turn(wheel));
    return true;
}

bool SideStrip::turn(QWheelEvent *wheel)
{
    // Turned down, the wheel reads on: toward the left, as a sideways turn to the left moves.
    const QPoint angle(-wheel->angleDelta().y(), 0);
    const QPoint pixels(-wheel->pixelDelta().y(), 0);
    QWheelEvent sideways(wheel->position(), wheel->globalPosition(), pixels, angle, wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                         wheel->pointingDevice());
    // The Flickable's speed comes from the time between turns.
    sideways.setTimestamp(wheel->timestamp());
    m_turning = true;
    QCoreApplication::sendEvent(m_strip, &sideways);
    m_turning = false;
    return sideways.isAccepted();
}

bool SideStrip::pageMoving() const
{
    for (QQuickItem *ancestor = m_strip->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (isFlickable(ancestor) && ancestor->property("movingVertically").toBool())
            return true;
    }
    return false;
}

} // namespace tessaro
