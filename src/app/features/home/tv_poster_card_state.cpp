/*
 * Derives what a TV poster card shows from one media item and two layout flags, and handles the
 * Left key at the start of a list. The item and both flags report through the same itemChanged
 * signal, since the derived values depend on them.
 */
#include "tv_poster_card_state.h"

#include "core/utils/rating_format.h"
#include "home_texts.h"
#include "list_scroll.h"
#include "tv_focusable_state.h"

namespace tessaro {

TvPosterCardState::TvPosterCardState(QObject *parent)
    : QObject(parent)
{
}

void TvPosterCardState::setItem(const QVariant &item)
{
    const MediaItem value = item.value<MediaItem>();
    if (value == m_item)
        return;
    m_item = value;
    emit itemChanged();
}

void TvPosterCardState::setUseBackdrop(bool useBackdrop)
{
    if (m_useBackdrop == useBackdrop)
        return;
    m_useBackdrop = useBackdrop;
    emit itemChanged();
}

void TvPosterCardState::setCompact(bool compact)
{
    if (m_compact == compact)
        return;
    m_compact = compact;
    emit itemChanged();
}

void TvPosterCardState::setLeftEdgeHandler(const QJSValue &handler)
{
    m_leftEdgeHandler = handler;
    emit leftEdgeHandlerChanged();
}

QString TvPosterCardState::imageUrl() const
{
    const std::optional<QString> &backdrop = m_item.backdropUrl();
    if (m_useBackdrop && backdrop && !backdrop->isEmpty())
        return *backdrop;
    return m_item.posterUrl();
}

bool TvPosterCardState::showScrim() const
{
    return m_compact || m_item.type() == MediaItem::series();
}

QString TvPosterCardState::rating() const
{
    return m_item.imdbRating() ? formatRating(*m_item.imdbRating()) : QString();
}

QString TvPosterCardState::metaLine() const
{
    return home::cardMetaLine(m_item);
}

// Runs the handler for a press of Left without modifiers, the keypad's aside. An offset of up to 1
// counts as the list's start, so 0.4 runs it while 40 leaves the key ignored. A node outside a
// list runs it too.
int TvPosterCardState::leftEdgeKey(int key, int modifiers, int phase, QQuickItem *node)
{
    if (!m_leftEdgeHandler.isCallable() || key != Qt::Key_Left || phase != TvFocusableState::KeyDown
        || (modifiers & ~Qt::KeypadModifier))
        return TvFocusableState::Ignored;
    home::ListScroll scroll;
    const QQuickItem *list = home::enclosingList(node);
    if (list && home::readListScroll(list, scroll) && scroll.offset > 1)
        return TvFocusableState::Ignored;
    // The copy keeps the function alive even if the call sets another handler.
    QJSValue handler = m_leftEdgeHandler;
    handler.call();
    return TvFocusableState::Handled;
}

} // namespace tessaro
