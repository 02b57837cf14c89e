/*
 * Converts the playback settings between the service's JSON object and the value class. Reading
 * starts from the defaults and writing emits the same six keys, so the key names in both methods
 * must stay in step.
 */
#include "core/models/playback/user_playset.h"

namespace tessaro {

using json::Json;

UserPlayset UserPlayset::fromJson(const Json &object)
{
    // Both numbers default to 0, which is also what a value that is no integer text gives.
    Fields fields;
    fields.quality = json::textFormInteger(json::get(object, "quality")).value_or(0);
    // The fallback is the field's own initial value, so the default texts are written only in the
    // header.
    fields.sizeSubtitle = json::firstTextForm(object, {"size_subtitle"}, fields.sizeSubtitle);
    fields.colorSubtitle = json::firstTextForm(object, {"color_subtitle"}, fields.colorSubtitle);
    fields.bgSubtitle = json::firstTextForm(object, {"bg_subtitle"}, fields.bgSubtitle);
    fields.spacingSubtitle = json::textFormInteger(json::get(object, "spacing_subtitle")).value_or(0);
    fields.typeSubtitle = json::firstTextForm(object, {"type_subtitle"}, fields.typeSubtitle);
    return UserPlayset(std::move(fields));
}

Json UserPlayset::toJson() const
{
    Json object = Json::object();
    // Written as a number even if it was read from text: "1" comes in and 1 goes out.
    object["quality"] = m_fields.quality;
    object["size_subtitle"] = json::toUtf8(m_fields.sizeSubtitle);
    object["color_subtitle"] = json::toUtf8(m_fields.colorSubtitle);
    object["bg_subtitle"] = json::toUtf8(m_fields.bgSubtitle);
    object["spacing_subtitle"] = m_fields.spacingSubtitle;
    object["type_subtitle"] = json::toUtf8(m_fields.typeSubtitle);
    return object;
}

} // namespace tessaro
