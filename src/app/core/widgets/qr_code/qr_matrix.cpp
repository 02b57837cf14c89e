/*
 * Encodes a text as UTF-8 bytes through libqrencode and copies the result, so that the library's
 * own object is freed before encode() returns.
 */
#include "qr_matrix.h"

#include <qrencode.h>

#include <memory>

namespace tessaro {

QrMatrix QrMatrix::encode(const QString &data)
{
    QrMatrix matrix;
    const QByteArray bytes = data.toUtf8();
    if (bytes.isEmpty())
        return matrix;
    // Version 0 lets the encoder pick the smallest one; case-sensitive keeps lower-case letters.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return matrix;
    matrix.m_version = code->version;
    matrix.m_width = code->width;
    matrix.m_modules.resize(qsizetype(code->width) * code->width);
    // The library keeps the module's colour in the lowest bit and flags about its role in the
    // others, which would make light modules count as dark.
    for (qsizetype i = 0; i < matrix.m_modules.size(); ++i)
        matrix.m_modules[i] = char(code->data[i] & 1);
    return matrix;
}

} // namespace tessaro
