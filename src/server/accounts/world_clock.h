// The date that daily rewards go by.
#pragma once

#include <string>

#include "net/clock.h"

namespace server {

/// Central European time with its offset, as in "2026-03-09T14:05+01:00".
std::string CentralEuropeanTime(net::Date date);

}  // namespace server
