#pragma once
// Reads the text of a designed-window file into a TFormObject tree:
//   object Name: TClass            (also `inherited` / `inline`, or `object TClass` without a name)
//     Prop = value                 (dotted paths for nested objects: Font.Style = [fsBold])
//     object Child: TOther ... end
//   end
// Values: identifiers, integers (decimal, $hex, negative), floats, strings ('it''s', #13#10, joined with +),
// sets [a, b], lists ( v v ... ), binary {hex}, collections < item ... end >.
// Any fault throws EFormFileError with the file name, line and property.
#include <string>
#include <string_view>

#include "platform/stream/form_file_tree.h"

namespace kesto {

TFormObject ParseFormFile(std::string_view text, const std::string& fileName);

} // namespace kesto
