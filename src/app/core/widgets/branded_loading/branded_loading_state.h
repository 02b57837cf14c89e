#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <qqmlregistration.h>

#include <memory>

namespace tessaro {

namespace platform {
class VideoController;
}

// The behaviour of the branded loading view (BrandedLoading.qml): the brand clip played muted and in a
// loop by a video controller of its own, and the size of the video box for the space the view is given.
// The controller comes from the installed platform's simple video player; without one, or when the clip
// fails, the box stays empty and the view shows its label and spinner as ever. A hidden view lets its
// controller go, so a loading view kept under a page decodes nothing; shown again, it starts anew.
class BrandedLoadingState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The width the layout gives the view; 0 or less when it gives none, and the window's width counts.
    Q_PROPERTY(qreal spaceWidth READ spaceWidth WRITE setSpaceWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    // Whether the view is on screen.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(qreal videoWidth READ videoWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal videoHeight READ videoHeight NOTIFY layoutChanged)
    // Width over height of the picture: the clip's own once it plays.
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY layoutChanged)
    // The clip plays: the box holds the picture.
    Q_PROPERTY(bool ready READ ready NOTIFY videoChanged)
    // What the media engine's video item draws; null while not ready.
    Q_PROPERTY(QObject *videoSource READ videoSource NOTIFY videoChanged)

public:
    static constexpr auto kAsset = "assets/branding/tessaro_3d_loop.mp4";
    static constexpr qreal kVideoWidthLimit = 300;
    static constexpr qreal kSideAllowance = 48;
    // The brand clip's own shape, until the clip reports it.
    static constexpr qreal kFallbackAspectRatio = 127.0 / 31.0;

    explicit BrandedLoadingState(QObject *parent = nullptr);
    ~BrandedLoadingState() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] qreal spaceWidth() const { return m_spaceWidth; }
    void setSpaceWidth(qreal width);
    [[nodiscard]] qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);
    [[nodiscard]] qreal videoWidth() const;
    [[nodiscard]] qreal videoHeight() const;
    [[nodiscard]] qreal aspectRatio() const;
    [[nodiscard]] bool ready() const;
    [[nodiscard]] QObject *videoSource() const;

signals:
    void layoutChanged();
    void videoChanged();
    void shownChanged();

private:
    void startAfterFrame();
    QCoro::Task<void> initVideo();
    void dropController();

    qreal m_spaceWidth = 0;
    qreal m_windowWidth = 0;
    bool m_shown = true;
    bool m_complete = false;
    std::shared_ptr<platform::VideoController> m_controller;
    bool m_ready = false;
};

} // namespace tessaro
