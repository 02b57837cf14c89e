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
};

struct ScriptStep
{
    ScriptAction action = ScriptAction::Delay;
    qint64 delayMs = 0;  // waited before any action
    qint64 cutBytes = 0; // for Cut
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
