/*
 * Compares trees by content, recursing through values, items and children; line numbers and the
 * hex layout flag are ignored, and the order of entries counts.
 */
#include "platform/stream/form_file_tree.h"

#include <cstring>

namespace kesto {

bool TFormCollectionItem::operator==(const TFormCollectionItem& o) const { return properties == o.properties; }

bool TFormValue::operator==(const TFormValue& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case vkIdent:
    case vkString: return text == o.text;
    case vkInteger: return integer == o.integer;
    // Comparing bytes makes a NaN equal to itself; the plain comparison makes 0.0 equal to -0.0.
    case vkFloat: return std::memcmp(&real, &o.real, sizeof real) == 0 || real == o.real;
    case vkSet: return names == o.names;
    case vkList: return items == o.items;
    case vkBinary: return bytes == o.bytes;
    case vkCollection: return collection == o.collection;
  }
  return false;
}

bool TFormObject::operator==(const TFormObject& o) const {
  return name == o.name && className == o.className && properties == o.properties && children == o.children;
}

} // namespace kesto
