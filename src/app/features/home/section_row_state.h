#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <qqmlregistration.h>

class QPropertyAnimation;

namespace tessaro {

// The paging of a section row's wide form: whether its list can page back or forward, and the paging
// itself. The TV form has no list here, so its arrows' flags stay as they were. And when the wide
// list gets its cards: a row made below the screen makes none before the tab's first frame.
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
    // The tab lets rows make cards beyond the screen.
    Q_PROPERTY(bool cardsAhead READ cardsAhead WRITE setCardsAhead NOTIFY cardsAheadChanged)
    // The bottom of the tab's view, measured from the row's top; infinite when not known.
    Q_PROPERTY(qreal viewBottom READ viewBottom WRITE setViewBottom NOTIFY viewBottomChanged)
    // The wide list has its cards: once its top is in the view or cards ahead are let, and from then on.
    Q_PROPERTY(bool cardsShown READ cardsShown NOTIFY cardsShownChanged FINAL)

public:
    static constexpr int kPageDurationMs = 380;

    explicit SectionRowState(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    [[nodiscard]] QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *list);
    [[nodiscard]] bool canBack() const { return m_canBack; }
    [[nodiscard]] bool canForward() const { return m_canForward; }
    [[nodiscard]] bool cardsAhead() const { return m_cardsAhead; }
    void setCardsAhead(bool ahead);
    [[nodiscard]] qreal viewBottom() const { return m_viewBottom; }
    void setViewBottom(qreal bottom);
    [[nodiscard]] bool cardsShown() const { return m_cardsShown; }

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
    void cardsAheadChanged();
    void viewBottomChanged();
    void cardsShownChanged();

private:
    void updateCardsShown();

    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_list;
    QPointer<QPropertyAnimation> m_paging;
    QMetaObject::Connection m_listMoved;
    qreal m_viewBottom = qInf();
    bool m_listAtFirstFrame = false;
    bool m_canBack = false;
    bool m_canForward = true;
    bool m_cardsAhead = true;
    bool m_cardsShown = false;
    bool m_complete = false;
};

} // namespace tessaro
