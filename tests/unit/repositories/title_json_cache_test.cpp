/*
 * Checks the cache's order and lifetime rules: ids stay in insertion order, a second put replaces
 * the value in place, and clearing leaves the cache usable.
 */
#include "core/repositories/title_json_cache.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using tessaro::TitleJsonCache;
using tessaro::json::Json;

TEST(TitleJsonCache, ReplacesInPlaceAndKeepsHandedOutEntries)
{
    TitleJsonCache cache;
    cache.put(QStringLiteral("7"), Json{{"v", 1}});
    cache.put(QStringLiteral("3"), Json{{"v", 2}});
    // Held across the next put, so a replacement that wrote into the existing object would show up
    // in first.
    const TitleJsonCache::Entry first = cache.find(QStringLiteral("7"));

    cache.put(QStringLiteral("7"), Json{{"v", 3}});

    EXPECT_EQ(cache.ids(), QStringList({QStringLiteral("7"), QStringLiteral("3")}));
    EXPECT_EQ((*cache.find(QStringLiteral("7")))["v"], 3);
    EXPECT_EQ((*first)["v"], 1); // a caller's entry is never changed under it
    EXPECT_EQ(cache.find(QStringLiteral("8")), nullptr);

    cache.clear();
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(cache.find(QStringLiteral("3")), nullptr);
    cache.put(QStringLiteral("3"), Json::object());
    EXPECT_EQ(cache.ids(), QStringList({QStringLiteral("3")}));
}

} // namespace
