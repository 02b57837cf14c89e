#pragma once

#include <QByteArray>
#include <QString>

namespace tessaro {

// The modules of one QR symbol at error correction level L in the smallest version that holds the
// data; no margin of its own.
class QrMatrix {
public:
    // Empty for empty data and for data that no version holds.
    [[nodiscard]] static QrMatrix encode(const QString &data);

    [[nodiscard]] bool isEmpty() const { return m_width == 0; }
    // 1 to 40; 0 when empty.
    [[nodiscard]] int version() const { return m_version; }
    // Modules per side.
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] bool dark(int x, int y) const { return m_modules.at(y * m_width + x) != 0; }

private:
    int m_version = 0;
    int m_width = 0;
    QByteArray m_modules;
};

} // namespace tessaro
