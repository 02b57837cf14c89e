#include "core/widgets/network_image/image_decoding.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace tessaro {

QSize coveringSize(QSize original, QSize requested)
{
    if (original.isEmpty())
        return original;
    double factor = 0;
    if (requested.width() > 0)
        factor = std::max(factor, double(requested.width()) / original.width());
    if (requested.height() > 0)
        factor = std::max(factor, double(requested.height()) / original.height());
    if (factor <= 0 || factor >= 1)
        return original;
    return QSize(std::max(1, int(std::lround(original.width() * factor))),
                 std::max(1, int(std::lround(original.height() * factor))));
}

QImage decodeImage(const QByteArray &bytes, QSize requested)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Decoding straight at the smaller size keeps a large picture from ever being held whole (JPEG
    // decodes scaled); formats that cannot say their size are scaled after decoding.
    const QSize original = reader.size();
    const QSize target = coveringSize(original, requested);
    if (original.isValid() && target != original)
        reader.setScaledSize(target);
    QImage image;
    if (!reader.read(&image))
        return {};
    if (!original.isValid()) {
        const QSize after = coveringSize(image.size(), requested);
        if (after != image.size())
            image = image.scaled(after, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace tessaro
