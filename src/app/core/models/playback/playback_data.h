#pragma once

// The records of comments and votes, streams, the watch history, playback settings, charts, artists and
// the FAQ, as the repository hands them out.
#include "core/models/playback/artist_entry.h"
#include "core/models/playback/artist_profile.h"
#include "core/models/playback/comment_records.h"
#include "core/models/playback/faq_entry.h"
#include "core/models/playback/paged_result.h"
#include "core/models/playback/playback_exception.h"
#include "core/models/playback/player_stream.h"
#include "core/models/playback/post_vote_result.h"
#include "core/models/playback/top_chart_entry.h"
#include "core/models/playback/user_playset.h"
#include "core/models/playback/watch_history_item.h"
