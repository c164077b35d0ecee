#pragma once
// A float's bit pattern, to compare stored floats exactly (NaNs and signed zeros included).

#include <cstdint>
#include <cstring>

namespace mf {

inline std::uint32_t FloatBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace mf
