#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <qqmlregistration.h>

namespace tessaro {

// A dashed outline over its box: a 1-pixel stroke along the box inset by half a pixel, rounded by
// `radius`, with a 5-pixel dash every 9 pixels.
class DashedRoundBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    static constexpr qreal kDash = 5;
    static constexpr qreal kGap = 4;

    explicit DashedRoundBorder(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void radiusChanged();

private:
    QColor m_color = Qt::white;
    qreal m_radius = 0;
};

} // namespace tessaro
