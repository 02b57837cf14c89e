#pragma once

namespace tessaro {

// What toggling a title on the watchlist ended in. The service toggles and reports the title's new
// state. A failure (no session, no reply, or the service refusing) is an answer of its own: with a
// plain yes/no, "now off the watchlist" and "nothing changed" would look the same, so a page could
// neither show a removal nor tell the user that the toggle failed.
enum class WatchlistToggle {
    On,     // the title is now on the watchlist
    Off,    // the title is now off the watchlist
    Failed, // nothing changed
};

} // namespace tessaro
