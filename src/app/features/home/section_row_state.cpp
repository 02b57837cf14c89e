#include "section_row_state.h"

#include "after_frame.h"
#include "list_scroll.h"

#include <QPropertyAnimation>

namespace tessaro {

SectionRowState::SectionRowState(QObject *parent)
    : QObject(parent)
{
}

void SectionRowState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
    updateCardsShown();
}

void SectionRowState::setList(QQuickItem *list)
{
    if (m_list == list)
        return;
    if (m_paging)
        m_paging->stop();
    disconnect(m_listMoved);
    m_list = list;
    // The list is placed under the row's header by its column, which may come after the list.
    if (m_list)
        m_listMoved = connect(m_list, &QQuickItem::yChanged, this, &SectionRowState::updateCardsShown);
    emit listChanged();
    updateCardsShown();
}

void SectionRowState::setCardsAhead(bool ahead)
{
    if (m_cardsAhead == ahead)
        return;
    m_cardsAhead = ahead;
    emit cardsAheadChanged();
    updateCardsShown();
}

void SectionRowState::setViewBottom(qreal bottom)
{
    // Compared exactly: the bottom is infinite until it is known.
    if (m_viewBottom == bottom)
        return;
    m_viewBottom = bottom;
    emit viewBottomChanged();
    updateCardsShown();
}

void SectionRowState::updateCardsShown()
{
    // Not before the first bindings are all set: a row made below the screen would make its cards.
    if (m_cardsShown || !m_complete)
        return;
    bool shown = m_cardsAhead;
    if (!shown && m_list && m_view) {
        // A list still at the row's top has not been placed under the header yet.
        const qreal top = m_list->mapToItem(m_view, QPointF()).y();
        shown = top > 0 && top < m_viewBottom;
    }
    if (!shown)
        return;
    m_cardsShown = true;
    disconnect(m_listMoved);
    emit cardsShownChanged();
}

void SectionRowState::componentComplete()
{
    m_complete = true;
    updateCardsShown();
    if (m_view)
        afterNextFrame(m_view, [self = QPointer(this)] {
            if (!self)
                return;
            self->m_listAtFirstFrame = self->m_list != nullptr;
            self->syncArrows();
        });
}

void SectionRowState::syncArrows()
{
    home::ListScroll scroll;
    if (!m_list || !home::readListScroll(m_list, scroll))
        return;
    const bool back = home::canPageBack(scroll);
    const bool forward = home::canPageForward(scroll);
    if (back == m_canBack && forward == m_canForward)
        return;
    m_canBack = back;
    m_canForward = forward;
    emit arrowsChanged();
}

void SectionRowState::listLaidOut()
{
    if (m_listAtFirstFrame)
        syncArrows();
}

void SectionRowState::page(int direction)
{
    home::ListScroll scroll;
    if (!m_list || !home::readListScroll(m_list, scroll))
        return;
    if (m_paging)
        m_paging->stop();
    auto *animation = new QPropertyAnimation(m_list, "contentX", m_list);
    animation->setDuration(kPageDurationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(home::contentXForOffset(m_list, home::pageTarget(scroll, direction)));
    m_paging = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace tessaro
