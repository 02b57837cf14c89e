#pragma once

namespace tessaro::beta {

// Another feature may show the same words under its own constant.
inline const QString kClose = QStringLiteral("بستن");

} // namespace tessaro::beta

namespace tessaro {

class BetaTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
};

class BetaPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BetaPicture)
};

} // namespace tessaro
