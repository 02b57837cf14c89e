#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tessaro {

// The size at which a picture of the original size is decoded for a view of the requested size: the
// smallest that still covers it with the aspect ratio kept, and never larger than the original. A side
// of the request that is not positive does not constrain; with neither, the original size.
[[nodiscard]] QSize coveringSize(QSize original, QSize requested);

// Decodes the bytes at the covering size; a null image when they are not a whole picture.
[[nodiscard]] QImage decodeImage(const QByteArray &bytes, QSize requested);

} // namespace tessaro
