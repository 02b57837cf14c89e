#pragma once

#include "core/theme/theme_tokens.h"

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QSvgRenderer>
#include <qqmlregistration.h>

#include <memory>

namespace tessaro {

// Draws one SVG asset fitted and centred in the item, every painted pixel in `color` (source-in: the
// drawing's own colours are ignored, its transparency is kept). An asset that does not load draws
// nothing; the item keeps its size either way. Every icon of the same drawing, size, colour and ratio
// in a window draws the same texture, so a list's icons cost one picture and batch together.
class SvgIconPainter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The asset path inside the application, as "assets/icons/ic_bottom_home.svg".
    Q_PROPERTY(QString asset READ asset WRITE setAsset NOTIFY assetChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY assetChanged)

public:
    explicit SvgIconPainter(QQuickItem *parent = nullptr);

    // The resource file of an asset path: "assets/x.svg" and "qrc:/assets/x.svg" give ":/assets/x.svg".
    [[nodiscard]] static QString resourcePath(const QString &asset);

    [[nodiscard]] QString asset() const { return m_asset; }
    void setAsset(const QString &asset);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] bool loaded() const { return m_drawing && m_drawing->isValid(); }

signals:
    void assetChanged();
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QString m_asset;
    QColor m_color = QColor::fromRgba(theme::kWhite);
    QString m_resource;
    // Shared with every icon of the same file.
    std::shared_ptr<const QSvgRenderer> m_drawing;
};

} // namespace tessaro
