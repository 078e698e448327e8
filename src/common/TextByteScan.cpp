/*
 * Bytes are ASCII when the high-byte scan reaches their end.
 */
#include "common/TextByteScan.h"

namespace orb {

using namespace textscan;

bool isAscii(std::string_view bytes) {
    return nextHighByte(bytes.data(), bytes.data() + bytes.size()) == bytes.data() + bytes.size();
}

} // namespace orb
