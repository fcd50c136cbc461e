// host/cli/HostJson.hpp: the one JSON document that a command prints for scripts (--json, and
// check's --format json and sarif).
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

namespace HostJson {

// Keys stay in the order they were written, as the README documents each shape.
using TJson = nlohmann::ordered_json;

// Writes ADocument, indented by two, and a line break. A text that is not UTF-8 (a form file may
// hold any bytes) has each bad byte replaced by U+FFFD, so the document always parses.
void Print(std::ostream& AOut, const TJson& ADocument);

}  // namespace HostJson
