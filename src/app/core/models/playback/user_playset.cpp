#include "core/models/playback/user_playset.h"

namespace tessaro {

namespace {

using json::Json;

void readText(const Json &object, std::string_view key, QString &field)
{
    if (const Json *value = json::get(object, key))
        field = json::textForm(*value);
}

void readInteger(const Json &object, std::string_view key, qint64 &field)
{
    if (const Json *value = json::get(object, key))
        field = json::integerText(json::textForm(*value)).value_or(0);
}

} // namespace

UserPlayset UserPlayset::fromJson(const Json &object)
{
    Fields fields;
    readInteger(object, "quality", fields.quality);
    readText(object, "size_subtitle", fields.sizeSubtitle);
    readText(object, "color_subtitle", fields.colorSubtitle);
    readText(object, "bg_subtitle", fields.bgSubtitle);
    readInteger(object, "spacing_subtitle", fields.spacingSubtitle);
    readText(object, "type_subtitle", fields.typeSubtitle);
    return UserPlayset(std::move(fields));
}

Json UserPlayset::toJson() const
{
    Json object = Json::object();
    object["quality"] = m_fields.quality;
    object["size_subtitle"] = json::toUtf8(m_fields.sizeSubtitle);
    object["color_subtitle"] = json::toUtf8(m_fields.colorSubtitle);
    object["bg_subtitle"] = json::toUtf8(m_fields.bgSubtitle);
    object["spacing_subtitle"] = m_fields.spacingSubtitle;
    object["type_subtitle"] = json::toUtf8(m_fields.typeSubtitle);
    return object;
}

} // namespace tessaro
