/*
 * Interface for putting plain text on a clipboard and reading it back.
 */
#pragma once

#include <QString>

namespace tessaro::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    [[nodiscard]] virtual QString text() const = 0;
};

} // namespace tessaro::platform
