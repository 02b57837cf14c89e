/*
 * Runs one endless animation from 0 to 1 per window and passes its value to the shapes that have
 * joined. The first shape to join starts it and the last to leave stops it.
 */
#include "shimmer_sweep.h"

#include "core/theme/theme_tokens.h"
#include "shimmer_shape.h"

#include <QQuickWindow>

namespace tessaro {

ShimmerSweep::ShimmerSweep(QQuickWindow *window)
    : QObject(window)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(theme::kDurationShimmer);
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, &ShimmerSweep::advance);
}

ShimmerSweep *ShimmerSweep::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *sweep = window->findChild<ShimmerSweep *>(QString(), Qt::FindDirectChildrenOnly))
        return sweep;
    return new ShimmerSweep(window);
}

void ShimmerSweep::join(ShimmerShape *shape)
{
    m_shapes.insert(shape);
    if (!running())
        m_animation.start();
    // A shape that joins midway takes the current phase at once, so it is in step before the next
    // tick.
    shape->followSweep(phase());
}

void ShimmerSweep::leave(ShimmerShape *shape)
{
    m_shapes.remove(shape);
    if (m_shapes.isEmpty())
        m_animation.stop();
}

double ShimmerSweep::phase() const
{
    return running() ? m_animation.currentValue().toDouble() : 0.0;
}

void ShimmerSweep::advance()
{
    const double now = phase();
    for (ShimmerShape *shape : std::as_const(m_shapes))
        shape->followSweep(now);
}

} // namespace tessaro
