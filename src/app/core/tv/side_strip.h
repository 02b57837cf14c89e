#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <qqmlregistration.h>

#include <optional>

class QWheelEvent;

namespace tessaro {

// What makes a horizontal Flickable (a ListView, or the Flickable of a SideRow) a strip of this
// right-to-left interface: `SideStrip.enabled: true`.
//
// - It rests at its right end, where reading starts, whatever its width: while it is there, a change
//   of its width or of its content's keeps it there. Once anything else moves it (a drag, the wheel, a
//   tile scrolled into view) it stays where it was put, until its content fits again. Content narrower
//   than the strip lies where the strip's own layout puts it.
// - A vertical wheel moves it too: turned down, on toward its left end. It goes on to the page around
//   the strip instead when the strip cannot move that way, and while that page is moving, so a wheel
//   turned to scroll the page is not caught by a strip that passes under the pointer. A sideways wheel
//   stays the Flickable's own.
class SideStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to a horizontal Flickable: SideStrip.enabled")
    QML_ATTACHED(SideStrip)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit SideStrip(QObject *attachee);
    ~SideStrip() override;
    static SideStrip *qmlAttachedProperties(QObject *attachee);

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void followLayout();
    void followScroll();

private:
    // What the resting place depends on.
    struct Layout {
        double width = 0;
        double contentWidth = 0;
        double originX = 0;
        double leftMargin = 0;
        double rightMargin = 0;
        bool operator==(const Layout &) const = default;
    };

    [[nodiscard]] Layout layout() const;
    // The content position that shows the right end, or none when the content fits.
    [[nodiscard]] std::optional<double> rightEnd() const;
    void wire();
    void unwire();
    // Hands a vertical turn to the strip as a sideways one; tells whether the strip moved.
    bool turn(QWheelEvent *wheel);
    [[nodiscard]] bool pageMoving() const;

    QPointer<QQuickItem> m_strip;
    QList<QMetaObject::Connection> m_links;
    Layout m_layout;
    bool m_enabled = false;
    bool m_atStart = true;
    bool m_placing = false;
    bool m_turning = false;
};

} // namespace tessaro
