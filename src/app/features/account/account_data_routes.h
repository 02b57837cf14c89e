#pragma once

// The routes of the account data page: which part of the account it shows.
namespace tessaro::account_routes {

inline constexpr auto kTransactions = "/account/transactions";
inline constexpr auto kRequests = "/account/requests";
inline constexpr auto kComments = "/account/comments";
inline constexpr auto kSupport = "/account/support";
inline constexpr auto kEdit = "/account/edit";
inline constexpr auto kLists = "/account/lists";
inline constexpr auto kPlayset = "/account/playset";

} // namespace tessaro::account_routes
