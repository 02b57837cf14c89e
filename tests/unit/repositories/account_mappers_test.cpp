/*
 * Checks how the JSON of an account becomes an AccountInfo, without a server or a session. Each
 * mapping test passes a JSON text to the mapper and compares the whole result or one part of it.
 * The mapper is strict with single values, where a wrong kind throws JsonTypeError, but lenient
 * with the menu and notification lists, where unusable entries are skipped. The last test covers
 * the guest and offline values, which need no JSON.
 */
#include "core/repositories/mappers/account_mappers.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tessaro::AccountInfo;
using tessaro::AccountNotificationItem;
using tessaro::DashboardMenuItem;
using tessaro::AccountMappers;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

// Takes the account object itself, without the "data" wrapper that the service replies carry.
AccountInfo map(const char *data)
{
    return AccountMappers::accountFromApi(Json::parse(data));
}

TEST(AccountFromApi, ReadsEveryField)
{
    const AccountInfo info = map(R"({
        "username": "ali", "email": "a@x.test", "display_name": "علی", "avatar_url": "https://x.test/a.png",
        "subscription": {"active": true, "expires_label": "۳۰ روز", "percent": 130, "status_label": "فعال"},
        "social": {"telegram": "https://t.me/x", "instagram": "https://instagram.com/x"},
        "menu": [{"key": "tickets", "label": "تیکت‌ها", "route": "/tickets", "icon": "ticket"}],
        "notifications_list": [{"title": " تازه ", "body": "متن"}]
    })");
    AccountInfo::Fields expected;
    // No key in the JSON says this: the mapper sets it for whatever account data it is given.
    expected.loggedIn = true;
    expected.username = QStringLiteral("ali");
    expected.email = QStringLiteral("a@x.test");
    expected.displayName = QStringLiteral("علی");
    expected.avatarUrl = QStringLiteral("https://x.test/a.png");
    expected.subscriptionActive = true;
    expected.expiresLabel = QStringLiteral("۳۰ روز");
    expected.percent = 130; // as sent, not clamped
    expected.statusLabel = QStringLiteral("فعال");
    expected.telegram = QStringLiteral("https://t.me/x");
    expected.instagram = QStringLiteral("https://instagram.com/x");
    expected.menu = {DashboardMenuItem(QStringLiteral("tickets"), QStringLiteral("تیکت‌ها"), QStringLiteral("/tickets"),
                                       QStringLiteral("ticket"))};
    // The blanks around the title are gone, whereas a menu label keeps its own, as the menu test
    // shows.
    expected.notifications = {AccountNotificationItem(QStringLiteral("تازه"), QStringLiteral("متن"))};
    EXPECT_EQ(info, AccountInfo(expected));
}

TEST(AccountFromApi, EmptyDataIsLoggedInWithNothingElse)
{
    AccountInfo::Fields expected;
    expected.loggedIn = true;
    EXPECT_EQ(map("{}"), AccountInfo(expected));
    // A null counts as a missing key, for objects, lists and texts alike.
    EXPECT_EQ(map(R"({"subscription": null, "social": null, "menu": null, "username": null})"), AccountInfo(expected));
}

struct DisplayNameCase {
    const char *data;
    const char *expected;
};

TEST(AccountFromApi, DisplayNameTakesFirstPresentKeyEvenWhenEmpty)
{
    // The keys are tried in the order display_name, displayName, username. Null or absent moves on
    // to the next one, but an empty text is an answer: in the first row "" wins over "D".
    const std::vector<DisplayNameCase> cases = {
        {R"({"display_name": "", "displayName": "D", "username": "u"})", ""},
        {R"({"display_name": null, "displayName": "D", "username": "u"})", "D"},
        {R"({"displayName": null, "username": "u"})", "u"},
        {R"({})", ""},
    };
    for (const DisplayNameCase &c : cases)
        EXPECT_EQ(map(c.data).displayName(), QString::fromUtf8(c.expected)) << c.data;
}

TEST(AccountFromApi, SubscriptionIsActiveOnlyForTrue)
{
    // Each text is pasted in as raw JSON, so 1 arrives as a number and "true" as a text. Neither
    // is the boolean true, and neither is an error: the subscription just counts as inactive.
    for (const char *active : {"1", "\"true\"", "false", "null"}) {
        const std::string data = std::string(R"({"subscription": {"active": )") + active + "}}";
        EXPECT_FALSE(AccountMappers::accountFromApi(Json::parse(data)).subscriptionActive()) << active;
    }
}

