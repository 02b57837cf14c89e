#pragma once

#include "core/api/http_types.h"
#include "core/models/account_info.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/local_watch_history.h"
#include "core/repositories/title_json_cache.h"

#include <optional>

namespace tessaro {

class ApiClient;
class AuthStorage;

// The one object through which screens reach the service. One per process, never released.
//
// Caches: the only state kept between calls; none expires or has a size bound. Login and logout
// empty the per-user ones (single titles and the account). A request that was in flight when they
// were emptied still answers its caller, but its reply is not stored: each emptying starts a new
// cache generation, and a reply is kept only when it belongs to the current one.
class LumoraRepository final : public ContentRepository {
public:
    LumoraRepository(ApiClient &api, AuthStorage &auth);

    [[nodiscard]] ApiClient &api() const { return m_api; }
    [[nodiscard]] AuthStorage &auth() const { return m_auth; }

    // The service's own message of a reply: the text form of the "message" key of an object body (an
    // empty text stays empty); none for a null value, another body, or no body.
    [[nodiscard]] static std::optional<QString> extractApiMessage(const json::Json &body);
    // The one rule that turns an HTTP failure into Persian text: the service's trimmed message, then
    // the texts for 401, 403, 429, 5xx, the time-outs and a failed connection, else the fallback.
    [[nodiscard]] static QString failureMessage(const HttpFailure &failure, const QString &fallback);

    QCoro::Task<AuthResult> login(QString username, QString password) override;
    QCoro::Task<AuthResult> registerAccount(QString username, QString email, QString password,
                                            std::optional<QString> mobile = std::nullopt) override;
    QCoro::Task<void> logout() override;
    QCoro::Task<AuthResult> requestPasswordCode(QString email) override;
    QCoro::Task<PasswordCodeVerification> verifyPasswordCode(QString code, QString email) override;
    QCoro::Task<AuthResult> resetPasswordWithCode(QString email, QString password, QString passwordConfirm,
                                                  QString resetToken) override;
    QCoro::Task<std::optional<QrLoginSession>> createQrLogin() override;
    QCoro::Task<std::optional<AuthResult>> pollQrLogin(QString token) override;

    QCoro::Task<AccountInfo> account(bool forceRefresh = false) override;

    QCoro::Task<std::optional<HomePageData>> homePage() override;
    QCoro::Task<QList<MediaItem>> search(QString keyword) override;
    QCoro::Task<QList<MediaItem>> browseCatalog(SearchFilters filters, int page) override;
    QCoro::Task<QList<MediaItem>> queryItems(QString keyword) override;
    QCoro::Task<SearchFilterOptions> searchFilterOptions() override;

    QCoro::Task<std::optional<MediaDetail>> mediaDetail(QString id) override;
    QCoro::Task<QList<Season>> episodes(QString id) override;
    QCoro::Task<std::optional<MediaItem>> findById(QString id) override;
    QCoro::Task<WatchlistToggle> toggleWatchlist(QString id) override;
    QCoro::Task<QList<MediaItem>> watchlistItems() override;

    // --- playback and user data: comments, votes, streams, progress, history, playback settings, charts,
    //     artists, FAQ ---
    // With the preferences store that keeps the local watch history; without one (the constructor
    // above) the local history reads empty and keeps nothing.
    LumoraRepository(ApiClient &api, AuthStorage &auth, platform::Preferences &preferences);

    // The failure a refused play link reply gives: the body's own code, and its trimmed message, where
    // it has them (each on its own), else those of the status.
    [[nodiscard]] static PlaybackException playbackFailure(const json::Json &body, std::optional<int> status);
    // The failure an HTTP failure of the play link gives: from its reply when one came, else time-out
    // or network.
    [[nodiscard]] static PlaybackException playbackFailure(const HttpFailure &failure);
    // A vote figure: a number truncated toward zero, another value's text form (null reads "null") as a
    // decimal integer, else 0.
    [[nodiscard]] static qint64 voteInt(const json::Json *value);

    QCoro::Task<CommentsPage> comments(QString id, qint64 page, QString sort) override;
    QCoro::Task<std::optional<CommentItem>> postComment(QString content, qint64 parentId, QString id) override;
    QCoro::Task<std::optional<qint64>> rateComment(qint64 commentId, QString type) override;
    QCoro::Task<std::optional<PostVoteResult>> ratePost(QString id, QString previousType, QString type) override;

    QCoro::Task<PlayerStream> playStream(QString id, qint64 season = 0, qint64 episode = 0) override;

    QCoro::Task<void> saveProgress(QString id, qint64 season, qint64 episode, QString title, QString posterUrl,
                                   double positionMs, double durationMs) override;
    QCoro::Task<qint64> resumePosition(QString id, qint64 season, qint64 episode) override;

    QCoro::Task<QList<WatchHistoryItem>> watchHistory() override;
    QCoro::Task<bool> deleteWatchHistoryItem(QString id, bool all = false, qint64 season = 0, qint64 episode = 0) override;

