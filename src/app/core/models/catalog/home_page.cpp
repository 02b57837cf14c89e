/*
 * Tells whether a promo has words to show, whatever its link or enabled flag.
 */
#include "core/models/catalog/home_page.h"

#include "core/utils/text_rules.h"

namespace tessaro {

bool HomePromoData::hasContent() const
{
    return !trimWs(m_text).isEmpty() || !trimWs(m_title).isEmpty();
}

} // namespace tessaro
