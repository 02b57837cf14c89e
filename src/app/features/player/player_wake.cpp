/*
 * Ends a wait once, by timer or by an earlier call, both through wake().
 */
#include "features/player/player_wake.h"

namespace tessaro::player {

PlayerWake::PlayerWake(int delayMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PlayerWake::wake);
    m_timer.start(delayMs);
}

void PlayerWake::wake()
{
    if (m_woken)
        return;
    // Set before the signal, so a slot that checks woken() sees true and a repeated wake() does
    // nothing.
    m_woken = true;
    m_timer.stop();
    emit woke();
}

} // namespace tessaro::player
