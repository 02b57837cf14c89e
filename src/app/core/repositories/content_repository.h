#pragma once

namespace tessaro {

// What screens program against; the service's repository is its one implementation.
class ContentRepository {
public:
    virtual ~ContentRepository() = default;
};

} // namespace tessaro
