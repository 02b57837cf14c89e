#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <qqmlregistration.h>

class QPropertyAnimation;

namespace tessaro {

// The paging of a section row's wide form: whether its list can page back or forward, and the paging
// itself. The TV form has no list here, so its arrows' flags stay as they were.
class SectionRowState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The row's view: the flags are first read after its first frame.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // The wide form's horizontal list, or null.
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(bool canBack READ canBack NOTIFY arrowsChanged FINAL)
    Q_PROPERTY(bool canForward READ canForward NOTIFY arrowsChanged FINAL)

public:
    static constexpr int kPageDurationMs = 380;

    explicit SectionRowState(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    [[nodiscard]] QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *list);
    [[nodiscard]] bool canBack() const { return m_canBack; }
    [[nodiscard]] bool canForward() const { return m_canForward; }

    // Reads both flags from the list's position; the view calls it whenever the position changes.
    Q_INVOKABLE void syncArrows();
    // The list's size or content size changed. Qt lays a list out over several passes, so a row whose
    // list was there at its first frame reads the flags again until the layout has settled; a row that
    // got its list later (widened from the TV form) waits for the first scroll.
    Q_INVOKABLE void listLaidOut();
    // Scrolls the list one page back (−1) or forward (+1), animated.
    Q_INVOKABLE void page(int direction);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void viewChanged();
    void listChanged();
    void arrowsChanged();

private:
    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_list;
    QPointer<QPropertyAnimation> m_paging;
    bool m_listAtFirstFrame = false;
    bool m_canBack = false;
    bool m_canForward = true;
};

} // namespace tessaro
