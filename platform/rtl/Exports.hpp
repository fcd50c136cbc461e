// platform/rtl/Exports.hpp: marks the symbols that a package exports; everything else is hidden.
#pragma once

#define KV_EXPORT __attribute__((visibility("default")))
