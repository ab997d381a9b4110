#pragma once
// The subsystems plug into each other through static hook tables; a test that boots the game or
// fills them by hand leaves them empty again with this.
namespace mb::test {

void ResetGameHooks();

}  // namespace mb::test
