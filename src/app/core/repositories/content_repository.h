#pragma once

#include "core/models/account_info.h"
#include "core/models/account/account_data.h"
#include "core/models/auth_result.h"
#include "core/models/catalog/filter_options.h"
#include "core/models/catalog/home_page.h"
#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/media_item.h"
#include "core/models/catalog/search_filters.h"
#include "core/models/catalog/season.h"
#include "core/models/catalog/watchlist_toggle.h"
#include "core/models/password_code_verification.h"
#include "core/models/playback/playback_data.h"
#include "core/models/qr_login_session.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace tessaro {

// What screens program against; the service's repository is its one implementation. Every operation
// raises only what its description says: HTTP failures are handled inside, while mapping errors and
// failures of the credential store reach the caller.
class ContentRepository {
public:
    virtual ~ContentRepository() = default;

    // Session. Each login stores the session the service issued, empties the per-user caches and
    // answers the account read afresh.
    virtual QCoro::Task<AuthResult> login(QString username, QString password) = 0;
    // Without a mobile number, or with an empty one, the request has no "mobile" key.
    virtual QCoro::Task<AuthResult> registerAccount(QString username, QString email, QString password,
                                                    std::optional<QString> mobile = std::nullopt) = 0;
    // Never fails because of the network; fails only when the credential store cannot delete the keys.
    virtual QCoro::Task<void> logout() = 0;
    virtual QCoro::Task<AuthResult> requestPasswordCode(QString email) = 0;
    virtual QCoro::Task<PasswordCodeVerification> verifyPasswordCode(QString code, QString email) = 0;
    virtual QCoro::Task<AuthResult> resetPasswordWithCode(QString email, QString password, QString passwordConfirm,
                                                          QString resetToken) = 0;
    // None when the service did not start a QR login.
    virtual QCoro::Task<std::optional<QrLoginSession>> createQrLogin() = 0;
    // None: still waiting, poll again. Success: approved and logged in. Failure: expired or failed.
    virtual QCoro::Task<std::optional<AuthResult>> pollQrLogin(QString token) = 0;

    // Account summary; without forceRefresh a held summary is answered without a request.
    virtual QCoro::Task<AccountInfo> account(bool forceRefresh = false) = 0;

    // Catalogue. The home page is asked for until it has a hero item or a row; from then on that page
    // is answered for the life of the process without a request. None on any error.
    virtual QCoro::Task<std::optional<HomePageData>> homePage() = 0;
    // The newest titles matching the keyword; a keyword under 2 characters answers none, unasked.
    virtual QCoro::Task<QList<MediaItem>> search(QString keyword) = 0;
    // One page (from 1) of the titles the filters select. A base link that is no valid URI reference
    // raises UriFormatError before any request.
    virtual QCoro::Task<QList<MediaItem>> browseCatalog(SearchFilters filters, int page) = 0;
    // The first page of the plain keyword query; an empty keyword asks for every title.
    virtual QCoro::Task<QList<MediaItem>> queryItems(QString keyword) = 0;
    // The taxonomy's option lists; the menu's when the taxonomy cannot be read; five empty lists when
    // neither can.
    virtual QCoro::Task<SearchFilterOptions> searchFilterOptions() = 0;

    // Titles. Without a reply: none, or an empty list.
    // Always read afresh; the title's JSON is kept for episodes and findById.
    virtual QCoro::Task<std::optional<MediaDetail>> mediaDetail(QString id) = 0;
    virtual QCoro::Task<QList<Season>> episodes(QString id) = 0;
    virtual QCoro::Task<std::optional<MediaItem>> findById(QString id) = 0;
    // Failed without a session, without a reply, or when the service refuses.
    virtual QCoro::Task<WatchlistToggle> toggleWatchlist(QString id) = 0;
    // Empty without a session or without a reply.
    virtual QCoro::Task<QList<MediaItem>> watchlistItems() = 0;

    // --- playback and user data: comments, votes, streams, progress, history, playback settings, charts,
    //     artists, FAQ ---
    // Plain arguments only: a record built inside a co_await expression is miscompiled by GCC 12.

    // Comments and votes. None of them checks for a session; the service decides.
    // One page (from 1) of the title's comments in the sort order ("new", "old", "helpful"); the empty
    // page when the request failed. A reply of another shape raises json::JsonTypeError.
    virtual QCoro::Task<CommentsPage> comments(QString id, qint64 page, QString sort) = 0;
    // The comment as the service stored it (a reply to parentId when above 0); none when the request
    // failed or the reply holds no comment.
    virtual QCoro::Task<std::optional<CommentItem>> postComment(QString content, qint64 parentId, QString id) = 0;
    // The comment's votes now; none when the vote failed.
    virtual QCoro::Task<std::optional<qint64>> rateComment(qint64 commentId, QString type) = 0;
    // The title's vote figures after voting type ("like", "dislike") over previousType (empty for
    // none); none when the vote failed.
    virtual QCoro::Task<std::optional<PostVoteResult>> ratePost(QString id, QString previousType, QString type) = 0;

    // The play link of a film, or of one episode when season and episode are above 0. Raises
    // PlaybackException with the text to show when nothing can be played; mapping errors pass as they are.
    virtual QCoro::Task<PlayerStream> playStream(QString id, qint64 season = 0, qint64 episode = 0) = 0;

    // Progress, milliseconds. With a session: the local history row first (without a title id or a
    // positive duration none), then the service; a failed request is ignored. Without one nothing.
    virtual QCoro::Task<void> saveProgress(QString id, qint64 season, qint64 episode, QString title, QString posterUrl,
                                           double positionMs, double durationMs) = 0;
    // Where to go on; 0 without a session or when the request failed. A reply of another shape raises
    // json::JsonTypeError.
    virtual QCoro::Task<qint64> resumePosition(QString id, qint64 season, qint64 episode) = 0;

