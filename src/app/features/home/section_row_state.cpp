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
}

void SectionRowState::setList(QQuickItem *list)
{
    if (m_list == list)
        return;
    if (m_paging)
        m_paging->stop();
    m_list = list;
    emit listChanged();
}

void SectionRowState::componentComplete()
{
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
