#pragma once
// The whole song as a module description, ready for the XM writer. The
// same bytes come out on every run: every sound and every note follows from
// code and fixed seeds.
#include "tools/xmwriter/xm_writer.h"

namespace composer {

xmwriter::Module compose_song();

}  // namespace composer
