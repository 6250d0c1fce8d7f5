#pragma once
// TKestoImageList: the class layer's image list under the pack's name, so that designed windows can
// name it beside the pack's own controls. Nothing is added or replaced; the stored image data is the
// image list's own.
#include "platform/stock/image_list.h"

namespace kesto {

class TKestoImageList : public TImageList {
public:
  KESTO_CLASS(TKestoImageList)
  using TImageList::TImageList;
};

// Designed-window registration with the image list's published properties (safe to call more than once).
void RegisterKestoImageList();

} // namespace kesto
