// The comments tab of the wide title page: pages of comments in a chosen order, votes on them, and
// the box that posts a comment or a reply.
#include "desktop_detail_view_state.h"

#include "comment_list_model.h"
#include "core/debug/failure_trace.h"
#include "detail_texts.h"

#include "app/app_services.h"
#include "core/repositories/content_repository.h"
#include "core/utils/text_rules.h"

#include <QPointer>

namespace tessaro {

namespace {

// Guards chooseCommentSort(): a word outside these three leaves the current order alone and starts
// no request.
bool isCommentSort(const QString &sort)
{
    return sort == u"new" || sort == u"old" || sort == u"helpful";
}

} // namespace

bool DesktopDetailViewState::canLoadMoreComments() const
{
    // False until a first answer is held; then true on page 2 of 3 and false on page 3 of 3.
    return m_comments && m_comments->page() < m_comments->totalPages();
}

void DesktopDetailViewState::setCommentText(const QString &text)
{
    if (text == m_commentText)
        return;
    m_commentText = text;
    emit commentTextChanged();
}

void DesktopDetailViewState::setCommentNotice(const QString &notice)
{
    // There is no check for an equal text, so the same notice twice in a row is announced twice.
    m_commentNotice = notice;
    emit commentNoticeChanged();
}

void DesktopDetailViewState::chooseCommentSort(const QString &sort)
{
    if (!isCommentSort(sort))
        return;
    // The order must be stored before the load starts, because loadComments() reads it for its
    // request. Choosing the current order again reloads from page 1.
    m_commentSort = sort;
    emit commentsChanged();
    loadComments(false); // runs on by itself
}

void DesktopDetailViewState::loadMoreComments()
{
    loadComments(true);
}

// Loads page 1 afresh or, with `more`, the page after the last one held. Each run takes a new
// generation number, and after the wait only the run with the current number may touch the state.
// If a reload starts as run 5 while run 4 still waits, run 4 returns at its check and leaves
// m_commentsLoading for run 5 to clear.
QCoro::Task<void> DesktopDetailViewState::loadComments(bool more)
{
    // A further page waits for no load; a reload overtakes the one running, whose answer is dropped.
    if (more && m_commentsLoading)
        co_return;
    QPointer<DesktopDetailViewState> self(this);
    const quint64 generation = ++m_commentsGeneration;
    m_commentsLoading = true;
    emit commentsChanged();
    const qint64 page = more ? (m_comments ? m_comments->page() + 1 : 1) : 1;
    // With nothing held yet, even a call with `more` asks for page 1, and its answer replaces the
    // list instead of extending it.
    const bool appending = more && m_comments.has_value();
    try {
        QCoro::Task<CommentsPage> request = repository()->comments(titleId(), page, m_commentSort);
        const CommentsPage answer = co_await std::move(request);
        if (!self || generation != m_commentsGeneration)
            co_return;
        if (appending) {
            // m_comments keeps the paging and m_commentList feeds the view; both hold the same
            // comments and must change together. The totals are taken from the newest answer.
            QList<CommentItem> items = m_comments->items();
            items.append(answer.items());
            m_comments = CommentsPage(std::move(items), answer.total(), answer.page(), answer.totalPages());
            m_commentList->append(answer.items());
        } else {
            m_comments = answer;
            m_commentList->assign(answer.items());
        }
        m_commentsLoading = false;
        emit commentsChanged();
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"load comments", caught);
        // The failure of an overtaken load is traced but not shown to the user.
        if (!self || generation != m_commentsGeneration)
            co_return;
        // The comments held so far stay, and so does their page number: if page 3 failed, asking
        // for more requests page 3 again.
        m_commentsLoading = false;
        emit commentsChanged();
        setCommentNotice(title_page::kCommentsFailed);
    }
}

void DesktopDetailViewState::rateComment(qint64 commentId, title_vote::Vote vote)
{
    voteOnComment(commentId, vote); // runs on by itself
}

QCoro::Task<void> DesktopDetailViewState::voteOnComment(qint64 commentId, title_vote::Vote vote)
{
    QPointer<DesktopDetailViewState> self(this);
    MessageBars *bars = services() ? services()->messageBars() : nullptr;
    std::optional<qint64> answer;
    try {
        QCoro::Task<std::optional<qint64>> request = repository()->rateComment(commentId, title_vote::serviceText(vote));
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"rate comment", caught);
        answer.reset();
    }
    if (!self)
        co_return;
    // An exception and an answer without a value end alike: a message if there are bars to show
    // it, and no reload.
    if (!answer) {
        if (bars)
            bars->show(title_page::kCommentVoteFailed);
        co_return;
    }
    // The vote is not patched into the list; the reload brings the service's counts. It starts at
    // page 1, so further pages loaded before are dropped from the list.
    co_await loadComments(false);
}

void DesktopDetailViewState::replyToComment(qint64 commentId, const QString &author)
{
    // The target goes out with postComment(), survives a failed try and is set back to 0 after a
    // successful one.
    m_replyToId = commentId;
    setCommentNotice(title_page::kReplyTo + author);
    emit commentBoxWanted();
}

void DesktopDetailViewState::sendComment()
{
    postComment(); // runs on by itself
}

QCoro::Task<void> DesktopDetailViewState::postComment()
{
    // A text of blanks alone ends here, without a request or a notice.
    const QString text = trimWs(m_commentText);
    if (text.isEmpty())
        co_return;
    QPointer<DesktopDetailViewState> self(this);
    std::optional<CommentItem> posted;
    try {
        QCoro::Task<std::optional<CommentItem>> request = repository()->postComment(text, m_replyToId, titleId());
        posted = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"post comment", caught);
        posted.reset();
    }
    // The page may be gone after the wait, so this check comes before any member is used.
    if (!self)
        co_return;
    if (!posted) {
        // The text and the reply target stay for another try.
        setCommentNotice(title_page::kLogInToComment);
        co_return;
    }
    setCommentText(QString());
    // Without this reset the next comment would go out as a reply to the same one.
    m_replyToId = 0;
    setCommentNotice(title_page::kCommentPosted);
    // The posted comment is not inserted by hand; it appears once the service's answer contains
    // it.
    co_await loadComments(false);
}

} // namespace tessaro
