#include "beta_model.h"
