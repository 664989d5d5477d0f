// Which addresses may be handed to the browser: http and https only, nothing that could be
// read as a file, a program or a second argument.
#pragma once

#include <string_view>

namespace fg {

bool is_web_address(std::string_view url);

}  // namespace fg
