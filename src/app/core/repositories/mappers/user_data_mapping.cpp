#include "core/repositories/mappers/account_data_mappers.h"

namespace tessaro {

using json::firstTextForm;
using json::textOrEmpty;

UserProfile AccountDataMappers::profileFromJson(const Json &data)
{
    return UserProfile(textOrEmpty(data, "display_name"), textOrEmpty(data, "email"), textOrEmpty(data, "mobile"));
}

UserListItem AccountDataMappers::userListFromJson(const Json &list)
{
    UserListItem::Fields fields;
    fields.id = firstTextForm(list, {"id"});
    fields.title = textOrEmpty(list, "title");
    fields.description = textOrEmpty(list, "description");
    fields.type = json::text(list, "type").value_or(UserListItem::defaultType()); // an empty text stays
    // The service writes the flag as true or as 1; the text "1" and the real 1.0 are not it.
    const Json *archived = json::get(list, "archived");
    fields.archived = json::flag(list, "archived")
        || (archived && archived->is_number_integer() && *archived == 1);
    return UserListItem(std::move(fields));
}

} // namespace tessaro
