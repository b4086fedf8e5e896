#pragma once

namespace tg {

// What one typed character becomes in the word list editor's two boxes: Backspace, the space,
// the digits 1 to 9 and the capitals stay; small letters a to z become capitals; every other
// code (the digit 0, Enter, punctuation, control characters such as copy 3, paste 22 and
// cut 24, and every code of 128 and above) gives 0, which drops the key.
int FilterKey(int code);

}  // namespace tg
