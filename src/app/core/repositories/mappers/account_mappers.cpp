/*
 * Builds the account summary from one JSON object. accountFromApi reads the plain fields itself
 * and passes the same object to two helpers, one for the menu and one for the notifications. The
 * plain fields are read strictly, while the helpers are forgiving: a list that is missing or of
 * another kind gives an empty result, and an element that is not an object is passed over.
 */
#include "core/repositories/mappers/account_mappers.h"

#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

using json::Json;
using json::firstTextForm;
using json::textOrEmpty;

QList<DashboardMenuItem> menuFrom(const Json &data)
{
    QList<DashboardMenuItem> menu;
    const Json *entries = json::lenientList(data, "menu");
    if (!entries)
        return menu;
    for (const Json &entry : *entries) {
        if (!entry.is_object())
            continue;
        // Not trimmed: only a missing title or route leaves an entry out.
        QString title = firstTextForm(entry, {"label", "title"});
        QString route = firstTextForm(entry, {"route", "screen", "link"});
        if (title.isEmpty() || route.isEmpty())
            continue;
        menu.append(DashboardMenuItem(firstTextForm(entry, {"key"}), std::move(title), std::move(route),
                                      firstTextForm(entry, {"icon"})));
    }
    return menu;
}

// "notifications_list" when it is a list; otherwise "notifications" as a list, or its "items".
const Json *notificationSource(const Json &data)
{
    if (const Json *list = json::lenientList(data, "notifications_list"))
        return list;
    const Json *notifications = json::get(data, "notifications");
    if (notifications && notifications->is_object())
        notifications = json::get(*notifications, "items");
    // An object without "items" leaves the pointer null, so both that case and a value of another
    // kind end as no notifications.
    return notifications && notifications->is_array() ? notifications : nullptr;
}

QList<AccountNotificationItem> notificationsFrom(const Json &data)
{
    QList<AccountNotificationItem> notifications;
    const Json *source = notificationSource(data);
    if (!source)
        return notifications;
    for (const Json &entry : *source) {
        if (!entry.is_object())
            continue;
        // Trimmed, unlike the menu texts, so a title of blanks counts as missing. With the body
        // "Hi" such an entry stays, with an empty title; with a blank body it is left out.
        QString title = trimWs(firstTextForm(entry, {"title", "label"}));
        QString body = trimWs(firstTextForm(entry, {"body", "value", "text"}));
        if (title.isEmpty() && body.isEmpty())
            continue;
        notifications.append(AccountNotificationItem(std::move(title), std::move(body)));
    }
    return notifications;
}

} // namespace

AccountInfo AccountMappers::accountFromApi(const Json &data)
{
    // An account without a subscription object reads as one with no keys, so the fields below take
    // their defaults, such as percent 0.
    const Json &subscription = json::objectOrEmpty(data, "subscription");
    const Json &social = json::objectOrEmpty(data, "social");
    AccountInfo::Fields fields;
    fields.loggedIn = true;
    fields.username = textOrEmpty(data, "username");
    fields.email = textOrEmpty(data, "email");
    // The username is the last key tried, for accounts that carry no display name.
    fields.displayName = json::firstText(data, {"display_name", "displayName", "username"}).value_or(QString());
    fields.avatarUrl = textOrEmpty(data, "avatar_url");
    fields.subscriptionActive = json::flag(subscription, "active");
    fields.expiresLabel = textOrEmpty(subscription, "expires_label");
    fields.percent = json::integer(subscription, "percent").value_or(0);
    fields.statusLabel = textOrEmpty(subscription, "status_label");
    fields.telegram = textOrEmpty(social, "telegram");
    fields.instagram = textOrEmpty(social, "instagram");
    fields.menu = menuFrom(data);
    fields.notifications = notificationsFrom(data);
    return AccountInfo(std::move(fields));
}

} // namespace tessaro