    QCoro::Task<UserPlayset> playset() override;
    QCoro::Task<UserPlayset> savePlayset(UserPlayset settings) override;

    QCoro::Task<TopChartPage> topChart(QString kind, qint64 page) override;
    QCoro::Task<ArtistPage> artists(QString career, QString gender, qint64 page, QString search) override;
    QCoro::Task<std::optional<ArtistProfile>> artistProfile(QString termId, QString name, qint64 page = 1) override;
    QCoro::Task<QList<FaqEntry>> faqs() override;

    // --- account data: profile, lists, content requests, own comments, tickets, payments ---
    QCoro::Task<UserProfile> userProfile() override;
    QCoro::Task<AccountInfo> updateProfile(ProfileUpdate changes) override;

    QCoro::Task<QList<UserListItem>> userLists(QString archivedFilter) override;
    QCoro::Task<std::optional<UserListDetail>> userListDetail(QString id) override;
    QCoro::Task<std::optional<QString>> createUserList(QString title, QString type, QString description) override;
    QCoro::Task<bool> updateUserList(QString id, QString title, QString type, QString description) override;
    QCoro::Task<bool> archiveUserList(QString id, bool archived) override;
    QCoro::Task<bool> deleteUserList(QString id) override;
    QCoro::Task<bool> addToUserList(QString listId, QString titleId) override;
    QCoro::Task<bool> removeFromUserList(QString listId, QString titleId) override;

    QCoro::Task<QList<ContentRequestItem>> contentRequests() override;
    QCoro::Task<std::optional<QString>> createContentRequest(ContentRequestDraft request) override;
    QCoro::Task<QList<ImdbTitleSuggestion>> searchImdbTitles(QString text) override;
    QCoro::Task<QList<MyCommentEntry>> myComments() override;

    QCoro::Task<QList<SupportTicket>> supportTickets() override;
    QCoro::Task<std::optional<SupportTicket>> supportTicket(QString id) override;
    QCoro::Task<std::optional<QString>> createSupportTicket(QString subject, QString message,
                                                            std::optional<QString> category) override;
    QCoro::Task<std::optional<SupportTicket>> replySupportTicket(QString id, QString message) override;

    QCoro::Task<QList<PaymentTransaction>> transactions() override;
    QCoro::Task<QList<SubscriptionPlan>> subscriptionPlans() override;
    QCoro::Task<std::optional<DiscountValidation>> validateDiscount(QString code, QString planId) override;
    QCoro::Task<std::optional<SubscriptionStartResult>> startSubscription(QString planId, QString discountCode,
                                                                          QString gateway) override;

private:
    // Stores the session of a login reply's "data" object, empties the per-user caches and reads the
    // account afresh. Every value is type-checked before the first write, so a wrong kind stores nothing.
    QCoro::Task<AuthResult> saveAuthSession(json::Json data, QString fallbackUsername = {});
    // A password-reset step answered as {"success", "message"}.
    QCoro::Task<AuthResult> postForResult(QString path, json::Json body, QString fallback);
    // The shared read of the account-data pages: a hedged GET with its route's numbers. Catches nothing.
    QCoro::Task<HttpResponse> read(QString path, QueryParameters query = json::Json::object());
    // The one route behind search and browsing, hedged; writes its progress to standard output.
    // Catches nothing.
    QCoro::Task<QList<MediaItem>> fetchAdvancedSearch(QString queryText, int page = 1);
    // The title's JSON object: the held one unless forceRefresh, else fetched (hedged) and kept.
    // Catches nothing.
    QCoro::Task<TitleJsonCache::Entry> fetchSingle(QString id, bool forceRefresh = false);

    // --- account data ---
    // Empties the account summary after a profile save. Starts a new cache generation, so a summary
    // (or title) read begun before it is not kept.
    void dropAccountCache();

    void clearUserCaches();
    [[nodiscard]] quint64 cacheGeneration() const { return m_cacheGeneration; }
    // For the title fetch: the held title JSON, and storing a reply of a request begun in `generation`.
    [[nodiscard]] TitleJsonCache::Entry cachedSingle(const QString &id) const { return m_singleCache.find(id); }
    void storeSingle(const QString &id, json::Json object, quint64 generation);

    ApiClient &m_api;
    AuthStorage &m_auth;
    TitleJsonCache m_singleCache;
    std::optional<AccountInfo> m_accountCache;
    // homeCache belongs here with the home page: the page once it had content. It lives for the
    // process and is not emptied at login or logout.
    std::optional<HomePageData> m_homeCache;
    quint64 m_cacheGeneration = 0;

    // --- playback and user data ---
    // One feed of the watch history; empty on any failure, a row that fails to map left out.
    QCoro::Task<QList<WatchHistoryItem>> historyFeed(QString path);
    // The artist page asked for by one query key; none unless the service answered with one.
    QCoro::Task<std::optional<ArtistProfile>> fetchArtistProfile(std::string key, QString value, qint64 page);
    LocalWatchHistory m_localHistory{m_auth};
};

} // namespace tessaro
