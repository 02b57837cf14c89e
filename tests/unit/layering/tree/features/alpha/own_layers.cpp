#include "alpha_texts.h"
#include "features/alpha/alpha_texts.h"
#include "app/app_services.h"
#include "core/utils/rule.h"
