#pragma once

#include "request_pattern.h"

#include <optional>
#include <vector>

namespace tessaro::fake {

// What a script rule does to a request it matches.
enum class ScriptAction {
    Delay,   // wait, then answer as usual
    Respond, // answer with the rule's own status, headers and body
    Stall,   // accept and never answer
    Drop,    // close the connection without a reply
    Cut,     // send the usual answer's headers and only its first `bytes` bytes, then close
    Hold,    // send the usual answer's headers and only its first `bytes` bytes, then keep the connection
             // silent, for good or for `resume_ms` before the rest
    Throttle, // send the usual answer at `bytes_per_second`
};

// What a rule does to the Range header before the usual answer is made.
enum class RangeTamper {
    None,
    Ignore, // the header is dropped: a whole 200 answer
    Shift,  // the asked start moves on by `shift_bytes`: a 206 for bytes the client did not ask for
};

struct ScriptStep
{
    ScriptAction action = ScriptAction::Delay;
    qint64 delayMs = 0;  // waited before any action
    qint64 cutBytes = 0; // for Cut and Hold
    std::optional<qint64> resumeMs; // for Hold: the silence ends after it
    qint64 bytesPerSecond = 0; // for Throttle
    RangeTamper range = RangeTamper::None;
    qint64 shiftBytes = 0;
    Json entry;          // the rule as given; Respond builds its reply from it
};

QString actionName(ScriptAction action);

// Rules added at start or through the control API, tried in the order they were added; the first
// that matches and has uses left applies. A rule without "times" applies to every match.
class ScriptBook
{
public:
    // Takes one rule, a list of rules or {"rules": [...]}. All are checked first, so a bad rule
    // adds none. Throws FixtureError.
    void add(const Json &document);
    std::optional<ScriptStep> take(const IncomingRequest &request);
    // The rules with their remaining uses (null for unlimited).
    Json describe() const;
    void clear() { rules_.clear(); }

private:
    struct Rule
    {
        RequestPattern pattern;
        ScriptStep step;
        std::optional<qint64> remaining;
    };

    static Rule parse(const Json &entry, const QString &what);

    std::vector<Rule> rules_;
};

} // namespace tessaro::fake
