#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include <utility>
#include <qqmlregistration.h>

namespace tessaro {

// The place of a long list inside a page that scrolls as a whole. The frame is as tall as the list's
// content; its `view` (a ListView or GridView child with `interactive: false`) is only as tall as the
// part of the page on screen and follows the page's scroll, so the view makes only the rows near the
// screen. The view's own estimate of the rows it has not made moves its origin as rows come and go;
// the frame then moves the page's scroll by as much, so the rows on screen stay where they are.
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

private slots:
    void schedulePlace();
    void followFocus();

private:
    void rewire();
    void unwire();
    // Puts the view over the part of the frame on screen and its content under it.
    void place();
    // Answers the top and bottom, in the frame's coordinates, of what the enclosing viewports show.
    [[nodiscard]] std::pair<double, double> shownSpan() const;
    // The innermost enclosing Flickable whose content is longer than it is.
    [[nodiscard]] QQuickItem *scroller() const;

    QPointer<QQuickItem> m_view;
    QList<QMetaObject::Connection> m_links;
    double m_origin = 0;
    double m_offset = 0;
    double m_maxOffset = 0;
    // The content position the frame gave the view last.
    double m_contentY = 0;
    bool m_placing = false;
};

} // namespace tessaro
