#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSizeF>
#include <QString>
#include <QSvgRenderer>

#include <memory>

namespace tessaro {

// The icons' parsed drawings and their tinted pictures, kept once for all icon items: a list of a
// thousand cards shows the same few icons a thousand times. Safe to use from the GUI and render
// threads.
class SvgIconDrawings {
public:
    static SvgIconDrawings &shared();

    // The parsed drawing of a resource file (":/assets/…"), invalid when the file does not load.
    [[nodiscard]] std::shared_ptr<const QSvgRenderer> drawing(const QString &resource);
    // The drawing fitted and centred in a picture of `size` at `ratio`, every painted pixel in
    // `color` (its own colours ignored, its transparency kept); a null picture when it does not load.
    [[nodiscard]] QImage tinted(const QString &resource, const QSizeF &size, qreal ratio, const QColor &color);

private:
    std::shared_ptr<QSvgRenderer> parsed(const QString &resource);

    QMutex m_lock;
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_drawings;
    // Costs in KiB.
    QCache<QString, QImage> m_pictures{8 * 1024};
};

} // namespace tessaro
