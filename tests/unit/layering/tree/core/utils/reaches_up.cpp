#include "app/app_services.h"
