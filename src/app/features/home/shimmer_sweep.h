#pragma once

#include <QObject>
#include <QSet>
#include <QVariantAnimation>

class QQuickWindow;

namespace tessaro {

class ShimmerShape;

// The one sweep of the home shimmer in a window: every sweeping ShimmerShape on the screen follows its
// phase, so a row of placeholders needs no animation each and their bands move in step. It runs, on
// the window's animation clock, while a shape has joined it.
class ShimmerSweep : public QObject {
    Q_OBJECT

public:
    // The window's sweep, made on first use; it lives as long as the window.
    [[nodiscard]] static ShimmerSweep *of(QQuickWindow *window);

    void join(ShimmerShape *shape);
    void leave(ShimmerShape *shape);
    [[nodiscard]] double phase() const;
    [[nodiscard]] bool running() const { return m_animation.state() == QAbstractAnimation::Running; }

private:
    explicit ShimmerSweep(QQuickWindow *window);
    void advance();

    QVariantAnimation m_animation;
    QSet<ShimmerShape *> m_shapes;
};

} // namespace tessaro
