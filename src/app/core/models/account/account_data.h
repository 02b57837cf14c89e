#pragma once

// The records and parameters of the account data operations, for the repository's interface.
#include "core/models/account/content_request_draft.h"
#include "core/models/account/content_request_item.h"
#include "core/models/account/discount_validation.h"
#include "core/models/account/imdb_title_suggestion.h"
#include "core/models/account/my_comment_entry.h"
#include "core/models/account/payment_transaction.h"
#include "core/models/account/profile_update.h"
#include "core/models/account/subscription_plan.h"
#include "core/models/account/subscription_start_result.h"
#include "core/models/account/support_ticket.h"
#include "core/models/account/user_list.h"
#include "core/models/account/user_profile.h"
