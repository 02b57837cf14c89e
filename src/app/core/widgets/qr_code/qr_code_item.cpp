/*
 * Turns a text into a QR symbol and paints it. A new text is encoded once, in the setter, so
 * paint() only reads the kept matrix and a repaint costs no encoding.
 */
#include "qr_code_item.h"

#include <QPainter>

#include <algorithm>

namespace tessaro {

QrCodeItem::QrCodeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Crisp module edges.
    setAntialiasing(false);
}

void QrCodeItem::setContent(const QString &content)
{
    if (content == m_content)
        return;
    // The matrix must be renewed before the signal, since version() is read from it.
    m_content = content;
    m_matrix = QrMatrix::encode(content);
    emit contentChanged();
    update();
}

void QrCodeItem::paint(QPainter *painter)
{
    if (m_matrix.isEmpty())
        return;
    const int modules = m_matrix.width() + 2 * kMarginModules;
    const int side = int(std::min(width(), height()));
    // Whole pixels per module, at least one, so no module is smeared over two pixel widths.
    const int pixels = std::max(1, side / modules);
    // A version 1 symbol has 21 modules, 29 with both margins. In a 300 pixel square each module
    // gets 10 pixels, so 290 are drawn, 5 in from each edge.
    const int drawn = pixels * modules;
    const int left = int((width() - drawn) / 2);
    const int top = int((height() - drawn) / 2);
    painter->fillRect(left, top, drawn, drawn, Qt::white);
    const int origin = kMarginModules * pixels;
    for (int y = 0; y < m_matrix.width(); ++y) {
        for (int x = 0; x < m_matrix.width(); ++x) {
            if (m_matrix.dark(x, y))
                painter->fillRect(left + origin + x * pixels, top + origin + y * pixels, pixels, pixels, Qt::black);
        }
    }
}

} // namespace tessaro