    // The watch history: the service's in-progress rows, its watched rows, then the local rows newest
    // first, each title episode once. Empty without a session; fails only when the credential store does.
    virtual QCoro::Task<QList<WatchHistoryItem>> watchHistory() = 0;
    // Removes one episode, or every row of the title with all, from the service's history and, once it
    // accepted, from the local one. False when the service refused or the request failed.
    virtual QCoro::Task<bool> deleteWatchHistoryItem(QString id, bool all = false, qint64 season = 0,
                                                     qint64 episode = 0) = 0;

    // Playback settings: the default playset without a session. Catches nothing.
    virtual QCoro::Task<UserPlayset> playset() = 0;
    // The settings as stored. A failed or refused save raises MessageError with the text to show.
    virtual QCoro::Task<UserPlayset> savePlayset(UserPlayset settings) = 0;

    // Charts, artists and FAQ; a failed request gives the failed empty page (with a text to show), none
    // or an empty list. Chart kinds: "movies", "series", "boxoffice".
    virtual QCoro::Task<TopChartPage> topChart(QString kind, qint64 page) = 0;
    // One page of the directory; career and gender "any" filter nothing, a blank search neither.
    virtual QCoro::Task<ArtistPage> artists(QString career, QString gender, qint64 page, QString search) = 0;
    // By term id, else (or when that finds nothing) by name; none without either.
    virtual QCoro::Task<std::optional<ArtistProfile>> artistProfile(QString termId, QString name, qint64 page = 1) = 0;
    virtual QCoro::Task<QList<FaqEntry>> faqs() = 0;

    // --- account data: profile, lists, content requests, own comments, tickets, payments ---
    // The reads catch nothing (a failed read reaches the page, which shows its own text) and answer
    // their empty value without a request when no session is stored. Parameter records are built in
    // a statement of their own, not inside a co_await expression (GCC 12).

    // Profile; three empty texts without a session.
    virtual QCoro::Task<UserProfile> userProfile() = 0;
    // Sends the values given and answers the account summary read afresh. A failed or refused save
    // raises MessageError with the text to show; a reply of another shape raises JsonTypeError.
    virtual QCoro::Task<AccountInfo> updateProfile(ProfileUpdate changes) = 0;

    // Lists: archivedFilter "1" gives the archived ones, "0" the active ones.
    virtual QCoro::Task<QList<UserListItem>> userLists(QString archivedFilter) = 0;
    // None when the request failed or the reply has no list.
    virtual QCoro::Task<std::optional<UserListDetail>> userListDetail(QString id) = 0;
    // None when created, else the text to show.
    virtual QCoro::Task<std::optional<QString>> createUserList(QString title, QString type, QString description) = 0;
    // The writes below answer whether the service accepted them; false when the request failed.
    virtual QCoro::Task<bool> updateUserList(QString id, QString title, QString type, QString description) = 0;
    // archived: the list's new state.
    virtual QCoro::Task<bool> archiveUserList(QString id, bool archived) = 0;
    virtual QCoro::Task<bool> deleteUserList(QString id) = 0;
    virtual QCoro::Task<bool> addToUserList(QString listId, QString titleId) = 0;
    virtual QCoro::Task<bool> removeFromUserList(QString listId, QString titleId) = 0;

    // Content requests and own comments.
    virtual QCoro::Task<QList<ContentRequestItem>> contentRequests() = 0;
    // None when filed, else the text to show (the log-in text without a session).
    virtual QCoro::Task<std::optional<QString>> createContentRequest(ContentRequestDraft request) = 0;
    // Hits with an IMDb id and a title; none for a text under 2 characters, unasked, or an unexpected
    // reply. A request that fails raises MessageError with the text to show.
    virtual QCoro::Task<QList<ImdbTitleSuggestion>> searchImdbTitles(QString text) = 0;
    // The newest 30 only.
    virtual QCoro::Task<QList<MyCommentEntry>> myComments() = 0;

    // Support tickets.
    virtual QCoro::Task<QList<SupportTicket>> supportTickets() = 0;
    // None when the request failed or the reply has no ticket.
    virtual QCoro::Task<std::optional<SupportTicket>> supportTicket(QString id) = 0;
    // None when created, else the text to show. A category given, even empty, is sent.
    virtual QCoro::Task<std::optional<QString>> createSupportTicket(QString subject, QString message,
                                                                    std::optional<QString> category) = 0;
    // The whole ticket with the new reply; none when the request failed or the reply has no ticket.
    virtual QCoro::Task<std::optional<SupportTicket>> replySupportTicket(QString id, QString message) = 0;

    // Payments and subscription.
    virtual QCoro::Task<QList<PaymentTransaction>> transactions() = 0;
    // Empty when the request failed.
    virtual QCoro::Task<QList<SubscriptionPlan>> subscriptionPlans() = 0;
    // None when the code is not accepted or the check failed.
    virtual QCoro::Task<std::optional<DiscountValidation>> validateDiscount(QString code, QString planId) = 0;
    // The payment page of a started purchase (gateway as the service names it, see
    // SubscriptionStartResult::paymentGateway). An empty address or none: the purchase cannot go on.
    virtual QCoro::Task<std::optional<SubscriptionStartResult>> startSubscription(QString planId, QString discountCode,
                                                                                  QString gateway) = 0;
};

} // namespace tessaro
