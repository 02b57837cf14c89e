// What most files of the core read: qt.h and nlohmann JSON.
#include "qt.h"

#include <nlohmann/json.hpp>
