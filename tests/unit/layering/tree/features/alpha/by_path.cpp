#include "features/beta/beta_model.h"
