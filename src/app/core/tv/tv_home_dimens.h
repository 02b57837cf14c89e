#pragma once

#include <QObject>
#include <QSizeF>
#include <qqmlregistration.h>

namespace tessaro {

// Layout metrics of the home tab and of the title page's TV layout, in logical pixels. They follow the
// viewport's width only, with floors that keep cards usable on small or low-density windows.
class TvHomeDimens {
    Q_GADGET
    QML_VALUE_TYPE(tvHomeDimens)
    // The logical width after the floor: wider than the viewport when the viewport is below the floor.
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double sideInset READ sideInset CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double posterWidth READ posterWidth CONSTANT)
    Q_PROPERTY(double posterHeight READ posterHeight CONSTANT)
    Q_PROPERTY(double landscapeWidth READ landscapeWidth CONSTANT)
    Q_PROPERTY(double landscapeHeight READ landscapeHeight CONSTANT)
    Q_PROPERTY(double heroPosterWidth READ heroPosterWidth CONSTANT)
    Q_PROPERTY(double heroPosterHeight READ heroPosterHeight CONSTANT)

public:
    TvHomeDimens() = default;

    // Only the width of the size counts. A width that is not a number gives NaN metrics (gap aside).
    [[nodiscard]] static TvHomeDimens from(QSizeF size, double devicePixelRatio);

    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double sideInset() const { return m_sideInset; }
    [[nodiscard]] double gap() const { return m_gap; }
    [[nodiscard]] double posterWidth() const { return m_posterWidth; }
    [[nodiscard]] double posterHeight() const { return 1.5 * m_posterWidth; }
    [[nodiscard]] double landscapeWidth() const { return m_landscapeWidth; }
    [[nodiscard]] double landscapeHeight() const { return 0.56 * m_landscapeWidth; }
    [[nodiscard]] double heroPosterWidth() const { return m_posterWidth; }
    [[nodiscard]] double heroPosterHeight() const { return 1.5 * m_posterWidth; }

private:
    double m_width = 0;
    double m_sideInset = 0;
    double m_gap = 12;
    double m_posterWidth = 0;
    double m_landscapeWidth = 0;
};

// QML's way to the factory: TvHomeDimens.fromWidth(width, Screen.devicePixelRatio), or from() with a size.
class TvHomeDimensFactory : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TvHomeDimens)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] tessaro::TvHomeDimens from(QSizeF size, double devicePixelRatio) const
    {
        return TvHomeDimens::from(size, devicePixelRatio);
    }
    // The same without a size, which the QML compiler cannot make: only the width counts.
    Q_INVOKABLE [[nodiscard]] tessaro::TvHomeDimens fromWidth(double width, double devicePixelRatio) const
    {
        return TvHomeDimens::from(QSizeF(width, 0), devicePixelRatio);
    }
};

} // namespace tessaro
