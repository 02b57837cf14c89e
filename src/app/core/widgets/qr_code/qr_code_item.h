#pragma once

#include "qr_matrix.h"

#include <QQuickPaintedItem>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

// A QR code of `content`: black modules on white, with a white margin of kMarginModules, each module a
// whole number of pixels, centred in the item. Painted, so a mirrored layout never flips it. Data
// that no version holds draws nothing.
class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    // The symbol's version; 0 while there is no code.
    Q_PROPERTY(int version READ version NOTIFY contentChanged)

public:
    // The quiet zone the standard asks for.
    static constexpr int kMarginModules = 4;

    explicit QrCodeItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QString content() const { return m_content; }
    void setContent(const QString &content);
    [[nodiscard]] int version() const { return m_matrix.version(); }

    void paint(QPainter *painter) override;

signals:
    void contentChanged();

private:
    QString m_content;
    QrMatrix m_matrix;
};

} // namespace tessaro
