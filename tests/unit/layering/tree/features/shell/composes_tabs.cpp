#include "features/beta/beta_screen_state.h"
