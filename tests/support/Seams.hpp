#pragma once
// Every seam between the subsystems back at its default (nothing installed); called by every
// fixture that boots the game or installs a double, and when a TestGame ends.
namespace mb::test {

void ResetSeams();

}  // namespace mb::test
