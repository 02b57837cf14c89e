#include "core/repositories/mappers/account_mappers.h"

#include "core/repositories/reply_body.h"
#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

using json::Json;

QString textOrEmpty(const Json &object, std::string_view key)
{
    return json::text(object, key).value_or(QString());
}

// The first present key, read strictly as text; an empty text is present and ends the search.
QString firstText(const Json &object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const Json *value = json::get(object, key))
            return json::asText(*value, key).value_or(QString());
    }
    return {};
}

// The first present key in any kind, written as text.
QString firstTextForm(const Json &object, std::initializer_list<std::string_view> keys)
{
    return json::textFormOrNone(json::firstPresent(object, keys)).value_or(QString());
}

QList<DashboardMenuItem> menuFrom(const Json &data)
{
    QList<DashboardMenuItem> menu;
    const Json *entries = json::get(data, "menu");
    if (!entries || !entries->is_array())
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
    if (const Json *list = json::get(data, "notifications_list"); list && list->is_array())
        return list;
    const Json *notifications = json::get(data, "notifications");
    if (notifications && notifications->is_object())
        notifications = json::get(*notifications, "items");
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
    const Json &subscription = objectOrEmpty(data, "subscription");
    const Json &social = objectOrEmpty(data, "social");
    AccountInfo::Fields fields;
    fields.loggedIn = true;
    fields.username = textOrEmpty(data, "username");
    fields.email = textOrEmpty(data, "email");
    fields.displayName = firstText(data, {"display_name", "displayName", "username"});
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
