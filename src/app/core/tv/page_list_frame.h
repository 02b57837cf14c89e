#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>
#include <qqmlregistration.h>

namespace tessaro {

// The place of a long list inside a page that scrolls as a whole. The frame is as tall as the list's
// content; its `view` (a ListView or GridView child with `interactive: false`) is only as tall as the
// part of the page on screen and follows the page's scroll, so the view makes only the rows near the
// screen. The view's own estimate of the rows it has not made moves its origin as rows come and go;
// the frame then moves the page's scroll by as much, so the rows on screen stay where they are.
// Rows the model adds or takes are laid out at once, so the page never measures a list that lags
// behind what stands below it.
class PageListFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit PageListFrame(QQuickItem *parent = nullptr);
    ~PageListFrame() override;

    [[nodiscard]] QQuickItem *view() const { return m_view.data(); }
    void setView(QQuickItem *view);

signals:
    void viewChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void schedulePlace();
    void followScroll();
    void followFocus();
    void wireModel();

private:
    void rewire();
    void unwire();
    // The row inside the view that holds the focus, or null.
    [[nodiscard]] QQuickItem *focusedRow() const;
    // The model index of a row the view has made, or -1.
    [[nodiscard]] int indexOf(const QQuickItem *row) const;
    // An arrow key on a row the page scrolled far from: the page comes back to it first, so the rows
    // around it are made when the key looks for the next one.
    void bringBackFocusedRow();
    // Whether the row holding the focus lies within a screen of the part shown.
    [[nodiscard]] bool focusedRowNear(double shownTop, double shownBottom) const;
    // Whether a row next to the one at `index` is made.
    [[nodiscard]] bool neighboursMade(const QQuickItem *row, int index) const;
    // Places the view, and the page again as long as the view's estimated origin moves under it.
    void settle();
    // Puts the view over the part of the frame on screen and its content under it.
    void place();
    // Answers the top and bottom, in the frame's coordinates, of what the enclosing viewports show.
    [[nodiscard]] std::pair<double, double> shownSpan() const;
    // The innermost enclosing Flickable whose content is longer than it is.
    [[nodiscard]] QQuickItem *scroller() const;

    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_links;
    QList<QMetaObject::Connection> m_modelLinks;
    QMetaObject::Connection m_modelWatch;
    double m_origin = 0;
    double m_offset = 0;
    bool m_placing = false;
};

} // namespace tessaro
