#pragma once

#include <string>

// Service replies made up for the benchmark, as the bytes a response would carry.
namespace mapping_bench {

// A home body: one slider of 10 titles, then `rows` rows of `itemsPerRow` titles each.
std::string homePageReply(int rows, int itemsPerRow);

// An advanced-search body with `items` rows.
std::string archiveReply(int items);

} // namespace mapping_bench
