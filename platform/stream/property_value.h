#pragma once
// Conversion between the written value of a property and its TPropValue, by property kind.
#include <optional>
#include <string>

#include "platform/stream/form_file_tree.h"
#include "platform/stream/property_info.h"

namespace kesto {

// The value for `p`, or nullopt with `error` set ("expected a boolean, found a string").
// Not for Object, Event or Component properties, which the loader handles itself.
std::optional<TPropValue> ReadPropValue(const TPropertyInfo& p, const TFormValue& v, std::string& error);
// The written form of `value`; Component values give the component's name.
TFormValue WritePropValue(const TPropertyInfo& p, const TPropValue& value);

std::string DescribeFormValue(const TFormValue& v);

} // namespace kesto
