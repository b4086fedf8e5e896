#include "model/key_filter.h"

namespace tg {

int FilterKey(int code) {
    if (code == 8 || code == ' ') return code;
    if (code >= '1' && code <= '9') return code;
    if (code >= 'A' && code <= 'Z') return code;
    if (code >= 'a' && code <= 'z') return code - 32;
    return 0;
}

}  // namespace tg
