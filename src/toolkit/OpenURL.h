// Opening a web address in the user's default browser.
#pragma once

#include <string_view>

// Only http:, https: and mailto: addresses are opened: an address comes from a build
// setting or a link, and anything else (a file, a program) must not start through here.
bool IsOpenableURL(std::string_view url);

// False when the address is refused or no program could be started; an empty address
// opens nothing.
bool OpenURL(std::string_view url);
