#include "units/area.hpp"

namespace units::area {

std::int64_t Area::sf_hundredths() const {
    // Quotient and remainder first so that the scaling by 100 never overflows; C++ division
    // truncates toward zero, which is what the remainder's rounding step expects.
    std::int64_t q = v / per_square_foot;
    std::int64_t r = v - per_square_foot * q;
    std::int64_t c = r * 100 / per_square_foot;
    std::int64_t e = r * 100 - per_square_foot * c;
    if (e >= per_square_foot / 2) {
        c += 1;
    } else if (e <= -per_square_foot / 2) {
        c -= 1;
    }
    return q * 100 + c;
}

std::string Area::fmt() const {
    std::int64_t h = sf_hundredths();
    // |h| fits: h is at most about 2.5e16 in size.
    std::int64_t mag = h < 0 ? -h : h;
    return fmt::format("{}{}.{:02} SF", h < 0 ? "-" : "", mag / 100, mag % 100);
}

}  // namespace units::area
