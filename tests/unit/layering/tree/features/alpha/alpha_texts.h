/*
 * Keeps short words as inline QString constants in two namespaces, with three of them carrying the
 * same text.
 */
#pragma once

namespace tessaro::alpha {

inline const QString kClose = QStringLiteral("بستن");
inline const QString kCloseAll = QStringLiteral("بستن همه");
inline const QString kDone = QStringLiteral("بستن");

} // namespace tessaro::alpha

namespace tessaro::alpha_data {

inline const QString kShut = QStringLiteral("بستن");

} // namespace tessaro::alpha_data
