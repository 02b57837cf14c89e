#pragma once

#include "core/models/account_info.h"
#include "core/models/auth_result.h"
#include "core/models/catalog/filter_options.h"
#include "core/models/catalog/home_page.h"
#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/media_item.h"
#include "core/models/catalog/search_filters.h"
#include "core/models/catalog/season.h"
#include "core/models/catalog/watchlist_toggle.h"
#include "core/models/password_code_verification.h"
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

    // --- account data: profile, lists, content requests, own comments, tickets, payments ---
};

} // namespace tessaro
