#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QVariant>

#include <cmath>
#include <optional>

namespace tessaro {

// What a dialog was done with, as a whole number: QML hands numbers over as int or double. None for a
// dismissal, a text (even "1") or a fraction.
[[nodiscard]] inline std::optional<int> answeredNumber(const QVariant &answer)
{
    const int type = answer.metaType().id();
    if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Double)
        return std::nullopt;
    const double number = answer.toDouble();
    if (number != std::trunc(number) || std::abs(number) > 1e9)
        return std::nullopt;
    return int(number);
}

// The same, read as the enum its state declares; none for a number that is none of its values.
template <typename Enum>
[[nodiscard]] std::optional<Enum> answeredEnum(const QVariant &answer)
{
    const std::optional<int> value = answeredNumber(answer);
    if (!value || !QMetaEnum::fromType<Enum>().valueToKey(*value))
        return std::nullopt;
    return Enum(*value);
}

// A yes-or-no question's answer: yes only for the boolean true its confirming button answers.
[[nodiscard]] inline bool answeredYes(const QVariant &answer)
{
    return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

} // namespace tessaro
