#pragma once
// A module description as text: header, instruments with their samples and
// envelopes, and every non-empty cell, to read what a minimised module holds.
#include "tools/xmwriter/xm_writer.h"

#include <string>

namespace oracle {

std::string module_text(const xmwriter::Module& module);

}  // namespace oracle
