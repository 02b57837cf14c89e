#include "tv_home_dimens.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

// std::max and qMax keep or drop NaN depending on the argument order; here NaN always wins.
double floorAt(double value, double floor)
{
    return std::isnan(value) ? value : std::max(value, floor);
}

} // namespace

TvHomeDimens TvHomeDimens::from(QSizeF size, double devicePixelRatio)
{
    const double r = devicePixelRatio;
    // The floor is in physical pixels; each product is formed before the division by r.
    const double physical = floorAt(size.width() * r, 1280);
    TvHomeDimens dims;
    dims.m_width = physical / r;
    dims.m_sideInset = floorAt(0.035 * physical / r, 32);
    dims.m_posterWidth = floorAt(0.095 * physical / r, 130);
    dims.m_landscapeWidth = floorAt(physical * 0.2 / r, 250);
    return dims;
}

} // namespace tessaro
