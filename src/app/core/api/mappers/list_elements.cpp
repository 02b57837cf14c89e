/*
 * Checks one list element's kind: an object comes back as the same reference, anything else
 * throws, naming the list.
 */
#include "core/api/mappers/list_elements.h"

#include <string>

namespace tessaro::mapping {

const json::Json &objectElement(const json::Json &element, std::string_view listKey)
{
    if (!element.is_object())
        throw json::JsonTypeError(std::string(listKey) + "[]", "an object", element);
    return element;
}

} // namespace tessaro::mapping
