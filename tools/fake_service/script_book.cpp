/*
 * Parses script rules, keeps them in order and hands out the step for each request. Rules are
 * fully checked on entry, so take only has to match patterns and count uses. Carrying out a step
 * is left to the caller, which gets its own copy.
 */
#include "script_book.h"

#include <array>
#include <utility>

namespace tessaro::fake {

namespace {

// Serves both directions, name to action and action to name. A new action needs a row here, a
// larger array size and its name in the error text of actionFrom.
constexpr std::array<std::pair<ScriptAction, const char *>, 7> kActions{{
    {ScriptAction::Delay, "delay"},
    {ScriptAction::Respond, "respond"},
    {ScriptAction::Stall, "stall"},
    {ScriptAction::Drop, "drop"},
    {ScriptAction::Cut, "cut"},
    {ScriptAction::Hold, "hold"},
    {ScriptAction::Throttle, "throttle"},
}};

// A missing action, one that is not a text and an unknown name all end in the same error.
ScriptAction actionFrom(const Json &entry, const QString &what)
{
    const auto action = entry.find("action");
    if (action != entry.end() && action->is_string()) {
        for (const auto &[value, name] : kActions) {
            if (action->get<std::string>() == name)
                return value;
        }
    }
    throw FixtureError(QStringLiteral("%1: \"action\" must be one of delay, respond, stall, drop, cut, hold, throttle").arg(what).toStdString());
}

} // namespace

QString actionName(ScriptAction action)
{
    for (const auto &[value, name] : kActions) {
        if (value == action)
            return QString::fromLatin1(name);
    }
    return {};
}

ScriptBook::Rule ScriptBook::parse(const Json &entry, const QString &what)
{
    // Without a "method" a rule applies to any method.
    Rule rule{RequestPattern::fromJson(entry, QStringLiteral("*"), what), {}, std::nullopt};
    rule.step.action = actionFrom(entry, what);
    rule.step.delayMs = nonNegativeInt(entry, "delay_ms", 0, what);
    rule.step.entry = entry;
    // Any action may carry "delay_ms" and defaults to 0, but a delay without it would do nothing.
    if (rule.step.action == ScriptAction::Delay && !entry.contains("delay_ms"))
        throw FixtureError(QStringLiteral("%1: a delay needs \"delay_ms\"").arg(what).toStdString());
    if (rule.step.action == ScriptAction::Cut || rule.step.action == ScriptAction::Hold) {
        if (!entry.contains("bytes"))
            throw FixtureError(QStringLiteral("%1: a cut or hold needs \"bytes\"").arg(what).toStdString());
        rule.step.cutBytes = nonNegativeInt(entry, "bytes", 0, what);
    }
    // Left unset, resumeMs means the silence has no end, which differs from a given 0.
    if (entry.contains("resume_ms")) {
        if (rule.step.action != ScriptAction::Hold)
            throw FixtureError(QStringLiteral("%1: only a hold takes \"resume_ms\"").arg(what).toStdString());
        rule.step.resumeMs = nonNegativeInt(entry, "resume_ms", 0, what);
    }
    if (rule.step.action == ScriptAction::Throttle) {
        // A missing rate reads as 0, so the check below refuses it along with an explicit 0.
        rule.step.bytesPerSecond = nonNegativeInt(entry, "bytes_per_second", 0, what);
        if (rule.step.bytesPerSecond < 1)
            throw FixtureError(QStringLiteral("%1: a throttle needs \"bytes_per_second\" of at least 1").arg(what).toStdString());
    }
    if (const auto range = entry.find("range"); range != entry.end() && !range->is_null()) {
        if (*range == "ignore")
            rule.step.range = RangeTamper::Ignore;
        else if (*range == "shift")
            rule.step.range = RangeTamper::Shift;
        else
            throw FixtureError(QStringLiteral("%1: \"range\" must be ignore or shift").arg(what).toStdString());
        rule.step.shiftBytes = nonNegativeInt(entry, "shift_bytes", 1, what);
    }
    // Missing or null leaves remaining unset, meaning unlimited. A stored count is therefore at
    // least 1, which the countdown in take relies on.
    if (entry.contains("times") && !entry["times"].is_null()) {
        const qint64 times = nonNegativeInt(entry, "times", 0, what);
        if (times < 1)
            throw FixtureError(QStringLiteral("%1: \"times\" must be at least 1").arg(what).toStdString());
        rule.remaining = times;
    }
    return rule;
}

void ScriptBook::add(const Json &document)
{
    // Both branches name an existing const object, so the reference binds without copying the
    // document.
    const Json &list = document.is_object() && document.contains("rules") ? document.at("rules") : document;
    std::vector<Rule> parsed;
    if (list.is_array()) {
        for (std::size_t i = 0; i < list.size(); ++i)
            parsed.push_back(parse(list[i], QStringLiteral("rule %1").arg(i + 1)));
    } else {
        parsed.push_back(parse(list, QStringLiteral("rule")));
    }
    // Reached only when every rule parsed; an exception before this leaves the stored rules as
    // they were.
    rules_.insert(rules_.end(), parsed.begin(), parsed.end());
}

std::optional<ScriptStep> ScriptBook::take(const IncomingRequest &request)
{
    for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
        if (!rule->pattern.matches(request))
            continue;
        // Copied first, because the erase below destroys the rule it comes from.
        ScriptStep step = rule->step;
        // With "times": 2 the first match leaves 1 and the second reaches 0 and removes the rule.
        // Erasing invalidates the iterator, so the loop must not go on afterwards.
        if (rule->remaining && --*rule->remaining == 0)
            rules_.erase(rule);
        return step;
    }
    return std::nullopt;
}

Json ScriptBook::describe() const
{
    Json list = Json::array();
    for (const Rule &rule : rules_) {
        // A copy, so "remaining" does not end up in the stored entry.
        Json item = rule.step.entry;
        item["remaining"] = rule.remaining ? Json(*rule.remaining) : Json(nullptr);
        list.push_back(item);
    }
    return list;
}

} // namespace tessaro::fake