TEST(AccountFromApi, WrongKindsFailTheMapping)
{
    // 50.0 is refused although it is a whole number, because JSON with a decimal point parses as a
    // floating value. The null display_name row shows that the key it falls through to is checked
    // as well. An empty list for social fails, while null would pass.
    for (const char *data : {
             R"({"username": 7})",
             R"({"email": true})",
             R"({"display_name": ["a"]})",
             R"({"display_name": null, "displayName": 3})",
             R"({"avatar_url": {}})",
             R"({"subscription": "active"})",
             R"({"subscription": {"percent": 50.5}})",
             R"({"subscription": {"percent": 50.0}})",
             R"({"subscription": {"percent": "50"}})",
             R"({"subscription": {"status_label": 1}})",
             R"({"social": []})",
             R"({"social": {"telegram": 1}})",
         }) {
        EXPECT_THROW(map(data), JsonTypeError) << data;
    }
}

TEST(AccountFromApi, MenuKeepsOrderAndSkipsEntriesWithoutTitleOrRoute)
{
    // Only the third and fifth entries survive. An empty label still wins over title, and an empty
    // route over screen, so the second and last entries are dropped. In the third, link serves as
    // the route and the number 7 becomes text. In the fifth, the null route gives way to screen,
    // and the key 3 and the icon true become "3" and "true".
    const AccountInfo info = map(R"({"menu": [
        "not an object",
        {"label": "", "title": "hidden by the empty label", "route": "/a"},
        {"title": 7, "link": "/seven"},
        {"label": "no route"},
        {"label": " spaced ", "screen": "profile", "route": null, "key": 3, "icon": true},
        {"title": "t", "route": "", "screen": "ignored"}
    ]})");
    const QList<DashboardMenuItem> expected = {
        DashboardMenuItem({}, QStringLiteral("7"), QStringLiteral("/seven"), {}),
        DashboardMenuItem(QStringLiteral("3"), QStringLiteral(" spaced "), QStringLiteral("profile"), QStringLiteral("true")),
    };
    EXPECT_EQ(info.menu(), expected);
}

TEST(AccountFromApi, MenuOfAnotherKindGivesNoEntries)
{
    // A menu of the wrong kind reads as empty, where subscription or social of the wrong kind
    // would throw.
    EXPECT_TRUE(map(R"({"menu": {"label": "x", "route": "/x"}})").menu().isEmpty());
}

struct NotificationCase {
    const char *name;
    const char *data;
    QList<AccountNotificationItem> expected;
};

AccountNotificationItem note(const char *title, const char *body)
{
    return AccountNotificationItem(QString::fromUtf8(title), QString::fromUtf8(body));
}

TEST(AccountFromApi, NotificationSourceAndEntries)
{
    // notifications_list decides whenever it is a list, even an empty one; otherwise notifications
    // is read, as a list or as an object with an items list. In the trimming row the first title
    // is only a byte order mark and is skipped, the second loses its no-break space and takes the
    // number 5 as its body, the bare 1 is no object, and the empty body stops the search before
    // value is reached.
    const std::vector<NotificationCase> cases = {
        {"an empty notifications_list wins", R"({"notifications_list": [], "notifications": [{"title": "a"}]})", {}},
        {"an object notifications_list lets notifications decide",
         R"({"notifications_list": {"title": "x"}, "notifications": [{"title": "a"}]})", {note("a", "")}},
        {"items of a notifications object", R"({"notifications": {"items": [{"label": "l", "value": "v"}]}})",
         {note("l", "v")}},
        {"items that are not a list", R"({"notifications": {"items": {"title": "a"}}})", {}},
        {"a text gives none", R"({"notifications": "a"})", {}},
        {"texts are trimmed, blank ones skipped",
         "{\"notifications\": [{\"title\": \" \\uFEFF\"}, {\"title\": \"\\u00A0 t \", \"text\": 5}, 1, "
         "{\"body\": \"\", \"value\": \"not reached\"}]}",
         {note("t", "5")}},
        {"title before label, body before value before text",
         R"({"notifications": [{"label": "L", "title": "T", "text": "X", "value": "V", "body": "B"}]})", {note("T", "B")}},
    };
    for (const NotificationCase &c : cases)
        EXPECT_EQ(map(c.data).notifications(), c.expected) << c.name;
}

TEST(AccountInfoValues, GuestAndOffline)
{
    const AccountInfo guest = AccountInfo::guest();
    EXPECT_FALSE(guest.loggedIn());
    EXPECT_EQ(guest, AccountInfo());

    AccountInfo::Fields expected;
    expected.loggedIn = true;
    expected.username = QStringLiteral("ali");
    // Offline differs from guest in two ways: it counts as logged in and it carries the name.
    EXPECT_EQ(AccountInfo::offline(QStringLiteral("ali")), AccountInfo(expected));
}

} // namespace
