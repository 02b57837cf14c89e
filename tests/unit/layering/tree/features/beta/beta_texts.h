#pragma once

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
